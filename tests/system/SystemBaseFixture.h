/*
 * Prepares everything the boot scene reads, starts it, and lets a test drive and observe the
 * system base frame by frame. SetUp installs the preference store, asset root, language package,
 * ad timing and window templates; Boot then builds the services and loads the scene, so
 * preferences that steer start-up must be written between the two, as BootToTitle does. Tests act
 * through Answer, which waits for a window by template name and closes it with a result. They read
 * the outcome from the preferences and from the trace lines gathered in one shared list.
 */
#pragma once
// A headless boot of the real boot scene with the system scene's services beside it: an
// in-memory preference store, the English texts, the ads manager, and stand-in consent
// windows that a test answers with _ReqClose.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "content/RegisterAll.h"
#include "content/scenes/Scenes.h"
#include "data/LangugeResourceManager.h"
#include "data/SaveDataManager.h"
#include "data/scr_GameDataInfo.h"
#include "data/scr_SysCommonRsrcInfo.h"
#include "framework/zorvUtils.h"
#include "online/AdsManager.h"
#include "platform/ads/StandIn.h"
#include "platform/core/Find.h"
#include "platform/core/Node.h"
#include "platform/device/Device.h"
#include "platform/scene/Content.h"
#include "platform/scene/SceneBuilder.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Assets.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Dropdown.h"
#include "system/scr_00_00_SystemBaseControl.h"
#include "system/scr_10_00_LoadBaseControl.h"
#include "system/scr_10_00_LoadMoveControl.h"
#include "system/scr_10_00_MessageWindowGDPRInputAge.h"
#include "system/scr_10_00_MessageWindowTermsOfService.h"
#include "tests/data/LanguageTestPackages.h"
#include "tests/support/EngineFixture.h"

namespace sysbasetest {

// Each name is used twice, as the key in RegisterWindows and in the reference Boot gives the
// resources, and the two must match.
inline constexpr const char* kWarningTemplate = "tst_PupMsg_11";
inline constexpr const char* kOverlayTemplate = "tst_LoadBase";
inline constexpr const char* kNativeOverlayTemplate = "tst_LoadMove";

class SystemBaseTest : public wftest::EngineTest {
 protected:
  using Win = scr_10_00_MessageWindowBaseCtrl;
  using R = Win::eMsgWinRESID;

  void SetUp() override {
    EngineTest::SetUp();
    // Points at the member store, which wraps prefs, so a value a test puts into prefs is what the
    // game reads. TearDown takes it out again before the members are destroyed.
    SaveDataManager::SetStore(&store);
    engine::Assets::SetRoot(std::filesystem::path(DataDir()) / "assets");
    // Written below the asset root set just above, so SetRoot has to come first. The package is
    // English, as is the device language set next.
    langtest::WritePackage(engine::Assets::StreamingFolder(), "language_en",
                           {{"LanguageCommonData", langtest::MessageTable(339, "T")}});
    engine::device::DeviceSystem::Get().SetLanguageSetting("en_US.UTF-8");
    engine::ads::Settings s;
    s.startFrames = 0;
    s.load.frames = 0;
    StandIn::Of().SetSettings(s);
    content::RegisterAll();
    if (StandInWindows()) RegisterWindows();
    E().SetTraceSink([this](const std::string& l) { trace.push_back(l); });
  }
  void TearDown() override {
    // Undoes the global state from SetUp, since templates, asset root and store would otherwise
    // carry over into the next test. The engine itself goes last.
    engine::Content::Clear();
    engine::Assets::ResetRoot();
    SaveDataManager::SetStore(nullptr);
    EngineTest::TearDown();
  }
  using StandIn = engine::ads::StandIn;
  // False: the game's own window templates, answered by touch.
  virtual bool StandInWindows() const { return true; }

  // The boot scene and the system scene's services; runs until the system base lives.
  void Boot() {
    // The services are added, and their template references filled in, before the boot scene
    // loads, so they are there when its objects start.
    engine::Node* n = engine::Node::Create("SystemServices");
    info = n->Add<scr_GameDataInfo>();
    lang = n->Add<LangugeResourceManager>();
    auto rsrc = n->Add<scr_SysCommonRsrcInfo>();
    rsrc->m_InstancePrf_MsgWin_10_00_PupMsg_11 = engine::TemplateRef{kWarningTemplate};
    rsrc->m_InstancePrf_LoadBaseCtrl = engine::TemplateRef{kOverlayTemplate};
    rsrc->m_InstancePrf_LoadMoveCtrl = engine::TemplateRef{kNativeOverlayTemplate};
    rsrc->m_InstancePrf_LoadMove01Ctrl = engine::TemplateRef{kNativeOverlayTemplate};
    ads = n->Add<AdsManager>();
    ASSERT_TRUE(engine::Scenes::Load("scn_00_00_SystemBoot"));
    // One frame lets the loaded scene's objects start; zorvUtils::refacc is checked right after
    // and is needed for the link to the ads manager.
    RunFrames(1);
    ASSERT_TRUE(zorvUtils::refacc);
    zorvUtils::refacc->m_RefAdsManager = ads.Get();
    // The flag goes with the pointer set above; set both or neither.
    zorvUtils::refacc->m_IsAdsManager = true;
    ASSERT_TRUE(RunUntil([] { return bool(scr_00_00_SystemBaseControl::refacc); }, 30));
  }
  // A second run (both questions settled) booted up to the title.
  void BootToTitle() {
    // With both answers stored, start-up has no consent question to wait for. They must be written
    // before Boot.
    prefs->Put("TermsOfService", int32_t(1));
    prefs->Put("GDPR_Etc", int32_t(1));
    Boot();
    // Waits for the title status and also for the last fade to be gone, so a test that looks for
    // an overlay does not find the one from start-up.
    ASSERT_TRUE(RunUntil([this] { return Base().m_priv_CtrlStatus == 130 && !engine::Exists<zorvFadeControl>(); }, 600));
    // Drops the start-up lines, so tests can compare SysTrace with the exact lines of their own
    // request.
    trace.clear();
  }
  // The system base's trace lines ("sysbase ..."), without the frame prefix.
  std::vector<std::string> SysTrace() const {
    std::vector<std::string> out;
    for (auto& l : trace) {
      auto at = l.find("sysbase ");
      // Skips the 8 characters of the marker: a line ending in "sysbase load scn_10_09_Gift"
      // becomes "load scn_10_09_Gift".
      if (at != std::string::npos) out.push_back(l.substr(at + 8));
    }
    return out;
  }
  // Dereferences the global instance, so it is usable only once Boot has seen the system base
  // live.
  scr_00_00_SystemBaseControl& Base() { return *scr_00_00_SystemBaseControl::refacc; }

