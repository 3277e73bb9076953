#pragma once
// The tree panels of quest 2: select a panel, then tap another to swap the two; the
// selected one rises and travels over the top while the other travels along the bottom,
// in a time that grows and then shrinks with the distance. Solved when every panel is in
// its own place. Saved: each panel's place. Under --trace: "field tree swap <from>
// <to> <seconds>" as a swap starts.
#include <vector>

#include "field/interaction/scr_03_95_PzlAddProcBaseCtrl.h"
#include "field/interaction/scr_03_95_PzlAddProc_SwitchInfoBaseCtrl.h"
#include "platform/core/Object.h"
#include "platform/math/Vec.h"

class scr_03_09_Que02_PzlAddProc_TreB_BCtrl;

class scr_03_09_Que02_PzlAddProc_SwInfo_TreB_BCtrl : public scr_03_95_PzlAddProc_SwitchInfoBaseCtrl {
 public:
  enum class eMOVE_TYPE : int { UP = 0, DOWN = 1 };

  void Init() override;
  void CallUpdate(scr_03_91_FieldManagerCtrl* pFieldMngCtrl, float deltaTime, float clickWait,
                  bool bIsEnableTch) override;
  // The click wait, then the puzzle takes the tap.
  void CallOnClick(scr_03_91_FieldManagerCtrl* pFieldMngCtrl, scr_03_95_TouchEventCtrl* tchEvCtrl,
                   int pnlAdd) override;

  void SetParentCtrl(scr_03_09_Que02_PzlAddProc_TreB_BCtrl* parCtrl) { m_pParCtrl = parCtrl; }
  void SetPosInfo(const std::vector<engine::Ref<engine::Node>>& aryPos, engine::Node* selPos, engine::Node* movTop,
                  engine::Node* moveBtm);
  void Select(scr_03_91_FieldManagerCtrl* pFieldMngCtrl, bool bFLAG);
  void MoveTo(scr_03_91_FieldManagerCtrl* pFieldMngCtrl, int iPanelIdx, eMOVE_TYPE moveType);
  void SetPos(engine::Vec3 pos);
  void SetNowTransPos();
  bool IsMoving() const { return m_iMovToPanelIdx >= 0; }
  // DeltaTimePerPanel x n x MultiDeltaTimePerPanel^n, in 32-bit float.
  static float SwapSeconds(float perPanel, float multi, int n);

  engine::Ref<engine::Node> PanelObject;
  float DeltaTimePerPanel = 0.2f;
  float MultiDeltaTimePerPanel = 0.7f;
  engine::Ref<scr_03_00_FieldAudioClipData> SE_PanelSelect;
  engine::Ref<scr_03_00_FieldAudioClipData> SE_PanelMove;

  engine::Ref<scr_03_09_Que02_PzlAddProc_TreB_BCtrl> m_pParCtrl;
  bool m_bIsSelect = false;
  std::vector<engine::Ref<engine::Node>> m_aryPosList;
  engine::Ref<engine::Node> m_tSelPosY;
  engine::Ref<engine::Node> m_tMoveTopPosY;
  engine::Ref<engine::Node> m_tMoveBtmPosY;
  int m_iMovToPanelIdx = -1;
  eMOVE_TYPE m_eMovType = eMOVE_TYPE::UP;
  float m_fMovTime = 0.0f;
  float m_fMovDeltaTime = 0.0f;

 private:
  engine::Vec3 PlaceAt(int idx) const;
};

class scr_03_09_Que02_PzlAddProc_TreB_BCtrl : public scr_03_95_PzlAddProcBaseCtrl {
 public:
  using Panel = scr_03_09_Que02_PzlAddProc_SwInfo_TreB_BCtrl;

  void Init(scr_03_91_FieldManagerCtrl* pFieldMngCtrl) override;
  void CallOnEnable() override {}
  void CallOnDisable() override {}
  eANSWER_STATE CallUpdate(scr_03_91_FieldManagerCtrl* pFieldMngCtrl, float deltaTime) override;
  SaveDataPtr SaveData() override;
  // One place per panel, read only up to the panel count (Warning for more); a place
  // outside the markers leaves that panel where it is.
  void RefLoadData() override;

  void CallOnSwitchClick(Panel* swCtrl);

  std::vector<engine::Ref<Panel>> ArraySwitchInfos;
  float ClickWaitSecNoAnimation = 0.2f;
  std::vector<engine::Ref<engine::Node>> ArraySwitchPos;
  engine::Ref<engine::Node> SwitchPosSelUp;
  engine::Ref<engine::Node> SwitchPosMoveTop;
  engine::Ref<engine::Node> SwitchPosMoveBtm;
  engine::Ref<Panel> m_pSelSw;
};
