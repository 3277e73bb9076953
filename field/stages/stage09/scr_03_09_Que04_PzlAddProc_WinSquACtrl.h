#pragma once
// The ball window of quest 4: five animal balls on their resting places, five slots and
// a reset switch. A tap picks a resting ball up (another resting ball takes its place
// in the hand, the same one is put down), a tap on a free slot sets the picked ball
// there, a tap on a set ball with none picked puts it back. Solved when every ball is
// right; the left window's two left-hand slots are one pair. The window keeps no record:
// when it starts, after the stage has loaded, each ball counts in the slot it stands
// nearer to than to every resting place, as the saved placement left it.
// Under --trace: "field ball <type> slot <s>" (-1: resting) for each move and each ball
// the start finds in a slot.
#include <vector>

#include "field/interaction/scr_03_95_PzlAddProcBaseCtrl.h"
#include "field/interaction/scr_03_95_PzlAddProc_SwitchI_BaseCtrl.h"
#include "field/stages/stage09/scr_03_09_StartAfterLoad.h"
#include "platform/core/Object.h"

class scr_03_00_FieldAudioClipData;
class scr_03_95_PzllAddProc_ResetSwCtrl;
class scr_03_09_Que04_PzlAddProc_SwInfo_WinSquABallCtrl;
class scr_03_09_Que04_PzlAddProc_SwInfo_WinSquASetCtrl;

class scr_03_09_Que04_PzlAddProc_WinSquACtrl : public scr_03_95_PzlAddProcBaseCtrl {
 public:
  enum class eBALL_TYPE : int { CAT = 0, BEAR, PIG, MOKEY, DUCK };
  enum class eSET_POS : int { NONE = -1, L_LTOP = 0, L_LBTM, L_R, R_L, R_R };
  using Ball = scr_03_09_Que04_PzlAddProc_SwInfo_WinSquABallCtrl;
  using Slot = scr_03_09_Que04_PzlAddProc_SwInfo_WinSquASetCtrl;
  // The farthest a ball may stand from its resting places and still count as resting.
  static constexpr float kRestReach = 100.0f;

  void Init(scr_03_91_FieldManagerCtrl* pFieldMngCtrl) override;
  void CallOnEnable() override {}
  void CallOnDisable() override {}
  eANSWER_STATE CallUpdate(scr_03_91_FieldManagerCtrl* pFieldMngCtrl, float deltaTime) override;
  void CallOnResetClick(scr_03_95_PzllAddProc_ResetSwCtrl* resetCtrl) override;
  SaveDataPtr SaveData() override { return NewSaveData(); }
  void RefLoadData() override {}

  void CallOnBallSwitchClick(Ball* sInfo);
  void CallOnSetSwitchClick(Slot* sInfo);
  // The when-it-starts step: each ball's slot from where it stands.
  void CallOnStart();
  bool IsStarted() const { return m_Start.Done(); }

  float ClickWaitSecNoAnimation = 0.2f;
  engine::Ref<scr_03_95_PzllAddProc_ResetSwCtrl> ResetSwitchCtrl;
  std::vector<engine::Ref<Ball>> ArrayBallSwitchs;
  std::vector<engine::Ref<Slot>> ArraySetSwitchs;
  engine::Ref<engine::Node> SelectBallObject;
  std::vector<engine::Ref<engine::Node>> ArrayBallPos;
  std::vector<engine::Ref<engine::Node>> ArraySetPos;
  engine::Ref<scr_03_00_FieldAudioClipData> SE_HandBall;
  engine::Ref<scr_03_00_FieldAudioClipData> SE_SetBall;
  engine::Ref<Ball> m_pSelBallSw;

 protected:
  void OnFrame() override;

 private:
  bool IsSlotTaken(eSET_POS pos) const;
  scr_03_09_StartAfterLoad m_Start;
};

class scr_03_09_Que04_PzlAddProc_SwInfo_WinSquABallCtrl : public scr_03_95_PzlAddProc_SwitchI_BaseCtrl {
 public:
  using Window = scr_03_09_Que04_PzlAddProc_WinSquACtrl;
  using eBALL_TYPE = Window::eBALL_TYPE;
  using eSET_POS = Window::eSET_POS;

  void Init() override;
  void CallOnClick(scr_03_91_FieldManagerCtrl* pFieldMngCtrl, scr_03_95_TouchEventCtrl* tchEvCtrl) override;
  bool IsCorrect() override;
  void SetParentCtrl(Window* parCtrl) { m_pParCtrl = parCtrl; }
  void SetPosList(const std::vector<engine::Ref<engine::Node>>& placePos, const std::vector<engine::Ref<engine::Node>>& setPos);
  // To the slot (or, for NONE, the resting place) and counted there.
  void SetPos(eSET_POS setPos);
  // Counted in the slot without moving.
  void SetPosBall(eSET_POS setPos);

  eBALL_TYPE BallType = eBALL_TYPE::CAT;
  eSET_POS CorrectSetPos = eSET_POS::NONE;
  engine::Ref<Window> m_pParCtrl;
  eSET_POS m_eSetPos = eSET_POS::NONE;
  std::vector<engine::Ref<engine::Node>> m_aryBallPlacePos;
  std::vector<engine::Ref<engine::Node>> m_aryBallSetPos;
};

class scr_03_09_Que04_PzlAddProc_SwInfo_WinSquASetCtrl : public scr_03_95_PzlAddProc_SwitchI_BaseCtrl {
 public:
  using Window = scr_03_09_Que04_PzlAddProc_WinSquACtrl;

  void CallOnClick(scr_03_91_FieldManagerCtrl* pFieldMngCtrl, scr_03_95_TouchEventCtrl* tchEvCtrl) override;
  void SetParentCtrl(Window* parCtrl) { m_pParCtrl = parCtrl; }

  Window::eSET_POS SetPos = Window::eSET_POS::NONE;
  engine::Ref<Window> m_pParCtrl;
};
