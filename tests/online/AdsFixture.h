#pragma once
// A headless engine with a save owner over an in-memory preference store, a scripted
// ads stand-in, and helpers to make the ads manager as the system scene holds it.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "data/LangugeResourceManager.h"
#include "data/SaveDataManager.h"
#include "data/scr_GameDataInfo.h"
#include "online/AdsManager.h"
#include "platform/ads/StandIn.h"
#include "platform/core/Node.h"
#include "platform/device/Device.h"
#include "platform/storage/Prefs.h"
#include "tests/support/EngineFixture.h"

namespace adstest {

using engine::ads::AdKind;
using engine::ads::LoadOutcome;
using engine::ads::ShowOutcome;
using engine::ads::StandIn;

class AdsTest : public wftest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    SaveDataManager::SetStore(&store);
    info = engine::Node::Create("GameDataInfo")->Add<scr_GameDataInfo>();
    engine::ads::Settings s;
    s.startFrames = 0;
    s.load.frames = 0;
    s.show.frames = 3;
    StandIn::Of().SetSettings(s);
  }
  void TearDown() override {
    SaveDataManager::SetStore(nullptr);
    EngineTest::TearDown();
  }

  // The manager with every kind in use; a saved consent of 0 leaves "AdsGDPR" absent.
  AdsManager& MakeManager(int savedConsent = 0) {
    if (savedConsent != 0) prefs->Put(AdsManager::kAdsGdprKey, int32_t(savedConsent));
    engine::Node* n = engine::Node::Create("AdsManager");
    manager = n->Add<AdsManager>();
    manager->m_BannerID_android = "banner-unit";
    manager->m_RewardID_android = "reward-unit";
    manager->m_InterstitialID_android = "interstitial-unit";
    manager->m_NativeID_android = "native-unit";
    manager->m_TestDeviceList = {"test-device"};
    return *manager;
  }
  // Frames until the manager drives its wrappers (consent given).
  void RunUntilMain() {
    ASSERT_TRUE(RunUntil([&] { return manager->m_eStep == AdsManager::eSTEP_LIST::MAIN; }, 20));
  }
  // The language service started on a device set to that locale; the ads manager reads
  // the game language from it when it starts.
  void UseGameLanguage(const char* locale) {
    engine::device::DeviceSystem::Get().SetLanguageSetting(locale);
    engine::Node::Create("LangugeResourceManager")->Add<LangugeResourceManager>();
    RunFrames(1);
  }
  StandIn& Ads() { return StandIn::Of(); }
  int Requests(AdKind k) { return Ads().RequestCount(k); }

  std::unique_ptr<engine::Prefs> prefs = engine::Prefs::InMemory();
  SaveDataManager::PrefsStore store{prefs.get()};
  engine::Ref<scr_GameDataInfo> info;
  engine::Ref<AdsManager> manager;
};

// The rewarded-video overlay's reading of the reward events: a reward marks the video
// watched, the close ends with SHOWEND or SKIP, a failure with FAIL; the first end wins.
struct RewardOverlay {
  bool final = false;
  std::optional<std::string> result;
  void Attach(AdsManager& m) {
    m.m_RewardShowEndEvent += [this] { final = true; };
    m.m_RewardClosedEvent += [this] { End(final ? "SHOWEND" : "SKIP"); };
    m.m_RewardFailEvent += [this] { End("FAIL"); };
  }
  void End(const char* r) {
    if (!result) result = r;
  }
};

}  // namespace adstest
