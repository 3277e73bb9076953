/*
 * Turns the node toward the main camera each frame, leaving it as it is when there is no camera.
 */
#include "framework/zorvSpriteBillbboard.h"

#include "platform/core/Node.h"
#include "platform/math/Quat.h"
#include "platform/render/Camera.h"

void zorvSpriteBillbboard::OnFrame() {
  engine::render::Camera* cam = engine::render::Camera::Main();
  if (!cam || !cam->node()) return;
  const engine::Vec3 own = node()->Position();
  const engine::Vec3 eye = cam->node()->Position();
  // The height is dropped: from (0, 0, 0), an eye at (3, 5, 4) gives (3, 0, 4).
  const engine::Vec3 toward{eye.x - own.x, 0.0f, eye.z - own.z};
  // Straight above or below: no horizontal direction to face.
  if (toward.x == 0.0f && toward.z == 0.0f) return;
  node()->SetRotation(engine::LookAlong(toward));
}
