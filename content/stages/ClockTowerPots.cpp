// The entrance's two pots: the pot manager on "Question/Pots", and per pot its markers
// (one per step: the pot's height, the wire's length), its barrel markers, the pot with
// its goods, the counter pot, both wires, the pair of barrels and one action icon per
// step. Every parent of a pot part or a marker keeps the identity transform, since the
// pots write marker places read in scene coordinates as parent-relative ones.
#include <string>
#include <vector>

#include "content/animators/FieldAnimators.h"
#include "content/stages/ClockTower.h"
#include "content/stages/ClockTowerPotsPieces.h"
#include "content/stages/FieldStageStandIn.h"
#include "content/stages/ParkPuzzles.h"
#include "content/stages/StagePieces.h"
#include "content/stages/StandInLook.h"
#include "field/interaction/scr_03_00_FieldAudioClipManager.h"
#include "field/stages/scr_03_07_Que01_PotMng.h"
#include "field/stages/stage07/scr_03_07_Que01_AI_CallPotBlnCtrl.h"
#include "field/stages/stage07/scr_03_07_Que01_PotCtrl.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ClipBuilder.h"
#include "platform/anim/Controllers.h"
#include "platform/anim/timeline/Director.h"
#include "platform/anim/timeline/TimelineBuilder.h"
#include "platform/audio/Clips.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics3d/Collider3D.h"
#include "platform/render/SpriteView.h"

