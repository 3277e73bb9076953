#pragma once
// The loading overlay of every screen change: a full-screen picture that fades like the
// screen fade it derives from. Native-ad requests give one of two alternating variants.
#include <memory>

#include "framework/zorvFadeControl.h"
#include "platform/core/Enum.h"

namespace engine::ui {
class GroupAlpha;
class Image;
}  // namespace engine::ui
namespace engine::render {
class Sprite;
}

class scr_10_00_LoadBaseControl : public zorvFadeControl {
 public:
  ENGINE_NESTED_ENUM(eNATIVE_CM_TYPE, NONE = 0, PICT = 1, MOVIE = 2, RANDOM = 3)

  static constexpr int MOVIE_MIN_CNT = 3;
  static constexpr int MOVIE_MAX_CNT = 5;
  inline static int m_movCheckCnt = 0;
  engine::Ref<engine::ui::GroupAlpha> m_AtachCanvasGroup;
  engine::Ref<engine::ui::Image> m_AtachImage_BG;

  // A new overlay, idle until kicked; an auto-closing native-ad one kicks itself.
  static scr_10_00_LoadBaseControl* _Instantiate(eNATIVE_CM_TYPE eNeedNativeCMType, bool isAutoClose);
  void _SetBGSprite(std::shared_ptr<engine::render::Sprite> spr);
  void _SetFadeColor(engine::Color color) override;
  using zorvFadeControl::_SetFadeColor;

 protected:
  // The look is the canvas group and the picture, not the fade panel.
  void OnCreate() override {}
  void OnFrame() override;
};
