#pragma once
// The cat of a stage scene: stepped and paused by its stage manager, put into sequence
// mode by the event-sequence queue. Its behaviour comes with the cat-and-icons issue.
#include <memory>

#include "platform/core/Component.h"

namespace engine::render {
class Material;
}

class scr_03_00_FieldCmn_CatCtrl : public engine::Component {
 public:
  // The stage's cat material, at each stage load.
  virtual void StageInit(std::shared_ptr<engine::render::Material> /*catMaterial*/) {}
  virtual void CallUpdate(float /*deltaTime*/) {}
  virtual void ReqPause() { m_bIsPause = true; }
  virtual void ReqReleasePause() { m_bIsPause = false; }
  void StartPlaySequence(bool /*bIsBindAnim*/) { m_bIsPlaySequence = true; }
  void EndPlaySequence() { m_bIsPlaySequence = false; }

  bool m_bIsPause = false;
  bool m_bIsPlaySequence = false;
};
