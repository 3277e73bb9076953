#pragma once
// The tilting floor of the clock tower: a seesaw between the red button on its right and
// the blue button on its left. The button-event timeline track calls CallOnButtonEv with
// the button and what happened to it; a push plays a tilt that does not stay, a press or
// a release plays the tilt that fits the buttons held and changes the floor's state. The
// floor is never solved through the answer. After the stage has loaded, the tilt is read
// once from the floor's restored rotation and the red button's held state from the ball
// lying on it. Saved: [blue held]; a value other than 0 or 1 reads as 0.
// Under --trace: "field floor <HORI|RIGHT|LEFT>" at each change and at that read when it
// finds the floor tilted,
// "field floor seq <name>" for each sequence it plays.
#include "field/interaction/scr_03_95_PzlAddProcBaseCtrl.h"
#include "platform/core/Object.h"

namespace engine {
class Node;
}
class scr_03_96_StageManagerCtrl;

class scr_03_07_Que03_GimickCtrl : public scr_03_95_PzlAddProcBaseCtrl {
 public:
  enum class eFLOOR_STATE : int { HORI = 0, RIGHT = 1, LEFT = 2, nMAX = 3 };
  enum class eBUTTON_EV_TYPE : int { PUSH = 0, PRESS = 1, RELEASE = 2 };
  enum class eBUTTON_TYPE : int { R_RED = 0, L_BLUE = 1, nMAX = 2 };

  // Level, nothing held, the stage manager found; the floor is read again after loading.
  void Init(scr_03_91_FieldManagerCtrl* pFieldMngCtrl) override;
  void CallOnEnable() override {}
  void CallOnDisable() override {}
  eANSWER_STATE CallUpdate(scr_03_91_FieldManagerCtrl* /*pFieldMngCtrl*/, float /*deltaTime*/) override {
    return eANSWER_STATE::BEF;
  }
  SaveDataPtr SaveData() override;
  void RefLoadData() override;

  virtual void CallOnButtonEv(eBUTTON_EV_TYPE ev, eBUTTON_TYPE btn);
  // Plays the tilt that does not stay; the state is left as it is.
  void PushButton(eBUTTON_TYPE btn);
  void PressButton(eBUTTON_TYPE btn);
  void ReleaseButton(eBUTTON_TYPE btn);
  bool IsPressBtn(eBUTTON_TYPE btn) const;
  eFLOOR_STATE GetFloorState() const { return m_nFloorState; }
  static const char* FloorName(eFLOOR_STATE s);

  engine::Ref<engine::Node> SeqObj_FloorRightDown;
  engine::Ref<engine::Node> SeqObj_FloorLeftDown;
  engine::Ref<engine::Node> SeqObj_FloorRightToHori;
  engine::Ref<engine::Node> SeqObj_FloorLeftToHori;
  engine::Ref<engine::Node> SeqObj_FloorRightDownKeep;
  engine::Ref<engine::Node> SeqObj_FloorLeftDownKeep;
  engine::Ref<engine::Node> SeqObj_FloorRightToHoriKeep;
  engine::Ref<engine::Node> SeqObj_FloorLeftToHoriKeep;
  engine::Ref<engine::Node> RideRedBallObj;
  engine::Ref<engine::Node> SpinFloorObj;

  eFLOOR_STATE m_nFloorState = eFLOOR_STATE::HORI;
  bool m_bIsPressRedBtn = false;
  bool m_bIsPressBlueBtn = false;
  bool m_isUpdataFlag = false;
  engine::Ref<scr_03_96_StageManagerCtrl> m_StageManagerCtrl;

 protected:
  // Until done once: the floor's tilt and the red button read once the stage has loaded.
  void OnFrame() override;

 private:
  void Play(const engine::Ref<engine::Node>& seq) const;
  void SetFloor(eFLOOR_STATE s);
};
