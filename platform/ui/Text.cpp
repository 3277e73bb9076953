/*
 * Turns a string and its style settings into a text item on the draw list. Emit asks Fit for a
 * size and wrapping in canvas units, scales that size to pixels by the rect's height on screen,
 * and takes the lines from LayoutFor. Fit and LayoutFor each keep their last result with inputs it
 * came from, so drawing the same text in the same rect again does not measure it anew.
 */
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
  // TextAlign counts row by row, three to a row: MiddleRight is 5, so 5 % 3 = 2 picks the column
  // and 5 / 3 = 1 the row. Reordering the enum breaks this.
  int a = int(m_align);
  s.hAlign = render::HAlign(a % 3);
  s.vAlign = render::VAlign(a / 3);
  s.wrap = m_wrap;
  s.lineSpacing = m_lineSpacing;
  return s;
}

float Text::PreferredWidth() const { return render::Fonts::PreferredWidth(m_text, StyleAt(m_size)); }

// Measures at Size() with the Wrap() setting, so shrinking by Fit does not show here.
float Text::PreferredHeight() const {
  auto* l = Layout();
  return render::Fonts::Layout(m_text, StyleAt(m_size), l ? l->Width() : 0.0f).height;
}

namespace {
// Measured in canvas units; drawn at another pixel size the advances round differently.
constexpr float kFitMargin = 0.96f;
constexpr float kSmallestSize = 8.0f;
}  // namespace

Text::Fitted Text::Fit() const {
  auto* l = Layout();
  if (m_minSize <= 0.0f || !l || m_text.empty()) return {m_size, m_wrap};
  const Vec2 rect{l->Width(), l->Height()};
  FitCache& c = m_fitCache;
  if (c.text == m_text && c.size == m_size && c.minSize == m_minSize && c.rect == rect) return c.fitted;
  const auto fits = [&](float size, bool wrap) {
    render::TextStyle style = StyleAt(size);
    style.wrap = wrap;
    const auto laid = render::Fonts::Layout(m_text, style, rect.x * kFitMargin);
    return laid.width <= rect.x * kFitMargin && laid.height <= rect.y;
  };
  // With Size() 32 and MinSize() 20, the first loop tries 32, 31 and so on down to 20 on one line,
  // and the second tries 20 down to 8 wrapped. A floor above Size() skips the first loop and
  // starts wrapped at Size().
  Fitted f{std::min(m_minSize, m_size), true};
  bool found = false;
  for (float s = m_size; s >= m_minSize && !found; s -= 1.0f) {
    if (fits(s, false)) {
      f = {s, false};
      found = true;
    }
  }
  for (float s = std::min(m_minSize, m_size); s >= kSmallestSize && !found; s -= 1.0f) {
    if (fits(s, true)) {
      f = {s, true};
      found = true;
    }
  }
  if (!found) f = {kSmallestSize, true};
  c = {m_text, m_size, m_minSize, rect, f};
  return f;
}

bool Text::FitsRect() const {
  auto* l = Layout();
  if (!l || m_text.empty()) return true;
  const Fitted f = Fit();
  render::TextStyle style = StyleAt(f.size);
  style.wrap = f.wrap;
  const auto laid = render::Fonts::Layout(m_text, style, l->Width());
  return laid.width <= l->Width() + 0.5f && laid.height <= l->Height() + 0.5f;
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
    // A rebuild makes a new object and leaves the old one unaltered, so whoever still holds the
    // earlier pointer keeps a valid layout.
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
  // A rect 100 units high that covers 150 pixels gives 1.5, so size 32 is laid out at 48 pixels. A
  // rect without height uses 1 to avoid dividing by zero.
  float perUnit = h > 0.0f ? box.height / h : 1.0f;
  const Fitted fitted = Fit();
  render::TextStyle style = StyleAt(fitted.size * perUnit);
  style.wrap = fitted.wrap;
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
