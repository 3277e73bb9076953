#pragma once
// The plaza's candle trees. A candle is lit (panel 1) by a tap with the burning branch
// selected and put out (panel 0) by a tap; a tap on an unlit candle with anything else
// selected does nothing, not even a sound. Its flame shows exactly while it is lit. A
// tree is right while every candle is at its correct state, and stays changeable when
// right; the lantern closes it for good (SetDisable): no candle takes a tap, and its
// balloon may still close. Its record: the candles' panels.
// Under --trace: "field candle <tree> <candle> <0|1>" at each change, tree and candle
// numbered in scene order.
#include "field/interaction/scr_03_95_PzlAddProc_PlacementPzlCtrl.h"
#include "field/interaction/scr_03_95_PzlAddProc_SwitchInfoKinds.h"
#include "platform/core/Object.h"

class scr_03_06_Que02_PzlAddProc_SwInfo_CandleTreeCtrl : public scr_03_95_PzlAddProc_SwitchInfoSprRepCtrl {
 public:
  void CallOnClick(scr_03_91_FieldManagerCtrl* pFieldMngCtrl, scr_03_95_TouchEventCtrl* tchEvCtrl, int pnlAdd) override;
  // The numbers its trace lines carry.
  void SetNumbers(int tree, int candle) {
    m_iTreeNo = tree;
    m_iCandleNo = candle;
  }

  engine::Ref<scr_03_00_FieldAudioClipData> PushSE_LightON;
  engine::Ref<scr_03_00_FieldAudioClipData> PushSE_LightOFF;
  engine::Ref<engine::Node> FieldFireObject;

 protected:
  // The flame follows the panel every frame, whether the tree is stepped or not.
  void OnAfterFrame() override;

 private:
  int m_iTreeNo = 0;
  int m_iCandleNo = 0;
};

class scr_03_06_Que02_PzlAddProc_CandleTreeCtrl : public scr_03_95_PzlAddProc_PlacementPzlCtrl {
 public:
  static constexpr int kLit = 1;

  void Init(scr_03_91_FieldManagerCtrl* pFieldMngCtrl) override;
  eANSWER_STATE CallUpdate(scr_03_91_FieldManagerCtrl* pFieldMngCtrl, float deltaTime) override;
  // Each saved panel other than 0 or 1 leaves its candle as it is, with a Warning.
  void RefLoadData() override;
  void SetDisable() { m_bIsEnable = false; }

  bool m_bIsEnable = true;
};
