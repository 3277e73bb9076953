#pragma once
// Invisible trigger objects: a 3D trigger collider on the node that plays its sequence
// when the character ("Field_Chara") walks in once the stage has loaded, and sets its
// quest step as the sequence starts. It fires again on a later entry only after that
// sequence has completed. The character's colliders are off during sequences, so a
// character still inside when they come back on counts as entering again.
// Under --trace: "field trigger <path>" when it fires.
#include "field/core/scr_03_91_FieldQueStepMngCtrl.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/physics3d/OverlapReceiver.h"

namespace engine {
class Node;
}
class scr_03_91_FieldManagerCtrl;

class scr_03_97_CallSeqObjCtrl : public engine::Component, public engine::physics3d::OverlapReceiver {
 public:
  using MAIN_Q_TYPE = scr_03_91_FieldQueStepMngCtrl::MAIN_Q_TYPE;
  using MAIN_Q_STEP = scr_03_91_FieldQueStepMngCtrl::MAIN_Q_STEP;

  virtual bool IsEnabelBootSeq() { return true; }
  engine::Node* GetBootSeqObj() const { return BootSequenceObject.Get(); }
  void OnCompleteSeq() { m_bPlaySeq = false; }
  void OnOverlapBegin(engine::physics3d::Collider3D& other) override;

  engine::Ref<engine::Node> BootSequenceObject;
  MAIN_Q_TYPE MainQueType = MAIN_Q_TYPE::NONE;
  MAIN_Q_STEP Achieve_MainQueStep = MAIN_Q_STEP::NONE;
  engine::Ref<scr_03_91_FieldManagerCtrl> m_pFieldMngCtrl;
  bool m_bPlaySeq = false;

 protected:
  void OnStart() override;
};

// A trigger object with one more condition.
class scr_03_97_CallSeqObjExCtrl : public scr_03_97_CallSeqObjCtrl {
 public:
  enum class eBOOT_EX : int { NONE = 0, CHECK_TRESURE_BOX_PAINT_COMPLETE = 1, nMAX = 2 };

  // With CHECK_TRESURE_BOX_PAINT_COMPLETE: only once all four box paints are drawn.
  bool IsEnabelBootSeq() override;

  eBOOT_EX BOOT_EX = eBOOT_EX::NONE;
};
