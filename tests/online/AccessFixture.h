#pragma once
// The backend access sequencer with what it stands on: the backend services of the
// system scene (login fixture), the login bonus with the packaged table, the message
// windows and the connecting indicator, the language texts "msg<id>", a fade template
// for the company-logo request, and a recorder of the results handed to handlers.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "content/RegisterAll.h"
#include "content/templates/MessageWindows.h"
#include "content/templates/OverlayTemplates.h"
#include "content/templates/Templates.h"
#include "data/LangugeResourceManager.h"
#include "data/scr_GiftInfo_OneGiftDATA_I.h"
#include "data/scr_SysCommonRsrcInfo.h"
#include "framework/zorvFadeControl.h"
#include "framework/zorvTouchPushTransition.h"
#include "framework/zorvUtils.h"
#include "online/scr_00_10_BackEndAccessManager.h"
#include "online/zorvNCMBLoginBonusManager.h"
#include "platform/core/Find.h"
#include "platform/formats/DateTime.h"
#include "platform/scene/Content.h"
#include "platform/storage/Assets.h"
#include "platform/ui/Text.h"
#include "system/scr_10_00_MessageWindowBaseCtrl.h"
#include "tests/online/BackendLoginFixture.h"
#include "tests/support/TimeZone.h"

namespace accesstest {

using Mgr = scr_00_10_BackEndAccessManager;
using Code = Mgr::eAccessCODE;
using Result = Mgr::eRESULT;
using Win = scr_10_00_MessageWindowBaseCtrl;
using Res = Win::eMsgWinRESID;
using Gift = scr_GiftInfo::OneGiftDATA_I;

class AccessTest : public logintest::BackendLoginTest {
 protected:
  void SetUp() override {
    BackendLoginTest::SetUp();
    engine::Assets::SetRoot(WF_SOURCE_ASSETS);
    engine::Content::Clear();
    content::RegisterAll();
    engine::WallClock::Set(*engine::DateTime::FromCalendar(2026, 12, 26, 12, 0));
    engine::Node* services = engine::Node::Create("Services");
    services->Add<zorvTouchPushTransition>();
    rsrc = services->Add<scr_SysCommonRsrcInfo>().Get();
    content::SetMessageWindowTemplates(*rsrc);
    rsrc->m_InstancePrf_Nikukyu = engine::TemplateRef{content::kNikukyuTemplate};
    auto lang = services->Add<LangugeResourceManager>();
    for (int i = 0; i < LanguageCommonData::kMessageCount; ++i) {
      lang->m_CommonList.push_back({"ID" + std::to_string(i), "msg" + std::to_string(i)});
    }
    engine::Node::Create("zorvUtils")->Add<zorvUtils>()->m_AtachObjectFadeCtrlPrf =
        engine::TemplateRef{content::kFadeTemplate};
    bonus = engine::Node::Create("LoginBonusManager")->Add<zorvNCMB::LoginBonusManager>().Get();
    mgr = engine::Node::Create("scr_00_10_BackEndAccessManager")->Add<Mgr>().Get();
    RunFrames(1);
    info = scr_GameDataInfo::refacc.Get();
  }
  void TearDown() override {
    engine::Content::Clear();
    engine::Assets::ResetRoot();
    BackendLoginTest::TearDown();
  }

  Mgr::AccessExitResultEventHandller Handler(const std::string& name = "h") {
    return [this, name](Result r) { results.push_back(name + (r == Result::SUCC ? ":SUCC" : ":FAIL")); };
  }
  // Runs until the running access has ended; false when it never does.
  bool RunToIdle(int maxFrames = 120) {
    return RunUntil([] { return !Mgr::IsExec(); }, maxFrames);
  }

  // The window that takes answers now (none closing), once it is there.
  Win* OpenWindow(int maxFrames = 30) {
    Win* found = nullptr;
    RunUntil(
        [&] {
          found = nullptr;
          for (Win* w : engine::FindAll<Win>()) {
            if (!w->IsCloseRequested()) found = w;
          }
          return found != nullptr;
        },
        maxFrames);
    return found;
  }
  static std::string TemplateOf(const Win* w) {
    const std::string& n = w->node()->Name();
    return n.substr(0, n.find("(Clone)"));
  }
  // Answers the open window and runs until its handler has heard it.
  void Answer(Win* w, Res r) {
    ASSERT_TRUE(w);
    engine::Ref<Win> ref(w);
    w->_ReqClose(r);
    ASSERT_TRUE(RunUntil([&ref] { return !ref; }, 60));
    RunFrames(1);
  }
  bool ConnectingShown() const { return mgr->m_priv_ConnectingObject.Get() != nullptr; }
  int GiftsWithCode(int32_t code) const {
    int n = 0;
    for (const auto& g : info->_order_GetNowOneGiftDataIList()) n += g && g->m_GiftCode == code ? 1 : 0;
    return n;
  }
  // Gifts whose code has the daily gift's upper 16 bits.
  int DailyGifts() const {
    int n = 0;
    for (const auto& g : info->_order_GetNowOneGiftDataIList()) n += g && (g->m_GiftCode >> 16) == 0x7001 ? 1 : 0;
    return n;
  }
  // The debug lines of the login's starting steps (0 and 2) so far.
  int StartedSteps() const {
    int n = 0;
    for (const auto& l : LogLines()) n += l == "Log: BackEndAccess : AutoLogin" ? 1 : 0;
    return n;
  }
  // A packaged table of these entries, in an asset folder of the test's own.
  void UseTable(const std::string& json) {
    const auto dir = std::filesystem::path(DataDir()) / "assets";
    std::filesystem::create_directories(dir);
    if (!json.empty()) std::ofstream(dir / "login_bonus.json") << json;
    engine::Assets::SetRoot(dir);
  }
  void AddGifts(int32_t code, int count) {
    std::vector<scr_GameDataInfo::GiftRef> gifts;
    for (int i = 0; i < count; ++i) {
      gifts.push_back(std::make_shared<Gift>(code + i, scr_GameDataInfo::eItemTYPE::Pigment, 0, 1,
                                             LanguageCommonData::eMSG_LIST::GIFT_PLAY_DAILY));
    }
    info->_order_AddGiftList(gifts, false);
  }
  // A save the player has played: the first-play bit set, saved whole.
  void PlayedSave() {
    info->_order_SetFirstPlayFlag(1);
    SaveDataManager::Save();
  }

  wftest::TimeZone zone{"Europe/Berlin"};
  scr_SysCommonRsrcInfo* rsrc = nullptr;
  scr_GameDataInfo* info = nullptr;
  zorvNCMB::LoginBonusManager* bonus = nullptr;
  Mgr* mgr = nullptr;
  std::vector<std::string> results;
};

}  // namespace accesstest
