#include "platform/ui/CanvasFit.h"

#include <algorithm>

namespace engine::ui {

FitResult FitDesign(Vec2 screen, Vec2 design) {
  FitResult f;
  if (design.x <= 0.0f || design.y <= 0.0f) return f;
  f.scale = std::min(screen.x / design.x, screen.y / design.y);
  Vec2 size = design * f.scale;
  Vec2 min = (screen - size) * 0.5f;
  f.area = {min.x, min.y, size.x, size.y};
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
