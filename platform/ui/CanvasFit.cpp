/*
 * Turns a screen size in pixels into a canvas scale, the area the design covers and the bars
 * beside it. The setters note a layout input change only when a value really changes. ScaleFor and
 * FitFor compute from the given screen on each call and keep nothing.
 */
#include "platform/ui/CanvasFit.h"

#include <algorithm>

#include "platform/ui/RectLayout.h"

namespace engine::ui {

void CanvasFit::SetMode(FitMode m) {
  if (m != m_mode) NoteLayoutInputChange();
  m_mode = m;
}

void CanvasFit::SetDesign(Vec2 size) {
  if (size != m_design || m_mode != FitMode::DesignSize) NoteLayoutInputChange();
  m_design = size;
  m_mode = FitMode::DesignSize;
}

FitResult FitDesign(Vec2 screen, Vec2 design) {
  FitResult f;
  // A design without a positive size keeps scale 1 and avoids a division by zero.
  if (design.x <= 0.0f || design.y <= 0.0f) return f;
  f.scale = std::min(screen.x / design.x, screen.y / design.y);
  Vec2 size = design * f.scale;
  Vec2 min = (screen - size) * 0.5f;
  f.area = {min.x, min.y, size.x, size.y};
  // A 2048x1152 design on a 1920x1200 screen gets scale 0.9375 and covers 1920x1080 from y 60, so
  // the bars are the 60-pixel strips at bottom and top.
  if (screen.x - size.x > screen.y - size.y) {
    f.bars[0] = {0.0f, 0.0f, min.x, screen.y};
    f.bars[1] = {min.x + size.x, 0.0f, screen.x - (min.x + size.x), screen.y};
  } else {
    f.bars[0] = {0.0f, 0.0f, screen.x, min.y};
    f.bars[1] = {0.0f, min.y + size.y, screen.x, screen.y - (min.y + size.y)};
  }
  return f;
}

float CanvasFit::ScaleFor(Vec2 screen) const {
  if (m_mode == FitMode::ConstantPixel) return 1.0f;
  return FitDesign(screen, m_design).scale;
}

FitResult CanvasFit::FitFor(Vec2 screen) const {
  if (m_mode == FitMode::DesignSize) return FitDesign(screen, m_design);
  FitResult f;
  f.area = {0.0f, 0.0f, screen.x, screen.y};
  return f;
}

}  // namespace engine::ui
