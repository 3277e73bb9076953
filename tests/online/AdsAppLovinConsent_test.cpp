// The ads manager and the ad network's native source: the stored consent reaches a
// started source, and a consent answered later moves a waiting one.
#include <gtest/gtest.h>

#include "online/AppLovinNative.h"
#include "platform/ads/NastHost.h"
#include "platform/device/Files.h"
#include "tests/online/AdsFixture.h"

namespace {
using Src = AppLovinNative;
using Step = Src::eSTEP_LIST;
using Host = engine::ads::NastHost;

class AdsAppLovinConsent : public adstest::AdsTest {
 protected:
  void SetUp() override {
    AdsTest::SetUp();
    engine::device::Files::SetTemporaryCacheFolder(std::filesystem::path(DataDir()) / "tmp");
    Host::Install(Host::Answer::Image);
  }
  void TearDown() override {
    Host::Remove();
    engine::device::Files::SetTemporaryCacheFolder({});
    AdsTest::TearDown();
  }
  Src* AddSource() {
    Src* s = engine::Node::Create("AppLovinNative", manager->node())->Add<Src>().Get();
    s->m_EndpointHost = Host::kHost;
    s->m_SDKKey = "key";
    s->m_PackageName = "com.test.app";
    return s;
  }
};

TEST_F(AdsAppLovinConsent, TheStoredConsentReachesTheSourceAfterItsStart) {
  MakeManager(1 | 2 | 4);  // answered, agreed, a child
  Src* s = AddSource();
  ASSERT_TRUE(RunUntil([&] { return !Host::Queries().empty(); }, 10)) << "the first run's push started a request";
  EXPECT_TRUE(s->m_IsChild);
  // The saved 7 holds the agreed bit, but the child bit outweighs it: huc=false and dnt=1.
  EXPECT_NE(Host::Queries()[0].find("&huc=false&dnt=1"), std::string::npos);
}

TEST_F(AdsAppLovinConsent, WithoutAStoredConsentTheSourceWaitsForTheAnswer) {
  MakeManager();
  Src* s = AddSource();
  // Enough frames for the source to start and settle, so an empty query list shows waiting and not
  // a late start.
  RunFrames(3);
  EXPECT_EQ(s->m_eStep, Step::AGREE_WAIT);
  EXPECT_TRUE(Host::Queries().empty());
  manager->SetSetting(true, AdsManager::eCOUNTRY_LIST::ETC, 30);
  ASSERT_TRUE(RunUntil([&] { return !Host::Queries().empty(); }, 10));
  EXPECT_NE(Host::Queries()[0].find("&huc=true&dnt=0"), std::string::npos);
}

}  // namespace
