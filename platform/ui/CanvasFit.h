#pragma once
// How a root canvas maps its units to screen pixels: one unit per pixel, or a design
// size fitted whole into the screen (scale = min(W / w, H / h)); the canvas rect then
// spans the whole screen and the bars are the screen outside the design area.
#include <array>

#include "platform/core/Component.h"
#include "platform/math/Rect.h"
#include "platform/math/Vec.h"

namespace engine::ui {

enum class FitMode : int { ConstantPixel = 0, DesignSize = 1 };

inline constexpr Vec2 kDesignSize{2048.0f, 1152.0f};

struct FitResult {
  float scale = 1.0f;
  Rect area;                 // the design area on screen, pixels
  std::array<Rect, 2> bars;  // left and right, or bottom and top; empty when none
};

// The fit of a design size into a screen, both in pixels.
FitResult FitDesign(Vec2 screen, Vec2 design);

class CanvasFit : public Component {
 public:
  // The mode and the design size count as layout inputs, so the next layout call fits.
  FitMode Mode() const { return m_mode; }
  void SetMode(FitMode m);
  Vec2 Design() const { return m_design; }
  // Sets the design size and the design-size mode.
  void SetDesign(Vec2 size);
  // Draws black bars over the canvas outside the design area.
  bool Letterbox() const { return m_letterbox; }
  void SetLetterbox(bool on) { m_letterbox = on; }

  float ScaleFor(Vec2 screen) const;
  FitResult FitFor(Vec2 screen) const;

 private:
  FitMode m_mode = FitMode::ConstantPixel;
  Vec2 m_design = kDesignSize;
  bool m_letterbox = false;
};

}  // namespace engine::ui
