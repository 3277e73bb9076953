#pragma once
// One ray hit and the layer masks rays take.
#include <cstdint>
#include <limits>
#include <string>

#include "platform/core/Object.h"
#include "platform/math/Vec.h"

namespace engine {
class Node;
}

namespace engine::physics3d {

class Collider3D;
class Body3D;

inline constexpr float kNoLimit = std::numeric_limits<float>::infinity();
inline constexpr uint32_t kAllLayers = 0xffffffffu;
// Every layer but 2 ("Ignore Raycast"), as the engine's default ray mask.
inline constexpr uint32_t kDefaultRayLayers = ~(1u << 2);

struct RayHit3D {
  Vec3 point{0.0f};
  Vec3 normal{0.0f};  // unit, facing the ray
  float distance = 0.0f;
  Ref<Collider3D> collider;
  Ref<Node> node;
  std::string tag;
  Ref<Body3D> body;  // null for a static collider
};

}  // namespace engine::physics3d
