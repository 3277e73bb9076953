#pragma once
// The pointer raycast: every hit at a screen position, front-most first. Overlay
// canvases by sorting order (highest first) and inside each the last drawn first; then
// per camera in descending depth: its canvases, the 2D colliders containing the
// pointer's world point (renderer sorting order highest first, then smaller z) and the
// 3D colliders along its ray (nearest first), within the camera's raycast layers.
#include <vector>

#include "platform/math/Vec.h"
#include "platform/ui/PointerEvents.h"

namespace engine::ui {

class Canvas;

class PointerRouter {
 public:
  static std::vector<PointerHit> HitAll(Vec2 screen);
  // The front-most hit, or an empty one.
  static PointerHit HitFirst(Vec2 screen);
  // The UI hits of one drawing unit, front-most first, appended to out.
  static void HitUnit(const Canvas& unit, Vec2 screen, std::vector<PointerHit>& out);
};

}  // namespace engine::ui
