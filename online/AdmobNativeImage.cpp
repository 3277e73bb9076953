/*
 * Fills and arranges the panel of a native ad. The layout takes the main picture as centred on 0,0
 * with y pointing up and places the other parts from half sizes, so the picture must have its
 * final size first. Parts that are not set are skipped, and deactivation is passed on through
 * m_DisableEvent.
 */
#include "online/AdmobNativeImage.h"

#include <fmt/format.h>

#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/ui/GroupAlpha.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/Text.h"

namespace {

// A missing part or layout counts as size zero, so the remaining parts close up instead of the
// layout failing.
engine::Vec2 HalfSize(const engine::Component* c) {
  if (!c || !c->node()) return {0.0f, 0.0f};
  const auto* rect = c->node()->Get<engine::ui::RectLayout>();
  return rect ? rect->Size() * 0.5f : engine::Vec2{0.0f, 0.0f};
}

// Moves x and y, keeping the element's own z.
void PlaceAt(const engine::Component* c, engine::Vec2 xy) {
  if (!c || !c->node()) return;
  glm::vec3 p = c->node()->LocalPosition();
  c->node()->SetLocalPosition({xy.x, xy.y, p.z});
}

}  // namespace

void AdmobNativeImage::SetText(const std::string& title, const std::string& body) {
  if (m_TitleText) m_TitleText->SetText(title);
  if (m_BodylineText) m_BodylineText->SetText(body);
  engine::Log::Info("{}:{}", title, body);
}

void AdmobNativeImage::SetCallToAction(const std::string& label) {
  if (m_CallToActionText) m_CallToActionText->SetText(label);
  // An ad without a label hides the whole button, not just its text.
  if (m_CallToActionRect && m_CallToActionRect->node()) m_CallToActionRect->node()->Activate(!label.empty());
}

// With a 540 x 280 picture, a 30 x 30 logo goes to (255, 125), inside the top right corner. A
// title 40 high sits above at y = 160, and a body 60 high below at y = -170. A button 50 high
// follows under the body at y = -140 - 60 - 25 = -225. The badge takes the top left corner.
void AdmobNativeImage::AdjustPosition() {
  const engine::Vec2 image = HalfSize(m_RawImage.Get());
  const engine::Vec2 logo = HalfSize(m_AdChoiceImage.Get());
  const engine::Vec2 badge = HalfSize(m_AdBadgeImage.Get());
  const float titleHalf = m_TitleRect ? m_TitleRect->Height() * 0.5f : 0.0f;
  const float bodyHalf = m_BodylineRect ? m_BodylineRect->Height() * 0.5f : 0.0f;
  glm::vec3 logoBefore = m_AdChoiceImage && m_AdChoiceImage->node() ? m_AdChoiceImage->node()->LocalPosition() : glm::vec3(0.0f);
  PlaceAt(m_AdChoiceImage.Get(), {image.x - logo.x, image.y - logo.y});
  PlaceAt(m_TitleRect.Get(), {0.0f, image.y + titleHalf});
  PlaceAt(m_BodylineRect.Get(), {0.0f, -image.y - bodyHalf});
  const float ctaHalf = m_CallToActionRect ? m_CallToActionRect->Height() * 0.5f : 0.0f;
  PlaceAt(m_CallToActionRect.Get(), {0.0f, -image.y - 2.0f * bodyHalf - ctaHalf});
  PlaceAt(m_AdBadgeImage.Get(), {badge.x - image.x, image.y - badge.y});
  glm::vec3 logoAfter = m_AdChoiceImage && m_AdChoiceImage->node() ? m_AdChoiceImage->node()->LocalPosition() : glm::vec3(0.0f);
  engine::Log::Info("({}, {}, {}):({}, {}, {})", logoBefore.x, logoBefore.y, logoBefore.z, logoAfter.x, logoAfter.y,
                    logoAfter.z);
}

void AdmobNativeImage::SetAlpha(float alpha) {
  if (m_CanvasGroup) m_CanvasGroup->SetAlpha(alpha);
}

// The hook is empty until an owner sets it, and calling an empty std::function would throw.
void AdmobNativeImage::OnDeactivate() {
  if (m_DisableEvent) m_DisableEvent();
}
