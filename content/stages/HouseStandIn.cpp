#include "content/stages/HouseStandIn.h"

#include <fmt/format.h>

#include "content/stages/FieldStageStandIn.h"
#include "content/stages/HouseStandInCoin.h"
#include "content/stages/StandInClearCtrls.h"
#include "content/stages/HouseStandInSequence.h"
#include "content/stages/StandInDoorCtrl.h"
#include "content/stages/StandInLook.h"
#include "content/stages/StandInPuzzleTargets.h"
#include "content/stages/TrackKindsSet.h"
#include "field/interaction/scr_03_00_BasePigmentCtrl.h"
#include "field/interaction/scr_03_95_TouchEventKinds.h"
#include "field/interaction/scr_03_96_ExStageManagerCtrl.h"
#include "field/interaction/scr_03_96_StageItemSprListCtrl.h"
#include "field/interaction/scr_03_96_StageManagerCtrl.h"
#include "platform/audio/AudioSystem.h"
#include "platform/anim/timeline/Director.h"
#include "platform/audio/Clips.h"
#include "platform/physics3d/Collider3D.h"
#include "platform/render/SpriteView.h"

namespace content::standin {
namespace {
using engine::Vec3;
using Sub = scr_03_96_StageManagerCtrl::eSUB_STAGE;

constexpr Vec3 kDoorSize{0.8f, 1.5f, 0.3f};
constexpr Vec3 kExitSize{0.6f, 1.0f, 0.3f};
constexpr float kClearItemSize = 0.5f;
constexpr int kLastSub = 2;
// The stage's item codes (FieldItemCodeList): "STAGE02_FOLK" to "STAGE02_CATFOOD".
constexpr int kFirstItemCode = 4;
constexpr int kLastItemCode = 10;
// Spawn points 0 to 5 as x and depth: clear of the walls, of the start marker and, seen
// from the camera's usual places, of the HUD's item row at the bottom left.
constexpr float kSpawnAt[6][2] = {{-6.0f, 5.0f}, {-3.5f, 6.5f}, {3.0f, 5.2f},
                                  {6.5f, 2.5f},  {-4.5f, 5.5f}, {2.8f, 6.8f}};

Vec3 OnGround(float x, float z, float lift = 0.0f) { return {x, GroundHeight(StageLayout{}, z) + lift, z}; }

// A panel with a box the field camera's raycaster sees, drawn as a box with its picture.
engine::NodeBuilder Panel(engine::NodeBuilder parent, const std::string& name, Vec3 at, Vec3 size, engine::Color c,
                          const std::string& picture) {
  auto n = parent.Child(name).Pos(at);
  n.Add<engine::physics3d::BoxCollider3D>([&](engine::physics3d::BoxCollider3D& col) { col.SetSize(size); });
  n.Add<engine::render::SpriteView>([&](engine::render::SpriteView& v) {
    v.SetSize({size.x, size.y});
    v.SetColor(c);
  });
  LookBox(n, size, c, picture);
  return n;
}

// A door to sub-stage `to`, arriving at marker `arrival` there; drawn as a tall panel.
void Door(engine::NodeBuilder obj, int to, int arrival, Vec3 at) {
  Panel(obj, fmt::format("door_StandIn_{:02}", to), at, kDoorSize, look::kWood, "spr_03_00_StandIn_Door")
      .Add<StandInDoorCtrl>([&](StandInDoorCtrl& d) {
        d.TouchPoint = scr_03_95_TouchEventBaseCtrl::eTOUCH_REF_POINT::ON_RELEASE;
        d.SubStage = static_cast<Sub>(to);
        d.Arrival = arrival;
      });
}

// Root "PigmentPlace" with "pos_Pigment_00" to "_05", places of the stage's colour.
void SpawnPoints(engine::SceneBuilder& b) {
  auto root = b.Root("PigmentPlace");
  for (int i = 0; i < 6; ++i) {
    auto p = root.Child(fmt::format("pos_Pigment_{:02}", i)).Pos(OnGround(kSpawnAt[i][0], kSpawnAt[i][1]));
    p.Add<scr_03_00_PigmentPlacementCtrl>([i](scr_03_00_PigmentPlacementCtrl& c) {
      c.PlaceNO = i;
      c.PigmentID = scr_PigmetInfo::ePigmentID::_01_Red;
    });
  }
}
}  // namespace

void AddHouseStandInPieces(engine::SceneBuilder& b, int sub, scr_03_96_StageManagerCtrl& mgr) {
  auto obj = b.Node("Obj");
  // Doors: arrival 0 is the left marker, 1 the right one; each door stands near the
  // marker its way back arrives at.
  if (sub > 0) Door(obj, sub - 1, 1, OnGround(-6.5f, 0.8f, 0.75f));
  if (sub < kLastSub) Door(obj, sub + 1, 0, OnGround(3.5f, 0.8f, 0.75f));

  auto target = b.Root("obj_StandIn_MoveAt_Target").Pos(OnGround(-4.5f, 1.2f));
  // Lifted above the HUD's item row, which covers the bottom left of the screen.
  auto moveAt = obj.Child("obj_StandIn_MoveAt").Pos(OnGround(-3.0f, 0.6f, 1.2f));
  moveAt.Add<engine::physics3d::BoxCollider3D>([](engine::physics3d::BoxCollider3D& c) { c.SetSize(Vec3(0.5f)); });
  LookBox(moveAt, Vec3(0.5f), look::kStone, "spr_03_00_StandIn_MoveAt");
  moveAt.Add<scr_03_95_TEC_ReqMoveAtCtrl>([&](scr_03_95_TEC_ReqMoveAtCtrl& m) { m.TargetPos = target.node(); });

  const Vec3 objAt = OnGround(-5.5f, 4.5f, 0.4f);
  LookBox(AddTouchObject(b, "obj_StandIn_TouchObj", {objAt - Vec3(0.4f), objAt + Vec3(0.4f)}), Vec3(0.8f), look::kTeal,
          "spr_03_00_StandIn_TouchObj");

  b.Root("tap_StandIn_Ground_A").Pos(OnGround(2.0f, 2.0f));
  b.Root("tap_StandIn_Ground_B").Pos(OnGround(-0.5f, 2.2f));
  SpawnPoints(b);
  if (sub == 0) {
    auto vase = obj.Child("obj_Vase").Pos(OnGround(-2.6f, 2.0f, 0.4f));
    vase.Add<engine::render::SpriteView>([](engine::render::SpriteView& v) {
      v.SetSize({0.4f, 0.8f});
      v.SetColor({0.75f, 0.45f, 0.35f, 1.0f});
    });
    LookBox(vase, {0.4f, 0.8f, 0.4f}, look::kClay, "spr_03_00_StandIn_Vase");
    AddHouseCoinBalloon(b);
    Panel(obj, "exit_StandIn", OnGround(0.2f, 0.4f, 0.5f), kExitSize, look::kCream, "spr_03_00_StandIn_Exit")
        .Add<StandInExitCtrl>();
    AddHouseStandInSequences(b);
  }
  if (sub == 1) {
    // The track-kind set, its gate track on the stand-in gate. Outside "Obj": its held
    // model spins, and the record would keep every pose of it.
    auto gate = AddStandInPuzzleTargets(b);
    auto seq = AddTrackKindsSet(b, b.Root("TrackKinds"), b.Root("Sequence"), OnGround(1.0f, 0.4f));
    if (auto d = seq.Get<engine::timeline::Director>()) {
      d->SetBinding(kTrackKindsGateTrack, gate.Get<StandInGateCtrl>().Get());
    }
  }

  // The get-item window's pictures of the stage's items, by item code.
  b.Node("StageManager").Add<scr_03_96_StageItemSprListCtrl>([](scr_03_96_StageItemSprListCtrl& l) {
    for (int code = 0; code <= kLastItemCode; ++code) {
      l.ArraySpriteList.push_back(code < kFirstItemCode ? nullptr
                                                        : PictureSprite(fmt::format("spr_03_02_Itm_{:02}", code), {2.4f, 2.4f}));
    }
  });
  if (sub < kLastSub) {
    mgr.BGMAudioClip = engine::audio::Clips::Load(kHouseBgm);
    mgr.BGMEnvAudioClip = engine::audio::Clips::Load(kHouseEnv);
  }
  mgr.AudioMixerGrp = engine::audio::AudioSystem::Get().DefineGroup(kHouseMixerGroup);
}

void AddHouseExStagePieces(engine::SceneBuilder& b) {
  // Each clear item belongs to its set's objects, so only the played extra stage's shows.
  auto ex = b.Node("ExStageManager").Get<scr_03_96_ExStageManagerCtrl>();
  for (int i = 0; i < scr_03_96_ExStageManagerCtrl::kExStageCount; ++i) {
    auto set = b.Node(fmt::format("ExStage/Set_{:02}", i));
    const float x = -4.5f + 3.0f * static_cast<float>(i);
    auto item =
        Panel(set, "itm_StandIn_ExClear", OnGround(x, 1.5f, 0.4f), Vec3(kClearItemSize), look::kGold, "spr_03_00_StandIn_ExClear");
    item.Add<StandInExClearCtrl>();
    if (ex) ex->ArrayExStageUseObj[static_cast<size_t>(i)].m_aryUseObjects.push_back(item.node());
  }
}

}  // namespace content::standin
