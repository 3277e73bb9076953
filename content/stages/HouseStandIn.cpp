#include "content/stages/HouseStandIn.h"

#include <fmt/format.h>

#include "content/stages/FieldStageStandIn.h"
#include "content/stages/HouseStandInSequence.h"
#include "content/stages/StandInDoorCtrl.h"
#include "field/interaction/scr_03_95_TouchEventKinds.h"
#include "field/interaction/scr_03_96_StageManagerCtrl.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/Clips.h"
#include "platform/physics3d/Collider3D.h"
#include "platform/render/SpriteView.h"

namespace content::standin {
namespace {
using engine::Vec3;
using Sub = scr_03_96_StageManagerCtrl::eSUB_STAGE;

constexpr Vec3 kDoorSize{0.8f, 1.5f, 0.3f};
constexpr int kLastSub = 2;

Vec3 OnGround(float x, float z, float lift = 0.0f) { return {x, GroundHeight(StageLayout{}, z) + lift, z}; }

// A door to sub-stage `to`, arriving at marker `arrival` there; drawn as a tall panel.
void Door(engine::NodeBuilder obj, int to, int arrival, Vec3 at) {
  auto door = obj.Child(fmt::format("door_StandIn_{:02}", to)).Pos(at);
  door.Add<engine::physics3d::BoxCollider3D>([](engine::physics3d::BoxCollider3D& c) { c.SetSize(kDoorSize); });
  door.Add<engine::render::SpriteView>([](engine::render::SpriteView& v) {
    v.SetSize({kDoorSize.x, kDoorSize.y});
    v.SetColor({0.55f, 0.35f, 0.2f, 1.0f});
  });
  door.Add<StandInDoorCtrl>([&](StandInDoorCtrl& d) {
    d.TouchPoint = scr_03_95_TouchEventBaseCtrl::eTOUCH_REF_POINT::ON_RELEASE;
    d.SubStage = static_cast<Sub>(to);
    d.Arrival = arrival;
  });
}
}  // namespace

void AddHouseStandInPieces(engine::SceneBuilder& b, int sub, scr_03_96_StageManagerCtrl& mgr) {
  auto obj = b.Node("Obj");
  // Doors: arrival 0 is the left marker, 1 the right one; each door stands near the
  // marker its way back arrives at.
  if (sub > 0) Door(obj, sub - 1, 1, OnGround(-6.5f, 0.8f, 0.75f));
  if (sub < kLastSub) Door(obj, sub + 1, 0, OnGround(3.5f, 0.8f, 0.75f));

  auto target = b.Root("obj_StandIn_MoveAt_Target").Pos(OnGround(-4.5f, 1.2f));
  auto moveAt = obj.Child("obj_StandIn_MoveAt").Pos(OnGround(-3.0f, 0.6f, 0.3f));
  moveAt.Add<engine::physics3d::BoxCollider3D>([](engine::physics3d::BoxCollider3D& c) { c.SetSize(Vec3(0.5f)); });
  moveAt.Add<scr_03_95_TEC_ReqMoveAtCtrl>([&](scr_03_95_TEC_ReqMoveAtCtrl& m) { m.TargetPos = target.node(); });

  const Vec3 objAt = OnGround(-5.5f, 4.5f, 0.4f);
  AddTouchObject(b, "obj_StandIn_TouchObj", {objAt - Vec3(0.4f), objAt + Vec3(0.4f)});

  b.Root("tap_StandIn_Ground_A").Pos(OnGround(2.0f, 2.0f));
  b.Root("tap_StandIn_Ground_B").Pos(OnGround(-0.5f, 2.2f));
  if (sub == 0) AddHouseStandInSequences(b);

  if (sub < kLastSub) {
    mgr.BGMAudioClip = engine::audio::Clips::Load(kHouseBgm);
    mgr.BGMEnvAudioClip = engine::audio::Clips::Load(kHouseEnv);
  }
  mgr.AudioMixerGrp = engine::audio::AudioSystem::Get().DefineGroup(kHouseMixerGroup);
}

}  // namespace content::standin