namespace content::standin {
namespace clocktower {
namespace tl = engine::timeline;
using engine::Vec3;

engine::NodeBuilder Picture(engine::NodeBuilder n, engine::Vec2 size, engine::Color colour, const std::string& picture) {
  n.Add<engine::render::SpriteView>([&](engine::render::SpriteView& v) {
    v.SetSize(size);
    v.SetColor(colour);
    if (!picture.empty()) v.SetSprite(PictureSprite(picture, size));
  });
  return n;
}

engine::NodeBuilder TapPanel(engine::NodeBuilder n, engine::Vec2 size, engine::Color colour, const std::string& picture) {
  Picture(n, size, colour, picture);
  n.Add<engine::physics2d::BoxCollider2D>([&](engine::physics2d::BoxCollider2D& c) { c.SetSize(size); });
  return n;
}

scr_03_00_FieldAudioClipData* Sound(engine::NodeBuilder parent, const std::string& name) {
  auto n = parent.Child(name);
  return n
      .Add<scr_03_00_FieldAudioClipData>(
          [&](scr_03_00_FieldAudioClipData& d) { d.AudioClipData = engine::audio::Clips::Tone(name); })
      .Get();
}

engine::Node* Sequence(engine::SceneBuilder& b, const std::string& name, double seconds,
                       const std::vector<Shown>& shown, const Move& move) {
  tl::TimelineBuilder t(seconds);
  std::vector<std::pair<std::string, engine::Node*>> bind;
  for (size_t i = 0; i < shown.size(); ++i) {
    const std::string track = "Shown " + std::to_string(i);
    t.Activation(track).Clip(0.0, seconds).After(shown[i].after ? tl::AfterPlay::Active : tl::AfterPlay::Inactive);
    bind.emplace_back(track, shown[i].node);
  }
  if (move.node) {
    engine::anim::ClipBuilder c(static_cast<float>(seconds), false);
    c.Position("", engine::anim::Curve3::Linear(0.0f, move.from, static_cast<float>(seconds), move.to));
    t.Animation("Move").Clip(0.0, seconds, c.Build("mot_" + name));
    bind.emplace_back("Move", move.node);
  }
  auto seq = parkpzl::SequenceRoot(b).Child(name);
  seq.Add<tl::Director>([&](tl::Director& d) {
    d.SetAsset(t.Build("Sequence/" + name));
    for (const auto& [track, node] : bind) d.SetBinding(track, node);
  });
  return seq.node();
}

}  // namespace clocktower

namespace {
using namespace clocktower;
using engine::Vec3;
using Mng = scr_03_07_Que01_PotMng;
using Pot = scr_03_07_Que01_PotCtrl;
using Q = scr_03_91_FieldQueStepMngCtrl;

constexpr int kIgnoreRaycastLayer = 2;
constexpr float kBarrelY = 1.75f;
constexpr float kBarrelX = 5.2f;
// Where the character stands to see a pot's icon: far enough back that a tap there
// lands above the HUD.
constexpr float kAreaZ = 6.0f;
// Beside the pot, towards the middle, so the character does not stand in front of it.
constexpr float kAreaX = kPotX - 1.3f;
constexpr engine::Vec2 kPotSize{0.6f, 0.5f};
constexpr engine::Vec2 kIconSize{0.4f, 0.4f};

// A wire hanging from the pulley: its length is the node's y scale.
engine::NodeBuilder Wire(engine::NodeBuilder parent, const std::string& name, float x) {
  auto wire = parent.Child(name).Pos({x, kPulleyY, kPotZ + 0.05f});
  Picture(wire.Child("Line").Pos({0.0f, -0.5f * kStepY, 0.0f}), {0.05f, kStepY}, {0.35f, 0.3f, 0.25f, 1.0f}, {});
  return wire;
}

// The icon at one step: the pot's balloon opens through the shared sequence.
void StepIcon(engine::NodeBuilder potRoot, Mng::ePOT which, int step, float x, engine::Node* area,
              engine::Node* openSeq) {
  const float y = kPotTopY - kStepY * static_cast<float>(step);
  auto icon = potRoot.Child("icn_Step" + std::to_string(step)).Pos({x, y, kPotZ - 0.3f});
  Picture(icon, kIconSize, {1.0f, 1.0f, 1.0f, 1.0f}, "spr_03_07_Icn_Pot");
  icon.Add<engine::physics2d::CircleCollider2D>(
      [](engine::physics2d::CircleCollider2D& c) { c.SetRadius(kIconSize.x * 0.5f); });
  icon.Add<engine::anim::Animator>(
      [](engine::anim::Animator& a) { a.SetController(engine::anim::Controllers::Load(kActionIconAnimator)); });
  icon.Add<scr_03_07_Que01_AI_CallPotBlnCtrl>([&](scr_03_07_Que01_AI_CallPotBlnCtrl& c) {
    c.Pot = which;
    c.MainQueType = Q::MAIN_Q_TYPE::NO_1;
    c.Enable_MainQueStep = Q::MAIN_Q_STEP::STEP_00;
    c.Disable_MainQueStep = Q::MAIN_Q_STEP::STEP_03;
    c.BootSequenceObject = openSeq;
    c.EnableArea_Object = area;
    c.DisableArea_Multiple = 1.5f;
  });
}

// One pot with everything that hangs or slides with it; side -1 for L, +1 for R.
engine::Ref<Pot> AddPot(engine::NodeBuilder obj, Mng::ePOT which, engine::Node* openSeq) {
  const bool left = which == Mng::ePOT::L;
  const float side = left ? -1.0f : 1.0f;
  const int steps = left ? kStepsL : kStepsR;
  const std::string tag = left ? "L" : "R";
  const float x = side * kPotX, cx = side * kCounterX;
  auto root = obj.Child("Pot" + tag);
  auto markers = root.Child("Markers");
  auto barrelMarkers = root.Child("BarrelMarkers");
  std::vector<engine::Ref<engine::Node>> potPos, barrelPos, icons;
  for (int i = 0; i < steps; ++i) {
    // One step lower each; the wire one step longer.
    potPos.emplace_back(markers.Child("pos_" + std::to_string(i))
                            .Pos({x, kPotTopY - kStepY * static_cast<float>(i), kPotZ})
                            .Scale({1.0f, 1.0f + static_cast<float>(i), 1.0f})
                            .node());
    // Beyond the counter pot, the barrels roll in as the pot sinks.
    barrelPos.emplace_back(barrelMarkers.Child("bpos_" + std::to_string(i))
                               .Pos({side * (kBarrelX - 0.15f * static_cast<float>(i)), kBarrelY, kPotZ})
                               .node());
  }
  Picture(root.Child("Pulley").Pos({(x + cx) * 0.5f, kPulleyY, kPotZ + 0.1f}), {1.4f, 0.3f}, {0.45f, 0.45f, 0.5f, 1.0f},
          "spr_03_07_Obj_Pulley");
  auto pot = Picture(root.Child("Pot").Pos({x, kPotTopY, kPotZ}), kPotSize, {1.0f, 1.0f, 1.0f, 1.0f},
                     "spr_03_07_Obj_Pot");
  auto key = Picture(pot.Child("Key").Pos({-0.2f, 0.2f, -0.05f}), {0.22f, 0.22f}, {1, 1, 1, 1}, "spr_03_07_Itm_Lock");
  auto small = Picture(pot.Child("SmallIce").Pos({0.05f, 0.2f, -0.05f}), {0.25f, 0.25f}, {1, 1, 1, 1}, "spr_03_07_Itm_IceS");
  auto big = Picture(pot.Child("BigIce").Pos({0.2f, 0.25f, -0.06f}), {0.35f, 0.35f}, {1, 1, 1, 1}, "spr_03_07_Itm_IceL");
  auto counter = Picture(root.Child("CounterPot").Pos({cx, kPotTopY - kStepY * static_cast<float>(steps - 1), kPotZ}), kPotSize,
                         {1.0f, 1.0f, 1.0f, 1.0f}, "spr_03_07_Obj_CounterPot");
  auto wire = Wire(root, "Wire", x);
  auto counterWire = Wire(root, "CounterWire", cx);
  auto barrelL = Picture(root.Child("Barrel_L").Pos({side * kBarrelX, kBarrelY, kPotZ + 0.2f}), {0.5f, 0.5f}, {1, 1, 1, 1},
                         "spr_03_07_Obj_Barrel");
  auto barrelR = Picture(root.Child("Barrel_R").Pos({side * kBarrelX, kBarrelY + 0.5f, kPotZ + 0.2f}), {0.5f, 0.5f},
                         {1, 1, 1, 1}, "spr_03_07_Obj_Barrel");
  // Walking near the pot shows the icon at its step.
  auto area = root.Child("area_Pot" + tag).Pos(OnRamp(side * kAreaX, kAreaZ, 0.5f)).Layer(kIgnoreRaycastLayer);
  area.Add<engine::physics3d::BoxCollider3D>([](engine::physics3d::BoxCollider3D& c) {
    c.SetSize({2.0f, 2.0f, 2.0f});
    c.SetTrigger(true);
  });
  for (int i = 0; i < steps; ++i) StepIcon(root, which, i, x, area.node(), openSeq);
  for (int i = 0; i < steps; ++i) icons.emplace_back(root.node()->FindPath("icn_Step" + std::to_string(i)));
  return root.Add<Pot>([&](Pot& p) {
    p.Pot = which;
    p.ArrayActiveAI = icons;
    p.ArrayPotPos = potPos;
    p.ArrayBarrelPos = barrelPos;
    p.MovePot.PotObject = pot.node();
    p.MovePot.WireObject = wire.node();
    p.MovePot.BarrelObject_L = barrelL.node();
    p.MovePot.BarrelObject_R = barrelR.node();
    p.MovePot.KeyObject = key.node();
    p.MovePot.SmallIceObject = small.node();
    p.MovePot.BigIceObject = big.node();
    p.ReMovePot.PotObject = counter.node();
    p.ReMovePot.WireObject = counterWire.node();
  });
}
}  // namespace

void AddClockTowerPots(engine::SceneBuilder& b) {
  auto obj = RootNamed(b, "Obj");
  // The tower behind the ground, for the look.
  Picture(obj.Child("Tower").Pos({0.0f, 3.6f, 9.5f}), {4.0f, 4.0f}, {1, 1, 1, 1}, "spr_03_07_BG_ClockTower");
  AddPotBalloon(b);
  engine::Node* openSeq = b.Node("Sequence/seq_03_07_PotBln_Open").node();
  auto potL = AddPot(obj, Mng::ePOT::L, openSeq);
  auto potR = AddPot(obj, Mng::ePOT::R, openSeq);
  AddPotKeyDrops(b);
  auto que = RootNamed(b, "Question");
  auto pots = que.Child("Pots");
  scr_03_00_FieldAudioClipData* move = Sound(pots, "se_PotMove");
  scr_03_00_FieldAudioClipData* correct = Sound(pots, "se_PotCorrect");
  pots.Add<Mng>([&](Mng& m) {
    m.ArrayPotCtrl = {potL, potR};
    m.PotMoveSec = 1.0f;
    m.SE_PotMove = move;
    m.SE_Correct = correct;
  });
  AddPotItems(b);
  // Walk-to points: near each pot, and the middle outside both pots' areas.
  auto markers = RootNamed(b, "Markers");
  markers.Child("mk_PotL").Pos(OnRamp(-kAreaX, kAreaZ, 0.0f));
  markers.Child("mk_PotR").Pos(OnRamp(kAreaX, kAreaZ, 0.0f));
  markers.Child("mk_Middle").Pos(OnRamp(0.0f, kAreaZ, 0.0f));
}

}  // namespace content::standin
