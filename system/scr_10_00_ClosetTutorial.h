#pragma once
// Closet tutorial: from a first window through the menu, the records pop-up and its
// costume reward into the closet, where the rewarded costume is put on and the closet
// left. Runs from its scene's start and unloads that scene at the end.
#include "platform/core/Enum.h"
#include "system/scr_10_00_MessageWindowBaseCtrl.h"
#include "system/scr_10_00_TutorialOverlay.h"

class scr_10_00_ClosetTutorial : public scr_10_00_TutorialOverlay {
 public:
  ENGINE_NESTED_ENUM(eTUTORIAL_LIST, NONE = 0, DIALOG_START = 1, DIALOG_WAIT = 2, MENU_START = 3,
                     MENU_START_IN_WAIT = 4, MENU_START_WAIT = 5, MENU_START_WAIT2 = 6, MENU_RECORD = 7,
                     MENU_RECORD_IN_WAIT = 8, MENU_RECORD_WAIT = 9, MENU_RECORD_WAIT2 = 10, RECORD = 11,
                     RECORD_IN_WAIT = 12, RECORD_WAIT = 13, RECORD_WAIT2 = 14, RECORD_CLOSE = 15,
                     RECORD_CLOSE_IN_WAIT = 16, RECORD_CLOSE_WAIT = 17, SEL_CLOSET = 18, SEL_CLOSET_IN_WAIT = 19,
                     SEL_CLOSET_WAIT = 20, SEL_CLOSET_WAIT2 = 21, SEL_CLOSET_FADE_WAIT = 22, SEL_COS = 23,
                     SEL_COS_IN_WAIT = 24, SEL_COS_WAIT = 25, SEL_COS_WAIT2 = 26, CLOSET_CLOSE = 27,
                     CLOSET_CLOSE_IN_WAIT = 28, CLOSET_CLOSE_WAIT = 29, CLOSET_CLOSE_WAIT2 = 30, SEL_YES = 31,
                     SEL_YES_IN_WAIT = 32, SEL_YES_WAIT = 33, END = 34)
  ENGINE_NESTED_ENUM(eTIMELINE_LIST, SEL_MENU_IN = 0, SEL_MENU_OUT = 1, SEL_RECORD00_IN = 2, SEL_RECORD00_OUT = 3,
                     SEL_RECORD01_IN = 4, SEL_RECORD01_OUT = 5, SEL_CANCEL_IN = 6, SEL_CANCEL_OUT = 7,
                     SEL_CLOSET_IN = 8, SEL_CLOSET_OUT = 9, SEL_COSTUME_IN = 10, SEL_COSTUME_OUT = 11,
                     SEL_RETURN_IN = 12, SEL_RETURN_OUT = 13, SEL_YES_IN = 14, SEL_YES_OUT = 15)

  static constexpr const char* kSceneName = "scn_10_00_TutorialCloset";
  // scr_CharaModelInfo.eCharaModelID _03_Rai: the costume of the record's reward.
  static constexpr int kRewardCostume = 1;

  eTUTORIAL_LIST m_eNowStep = eTUTORIAL_LIST::NONE;

  void Play(eTIMELINE_LIST eKind, bool isEndEvent = false) { PlayIndex(static_cast<int>(eKind), isEndEvent); }

 protected:
  void OnStart() override;
  void OnFrame() override;
  void OnTimelineEnd() override;

 private:
  using Win = scr_10_00_MessageWindowBaseCtrl;
  void _DialogResultCallBackFunc(Win* w, Win::eMsgWinRESID res);
  void _ClosetMsgOnClickCallBackFunc(Win* w, Win::eMsgWinRESID res);
  void FrameMenuAndRecords();
  void FrameCloset();
  void RaiseAboveMask(Win* w);
};
