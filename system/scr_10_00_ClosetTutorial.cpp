/*
 * Drives the tutorial as one chain of steps in m_eNowStep. OnFrame polls the screens through the
 * links and starts the hint timelines, and OnTimelineEnd moves on the steps that wait for a hint
 * to finish. Clicks on the guided screen are mostly held back until its hint has fully appeared.
 * The two window callbacks handle the first OK and the answer to the leave question.
 */
#include "system/scr_10_00_ClosetTutorial.h"

#include "data/LangugeResourceManager.h"
#include "data/LanguageCommonData.h"
#include "data/scr_GameDataInfo.h"
#include "platform/core/Delegate.h"
#include "system/scr_10_00_TutorialLinks.h"
#include "platform/ui/Canvas.h"

#include <algorithm>

using Links = scr_10_00_TutorialLinks;
using Step = scr_10_00_ClosetTutorial::eTUTORIAL_LIST;
using TL = scr_10_00_ClosetTutorial::eTIMELINE_LIST;

namespace {
constexpr int kLeaveQuestionSortingOrder = 20010;
}

// The first window must take its OK through the overlay's touch mask, which stays up
// around it; the window's backdrop is made at its start from this order.
void scr_10_00_ClosetTutorial::RaiseAboveMask(Win* w) {
  // Without a window, an overlay or the named canvas nothing is changed.
  engine::ui::Canvas* overlay = m_Canvas.Get();
  engine::Node* n = w && overlay ? w->node()->FindPath("Canvas_PupMsg") : nullptr;
  if (engine::ui::Canvas* c = n ? n->Get<engine::ui::Canvas>() : nullptr) {
    // Only ever raises: with the overlay at 200, a window at 100 goes to 201 and one at 300 stays.
    c->SetSortingOrder(std::max(c->SortingOrder(), overlay->SortingOrder() + 1));
  }
}

// Only sets the step; the window itself opens on a later frame.
void scr_10_00_ClosetTutorial::OnStart() {
  Links::SuppressInterstitial();
  m_eNowStep = Step::DIALOG_START;
}

// Counts only an OK given in DIALOG_WAIT. A repeated call finds the step already moved on and does
// not restart the hint.
void scr_10_00_ClosetTutorial::_DialogResultCallBackFunc(Win*, Win::eMsgWinRESID res) {
  if (m_eNowStep != Step::DIALOG_WAIT || res != Win::eMsgWinRESID::Ok) return;
  Play(TL::SEL_MENU_IN, true);
  m_eNowStep = Step::MENU_START;
}

// Plays for whichever answer is given and leaves the step alone; SEL_YES_WAIT goes by the saved
// costume instead.
void scr_10_00_ClosetTutorial::_ClosetMsgOnClickCallBackFunc(Win*, Win::eMsgWinRESID) { Play(TL::SEL_YES_OUT, true); }

void scr_10_00_ClosetTutorial::OnFrame() {
  // Relies on the enum's order: values up to 17 are handled by the first function, 18 and above by
  // the second. A new step must be numbered on the side whose switch handles it.
  if (m_eNowStep <= Step::RECORD_CLOSE_WAIT) {
    FrameMenuAndRecords();
  } else {
    FrameCloset();
  }
}

