/*
 * Replays a filled draw list through the painter in list order, so later items cover earlier ones.
 * At most one clip rect is pushed at a time, and it is swapped only when an item's clip index
 * differs from the one in force.
 */
#include "platform/ui/DrawList.h"

#include "platform/render/Painter.h"

namespace engine::ui {

Rect DrawItem::Bounds() const {
  Vec2 min = corners[0], max = corners[0];
  for (auto& p : corners) {
    min = glm::min(min, p);
    max = glm::max(max, p);
  }
  return Rect::FromMinMax(min, max);
}

void Playback(const DrawList& list, render::Painter& painter) {
  int clip = -1;
  for (const DrawItem& item : list.items) {
    if (item.clip != clip) {
      if (clip >= 0) painter.PopClip();
      clip = item.clip;
      // An index past the end of the clips counts as unclipped; setting it back to -1 keeps a
      // later PopClip from running without a matching push.
      if (clip >= 0 && size_t(clip) < list.clips.size()) painter.PushClip(list.clips[size_t(clip)]);
      else clip = -1;
    }
    if (item.kind == DrawKind::Quad) {
      if (item.tint.a <= 0.0f) continue;
      // The painter's corner order is bottom-left, bottom-right, top-right, top-left.
      const render::Quad q{item.corners[0], item.corners[3], item.corners[2], item.corners[1]};
      const Rect& uv = item.uv;
      const render::Quad uvq{Vec2(uv.x, uv.y), Vec2(uv.x + uv.width, uv.y), Vec2(uv.x + uv.width, uv.y + uv.height),
                             Vec2(uv.x, uv.y + uv.height)};
      painter.DrawQuad(item.texture, q, uvq, item.tint, item.material);
    } else if (item.layout) {
      if (item.alpha <= 0.0f) continue;
      painter.PushAlpha(item.alpha);
      painter.DrawText(*item.layout, item.Bounds(), item.style);
      painter.PopAlpha();
    }
  }
  // The last item's clip is still pushed here, and the painter must get back as many pops as
  // pushes.
  if (clip >= 0) painter.PopClip();
}

}  // namespace engine::ui
