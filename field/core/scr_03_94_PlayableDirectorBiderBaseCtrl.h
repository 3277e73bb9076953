#pragma once
// A binder on a sequence object: just before each play it points the director's outputs
// at live objects (the character, objects by name, the treasure box's own sequences).
#include "platform/core/Component.h"

namespace engine::timeline {
class Director;
}

class scr_03_94_PlayableDirectorBiderBaseCtrl : public engine::Component {
 public:
  virtual void BindObjects() = 0;

 protected:
  // The director on the binder's own object.
  engine::timeline::Director* OwnDirector() const;
};
