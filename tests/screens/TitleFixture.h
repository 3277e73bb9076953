#pragma once
// The real start-up flow up to the real title screen, with the news window template in
// place; the prepared save goes in before the boot.
#include <string>

#include "content/templates/MessageWindows.h"
#include "framework/zorvUtilSoundManager.h"
#include "platform/core/Find.h"
#include "platform/net/Reachability.h"
#include "platform/ui/Button.h"
#include "screens/scr_40_00_TitleController.h"
#include "tests/system/SystemBaseFixture.h"

namespace titletest {

using Title = scr_40_00_TitleController;
using Info = scr_10_00_MessageWindowInfoCtrl;
using News = Info::eNEWS_LIST;
using Access = scr_00_10_BackEndAccessManager;

class TitleTest : public sysbasetest::SystemBaseTest {
 protected:
  void SetUp() override {
    SystemBaseTest::SetUp();
    engine::net::Network::SetOverride(engine::net::NetworkReach::LocalNetwork);
    // The login's daily-bonus step reads its packaged table.
    std::filesystem::copy_file(std::filesystem::path(WF_SOURCE_ASSETS) / "login_bonus.json",
                               std::filesystem::path(DataDir()) / "assets" / "login_bonus.json");
  }
  void TearDown() override {
    engine::net::Network::SetOverride(std::nullopt);
    SystemBaseTest::TearDown();
  }
  // Boots with the consent given and the given first-play flags; runs until the title
  // waits for its tap.
  void BootTitle(int firstPlay, int checkedNews = -1) {
    prefs->Put("TermsOfService", int32_t(1));
    prefs->Put("GDPR_Etc", int32_t(1));
    prefs->Put("FirstPlayFlg", int32_t(firstPlay));
    prefs->Put("CheckedNewsIndex", int32_t(checkedNews));
    Boot();
    scr_SysCommonRsrcInfo::Instance()->m_InstancePrf_MsgWin_10_00_PupMsg_09 =
        engine::TemplateRef{content::MsgWinTemplate("_09")};
    ASSERT_TRUE(RunUntil([this] { return (title = engine::FindFirst<Title>()) && title->m_iCtrlStatus == 4; }, 900));
  }
  // The open news window, after its opening.
  Info* OpenNews() {
    Info* w = nullptr;
    RunUntil([&] {
      for (Info* i : engine::FindAll<Info>()) {
        if (!i->IsCloseRequested()) w = i;
      }
      return w != nullptr;
    }, 60);
    if (w) RunFrames(15);
    return w;
  }
  // Closes the news window with Ok, the box ticked or not.
  void Dismiss(Info* w, bool tick) {
    if (tick) w->m_ToggleSure->SetIsOn(true);
    w->_ReqClose(R::Ok);
    RunFrames(20);
  }
  int Count(const std::string& text) const {
    int n = 0;
    for (auto& l : trace) n += l.find(text) != std::string::npos;
    return n;
  }
  bool MusicPlays() const {
    auto* s = zorvUtil::SoundManager::Instance();
    return s && s->IsPlayBGM(zorvUtil::SoundManager::eBGM_LIST::BGM01);
  }

  Title* title = nullptr;
};

}  // namespace titletest