// Steps without a case here, such as MENU_RECORD_IN_WAIT, do nothing per frame and are left
// through OnTimelineEnd.
void scr_10_00_ClosetTutorial::FrameMenuAndRecords() {
  switch (m_eNowStep) {
    case Step::DIALOG_START: {
      Win* first = Win::ShowMessageWindow(LangugeResourceManager::GetCommonMessage(LanguageCommonData::eMSG_LIST::POPUP_CLOTH_TEXT01),
                             Win::eWindowTYPE::OkOnly,
                             engine::Bind(this, &scr_10_00_ClosetTutorial::_DialogResultCallBackFunc),
                             Links::IsJapanese(), false, true);
      RaiseAboveMask(first);
      Links::SetFirstPlayBit(static_cast<int>(scr_GameDataInfo::eFirstPlayFLAG::GET_RECORD_CLOTH));
      m_eNowStep = Step::DIALOG_WAIT;
      break;
    }
    case Step::MENU_START:
      ShowMask(false);
      m_eNowStep = Step::MENU_START_IN_WAIT;
      break;
    case Step::MENU_START_WAIT:
      if (Links::Ask(Links::IsOpenMenu)) m_eNowStep = Step::MENU_RECORD;
      break;
    case Step::MENU_RECORD:
      // Played without an end event, since in MENU_RECORD_IN_WAIT such an event would be taken for
      // the end of the record hint.
      Play(TL::SEL_MENU_OUT);
      Play(TL::SEL_RECORD00_IN, true);
      m_eNowStep = Step::MENU_RECORD_IN_WAIT;
      break;
    case Step::MENU_RECORD_WAIT:
      if (Links::Ask(Links::IsRecordPresent)) {
        Links::Tell(Links::SetRecordClickEnable, false);
        if (Links::LockRecordScroll) Links::LockRecordScroll();
        Play(TL::SEL_RECORD00_OUT, true);
        // Set now but first asked for in RECORD, which is reached only when the closing hint has
        // ended.
        m_WaitTime = 1.0f;
        m_eNowStep = Step::MENU_RECORD_WAIT2;
      }
      break;
    case Step::RECORD:
      if (WaitElapsed()) {
        Play(TL::SEL_RECORD01_IN, true);
        m_eNowStep = Step::RECORD_IN_WAIT;
      }
      break;
    case Step::RECORD_WAIT:
      // The item notice has to appear here and then go away in RECORD_WAIT2 before the tutorial
      // continues.
      if (Links::IsItemNoticePresent()) {
        Links::Tell(Links::SetRecordClickEnable, false);
        Play(TL::SEL_RECORD01_OUT, true);
        m_eNowStep = Step::RECORD_WAIT2;
      }
      break;
    case Step::RECORD_WAIT2:
      if (!Links::IsItemNoticePresent()) {
        Links::Tell(Links::SetRecordClickEnable, false);
        m_WaitTime = 1.0f;
        m_eNowStep = Step::RECORD_CLOSE;
      }
      break;
    case Step::RECORD_CLOSE:
      // Repeated on each frame of the wait, so clicks switched on elsewhere in the meantime do not
      // stay on.
      Links::Tell(Links::SetRecordClickEnable, false);
      if (WaitElapsed()) {
        Play(TL::SEL_CANCEL_IN, true);
        m_eNowStep = Step::RECORD_CLOSE_IN_WAIT;
      }
      break;
    case Step::RECORD_CLOSE_WAIT:
      if (!Links::Ask(Links::IsRecordPresent)) {
        // The mask covers the screen from the pop-up's closing until the closet hint is fully in,
        // where OnTimelineEnd removes it.
        ShowMask(true);
        Links::Tell(Links::SetMenuClickEnable, false);
        Play(TL::SEL_CANCEL_OUT, true);
        m_WaitTime = 0.5f;
        m_eNowStep = Step::SEL_CLOSET;
      }
      break;
    default:
      break;
  }
}

