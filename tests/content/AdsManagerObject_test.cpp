// The ads manager object as a scene holds it: its fields and panels, and the manager
// driving the stand-in with them once consent is saved.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/objects/AdsManagerObject.h"
#include "data/SaveDataManager.h"
#include "data/scr_GameDataInfo.h"
#include "online/AdsManager.h"
#include "online/AdmobNativeImage.h"
#include "online/AppLovinNative.h"
#include "online/AppLovinNativeImage.h"
#include "platform/ads/NastHost.h"
#include "platform/device/Device.h"
#include "platform/device/Files.h"
#include "platform/ads/StandIn.h"
#include "platform/core/Node.h"
#include "platform/scene/Content.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GroupAlpha.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerHooks.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "tests/support/SourceAssetsFixture.h"

namespace {

using engine::ads::AdKind;
using engine::ads::StandIn;

// The test devices of the project's settings file.
const std::vector<std::string> kTestDevices = {"wispfell-test-device-01", "wispfell-test-device-02"};

class AdsManagerObject : public wftest::SourceAssetsTest {
 protected:
  void SetUp() override {
    SourceAssetsTest::SetUp();
    // The save manager is given a pointer to a member of this fixture, which is why TearDown sets
    // it back to null before the members are destroyed.
    SaveDataManager::SetStore(&store);
    engine::Node::Create("GameDataInfo")->Add<scr_GameDataInfo>();
    engine::ads::Settings s;
    s.startFrames = 0;
    s.load.frames = 0;
    StandIn::Of().SetSettings(s);
    // The lambda captures this and stores the built manager in the fixture, so it must not run
    // once the fixture is gone.
    engine::Content::Scene("test_AdsSystem", [this](engine::SceneBuilder& b) {
      manager = content::BuildAdsManager(b.Root("System").Persistent());
    });
  }
  void TearDown() override {
    // The content is cleared while the store is still set, so objects that go away with the scene
    // do not meet a missing store.
    engine::Content::Clear();
    SaveDataManager::SetStore(nullptr);
    SourceAssetsTest::TearDown();
  }

  // The scene loaded; consent saved beforehand when given ("AdsGDPR" bits).
  AdsManager& Load(int savedConsent = 0) {
    // Zero means nothing is saved, which leaves the key absent instead of storing a 0. The value
    // is written before the scene loads, so the manager finds it from its first frame.
    if (savedConsent != 0) prefs->Put(AdsManager::kAdsGdprKey, int32_t(savedConsent));
    auto load = engine::Scenes::Load("test_AdsSystem");
    EXPECT_TRUE(load);
    EXPECT_TRUE(RunUntil([&] { return load && load->IsDone(); }, 10));
    RunFrames(1);
    EXPECT_TRUE(manager.Get());
    return *manager;
  }

