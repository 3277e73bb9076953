// RoomStart and the announcements of a home start: a room opened by a stage, the new
// sheets of a solved question room (with No101's wallpaper and floor steps and the closing
// step), the closet notice, the review step and the first-play tutorials.
#include <fmt/format.h>

#include "data/LanguageCommonData.h"
#include "data/LangugeResourceManager.h"
#include "data/SaveDataManager.h"
#include "data/scr_GameDataInfo.h"
#include "framework/zorvSceneManager.h"
#include "framework/zorvUtilSoundManager.h"
#include "home/HomeTrace.h"
#include "home/scr_01_00_HomeBaseControl.h"
#include "home/scr_01_00_HomeBgmControl.h"
#include "home/scr_01_00_HomeTexts.h"
#include "platform/core/Enum.h"
#include "platform/core/Find.h"
#include "system/scr_00_00_SystemBaseControl.h"
#include "system/scr_00_00_SystemBaseLinks.h"
#include "system/scr_10_00_InterstatialControl.h"
#include "system/scr_10_00_MessageWindowBaseCtrl.h"
#include "system/scr_10_00_TutorialLinks.h"
#include "system/scr_10_00_TutorialSelRoom.h"

using Home = scr_01_00_HomeBaseControl;
using Msg = LanguageCommonData::eMSG_LIST;
using Links = scr_00_00_SystemBaseLinks;
using State = scr_GameDataInfo::eQROOM_STATE_LIST;

namespace {
// Runs the start of the home once it may be used and picks a single announcement for it. RoomStart
// puts the hub in idle, applies the stored volumes, starts the music and then takes the first case
// that applies: a newly opened room, a solved room, or the review and tutorial step. Each
// announcement is a chain of message windows in which the callback of one opens the next.
// Callbacks that need the home hold a Ref to it and stop when it is gone.
constexpr int kClothBit = 1 << 2;    // GET_RECORD_CLOTH
constexpr int kSelStageBit = 1 << 5;  // SEL_STAGE
constexpr int kWallpaperSheetStep = 1, kFloorSheetStep = 2;
constexpr int kNo101SheetPictures = 6;

int SheetCount(Home::eROOMID r) {
  using R = Home::eROOMID;
  return r == R::No101 || r == R::No202 || r == R::No301 || r == R::No302 ? 3 : 2;
}

std::string SheetText(int n) { return home::NewSheetText(home::CurrentLanguage(), n, home::CommonMessage); }

void PlayHomeBgm() {
  // Does nothing when no music object is live.
  if (scr_01_00_HomeBgmControl* bgm = scr_01_00_HomeBgmControl::Live()) bgm->PlayBgm(0.0f);
}

void LoadTutorialScene(const char* name) {
  if (zorvSceneManager* sm = zorvSceneManager::refacc.Get()) sm->_Request_LoadScene(name, nullptr, true, false);
}
}  // namespace

void Home::RoomStart() {
  // The hub's id is passed whichever room the boot attached, so the question-room guard is not
  // entered from here.
  _RoomIdleStart(eROOMID::No102);
  if (Links::SetEnableHome) Links::SetEnableHome(true);
  if (Links::SetEnableOption) Links::SetEnableOption(true);
  scr_GameDataInfo* g = scr_GameDataInfo::refacc.Get();
  if (g) {
    if (auto* sm = engine::FindFirst<zorvUtil::SoundManager>()) {
      // Set before the music is started below, so that it begins at the stored volume.
      sm->SetBGMVolume(g->_GetParam_LocalOptionSoundBGMValue(), 0.0f);
      sm->SetSEVolume(g->_GetParam_LocalOptionSoundSEValue(), 0.0f);
    }
  }
  PlayHomeBgm();
  // The announcements all depend on the save record; without one the start ends with the music
  // playing.
  if (!g) return;
  // An opened room goes before a solved one. When both are pending, the solved room is left for a
  // later RoomStart.
  if (const eROOMID opened = g->_order_GetOpenRoomId(); opened != eROOMID::NONE) {
    ShowRoomOpen(opened);
  } else if (const eROOMID solved = g->_order_GetQuestionOpenRoomId(); solved != eROOMID::NONE) {
    ShowNewSheets(solved);
  } else {
    ShowRequestReview();
  }
}

void Home::ShowRoomOpen(eROOMID room) {
  home::Trace("announce room-open " + std::string(engine::EnumName(room)));
  engine::Ref<Home> self(this);
  Win::ShowMessageWindow_RoomOpen(room, [self, room](Win*, Win::eMsgWinRESID res) {
    Home* h = self.Get();
    // Results other than Ok end the chain here, without the closet notice or the review step.
    if (!h || res != Win::eMsgWinRESID::Ok) return;
    if (room == eROOMID::No203) {
      h->ClosetNotice();
    } else {
      h->ShowRequestReview();
    }
  });
  // Done outside the callback, whatever the answer will be, and saved at once so that the change
  // is kept if the game is closed while the window is up.
  if (scr_GameDataInfo* g = scr_GameDataInfo::refacc.Get()) g->_order_SetOpenRoomId(static_cast<int>(eROOMID::_nMAX), false);
  SaveDataManager::Save();
}

