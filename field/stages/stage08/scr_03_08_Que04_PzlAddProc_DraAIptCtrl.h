#pragma once
// The plug board of quest 4: five plugs in a top row and sockets below. A tap on a plug
// picks it up; a tap on a socket then plugs it in there (a socket another plug holds
// refuses it), on its own socket pulls it out. Solved when every plug sits in its socket
// and every socket holds a plug. Saved: per plug the array index of its socket, or -1.
// Under --trace: "field plug <plug> socket <array index|-1>".
#include <vector>

#include "field/interaction/scr_03_95_PzlAddProcBaseCtrl.h"
#include "field/interaction/scr_03_95_PzlAddProc_SwitchI_BaseCtrl.h"
#include "platform/core/Object.h"

class scr_03_08_Que04_PzlAddProc_DraAIptCtrl;

class scr_03_08_Que04_PzlAddProc_SwInfo_DraAIptCtrl : public scr_03_95_PzlAddProc_SwitchI_BaseCtrl {
 public:
  enum class eBTN_PLACE_TYPE : int { TOP = 0, BTM = 1 };

  class TopBtnInfoI {
   public:
    engine::Ref<engine::Node> SelectEffObject;
    std::vector<engine::Ref<engine::Node>> ArrayLineObjects;
    int CorrectBottomBtnIndex = 0;
    engine::Ref<scr_03_08_Que04_PzlAddProc_SwInfo_DraAIptCtrl> m_pSelBtmBtn;
  };

  // The click wait starts and the board takes the tap; no push sound of its own.
  void CallOnClick(scr_03_91_FieldManagerCtrl* pFieldMngCtrl, scr_03_95_TouchEventCtrl* tchEvCtrl) override;
  bool IsCorrect() override;

  void SetParentCtrl(scr_03_08_Que04_PzlAddProc_DraAIptCtrl* parCtrl) { m_pParCtrl = parCtrl; }
  void Select(bool bFLAG);
  void SelectBtm(scr_03_08_Que04_PzlAddProc_SwInfo_DraAIptCtrl* btmBtn);
  void Connect(bool bFLAG);
  bool IsPlug() const { return PLACE_TYPE == eBTN_PLACE_TYPE::TOP; }

  eBTN_PLACE_TYPE PLACE_TYPE = eBTN_PLACE_TYPE::TOP;
  engine::Ref<engine::Node> SelectObject;
  engine::Ref<engine::Node> StickObject;
  TopBtnInfoI TopBtnInfo;
  engine::Ref<scr_03_08_Que04_PzlAddProc_DraAIptCtrl> m_pParCtrl;
};

class scr_03_08_Que04_PzlAddProc_DraAIptCtrl : public scr_03_95_PzlAddProcBaseCtrl {
 public:
  using Piece = scr_03_08_Que04_PzlAddProc_SwInfo_DraAIptCtrl;
  static constexpr int TOP_BTN_CNT = 5;

  void Init(scr_03_91_FieldManagerCtrl* pFieldMngCtrl) override;
  void CallOnEnable() override {}
  void CallOnDisable() override {}
  eANSWER_STATE CallUpdate(scr_03_91_FieldManagerCtrl* pFieldMngCtrl, float deltaTime) override;
  void CallLateUpdate() override {}
  SaveDataPtr SaveData() override;
  // Each plug takes the next value: -1 or a socket's array index. A value naming no
  // socket, or a socket an earlier plug took, leaves that plug out (Warning). The links
  // restored are then drawn, so cords, sticks and sockets agree with them.
  void RefLoadData() override;

  void CallOnSwitchClick(Piece* sClickInfo);
  // The array index of a piece; -1 when it is not on the board.
  int IndexOf(const Piece* p) const;

  std::vector<engine::Ref<Piece>> ArraySwitchInfos;
  float ClickWaitSecNoAnimation = 0.2f;
  engine::Ref<scr_03_00_FieldAudioClipData> SE_PlugConnect;
  engine::Ref<scr_03_00_FieldAudioClipData> SE_Push;
  engine::Ref<Piece> m_pNowSelTopBtnCtrl;
};
