/*
 * Leads the player through two prompts with a step machine that is driven from two sides. OnFrame
 * starts the timelines and polls for fades and the world map, while OnTimelineEnd moves on the two
 * steps that wait for an opening timeline. The touch mask stays up from the start until the first
 * of these has ended.
 */
#include "system/scr_10_00_Stage1Tutorial.h"

#include "data/scr_GameDataInfo.h"
#include "platform/core/Clock.h"
#include "system/scr_10_00_TutorialLinks.h"

using Links = scr_10_00_TutorialLinks;
using Step = scr_10_00_Stage1Tutorial::eTUTORIAL_LIST;
using TL = scr_10_00_Stage1Tutorial::eTIMELINE_LIST;

void scr_10_00_Stage1Tutorial::OnStart() {
  Links::SuppressInterstitial();
  ShowMask(true);
  m_eNowStep = Step::SEL_CANVAS;
  m_WaitTime = 1.0f;
}

void scr_10_00_Stage1Tutorial::OnFrame() {
  if (m_WaitTime > 0.0f) m_WaitTime -= engine::Clock::Delta();
  switch (m_eNowStep) {
    case Step::SEL_CANVAS:
      if (m_WaitTime <= 0.0f) {  // a countdown that lands on 0 stops there
        Play(TL::SEL_CANVAS_IN);
        m_eNowStep = Step::SEL_CANVAS_IN_WAIT;
      }
      break;
    case Step::SEL_CANVAS_WAIT:
      if (Links::IsFadePresent()) {
        Play(TL::SEL_CANVAS_OUT);
        m_eNowStep = Step::LOAD_WORLDMAP;
      }
      break;
    case Step::LOAD_WORLDMAP:
      // The map can already exist while the fade still covers it, so both conditions must hold.
      if (Links::Ask(Links::IsWorldMapPresent) && !Links::IsFadePresent()) m_eNowStep = Step::SEL_STAGE;
      break;
    case Step::SEL_STAGE:
      Play(TL::SEL_STAGE_IN);
      m_eNowStep = Step::SEL_STAGE_IN_WAIT;
      break;
    case Step::SEL_STAGE_WAIT:
      if (Links::IsFadePresent()) {
        Play(TL::SEL_STAGE_OUT);
        m_eNowStep = Step::END;
      }
      break;
    case Step::END:
      Links::UnloadScene(kSceneName);
      Links::SetFirstPlayBit(static_cast<int>(scr_GameDataInfo::eFirstPlayFLAG::SEL_STAGE));
      // NONE falls to the default case, so the unload request and the first-play bit are issued
      // once.
      m_eNowStep = Step::NONE;
      break;
    default:
      break;
  }
}

// Chooses by the current step, not by which timeline ended.
void scr_10_00_Stage1Tutorial::OnTimelineEnd() {
  if (m_eNowStep == Step::SEL_CANVAS_IN_WAIT) {
    ShowMask(false);
    m_eNowStep = Step::SEL_CANVAS_WAIT;
  } else if (m_eNowStep == Step::SEL_STAGE_IN_WAIT) {
    m_eNowStep = Step::SEL_STAGE_WAIT;
  }
}
