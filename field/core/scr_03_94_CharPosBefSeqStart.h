#pragma once
// Markers on a sequence object by which it asks the event-sequence queue to bring the
// character into place before it starts: walk there, jump there under a fade, or look
// at an object.
#include "platform/core/Component.h"
#include "platform/core/Node.h"
#include "platform/core/Object.h"
#include "platform/math/Quat.h"

class scr_03_94_CharPosBefSeqStartBase : public engine::Component {
 public:
  engine::Node* GetTransform() const { return PlayerTransform.Get(); }
  engine::Vec3 GetPosition() const { return PlayerTransform ? PlayerTransform->Position() : engine::Vec3(0.0f); }
  engine::Quat GetRotation() const {
    return PlayerTransform ? PlayerTransform->Rotation() : engine::QuatIdentity;
  }

  engine::Ref<engine::Node> PlayerTransform;
};

// Walk to the position, then turn to the rotation.
class scr_03_94_CharMoveBefSeqStart : public scr_03_94_CharPosBefSeqStartBase {};
// Put at the transform under a screen fade.
class scr_03_94_CharJumpBefSeqStart : public scr_03_94_CharPosBefSeqStartBase {};

// Turn to face the object.
class scr_03_94_CharLookAtBefSeqStart : public engine::Component {
 public:
  engine::Vec3 GetLookAtPos() const { return LookAtObject ? LookAtObject->Position() : engine::Vec3(0.0f); }

  engine::Ref<engine::Node> LookAtObject;
};
