#pragma once
// Pieces the mini games' scenes share: the orthographic camera over the design canvas, a
// world picture, straight-piece curves and a uniform scale curve.
#include <string>
#include <utility>
#include <vector>

#include "platform/anim/Curve.h"
#include "platform/math/Color.h"
#include "platform/math/Vec.h"
#include "platform/scene/SceneBuilder.h"

namespace content::mgparts {

inline constexpr float kViewHalfHeight = 5.76f;  // 1152 design units at 100 per world unit

// "Main Camera", orthographic over the canvas; `pointer2D` lets the pointer hit 2D colliders.
void Camera(engine::SceneBuilder& b, engine::Color clear, bool pointer2D = false);
// A sprite picture by its full path, drawn at `size` with a sorting order.
engine::NodeBuilder Picture(engine::NodeBuilder parent, const std::string& name, const std::string& sprite,
                            engine::Vec3 pos, engine::Vec2 size, int order);
// Straight pieces between (time, value) points, flat outside them.
engine::anim::Curve Polyline(const std::vector<std::pair<float, float>>& points);
// The same curve on x and y, z at 1.
engine::anim::Curve3 Uniform(const engine::anim::Curve& c);

}  // namespace content::mgparts
