/*
 * Lays out and moves the native ad's picture and headline. SetText has to run before MoveHeadline,
 * because it measures the strip and the text, and the scroll takes its turning points from those
 * two widths. The text's parent node serves as the strip, so SetEnable switches the headline
 * through it.
 */
#include "online/AppLovinNativeImage.h"

#include "platform/core/Node.h"
#include "platform/math/Vec.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/Text.h"

void AppLovinNativeImage::SetEnable(bool enable) {
  if (auto* raw = m_RawImage.Get()) raw->SetEnabled(enable);
  if (auto* text = m_HeadlineText.Get()) {
    if (engine::Node* strip = text->node()->Parent()) strip->Activate(enable);
  }
}

void AppLovinNativeImage::SetText(const std::string& title, const std::string& main) {
  engine::ui::Text* text = m_HeadlineText.Get();
  if (!text) return;
  text->SetText("[PR] " + title + ":" + main);
  engine::Node* strip = text->node()->Parent();
  if (auto* stripRect = strip ? strip->Get<engine::ui::RectLayout>() : nullptr) m_PanelWidth = stripRect->LocalRect().width;
  if (auto* rect = text->node()->Get<engine::ui::RectLayout>()) {
    const float width = text->PreferredWidth();
    rect->SetSizeDelta({width, rect->SizeDelta().y});
    m_TextWidth = width;
  }
}

void AppLovinNativeImage::MoveHeadline() {
  engine::ui::Text* text = m_HeadlineText.Get();
  if (!text) return;
  engine::Node* n = text->node();
  engine::Vec3 p = n->LocalPosition();
  p.x -= 0.5f;
  // Half of both widths is the distance at which the centred text has fully left the strip. With a
  // strip of 300 and a text of 500 the edge is 400, so the text runs from 400 to -400 and then
  // starts again on the right.
  const float edge = m_PanelWidth / 2.0f + m_TextWidth / 2.0f;
  if (p.x < -edge) p = {edge, 0.0f, 0.0f};
  n->SetLocalPosition(p);
}

void AppLovinNativeImage::OnDeactivate() {
  if (m_DisableEvent) m_DisableEvent();
}
