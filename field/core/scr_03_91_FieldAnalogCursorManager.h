#pragma once
// The field's analog-cursor service. All play is by touch: the hub hands it the touch
// events a sequence waits for, and it draws nothing.
#include <memory>

#include "platform/core/Object.h"
#include "platform/math/Vec.h"

namespace engine::render {
class Sprite;
}
class scr_03_95_TouchEventBaseCtrl;

class scr_03_91_FieldAnalogCursorManager {
 public:
  virtual ~scr_03_91_FieldAnalogCursorManager() = default;
  void CallUpdate() {}
  virtual void SetEnable(scr_03_95_TouchEventBaseCtrl* /*tarCtrl*/, engine::Vec3 /*vPos*/) {}
  virtual void SetDisable() {}

  std::shared_ptr<engine::render::Sprite> CursorSprite;
  std::shared_ptr<engine::render::Sprite> PressCursorSprite;
  engine::Ref<scr_03_95_TouchEventBaseCtrl> m_pNeedCurTchEvCtrl;
};
