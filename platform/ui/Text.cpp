#include "platform/ui/Text.h"

#include <algorithm>

#include "platform/ui/RectLayout.h"

namespace engine::ui {

Text::Text() { SetHitTarget(true); }

render::TextStyle Text::StyleAt(float size) const {
  render::TextStyle s;
  s.size = size;
  s.color = GetColor();
  s.rich = m_rich;
  int a = int(m_align);
  s.hAlign = render::HAlign(a % 3);
  s.vAlign = render::VAlign(a / 3);
  s.wrap = m_wrap;
  s.lineSpacing = m_lineSpacing;
  return s;
}

float Text::PreferredWidth() const { return render::Fonts::PreferredWidth(m_text, StyleAt(m_size)); }

float Text::PreferredHeight() const {
  auto* l = Layout();
  return render::Fonts::Layout(m_text, StyleAt(m_size), l ? l->Width() : 0.0f).height;
}

std::shared_ptr<const render::TextLayout> Text::LayoutFor(const render::TextStyle& style, float width) const {
  Cache& c = m_cache;
  bool same = c.layout && c.text == m_text && c.width == width && c.style.size == style.size &&
              c.style.rich == style.rich && c.style.wrap == style.wrap && c.style.lineSpacing == style.lineSpacing &&
              c.style.color == style.color;  // span colours are baked into the layout
  if (!same) {
    c.text = m_text;
    c.style = style;
    c.width = width;
    c.layout = std::make_shared<const render::TextLayout>(render::Fonts::Layout(m_text, style, width));
  }
  return c.layout;
}

void Text::Emit(DrawList& out, const EmitContext& ctx) const {
  auto* l = Layout();
  Node* n = node();
  if (!l || !n || m_text.empty()) return;
  auto corners = ScreenCorners(ctx.map);
  Vec2 min = corners[0], max = corners[0];
  for (auto& p : corners) {
    min = glm::min(min, p);
    max = glm::max(max, p);
  }
  Rect box = Rect::FromMinMax(min, max);
  // Pixels per canvas unit, from the rect's height on screen.
  float h = l->Height();
  float perUnit = h > 0.0f ? box.height / h : 1.0f;
  render::TextStyle style = StyleAt(m_size * perUnit);
  style.color = GetColor() * StateTint();
  DrawItem& item = out.items.emplace_back();
  item.kind = DrawKind::Text;
  item.corners = corners;
  item.tint = style.color;
  item.clip = ctx.clip;
  item.alpha = ctx.alpha;  // applied when drawn, so a fade keeps the cached layout
  item.layout = LayoutFor(style, box.width);
  item.style = style;
  item.source = n;
}

}  // namespace engine::ui
