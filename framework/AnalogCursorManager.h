#pragma once
// The on-screen cursor of the pad: the left stick moves it and A presses UI controls by
// sending them pointer events. With the pad answering nothing it is never shown.
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Vec.h"

namespace engine {
class Node;
}
namespace engine::render {
class Sprite;
}
namespace engine::ui {
class Image;
enum class PointerEventKind : int;
}  // namespace engine::ui

class AnalogCursorManager : public engine::Component {
 public:
  std::shared_ptr<engine::render::Sprite> m_DefaultCursorSprite;
  std::shared_ptr<engine::render::Sprite> m_DefaultPressCursorSprite;
  std::shared_ptr<engine::render::Sprite> m_CursorSprite;
  std::shared_ptr<engine::render::Sprite> m_PressCursorSprite;
  engine::Ref<engine::ui::Image> m_CursorUI;
  float m_AnalogRatio = 7.0f;  // movement per unit of deflection per frame
  engine::Ref<engine::Node> m_PressObj;
  bool m_IsVisible = false;
  bool m_IsEnable = false;

  // Shown only while both visible and enabled; shown again at the canvas centre.
  void SetVisible(bool isVisible);
  void SetEnable(bool isEnable);
  void SetTexture(std::shared_ptr<engine::render::Sprite> defaultTex, std::shared_ptr<engine::render::Sprite> pressTex);
  void SetPosition(engine::Vec3 pos);
  engine::Vec3 GetPosition() const;
  void SetLocalPosition(engine::Vec3 pos);
  engine::Vec3 GetLocalPosition() const;
  // Moves by the stick deflection, kept on the screen (world units are pixels).
  void AddPosition(engine::Vec2 vec);

 protected:
  void OnStart() override;
  void OnFrame() override;

 private:
  engine::Node* CursorNode() const;
  bool IsOver(engine::Node* target) const;
  void Send(engine::ui::PointerEventKind kind);

  bool m_PrevHeldA = false;
};
