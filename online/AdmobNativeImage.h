#pragma once
// The panel a native ad is laid out on: headline above the main image, body below it,
// the call-to-action button below the body, the ad-choices logo in the image's top-right
// corner and the game's ad badge in its top-left one. Whoever owns the ad hears when the
// panel is disabled.
#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace engine::ui {
class Text;
class TextureImage;
class RectLayout;
class GroupAlpha;
}  // namespace engine::ui

class AdmobNativeImage : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> m_TitleText;
  engine::Ref<engine::ui::Text> m_BodylineText;
  engine::Ref<engine::ui::TextureImage> m_RawImage;
  engine::Ref<engine::ui::TextureImage> m_AdChoiceImage;
  engine::Ref<engine::ui::TextureImage> m_AdBadgeImage;
  engine::Ref<engine::ui::RectLayout> m_TitleRect;
  engine::Ref<engine::ui::RectLayout> m_BodylineRect;
  engine::Ref<engine::ui::Text> m_CallToActionText;
  engine::Ref<engine::ui::RectLayout> m_CallToActionRect;  // the button the label sits on
  engine::Ref<engine::ui::GroupAlpha> m_CanvasGroup;
  std::function<void()> m_DisableEvent;

  // The element that SetPos of the native ad moves.
  static constexpr const char* kImageMainPath = "Canvas_Main/ImageMain";

  void SetText(const std::string& title, const std::string& body);
  // The button shows only with a label.
  void SetCallToAction(const std::string& label);
  void AdjustPosition();
  void SetAlpha(float alpha);

 protected:
  void OnDeactivate() override;
};
