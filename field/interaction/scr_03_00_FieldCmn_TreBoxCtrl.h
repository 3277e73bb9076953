#pragma once
// The treasure box of a stage scene and the treasure-box manager (scene
// "scn_03_00_TreBox"). The stage manager hands both the stage's art at each load: the
// box paints its four keys and its open lock, the manager puts the stage's pictures on
// its box window and serves the box sequences to the treasure-box balloons.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "field/core/scr_03_91_FieldQueStepMngCtrl.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace engine {
class Node;
namespace anim {
class Animator;
}
namespace render {
class Material;
class Sprite;
}  // namespace render
namespace ui {
class Image;
}
}  // namespace engine

class scr_03_00_FieldCmn_TreBoxCtrl : public engine::Component {
 public:
  static constexpr size_t kKeyPaintCount = 4;

  // Key-paint object i takes material i, but only from a set of exactly four (empty
  // ones skipped); the lock-open object shows the lock-open sprite when one is given.
  // Objects are found by name anywhere below the box, inactive ones included.
  virtual void StageInit(const std::vector<std::shared_ptr<engine::render::Material>>& aryKeyPaintMat,
                         std::shared_ptr<engine::render::Sprite> sprLockOpenObj);

  std::vector<std::string> ArrayKeyPaintObjNameList = {"spr_03_00_Que_Tre_Key_Pnt_a", "spr_03_00_Que_Tre_Key_Pnt_b",
                                                       "spr_03_00_Que_Tre_Key_Pnt_c", "spr_03_00_Que_Tre_Key_Pnt_d"};
  std::string StrLockOpenObjName = "spr_03_00_Obj_TreBox_Rock_Open";
  std::array<engine::Ref<engine::Node>, kKeyPaintCount> m_aryKeyPaintObjs;
  engine::Ref<engine::Node> m_pLockOpenObj;
  // Played by the treasure-box balloon once the cat quest has reached m_CatSeqStep.
  engine::Ref<engine::Node> m_CatSeqObj;
  scr_03_91_FieldQueStepMngCtrl::MAIN_Q_STEP m_CatSeqStep = scr_03_91_FieldQueStepMngCtrl::MAIN_Q_STEP::NONE;
};

class scr_03_00_FieldCmn_TreBoxMngCtrl : public engine::Component {
 public:
  enum class GET_SEQ_TYPE : int { TRE_BOX_IN = 0, TRE_BOX_OUT = 1, TRE_BOX_COMPLETE = 2, nMAX = 3 };

  // The sequence of a type; none while m_IsPauseSeq is set or for a type out of range.
  engine::Node* GetTreBoxSeqObj(GET_SEQ_TYPE type) const;
  void SetPauseSeq(bool isPause) { m_IsPauseSeq = isPause; }
  // Every animator listed at start to speed 0; the release sets them to speed 1.
  virtual void ReqPause();
  virtual void ReqReleasePause();
  // Each given sprite replaces the picture of its box-window image.
  virtual void SetTexture(std::shared_ptr<engine::render::Sprite> lockless, std::shared_ptr<engine::render::Sprite> open,
                          std::shared_ptr<engine::render::Sprite> key);

  engine::Ref<engine::Node> SeqObj_TreBoxIN;
  engine::Ref<engine::Node> SeqObj_TreBoxOUT;
  engine::Ref<engine::Node> SeqObj_TreBoxCOMPLETE;
  std::vector<engine::Ref<engine::anim::Animator>> m_lstAnimators;
  engine::Ref<engine::ui::Image> m_ImageLockless;
  engine::Ref<engine::ui::Image> m_ImageOpen;
  engine::Ref<engine::ui::Image> m_ImageKey;
  bool m_IsPauseSeq = false;

 protected:
  // Lists every animator below every root of its own scene, inactive ones included.
  void OnStart() override;
};