  // The open window whose node came from `tmpl`; none when it is not open.
  Win* Window(const std::string& tmpl) {
    for (Win* w : engine::FindAll<Win>()) {
      // An instance carries its template's name plus "(Clone)", as in "tst_PupMsg_11(Clone)".
      // Windows already asked to close are skipped, so a window just answered is not found again.
      if (w->node()->Name() == tmpl + "(Clone)" && !w->IsCloseRequested()) return w;
    }
    return nullptr;
  }
  // Waits for that window and answers it.
  void Answer(const std::string& tmpl, R result, int country = 0, const std::string& age = "") {
    Win* w = nullptr;
    // The condition also stores the window it finds in w, which the rest of the method uses.
    ASSERT_TRUE(RunUntil([&] { return (w = Window(tmpl)) != nullptr; }, 120)) << tmpl;
    RunFrames(1);
    // Country and age matter only for the age window; for other windows the two arguments are
    // ignored. They are set before the close request so they are in place when the result is
    // handled.
    if (auto* a = dynamic_cast<scr_10_00_MessageWindowGDPRInputAge*>(w)) {
      a->m_AtachDrpDwn_Country->SetValueSilently(country);
      a->m_AtachIpf_AGE->SetTextSilently(age);
    }
    w->_ReqClose(result);
  }
  // A missing key also reads as 0; use prefs->Has to tell the two apart.
  int Pref(const char* key) { return SaveDataManager::GetInt(key, 0); }
  // Searches the raw lines of every source, not only those of the system base, and matches any
  // part of a line.
  bool Traced(const std::string& text) const {
    for (auto& l : trace) {
      if (l.find(text) != std::string::npos) return true;
    }
    return false;
  }

  std::unique_ptr<engine::Prefs> prefs = engine::Prefs::InMemory();
  // Takes the raw pointer from prefs, so prefs must stay declared above it: members are
  // initialised in order of declaration.
  SaveDataManager::PrefsStore store{prefs.get()};
  engine::Ref<scr_GameDataInfo> info;
  engine::Ref<LangugeResourceManager> lang;
  engine::Ref<AdsManager> ads;
  std::vector<std::string> trace;

 private:
  static void RegisterWindows() {
    engine::Content::Template(content::kTermsOfServiceTemplate,
                              [](engine::TemplateBuilder& t) { t.Root().Add<scr_10_00_MessageWindowTermsOfService>(); });
    engine::Content::Template(content::kGDPRNoUseTemplate,
                              [](engine::TemplateBuilder& t) { t.Root().Add<scr_10_00_MessageWindowTermsOfService>(); });
    // A plain base window is enough here, because Answer closes it by request and no button is
    // needed.
    engine::Content::Template(content::kGDPREtcTemplate, [](engine::TemplateBuilder& t) { t.Root().Add<Win>(); });
    engine::Content::Template(kWarningTemplate, [](engine::TemplateBuilder& t) { t.Root().Add<Win>(); });
    engine::Content::Template(kOverlayTemplate,
                              [](engine::TemplateBuilder& t) { t.Root().Add<scr_10_00_LoadBaseControl>(); });
    engine::Content::Template(kNativeOverlayTemplate,
                              [](engine::TemplateBuilder& t) { t.Root().Add<scr_10_00_LoadMoveControl>(); });
    engine::Content::Template(content::kGDPRInputAgeTemplate, [](engine::TemplateBuilder& t) {
      auto root = t.Root();
      auto drop = root.Child("Country").Add<engine::ui::Dropdown>();
      // As many entries as the game has countries, so each valid country index passed to Answer
      // can be selected.
      std::vector<std::string> names(scr_10_00_MessageWindowGDPRInputAge::kCountryCount, "c");
      drop->AddOptions(names);
      auto age = root.Child("Age").Add<engine::ui::TextField>();
      // The two fields are linked while the component is being added, to the dropdown and text
      // field made just above.
      root.Add<scr_10_00_MessageWindowGDPRInputAge>([&](scr_10_00_MessageWindowGDPRInputAge& w) {
        w.m_AtachDrpDwn_Country = drop;
        w.m_AtachIpf_AGE = age;
      });
    });
  }
};

}  // namespace sysbasetest
