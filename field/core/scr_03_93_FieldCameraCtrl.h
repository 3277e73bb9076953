#pragma once
// The field camera of a stage scene: the hub and the queue convert positions through it.
// Following, limits and easing come with the camera issue; the conversions use the
// engine camera on the same node, and answer zero without one.
#include "platform/core/Component.h"
#include "platform/math/Vec.h"

namespace engine {
class Node;
}

class scr_03_93_FieldCameraCtrl : public engine::Component {
 public:
  // Screen position (pixels, origin bottom left) of a world position.
  engine::Vec2 GetScrnPos(engine::Vec3 vWorldPos) const;
  void ReqStay() {}
  void ReqFollowChar() {}
  void ReqWaitFollowChar() {}
};
