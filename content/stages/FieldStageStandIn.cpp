/*
 * Builds a field stage's ground, walls, backdrop and camera out of one set of layout numbers.
 * Every piece takes its height from the same linear slope, so changing the rise or base moves them
 * together. The ground comes first because it creates the nav-mesh source to which walls then add
 * their boxes as obstacles. Stage geometry sits on a layer that the camera's pointer raycast
 * skips, while touch event boxes stay off that layer so that the pointer can hit them.
 */
#include "content/stages/FieldStageStandIn.h"

#include <algorithm>

#include "field/core/scr_03_93_FieldCameraCtrl.h"
#include "platform/core/Node.h"
#include "platform/nav/NavMeshSource.h"
#include "platform/physics3d/Collider3D.h"
#include "platform/physics3d/MeshCollider3D.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshView.h"
#include "content/scenes/Scenes.h"
#include "content/stages/StandInLook.h"

namespace content::standin {
namespace {
using engine::Vec3;
constexpr float kFarEndHeight = 6.0f;
constexpr float kFarEndThickness = 0.2f;
}  // namespace

// Not clamped to the ramp: with the default layout z = 8 gives 2.0 and z = -2 gives -0.5, which
// the drawn ground relies on for its overhang.
float GroundHeight(const StageLayout& l, float z) { return l.base + l.rise * (z - l.z0); }

engine::Ref<engine::nav::NavMeshSource> AddGroundRamp(engine::SceneBuilder& b, const StageLayout& l) {
  const Vec3 a{l.x0, GroundHeight(l, l.z0), l.z0}, bb{l.x0, GroundHeight(l, l.z1), l.z1};
  const Vec3 c{l.x1, GroundHeight(l, l.z1), l.z1}, d{l.x1, GroundHeight(l, l.z0), l.z0};
  // Clockwise seen from above and from the front: the face looks up and towards -z.
  std::vector<Vec3> vertices{a, bb, c, d};
  // Both triangles share the diagonal from a to c. The nav source below is fed the same split by
  // hand, so a change of corners or winding must be made in both places.
  std::vector<uint32_t> indices{0, 1, 2, 0, 2, 3};
  auto ground = b.Root("Field_Ground").Tag("Field_Ground").Layer(kFieldStageLayer);
  ground.Add<engine::physics3d::MeshCollider3D>(
      [&](engine::physics3d::MeshCollider3D& m) { m.SetMesh(vertices, indices); });
  // Drawn too, a little wider and deeper than the walkable part, so the player sees it.
  const Vec3 m0{l.x0 - 4.0f, GroundHeight(l, l.z0 - 2.0f), l.z0 - 2.0f}, m1{l.x0 - 4.0f, GroundHeight(l, l.z1 + 1.0f), l.z1 + 1.0f};
  // Height depends on z alone, so the right corners reuse the left ones' y. By default the drawn
  // ground covers x -12 to 12 and z -2 to 9, but the collider only -8 to 8 and 0 to 8.
  const Vec3 m2{l.x1 + 4.0f, m1.y, m1.z}, m3{l.x1 + 4.0f, m0.y, m0.z};
  ground.Add<engine::render::MeshView>([&](engine::render::MeshView& v) {
    v.SetTriangles({{m0, m1, m2, m3}, {}, {0, 1, 2, 0, 2, 3}});
    v.SetColor(look::kGrass);
  });
  return ground.Add<engine::nav::NavMeshSource>([&](engine::nav::NavMeshSource& s) {
    s.settings.agentRadius = kStandInAgentRadius;
    s.geometry.AddTriangle(a, bb, c);
    s.geometry.AddTriangle(a, c, d);
  });
}

engine::NodeBuilder AddWall(engine::SceneBuilder& b, engine::nav::NavMeshSource* nav, const std::string& name,
                            const std::string& tag, const Box& box) {
  const Vec3 size = box.max - box.min;
  auto wall = b.Root(name).Tag(tag).Layer(kFieldStageLayer).Pos((box.min + box.max) * 0.5f);
  wall.Add<engine::physics3d::BoxCollider3D>([&](engine::physics3d::BoxCollider3D& c) { c.SetSize(size); });
  // Half see-through: what stands behind a wall stays in sight.
  wall.Add<engine::render::MeshView>([&](engine::render::MeshView& v) {
    v.SetBox(size);
    v.SetColor({look::kStone.r, look::kStone.g, look::kStone.b, 0.45f});
  });
  // The obstacle takes the box's own corners, whereas the collider and the drawn box are centred
  // on the node. With a null nav the wall still collides but leaves the nav mesh unchanged.
  if (nav) nav->geometry.AddBox(box.min, box.max);
  return wall;
}

engine::NodeBuilder AddFarEnd(engine::SceneBuilder& b, const StageLayout& l) {
  // Half the thickness is added so that the front face, not the centre, lies at the end of the
  // strip: 8 + 1 = 9 by default, with the centre at 9.1.
  const float z = l.z1 + l.strip + kFarEndThickness * 0.5f;
  const float y0 = GroundHeight(l, l.z0);
  auto far = b.Root("Field_FarEnd").Tag("Field_FarEnd").Layer(kFieldStageLayer).Pos({(l.x0 + l.x1) * 0.5f, y0 + kFarEndHeight * 0.5f, z});
  far.Add<engine::physics3d::BoxCollider3D>([&](engine::physics3d::BoxCollider3D& c) {
    // By default the board is 20 wide and 6 + 2 = 8 high around y = 3, so it reaches from -1 to 7
    // and its foot is below the ground.
    c.SetSize({l.x1 - l.x0 + 4.0f, kFarEndHeight + GroundHeight(l, l.z1), kFarEndThickness});
  });
  return far;
}

uint32_t FieldCameraRaycastMask() {
  const int ignore = engine::Layers::NameToLayer("Ignore Raycast");
  uint32_t off = (1u << kPlayerLayer) | (1u << kFieldStageLayer);
  // A negative result means that the layer name is unknown, and shifting by it would be undefined.
  if (ignore >= 0) off |= 1u << static_cast<unsigned>(ignore);
  return ~off;
}

// The start height puts the view's lower edge level with the ramp's front edge. Sideways the
// default limits are -8 + 4.8 = -3.2 and 3.2; on a ramp narrower than the view, the max makes both
// limits equal instead of letting them cross.
engine::NodeBuilder AddFieldCamera(engine::SceneBuilder& b, const StageLayout& l) {
  auto cam = b.Root("Main Camera").Pos({0.0f, GroundHeight(l, l.z0) + l.viewHalfH, l.cameraZ});
  cam.Add<engine::render::Camera>([](engine::render::Camera& c) {
    c.SetOrthographic(true);
    c.SetMain(true);
    c.SetClearColor(look::kSky);
    c.SetRaycasts3D(true);
    c.SetRaycasts2D(true);
    c.SetRaycastMask(FieldCameraRaycastMask());
  });
  // x within the view's half width of the ramp's sides; y from the front edge's view up to
  // the back edge's.
  const float minX = l.x0 + l.viewHalfW, maxX = std::max(minX, l.x1 - l.viewHalfW);
  const float minY = GroundHeight(l, l.z0) + l.viewHalfH;
  // The default ramp rises only to 2.0, below minY at 2.7, so both limits become 2.7 and the
  // camera cannot move vertically.
  const float maxY = std::max(minY, GroundHeight(l, l.z1));
  cam.Add<scr_03_93_FieldCameraCtrl>([&](scr_03_93_FieldCameraCtrl& f) {
    f.EnbaleMove_LeftUp = {minX, maxY};
    f.EnbaleMove_RightDown = {maxX, minY};
  });
  return cam;
}

engine::NodeBuilder AddTouchObject(engine::SceneBuilder& b, const std::string& name, const Box& box) {
  const Vec3 size = box.max - box.min;
  auto obj = b.Root(name).Tag("Field_TouchObejct").Layer(kFieldStageLayer).Pos((box.min + box.max) * 0.5f);
  obj.Add<engine::physics3d::BoxCollider3D>([&](engine::physics3d::BoxCollider3D& c) { c.SetSize(size); });
  return obj;
}

engine::NodeBuilder AddTouchEventBox(engine::SceneBuilder& b, const std::string& name, Vec3 centre, Vec3 size) {
  // No layer is set here, unlike on the touch object above: the stage's layer is masked out of the
  // camera's pointer raycast.
  auto obj = b.Root(name).Pos(centre);
  obj.Add<engine::physics3d::BoxCollider3D>([&](engine::physics3d::BoxCollider3D& c) { c.SetSize(size); });
  return obj;
}

void AddStandInStage(engine::SceneBuilder& b, const StageLayout& l) {
  engine::Ref<engine::nav::NavMeshSource> nav = AddGroundRamp(b, l);
  // The foot is measured from the ground at the front and the top from the ground at the back. The
  // default front wall, z 3 to 3.4, spans y 0.75 - 0.5 = 0.25 to 0.85 + 1.5 = 2.35, so no gap
  // opens beneath it along the slope.
  const auto onRamp = [&](float x0, float x1, float z0, float z1) {
    return Box{{x0, GroundHeight(l, z0) - 0.5f, z0}, {x1, GroundHeight(l, z1) + l.wallHeight, z1}};
  };
  AddWall(b, nav.Get(), "Field_Wall", "Field_Wall", onRamp(l.wallX0, l.wallX1, l.wallZ0, l.wallZ1));
  AddWall(b, nav.Get(), "Field_WallNotOver", "Field_WallNotOver",
          onRamp(l.notOverX0, l.notOverX1, l.notOverZ0, l.notOverZ1));
  AddFarEnd(b, l);
  AddFieldCamera(b, l);
}

}  // namespace content::standin
