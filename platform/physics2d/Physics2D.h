#pragma once
// The 2D physics module in one include.
#include "platform/physics2d/Body2D.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics2d/Contact2D.h"
#include "platform/physics2d/World2D.h"

namespace engine::physics2d {

inline std::vector<Ref<Collider2D>> PointOverlap(Vec2 worldPoint) { return CurrentWorld2D().PointOverlap(worldPoint); }

}  // namespace engine::physics2d
