/*
 * Supplies the building blocks that the car files put together: a fixed view with two arrival
 * places, doors, balloons that hand out items, and short sequences for feedback. The functions add
 * nodes to the scene builder and return raw node or component pointers, which callers store in the
 * controls they set up next. The sequence helpers come in two forms: Pop leaves its node visible,
 * and CloseSequence leaves it switched off.
 */
#include "content/stages/TrainPieces.h"

#include "content/animators/FieldAnimators.h"
#include "content/stages/FieldStageStandIn.h"
#include "content/stages/ParkPuzzles.h"
#include "content/stages/StagePieces.h"
#include "content/stages/StandInLook.h"
#include "field/interaction/scr_03_95_TEC_ActionIconKinds.h"
#include "field/interaction/scr_03_95_TEC_BalloonGetCtrls.h"
#include "field/interaction/scr_03_96_StageManagerCtrl.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ClipBuilder.h"
#include "platform/anim/Controllers.h"
#include "platform/anim/timeline/Director.h"
#include "platform/anim/timeline/TimelineBuilder.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics3d/Collider3D.h"

namespace content::standin::train {
namespace {
using engine::Vec3;
using Stage = scr_03_96_StageManagerCtrl;

constexpr int kIgnoreRaycastLayer = 2;
constexpr engine::Vec2 kIconSize{0.5f, 0.5f};
// Where a walk through a door arrives: in front, either side of the start, clear of the
// doors' areas.
constexpr float kArriveX = 0.6f;
// The cars' doors stand at depth 2.6, which leaves 1.1 between a door and the arrival place.
constexpr float kArriveZ = 1.5f;
}  // namespace

// Nodes 00 and 01 stand at x -0.6 and 0.6; they are the places that a door's arrival number 0 or 1
// refers to.
void TrainView(engine::SceneBuilder& b) {
  HoldViewAcross(b);
  b.Node("Field_MovePos_00").Pos(OnRamp(-kArriveX, kArriveZ, 0.0f)).Rot({0.0f, 0.0f, 0.0f});
  b.Node("Field_MovePos_01").Pos(OnRamp(kArriveX, kArriveZ, 0.0f)).Rot({0.0f, 0.0f, 0.0f});
}

// The number for sub is cast to the sub-stage enum without a check, so callers must pass a valid
// one. The icon's control is set up last because it holds the area node made before it.
void TrainDoor(engine::SceneBuilder& b, const std::string& name, float x, float z, int sub, int arrival,
               const std::string& picture) {
  auto door = b.Node("Obj").Child(name).Pos(OnRamp(x, z, 0.0f));
  LookBox(door.Child("Leaf").Pos({0.0f, 0.6f, 0.2f}), {0.7f, 1.2f, 0.1f}, look::kWood, picture);
  auto area = door.Child("area_" + name).Pos({0.0f, 0.5f, 0.0f}).Scale(1.4f).Layer(kIgnoreRaycastLayer);
  // A trigger reports what enters it without blocking, so the player can walk into the area.
  area.Add<engine::physics3d::BoxCollider3D>([](engine::physics3d::BoxCollider3D& c) { c.SetTrigger(true); });
  auto icon = door.Child("icn_" + name).Pos({0.0f, 1.6f, -0.3f});
  LookQuad(icon, kIconSize, "spr_03_04_Icn_Door");
  icon.Add<engine::physics2d::BoxCollider2D>([](engine::physics2d::BoxCollider2D& c) { c.SetSize(kIconSize); });
  icon.Add<engine::anim::Animator>(
      [](engine::anim::Animator& a) { a.SetController(engine::anim::Controllers::Load(kActionIconAnimator)); });
  engine::Node* areaNode = area.node();
  icon.Add<scr_03_95_TEC_ActionIconStgChgCtrl>([&](scr_03_95_TEC_ActionIconStgChgCtrl& c) {
    c.EnableArea_Object = areaNode;
    c.StageChange.SubStageSceneIndex = static_cast<Stage::eSUB_STAGE>(sub);
    c.StageChange.CharTransformIndex = arrival;
    c.StageChange.FadeOutTime = 0.3f;
    c.StageChange.FadeInTime = 0.3f;
  });
  // The mark lies 0.2 deeper than the door: at z 2.6 it is placed at 2.8.
  RootNamed(b, "Markers").Child("mk_" + name).Pos(OnRamp(x, z + 0.2f, 0.0f));
}

// The node jumps to 1.15 and eases back to 1.0 over the given time. As the curve ends at 1.0, it
// suits nodes whose normal scale is 1.
engine::Node* Pop(engine::NodeBuilder seqs, const std::string& name, double seconds, engine::Node* node) {
  const float s = static_cast<float>(seconds);
  engine::anim::ClipBuilder c(s, false);
  c.Scale("", engine::anim::Curve3::EaseInOut(0.0f, Vec3(1.15f), s, Vec3(1.0f)));
  return parkpzl::ClipSequence(seqs, name, seconds, c.Build("mot_" + name), node).node();
}

void BalloonLook(engine::NodeBuilder bln, engine::Vec2 size) {
  LookQuad(bln.Child("Look").Pos({0.0f, 0.0f, 0.02f}), size, "spr_03_04_Bln");
}

// Nothing is animated here: the activation clip covers the whole length, and its after-play
// setting leaves the node inactive at the end. Something else has to switch the node on again.
engine::Node* CloseSequence(engine::NodeBuilder seqs, const std::string& name, double seconds, engine::Node* node) {
  engine::timeline::TimelineBuilder t(seconds);
  t.Activation("Target").Clip(0.0, seconds).After(engine::timeline::AfterPlay::Inactive);
  auto seq = seqs.Child(name);
  seq.Add<engine::timeline::Director>([&](engine::timeline::Director& d) {
    d.SetAsset(t.Build("Sequence/" + name));
    // The string must equal the name of the activation track above, or the clip would have no node
    // to act on.
    d.SetBinding("Target", node);
  });
  return seq.node();
}

// Returns the control itself so that a caller can attach more to it, as the dining car does with
// its glass. The node keeps the component; callers must not delete it.
scr_03_95_TEC_BalloonGetItemCtrl* GetBalloon(engine::SceneBuilder& b, engine::NodeBuilder seqs, const std::string& name,
                                             Vec3 at, engine::Color colour, const std::string& picture,
                                             const std::string& keyword, scr_03_91_FieldQueStepMngCtrl::MAIN_Q_TYPE quest) {
  auto bln = BalloonOn(b.Node("Obj"), seqs, name, at, colour, picture);
  return bln
      .Add<scr_03_95_TEC_BalloonGetItemCtrl>([&](scr_03_95_TEC_BalloonGetItemCtrl& c) {
        c.MainQueType = quest;
        c.GetItem.GetItemCodeKeyWord = keyword;
      })
      .Get();
}

}  // namespace content::standin::train
