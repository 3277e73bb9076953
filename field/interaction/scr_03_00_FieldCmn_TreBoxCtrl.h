#pragma once
// The treasure box of a stage scene and the treasure-box manager (scene
// "scn_03_00_TreBox"). The box's sequences and the manager's presentation come with the
// treasure-box issue; the manager's pause pair is here.
#include "field/interaction/FieldAnimatorPause.h"
#include <memory>
#include <vector>

#include "platform/core/Component.h"

namespace engine::render {
class Material;
class Sprite;
}  // namespace engine::render

class scr_03_00_FieldCmn_TreBoxCtrl : public engine::Component {
 public:
  // The stage's box materials and lock-open sprite, at each stage load.
  virtual void StageInit(const std::vector<std::shared_ptr<engine::render::Material>>& /*materials*/,
                         std::shared_ptr<engine::render::Sprite> /*lockOpenSprite*/) {}
};

class scr_03_00_FieldCmn_TreBoxMngCtrl : public engine::Component {
 public:
  // Its animators to speed 0; the release sets them to speed 1.
  virtual void ReqPause();
  virtual void ReqReleasePause();
  // The stage's lockless, open and key sprites, at each field-stage load.
  virtual void SetTexture(std::shared_ptr<engine::render::Sprite> /*lockless*/,
                          std::shared_ptr<engine::render::Sprite> /*open*/,
                          std::shared_ptr<engine::render::Sprite> /*key*/) {}

 protected:
  fieldinteraction::AnimatorList m_lstPauseAnimators;
};
