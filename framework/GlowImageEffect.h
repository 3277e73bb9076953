#pragma once
// A pulsing outline around a picture: an image of its own whose outline-glow material
// grows and shrinks between two sizes, placed over the picture it surrounds.
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Color.h"

namespace engine::render {
class Material;
}
namespace engine::ui {
class Image;
class RectLayout;
}  // namespace engine::ui

class GlowImageEffect : public engine::Component {
 public:
  engine::Ref<engine::ui::Image> m_OrgImage;
  engine::Ref<engine::ui::Image> m_Image;
  float m_OutlineMaxSize = 0.0f;
  float m_OutlineMinSize = 0.0f;
  float m_OutlineMoveSize = 0.0f;  // change per frame
  float m_OutlineConcentration = 0.0f;
  engine::Color m_OutlineColor = engine::Color::White;
  std::shared_ptr<engine::render::Material> m_Material;
  float m_Value = 0.0f;
  bool m_IsBig = false;
  engine::Ref<engine::ui::RectLayout> m_RectTransform;

  void Init();
  void SetImage(engine::ui::Image* image);
  void Hide();
  void show();
  void hideTest() { Hide(); }

 protected:
  void OnStart() override;
  void OnFrame() override;
};