void Home::ShowNewSheets(eROOMID room) {
  const int n = SheetCount(room);
  home::Trace(fmt::format("announce sheets {} {}", engine::EnumName(room), n));
  engine::Ref<Home> self(this);
  // The result is not looked at: any answer moves on to the next step.
  Win::ShowMessageWindowSprite(SheetText(n), nullptr, [self, room](Win*, Win::eMsgWinRESID) {
    Home* h = self.Get();
    if (!h) return;
    if (room == eROOMID::No101) {
      h->SheetStep(kWallpaperSheetStep);
    } else {
      h->ClosingStep();
    }
  });
  // In memory only: the next whole save stores it.
  if (scr_GameDataInfo* g = scr_GameDataInfo::refacc.Get()) g->_order_SetQuestionRoomState(room, State::EDIT);
}

// No101's wallpaper and floor sheets, each with its icon, then the closing step.
void Home::SheetStep(int step) {
  const std::size_t icon = static_cast<std::size_t>(step);
  // The step doubles as the icon's index: step 1 takes entry 1 and step 2 entry 2. A list that is
  // too short gives a window without a picture.
  SpritePtr picture = icon < m_SheetIconList.size() ? m_SheetIconList[icon] : nullptr;
  engine::Ref<Home> self(this);
  Win::ShowMessageWindowSprite(SheetText(kNo101SheetPictures), picture, [self, step](Win*, Win::eMsgWinRESID) {
    Home* h = self.Get();
    if (!h) return;
    // Step 1 calls this method again with step 2, and step 2 goes on to the closing window.
    if (step == kWallpaperSheetStep) {
      h->SheetStep(kFloorSheetStep);
    } else {
      h->ClosingStep();
    }
  });
}

void Home::ClosingStep() {
  Win::ShowMessageWindow(
      home::CommonMessage(Msg::POPUP_MODIFY_ENABLE_MODIFY_ROOM), Win::eWindowTYPE::OkOnly,
      [](Win*, Win::eMsgWinRESID) {
        const scr_GameDataInfo* g = scr_GameDataInfo::refacc.Get();
        // With ads disabled the chain ends here, before the music is stopped or the menu locked.
        if (g && g->_order_GetAdsDisable()) return;
        if (auto* sm = engine::FindFirst<zorvUtil::SoundManager>()) sm->StopAllBGM(0.5f);
        // Locked before the request, so that the callback's unlock comes last even if it is called
        // at once.
        scr_10_00_TutorialLinks::Tell(scr_10_00_TutorialLinks::SetMenuClickEnable, false);
        scr_10_00_InterstatialControl::_ReqInterstartialViewShow(
            [](scr_10_00_InterstatialControl::eRESULT) {
              // Music and menu come back whatever the result, since a failed or skipped view would
              // otherwise leave the home silent and locked.
              PlayHomeBgm();
              scr_10_00_TutorialLinks::Tell(scr_10_00_TutorialLinks::SetMenuClickEnable, true);
            },
            scr_10_00_InterstatialControl::eTYPE::MOVIE);
      },
      true);
}

void Home::ClosetNotice() {
  const bool small = home::CurrentLanguage() == static_cast<int>(LangugeResourceManager::eLANG_LIST::JAPANESE);
  home::Trace("announce closet");
  Win::ShowMessageWindow(
      home::CommonMessage(Msg::POPUP_CLOTH_TEXT01), Win::eWindowTYPE::OkOnly,
      [](Win*, Win::eMsgWinRESID res) {
        // The second text follows only on Ok. This path does not go on to ShowRequestReview, so
        // after No203 the review and tutorials wait for a later start.
        if (res != Win::eMsgWinRESID::Ok) return;
        Win::ShowMessageWindow(home::CommonMessage(Msg::POPUP_CLOTH_TEXT03), Win::eWindowTYPE::OkOnly, nullptr);
      },
      small);
}

void Home::ShowRequestReview() {
  if (m_IsReqShowRequestReview) {
    home::Trace("announce review");
    Win::ShowMessageWindow_Review(nullptr);
    // Cleared so that one request shows one window; the return leaves the tutorial checks to a
    // later call.
    m_IsReqShowRequestReview = false;
    return;
  }
  const scr_GameDataInfo* g = scr_GameDataInfo::refacc.Get();
  const int flags = g ? g->_order_GetFirstPlayFlag() : 0;
  // The cloth bit is tested first. Flags 0 load the closet tutorial, flags 4 the stage-selection
  // one, and flags 36 (4 + 32) reach the room-selection check.
  if (!(flags & kClothBit)) {
    scr_10_00_TutorialLinks::Tell(scr_10_00_TutorialLinks::SetMenuClickEnable, false);
    LoadTutorialScene("scn_10_00_TutorialCloset");
  } else if (flags & kSelStageBit) {
    // The room-selection tutorial needs stage 0 cleared and the question tutorial not yet done.
    if (g && g->_order_GetStageClearParam(0) > 0 && !g->_order_GetQuestionTutorial()) {
      scr_10_00_TutorialSelRoom::TutorialStart();
    } else {
      scr_00_00_SystemBaseControl::m_IsNotIntestartialStart = true;
    }
  } else {
    LoadTutorialScene("scn_10_00_TutorialSelStage");
  }
}