  // The order of these two members matters: store takes the raw pointer from prefs while it is
  // being constructed, and members are constructed in the order of declaration and destroyed in
  // reverse.
  std::unique_ptr<engine::Prefs> prefs = engine::Prefs::InMemory();
  SaveDataManager::PrefsStore store{prefs.get()};
  engine::Ref<AdsManager> manager;
};

TEST_F(AdsManagerObject, CarriesTestIdsForEveryKindAndItsPanels) {
  AdsManager& m = Load();
  EXPECT_EQ(m.node()->FullPath(), "System/AdsManager");
  EXPECT_FALSE(m.m_TestDeviceList.empty());
  EXPECT_EQ(m.m_TestDeviceList, kTestDevices);
  const std::vector<std::string> ids = {m.m_BannerID_android,       m.m_BannerID_iOS,       m.m_RewardID_android,
                                        m.m_RewardID_iOS,           m.m_InterstitialID_android,
                                        m.m_InterstitialID_iOS,     m.m_NativeID_android,   m.m_NativeID_iOS};
  // Each ID must contain "test", so a live ad unit put in by mistake is noticed. The inner loop
  // compares it with those before it; for eight IDs that is 28 pairs, and it finds an ID pasted
  // into two fields.
  for (size_t i = 0; i < ids.size(); ++i) {
    EXPECT_NE(ids[i].find("test"), std::string::npos) << ids[i];
    for (size_t j = 0; j < i; ++j) EXPECT_NE(ids[i], ids[j]);
  }
  EXPECT_EQ(m.m_eBannerPos, AdMobBanner::ePOS_LIST::Bottom);

  // The banner's backing strip: a hidden rect on a canvas of its own.
  engine::Node* back = m.m_BannerBackBg.Get();
  ASSERT_NE(back, nullptr);
  EXPECT_TRUE(back->IsDescendantOf(m.node()));
  // The strip's own flag is checked, not its state in the tree, so an inactive parent cannot hide
  // a strip that was left switched on.
  EXPECT_FALSE(back->IsOwnActive());
  EXPECT_NE(back->Get<engine::ui::RectLayout>(), nullptr);
  ASSERT_NE(back->Parent(), nullptr);
  EXPECT_NE(back->Parent()->Get<engine::ui::Canvas>(), nullptr);

  // The native panel: hidden, found by the manager, every part below the moved element.
  auto* panel = m.node()->FindInSubtree<AdmobNativeImage>(true);
  ASSERT_NE(panel, nullptr);
  // The manager must hold the very panel found in the scene, not another of the same type.
  EXPECT_EQ(m.GetAdMobNative()->m_AdmobNativeImage.Get(), panel);
  EXPECT_FALSE(panel->node()->IsOwnActive());
  engine::Node* image = panel->node()->FindPath(AdmobNativeImage::kImageMainPath);
  ASSERT_NE(image, nullptr);
  // The parts have different types, so they are listed as plain Component pointers with a label.
  // One loop can then check them, and a missing part is reported by its label.
  const std::vector<std::pair<const char*, engine::Component*>> parts = {
      {"title", panel->m_TitleText.Get()},         {"body", panel->m_BodylineText.Get()},
      {"image", panel->m_RawImage.Get()},          {"choices", panel->m_AdChoiceImage.Get()},
      {"badge", panel->m_AdBadgeImage.Get()},      {"title rect", panel->m_TitleRect.Get()},
      {"body rect", panel->m_BodylineRect.Get()},
  };
  for (auto& [what, c] : parts) {
    ASSERT_NE(c, nullptr) << what;
    EXPECT_TRUE(c->node()->IsDescendantOf(image)) << what;
  }
  EXPECT_NE(panel->m_CanvasGroup.Get(), nullptr);
  EXPECT_NE(panel->m_AdBadgeImage->GetTexture(), nullptr);
}

TEST_F(AdsManagerObject, DrivesTheAdsServiceWithItsIdsOnceConsentIsSaved) {
  AdsManager& m = Load(3);
  // The manager works through its steps over several frames. MAIN is awaited first because the
  // requests below are looked for once it has got there.
  ASSERT_TRUE(RunUntil([&] { return m.m_eStep == AdsManager::eSTEP_LIST::MAIN; }, 20));
  RunFrames(2);
  StandIn& ads = StandIn::Of();
  EXPECT_EQ(ads.Configuration().testDeviceIds, kTestDevices);
  // The Android IDs are the ones expected here, even though the object carries iOS IDs as well.
  const std::vector<std::pair<AdKind, std::string>> units = {
      {AdKind::Banner, m.m_BannerID_android},
      {AdKind::Interstitial, m.m_InterstitialID_android},
      {AdKind::Rewarded, m.m_RewardID_android},
      {AdKind::Native, m.m_NativeID_android},
  };
  for (auto& [kind, unit] : units) {
    bool asked = false;
    // Kind and unit must match in the same request. Repeated requests and requests of other kinds
    // do no harm, and their order is free.
    for (auto& r : ads.Requests()) asked = asked || (r.kind == kind && r.unit == unit);
    EXPECT_TRUE(asked) << engine::ads::AdKindName(kind) << " " << unit;
  }

  // The banner wrapper placed the strip at the bottom, sized to the screen.
  auto* rect = m.m_BannerBackBg->Get<engine::ui::RectLayout>();
  const float screenH = engine::ui::UiSystem::Current().ScreenSize().y;
  // The strip is 160 units high on a screen of 1080 and scales with the height: 1536 gives about
  // 227.6.
  EXPECT_NEAR(rect->Height(), screenH * 160.0f / 1080.0f, 1e-3f);
  EXPECT_NEAR(rect->AnchoredPosition().y, 0.0f, 1e-3f);
  m.GetAdMobBanner()->ShowBanner();
  // The strip started hidden, so being active in the tree shows that ShowBanner switched it on and
  // that its parents are active too.
  EXPECT_TRUE(m.m_BannerBackBg->IsActiveInTree());

  // The native ad laid out on the panel.
  m.NativeAdShow();
  auto* panel = m.GetAdMobNative()->m_AdmobNativeImage.Get();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->node()->IsActiveInTree());
  // Checked before the headline is read, since the next line goes through this pointer.
  ASSERT_NE(m.GetAdMobNative()->m_NativeAd, nullptr);
  EXPECT_EQ(panel->m_TitleText->GetText(), m.GetAdMobNative()->m_NativeAd->Headline());
  EXPECT_NEAR(panel->m_RawImage->node()->Get<engine::ui::RectLayout>()->Size().y, 282.15f, 1e-2f);
}