// Same pattern as the menu half: pause, play a hint, wait for the player's action, play the hint
// out.
void scr_10_00_ClosetTutorial::FrameCloset() {
  switch (m_eNowStep) {
    case Step::SEL_CLOSET:
      if (WaitElapsed()) {
        Play(TL::SEL_CLOSET_IN, true);
        m_eNowStep = Step::SEL_CLOSET_IN_WAIT;
      }
      break;
    case Step::SEL_CLOSET_WAIT:
      if (Links::Ask(Links::IsClosetPresent)) {
        Links::Tell(Links::NotScroll_Tuatrial, false);
        Links::Tell(Links::SetClosetClickEnable, false);
        Play(TL::SEL_CLOSET_OUT, true);
        m_eNowStep = Step::SEL_CLOSET_WAIT2;
      }
      break;
    case Step::SEL_CLOSET_FADE_WAIT:
      // The closet is already present, but the hint must not start during the screen change; a
      // further half second follows.
      if (!Links::IsScreenChangeFading()) {
        m_WaitTime = 0.5f;
        m_eNowStep = Step::SEL_COS;
      }
      break;
    case Step::SEL_COS:
      if (WaitElapsed()) {
        Play(TL::SEL_COSTUME_IN, true);
        m_eNowStep = Step::SEL_COS_IN_WAIT;
      }
      break;
    case Step::SEL_COS_WAIT:
      // The entry is tested before it is called, because calling an empty std::function throws.
      // Any costume other than the reward leaves the step waiting.
      if (Links::Ask(Links::IsClosetPresent) && Links::GetClosetCharaModelID &&
          Links::GetClosetCharaModelID() == kRewardCostume) {
        Links::Tell(Links::SetClosetClickEnable, false);
        Play(TL::SEL_COSTUME_OUT, true);
        m_WaitTime = 1.0f;
        m_eNowStep = Step::SEL_COS_WAIT2;
      }
      break;
    case Step::CLOSET_CLOSE:
      if (WaitElapsed()) {
        Play(TL::SEL_RETURN_IN, true);
        m_eNowStep = Step::CLOSET_CLOSE_IN_WAIT;
      }
      break;
    case Step::CLOSET_CLOSE_WAIT:
      if (Win* w = Links::FindMessageWindow()) {
        SetSortingOrder(kLeaveQuestionSortingOrder);
        Play(TL::SEL_RETURN_OUT, true);
        m_WaitTime = 0.5f;
        // Added to the window's handler, so callbacks already attached to it still run.
        w->m_AtachOnClickCallBackHandller += engine::Bind(this, &scr_10_00_ClosetTutorial::_ClosetMsgOnClickCallBackFunc);
        m_eNowStep = Step::CLOSET_CLOSE_WAIT2;
      }
      break;
    case Step::SEL_YES:
      if (WaitElapsed()) {
        Play(TL::SEL_YES_IN, true);
        m_eNowStep = Step::SEL_YES_IN_WAIT;
      }
      break;
    case Step::SEL_YES_WAIT:
      // Waits for the costume to be saved, not for the click.
      if (Links::SavedCharaModelID() == kRewardCostume) m_eNowStep = Step::END;
      break;
    case Step::END:
      Links::UnloadScene(kSceneName);
      // NONE has no case in either function, so the unload is requested only once.
      m_eNowStep = Step::NONE;
      break;
    default:
      break;
  }
}

// Goes by the current step, not by which timeline ended. An end that arrives in a step without a
// case is dropped, as with SEL_RECORD01_OUT during RECORD_WAIT2.
void scr_10_00_ClosetTutorial::OnTimelineEnd() {
  switch (m_eNowStep) {
    case Step::MENU_START:
    case Step::MENU_START_IN_WAIT:
      Links::Tell(Links::SetMenuClickEnable, true);
      m_eNowStep = Step::MENU_START_WAIT;
      break;
    case Step::MENU_RECORD_IN_WAIT: m_eNowStep = Step::MENU_RECORD_WAIT; break;
    case Step::MENU_RECORD_WAIT2: m_eNowStep = Step::RECORD; break;
    case Step::RECORD_IN_WAIT:
      // Clicks come back only now, so the player cannot act before the hint is in place.
      Links::Tell(Links::SetRecordClickEnable, true);
      m_eNowStep = Step::RECORD_WAIT;
      break;
    case Step::RECORD_CLOSE_IN_WAIT:
      Links::Tell(Links::SetRecordClickEnable, true);
      m_eNowStep = Step::RECORD_CLOSE_WAIT;
      break;
    case Step::SEL_CLOSET_IN_WAIT:
      ShowMask(false);
      m_eNowStep = Step::SEL_CLOSET_WAIT;
      break;
    case Step::SEL_CLOSET_WAIT2: m_eNowStep = Step::SEL_CLOSET_FADE_WAIT; break;
    case Step::SEL_COS_IN_WAIT:
      Links::Tell(Links::SetClosetClickEnable, true);
      m_eNowStep = Step::SEL_COS_WAIT;
      break;
    case Step::SEL_COS_WAIT2: m_eNowStep = Step::CLOSET_CLOSE; break;
    case Step::CLOSET_CLOSE_IN_WAIT:
      Links::Tell(Links::SetClosetClickEnable, true);
      m_eNowStep = Step::CLOSET_CLOSE_WAIT;
      break;
    case Step::CLOSET_CLOSE_WAIT2: m_eNowStep = Step::SEL_YES; break;
    case Step::SEL_YES_IN_WAIT: m_eNowStep = Step::SEL_YES_WAIT; break;
    default:
      break;
  }
}
