/*
 * Builds the pieces the scenes place: a camera ten units in front of the z 0 plane, sprite nodes,
 * and curves from plain points. Picture returns its node so a caller can add to it.
 */
#include "content/minigames/MgSceneParts.h"

#include "platform/render/Camera.h"
#include "platform/render/SpriteView.h"
#include "platform/render/Sprites.h"

namespace content::mgparts {

void Camera(engine::SceneBuilder& b, engine::Color clear, bool pointer2D) {
  b.Root("Main Camera").Pos({0, 0, -10}).Add<engine::render::Camera>([&](engine::render::Camera& c) {
    c.SetOrthographic(true);
    c.SetOrthographicSize(kViewHalfHeight);
    c.SetClearColor(clear);
    c.SetRaycasts2D(pointer2D);
  });
}

engine::NodeBuilder Picture(engine::NodeBuilder parent, const std::string& name, const std::string& sprite,
                            engine::Vec3 pos, engine::Vec2 size, int order) {
  auto n = parent.Child(name).Pos(pos);
  n.Add<engine::render::SpriteView>([&](engine::render::SpriteView& v) {
    v.SetSprite(engine::render::Sprites::Load(sprite));
    v.SetSize(size);
    v.SetSortingOrder(order);
  });
  return n;
}

// Each key's in and out tangents are the slopes of the pieces beside it, which keeps them
// straight: (0, 0) and (2, 4) give slope 2 between them and 0 at both ends. Times must increase,
// as the slope divides by their difference.
engine::anim::Curve Polyline(const std::vector<std::pair<float, float>>& pts) {
  std::vector<engine::anim::Key> keys;
  for (size_t i = 0; i < pts.size(); ++i) {
    const float in = i > 0 ? (pts[i].second - pts[i - 1].second) / (pts[i].first - pts[i - 1].first) : 0.0f;
    const float out =
        i + 1 < pts.size() ? (pts[i + 1].second - pts[i].second) / (pts[i + 1].first - pts[i].first) : 0.0f;
    keys.push_back({pts[i].first, pts[i].second, in, out});
  }
  return engine::anim::Curve(std::move(keys));
}

engine::anim::Curve3 Uniform(const engine::anim::Curve& c) { return {c, c, engine::anim::Curve::Constant(1.0f)}; }

}  // namespace content::mgparts
