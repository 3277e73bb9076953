/*
 * Leads the player through the room select, a room and its window with one step machine.
 * TutorialStart arms the loaded overlay; from then on OnFrame polls the linked screens and starts
 * the timelines, and OnTimelineEnd lifts the mask after each opening timeline and enters the step
 * that waits for the player. The single countdown m_WaitTime is shared by the steps, each of which
 * sets it before the next one reads it.
 */
#include "system/scr_10_00_TutorialSelRoom.h"

#include "data/HomeEnums.h"
#include "data/scr_GameDataInfo.h"
#include "platform/core/Clock.h"
#include "platform/core/Find.h"
#include "system/scr_10_00_TutorialLinks.h"

using Links = scr_10_00_TutorialLinks;
using Step = scr_10_00_TutorialSelRoom::eTUTORIAL_LIST;
using TL = scr_10_00_TutorialSelRoom::eTIMELINE_LIST;
using eROOMID = scr_01_00_HomeBaseControl_eROOMID;

namespace {
constexpr int kRoomSelectSortingOrder = 20050;
}

void scr_10_00_TutorialSelRoom::TutorialStart() {
  scr_10_00_TutorialSelRoom* t = engine::FindFirst<scr_10_00_TutorialSelRoom>();
  if (!t) return;
  Links::SuppressInterstitial();
  t->m_eNowStep = Step::ROOM_SELECT;
  t->m_WaitTime = 1.0f;
  t->ShowMask(true);
  scr_GameDataInfo* g = scr_GameDataInfo::refacc.Get();
  // The room's flag can only be set on a live save record; the tutorial itself runs without one.
  if (g && g->m_AtachUGDI) g->_order_SetOpenAnimRoomId(eROOMID::No101, true);
}

void scr_10_00_TutorialSelRoom::OnFrame() {
  // Counted down before the switch, so a step acts in the same frame in which its time runs out:
  // 0.5 s with frames of 0.25 s plays on the second frame after it was set.
  if (m_WaitTime > 0.0f) m_WaitTime -= engine::Clock::Delta();
  switch (m_eNowStep) {
    case Step::ROOM_SELECT:
      if (m_WaitTime <= 0.0f) {  // a countdown that lands on 0 stops there
        Play(TL::ROOMSELECT_IN);
        m_eNowStep = Step::ROOM_SELECT_IN_WAIT;
      }
      break;
    case Step::ROOM_SELECT_WAIT:
      if (Links::Ask(Links::IsRoomSelectPresent)) {
        ShowMask(true);
        SetSortingOrder(kRoomSelectSortingOrder);
        Play(TL::ROOMSELECT_OUT);
        m_eNowStep = Step::LOAD_ROOM;
      }
      break;
    case Step::LOAD_ROOM:
      // Waits until the room select accepts clicks, which also makes the later loss of that state
      // in ROOM_WAIT meaningful.
      if (Links::Ask(Links::IsRoomSelectPresent) && Links::Ask(Links::IsRoomSelectClickEnable)) {
        m_WaitTime = 3.0f;
        m_eNowStep = Step::ROOM;
      }
      break;
    case Step::ROOM:
      if (m_WaitTime <= 0.0f) {  // a countdown that lands on 0 stops there
        Play(TL::ROOM_IN);
        m_eNowStep = Step::ROOM_IN_WAIT;
      }
      break;
    case Step::ROOM_WAIT:
      if (Links::Ask(Links::IsRoomSelectPresent)) {
        // Repeated every frame of this step, so the other room stays untouchable even if its image
        // is set up again. Tell only takes entries with a single bool, hence the check by hand.
        if (Links::SetRoomTouchRaycast) Links::SetRoomTouchRaycast(static_cast<int>(eROOMID::No102), false);
        // Clicks were enabled when LOAD_ROOM was left, so finding them disabled now is taken as a
        // room having been chosen.
        if (!Links::Ask(Links::IsRoomSelectClickEnable)) {
          ShowMask(true);
          Play(TL::ROOM_OUT);
          m_eNowStep = Step::LOAD_DIALOG;
        }
      }
      break;
    case Step::LOAD_DIALOG:
      if (Links::FindMessageWindow()) {
        m_WaitTime = 0.5f;
        m_eNowStep = Step::DIALOG;
      }
      break;
    case Step::DIALOG:
      if (m_WaitTime <= 0.0f) {  // a countdown that lands on 0 stops there
        Play(TL::DIALOG_IN);
        m_eNowStep = Step::DIALOG_IN_WAIT;
      }
      break;
    case Step::DIALOG_WAIT:
      // The window's disappearance is the signal here, the reverse of LOAD_DIALOG, which waits for
      // it to appear.
      if (!Links::FindMessageWindow()) {
        Play(TL::DIALOG_OUT);
        m_eNowStep = Step::END;
      }
      break;
    case Step::END:
      node()->Activate(false);
      m_eNowStep = Step::NONE;
      break;
    default:
      break;
  }
}

// Ends that arrive in other steps, such as those of closing timelines, change nothing.
void scr_10_00_TutorialSelRoom::OnTimelineEnd() {
  switch (m_eNowStep) {
    case Step::ROOM_SELECT_IN_WAIT:
      ShowMask(false);
      m_eNowStep = Step::ROOM_SELECT_WAIT;
      break;
    case Step::ROOM_IN_WAIT:
      ShowMask(false);
      m_eNowStep = Step::ROOM_WAIT;
      break;
    case Step::DIALOG_IN_WAIT:
      ShowMask(false);
      m_eNowStep = Step::DIALOG_WAIT;
      break;
    default:
      break;
  }
}
