#pragma once
// The stand-in stage pieces every field stage scene is built from until its own layout
// exists: a ground ramp rising with depth (so a touch ray along +z meets the ground at a
// depth set by the height on screen) whose triangles are also the scene's nav mesh, a
// front wall and a not-over wall on it, a strip the mesh does not cover, the far end
// behind it, and the orthographic field camera with limits that fit the ramp.
#include <cstdint>

#include "platform/math/Vec.h"
#include "platform/scene/SceneBuilder.h"

namespace engine::nav {
class NavMeshSource;
}

namespace content::standin {

struct Box {
  engine::Vec3 min{0.0f};
  engine::Vec3 max{0.0f};
};

struct StageLayout {
  float x0 = -8.0f, x1 = 8.0f;  // walkable width
  float z0 = 0.0f, z1 = 8.0f;   // walkable depth
  float rise = 0.25f;           // ground height gained per unit of depth
  float base = 0.0f;            // ground height at z0
  float strip = 1.0f;           // depth behind the ramp the mesh does not cover
  // Wall boxes as x, depth and height ranges above the ground at their front.
  float wallX0 = -2.0f, wallX1 = 2.0f, wallZ0 = 3.0f, wallZ1 = 3.4f;
  float notOverX0 = 4.0f, notOverX1 = 6.0f, notOverZ0 = 5.5f, notOverZ1 = 5.8f;
  float wallHeight = 1.5f;
  float cameraZ = -10.0f;
  // Half the view the camera shows on a 16:9 screen (2.7 high, 4.8 wide).
  float viewHalfW = 4.8f, viewHalfH = 2.7f;
};

// The ramp's height at depth z (also beyond its ends).
float GroundHeight(const StageLayout& l, float z);
// "Field_Ground": a mesh collider of the ramp and the scene's nav-mesh source fed with
// the same triangles; later pieces add their obstacles to that source.
engine::Ref<engine::nav::NavMeshSource> AddGroundRamp(engine::SceneBuilder& b, const StageLayout& l);
// A box collider standing on the ramp, tagged, on the stage's layer, and an obstacle of
// the nav mesh.
engine::NodeBuilder AddWall(engine::SceneBuilder& b, engine::nav::NavMeshSource* nav, const std::string& name,
                            const std::string& tag, const Box& box);
// "Field_FarEnd": an upright board across the back, behind the uncovered strip.
engine::NodeBuilder AddFarEnd(engine::SceneBuilder& b, const StageLayout& l);
// The layers the field camera's pointer raycast sees: all but "Ignore Raycast", the
// character's and the stage geometry's.
uint32_t FieldCameraRaycastMask();
// The field camera: orthographic, main, its pointer raycast casting at 3D and 2D
// colliders on the layers above, with its controller and limits that keep the view over
// the ramp.
engine::NodeBuilder AddFieldCamera(engine::SceneBuilder& b, const StageLayout& l);
// "Field_TouchObejct": a box on the stage's layer that a tap walks to.
engine::NodeBuilder AddTouchObject(engine::SceneBuilder& b, const std::string& name, const Box& box);
// A box the field camera's pointer raycaster sees, for a touch event on it.
engine::NodeBuilder AddTouchEventBox(engine::SceneBuilder& b, const std::string& name, engine::Vec3 centre,
                                     engine::Vec3 size);
// All of them: ramp, front wall "Field_Wall", not-over wall "Field_WallNotOver", far end
// and camera.
void AddStandInStage(engine::SceneBuilder& b, const StageLayout& l = {});

// The whole stand-in stage scene of a stage, sub-stage or extra stage, for a scene that
// adds its own pieces to it.
void BuildStandInStageScene(engine::SceneBuilder& b, int stage, int sub, bool ex);
// The same on a ground of its own layout.
void BuildStandInStageScene(engine::SceneBuilder& b, int stage, int sub, bool ex, const StageLayout& l);

}  // namespace content::standin
