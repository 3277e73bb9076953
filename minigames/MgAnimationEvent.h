#pragma once
// Receives the mini games' animation events on its node: EnableCollider and
// DisableCollider switch the 2D collider of this node, or of the parent when this node has
// none; PlaySE plays the clip the key names as a sound effect.
#include <string>

#include "platform/core/Component.h"

namespace engine::physics2d {
class Collider2D;
}

class MgAnimationEvent : public engine::Component {
 public:
  void EnableCollider() { SetCollider(true); }
  void DisableCollider() { SetCollider(false); }
  void PlaySE(const std::string& clip);

 protected:
  void OnCreate() override;

 private:
  void SetCollider(bool on);
};