// The ad network's own source on the object: the settings' endpoint is the stand-in;
// nothing in the game shows it, so the test calls Show and Hide as a screen would.
TEST_F(AdsManagerObject, TheNetworksSourceShowsItsAnswerAndATapOpensTheClickAddress) {
  using Host = engine::ads::NastHost;
  // Points the temporary cache below the test's own data folder, so files written there do not mix
  // with those of other runs. The setting is static and is put back at the end.
  engine::device::Files::SetTemporaryCacheFolder(std::filesystem::path(DataDir()) / "tmp");
  // Installed before the scene loads, so that the source's first request already meets the
  // in-process host.
  Host::Install(Host::Answer::Image);
  AdsManager& m = Load(3);
  AppLovinNative* src = m.GetAppLovinNative();
  ASSERT_NE(src, nullptr);
  // The answer and its image arrive over several frames. Until this flag is set, the texture
  // compared further down is not there to rely on.
  ASSERT_TRUE(RunUntil([&] { return src->m_IsLoadEnd; }, 60));
  ASSERT_EQ(Host::Queries().size(), 1u);
  // Only the beginning of the query is fixed; the parameters that follow may vary.
  EXPECT_EQ(Host::Queries()[0].rfind("sdk_key=standin-sdk-key&package_name=com.tavrix.wispfell&", 0), 0u);
  AppLovinNativeImage* panel = src->m_NativeImage.Get();
  ASSERT_NE(panel, nullptr);
  engine::ui::TextureImage* raw = panel->m_RawImage.Get();
  // The strip is reached through the headline's parent, because hiding it is a matter of the node,
  // whereas the image is switched as a component. That is why the two are checked with different
  // calls.
  engine::Node* strip = panel->m_HeadlineText->node()->Parent();
  EXPECT_FALSE(raw->IsEnabledInTree()) << "hidden until shown";
  EXPECT_FALSE(strip->IsActiveInTree());

  src->Show();
  EXPECT_TRUE(raw->IsEnabledInTree());
  EXPECT_TRUE(strip->IsActiveInTree());
  EXPECT_EQ(raw->GetTexture(), src->m_LoadTexture);
  EXPECT_EQ(panel->m_HeadlineText->GetText(), "[PR] Wispfell stand-in ad:A native ad served in-process");
  EXPECT_NEAR(raw->node()->Get<engine::ui::RectLayout>()->SizeDelta().y, 282.15f, 1e-2f);
  const float x = panel->m_HeadlineText->node()->LocalPosition().x;
  RunFrames(4);
  // The headline scrolls to the left: four frames move it by 2 units, so 0.5 per frame.
  EXPECT_NEAR(panel->m_HeadlineText->node()->LocalPosition().x, x - 2.0f, 1e-3f);

  auto* hooks = raw->node()->Get<engine::ui::PointerHooks>();
  ASSERT_NE(hooks, nullptr);
  engine::ui::PointerEventData tap;
  // The hook is called directly with a default event, so the test covers the reaction to a tap and
  // not the search for what lies under the pointer.
  hooks->OnPointerClick(tap);
  ASSERT_FALSE(engine::device::DeviceSystem::Get().OpenedUrls().empty());
  EXPECT_EQ(engine::device::DeviceSystem::Get().OpenedUrls().back(), "https://www.wispfell.local/ad-click");

  src->Hide();
  EXPECT_FALSE(raw->IsEnabledInTree());
  EXPECT_FALSE(strip->IsActiveInTree());
  // The host is static like the cache folder, so both are undone here for the tests that follow.
  Host::Remove();
  engine::device::Files::SetTemporaryCacheFolder({});
}

}  // namespace
