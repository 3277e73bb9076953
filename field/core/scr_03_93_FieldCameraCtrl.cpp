// The field camera's screen conversion.
#include "field/core/scr_03_93_FieldCameraCtrl.h"

#include "platform/render/Camera.h"

engine::Vec2 scr_03_93_FieldCameraCtrl::GetScrnPos(engine::Vec3 vWorldPos) const {
  const engine::render::Camera* cam = Get<engine::render::Camera>();
  if (!cam) return engine::Vec2(0.0f);
  const engine::Vec3 s = cam->ToScreen(vWorldPos);
  return {s.x, s.y};
}
