/*
 * Declares the choice of drawing path by a material's shader name, and the static entry through
 * which those paths draw raw quads on a Painter.
 */
#pragma once
// The shader paths of Painter (internal).
#include "platform/render/Painter.h"

namespace engine::render {

struct PainterAccess {
  static void Raw(Painter& p, const Texture* t, int variant, const Quad& corners, const Quad& uvs, Color tint);
};

namespace detail {
void DrawWithMaterial(Painter& p, const Texture* t, const Quad& corners, const Quad& uvs, Color tint,
                      const Material& m);
}

}  // namespace engine::render
