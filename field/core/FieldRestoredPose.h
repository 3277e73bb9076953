#pragma once
// Whether a pose read back from a stage record may be applied: finite, and standing on
// or just beside the ground the character walks on.
#include <vector>

#include "platform/math/Vec.h"

namespace engine::nav {
class NavMesh;
}

namespace fieldcore {

// How far beside the walkable ground a restored pose may lie.
inline constexpr float kPoseWalkableSlack = 0.5f;

// The meshes are built shrunk by the character's width, so a pose the character really
// stood on can lie that far off them: the width is added to the slack. Without any mesh
// only a finite pose within reach of the stage's origin is taken.
bool IsRestorablePose(engine::Vec3 p, const std::vector<engine::nav::NavMesh*>& meshes);

}  // namespace fieldcore
