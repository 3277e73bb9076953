/*
 * Builds a row of objects whose balloons give or take items, and the paint balloons. Each builder
 * gets its object and balloon from Object, makes sequences with Seq, and adds a balloon component
 * that points at them, so the sequences have to exist by the time its set-up assigns them. Items
 * tie the balloons together: the tree hands out the frog that the pond and shelf take, and the
 * boat trades the leaf for the ship that the fence, stall and shelf take.
 */
#include "content/stages/ParkGetUse.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/stages/FieldStageStandIn.h"
#include "content/stages/ParkPuzzles.h"
#include "field/interaction/scr_03_95_AddProc_StageChangeCtrls.h"
#include "field/interaction/scr_03_95_AddProc_StepCtrls.h"
#include "field/interaction/scr_03_95_SubStepCtrl.h"
#include "field/interaction/scr_03_95_TEC_BalloonGetCtrls.h"
#include "field/interaction/scr_03_95_TEC_BalloonUseItemCtrls.h"
#include "platform/anim/ClipBuilder.h"
#include "platform/anim/timeline/Director.h"
#include "platform/anim/timeline/TimelineBuilder.h"
#include "platform/render/SpriteView.h"

namespace content::standin {
namespace {
using engine::Vec3;
namespace tl = engine::timeline;
using Q = scr_03_91_FieldQueStepMngCtrl;
using Paint = scr_03_91_FieldPaintMngCtrl::PAINT_IDX_CODE;

// The row sits in the upper band of the view, clear of the other pieces'.
constexpr float kRowZ = 6.5f;
constexpr float kRowY = 4.1f;
constexpr float kPaintRowY = 3.1f;
constexpr float kBalloonLift = 0.75f;
constexpr engine::Vec2 kBalloonSize{1.0f, 0.6f};
constexpr const char* kFrog = "STAGE01_CHILD_FROG";
constexpr const char* kLeaf = "STAGE01_HASU";
constexpr const char* kShip = "STAGE01_SHIP";

// A plain picture, without a box: the pointer passes through it.
engine::NodeBuilder Deco(engine::NodeBuilder n, engine::Vec2 size, engine::Color color) {
  n.Add<engine::render::SpriteView>([&](engine::render::SpriteView& v) {
    v.SetSize(size);
    v.SetColor(color);
  });
  return n;
}

// Each switch: the node shown for the whole sequence, then left on or off.
struct Switch {
  engine::Node* node;
  bool on;
};

// Makes a timeline node called name under root and returns it for a component to store. Each
// switch gets a track of its own, "Switch 0", "Switch 1" and so on, because the director binds
// nodes by track name. The pond's correct sequence, for example, uses "Switch 0" for the balloon,
// left off after 0.6 s, and "Switch 1" for the frog, left on. With shake set, one more track
// pulses that node's scale.
engine::Node* Seq(engine::NodeBuilder root, const std::string& name, double sec, const std::vector<Switch>& switches,
                  engine::Node* shake = nullptr) {
  tl::TimelineBuilder t(sec);
  std::vector<std::pair<std::string, engine::Node*>> bind;
  for (size_t i = 0; i < switches.size(); ++i) {
    const std::string track = "Switch " + std::to_string(i);
    t.Activation(track).Clip(0.0, sec).After(switches[i].on ? tl::AfterPlay::Active : tl::AfterPlay::Inactive);
    bind.emplace_back(track, switches[i].node);
  }
  if (shake) {
    engine::anim::ClipBuilder c(static_cast<float>(sec), false);
    c.Scale("", engine::anim::Curve3::EaseInOut(0.0f, Vec3(1.15f), static_cast<float>(sec), Vec3(1.0f)));
    t.Animation("Shake").Clip(0.0, sec, c.Build("mot_" + name));
    bind.emplace_back("Shake", shake);
  }
  auto seq = root.Child(name);
  seq.Add<tl::Director>([&](tl::Director& d) {
    d.SetAsset(t.Build("Sequence/" + name));
    for (const auto& [track, node] : bind) d.SetBinding(track, node);
  });
  return seq.node();
}

// The object at its column of the row, and its balloon just above it. A tap on the object
// opens the balloon again once a tap elsewhere has closed it. An object the Park already
// has (its fence) gets a sign at the column as the thing to tap.
std::pair<engine::NodeBuilder, engine::NodeBuilder> Object(engine::NodeBuilder obj, engine::NodeBuilder seqs,
                                                           const std::string& name, Vec3 at) {
  const engine::Node* existing = obj.node() ? obj.node()->FindPath(name) : nullptr;
  auto o = existing ? obj.Path(name) : obj.Child(name).Pos(at);
  // The sign and balloon become children of the object, so the place has to be made relative to
  // it. If the fence stands at x 0 and z 7.5, column 3 at x -0.6 and z 6.5 gives offsets of -0.6
  // and -1.0. A new object is created at the place itself, so its offset is zero.
  const Vec3 local = existing ? at - existing->LocalPosition() : Vec3(0.0f);
  // An existing object keeps its own picture: Sign adds a sprite view and a box, so for such an
  // object they go on a child instead.
  auto tap = existing ? o.Child(name + "_Sign").Pos(local) : o;
  parkpzl::Sign(tap, {0.5f, 0.35f}, name);
  auto bln = parkpzl::Panel(o.Child("bln_" + name).Pos(local + Vec3(0.0f, kBalloonLift, -0.1f)), kBalloonSize,
                            {0.95f, 0.95f, 0.95f, 1.0f});
  parkpzl::AddBalloonOpener(tap, seqs, name, bln.node());
  return {o, bln};
}
std::pair<engine::NodeBuilder, engine::NodeBuilder> Object(engine::NodeBuilder obj, engine::NodeBuilder seqs,
                                                           const std::string& name, int column) {
  // Columns are 1.2 apart, so column 0 is at x -4.2 and column 5 at x 1.8.
  return Object(obj, seqs, name, Vec3{-4.2f + 1.2f * static_cast<float>(column), kRowY, kRowZ});
}

// The balloon's get marks sub-step 2, from which the components on the tree carry quest 0 on. They
// sit on the tree, which stays active after the start sequence has switched the balloon off.
void Tree(engine::NodeBuilder obj, engine::NodeBuilder seqs) {
  auto [tree, bln] = Object(obj, seqs, "Tree", 0);
  // Sub-step 3 follows from 2, sub-step 4 from 3; with both, quest 0 reaches step 3.
  for (auto [from, to] : {std::pair{2, 3}, std::pair{3, 4}}) {
    tree.Add<scr_03_95_SubStepCtrl>([&](scr_03_95_SubStepCtrl& s) {
      s.MainQueType = Q::MAIN_Q_TYPE::NO_1;
      s.MainQueSubSte = {from};
      s.archive_MainQueSubStep = to;
    });
  }
  auto step = tree.Add<scr_03_95_GetItem_AddProc_StepCtrl>([](scr_03_95_GetItem_AddProc_StepCtrl& p) {
    p.MainQueType = Q::MAIN_Q_TYPE::NO_1;
    p.Clear_MainQueSubSte = {2};
    p.Archive_MainQueType = Q::MAIN_Q_TYPE::NO_1;
    p.Archive_MainStep = Q::MAIN_Q_STEP::STEP_03;
  });
  engine::Node* start = Seq(seqs, "seq_03_01_Tree_Get", 0.4, {{bln.node(), false}});
  engine::Node* done = Seq(seqs, "seq_03_01_Tree_Got", 0.5, {}, tree.node());
  bln.Add<scr_03_95_TEC_BalloonGetItemCtrl>([&](scr_03_95_TEC_BalloonGetItemCtrl& c) {
    c.MainQueType = Q::MAIN_Q_TYPE::NO_1;
    c.GetItem.GetItemCodeKeyWord = kFrog;
    c.GetItem.SubStepAchieveInfo.Achieve_MainQueSubStep = 2;
    c.GetItem.PlaySequence_OnSeqStart = start;
    c.GetItem.PlaySequence_Complete = done;
    c.GetItem.AddProc = step;
  });
}

// A correct use shows the frog and closes the balloon, and the add-procedure then changes the
// stage. The change component is made before the balloon's, whose UseItem.AddProc takes it. The
// wrong sequence has no switch, so the balloon only pulses and keeps its state.
void Pond(engine::NodeBuilder obj, engine::NodeBuilder seqs) {
  auto [pond, bln] = Object(obj, seqs, "Pond", 1);
  auto frog = Deco(pond.Child("Frog").Pos({0.0f, 0.3f, -0.1f}), {0.3f, 0.25f}, {0.4f, 0.8f, 0.3f, 1.0f}).Active(false);
  engine::Node* correct = Seq(seqs, "seq_03_01_Pond_Correct", 0.6, {{bln.node(), false}, {frog.node(), true}});
  engine::Node* wrong = Seq(seqs, "seq_03_01_Pond_Wrong", 0.4, {}, bln.node());
  engine::Node* beforeChange = Seq(seqs, "seq_03_01_Pond_StageChange", 1.5, {}, pond.node());
  auto change = pond.Add<scr_03_95_UseItemAddProc_StageChangeCtrl>([&](scr_03_95_UseItemAddProc_StageChangeCtrl& s) {
    s.StageScene = "scn_03_01_Park";
    s.SubStageSceneIndex = scr_03_96_StageManagerCtrl_eSUB_STAGE::_00;
    s.CharTransformIndex = 1;
    s.SequeceBefStageChange = beforeChange;
    s.FadeOutTime = 0.25f;
  });
  bln.Add<scr_03_95_TEC_BalloonUseItemCtrl>([&](scr_03_95_TEC_BalloonUseItemCtrl& c) {
    c.MainQueType = Q::MAIN_Q_TYPE::NO_1;
    c.UseItem.UseItemCodeKeyWord = kFrog;
    c.UseItem.Achieve_MainQueStep = Q::MAIN_Q_STEP::STEP_04;
    c.UseItem.SubStepAchieveInfo.Achieve_MainQueSubStep = 5;
    c.UseItem.PlaySequence_Correct = correct;
    c.UseItem.PlaySequence_Wrong = wrong;
    c.UseItem.AddProc = change;
  });
}

// One component holds both halves of the trade: the use half takes the leaf and marks sub-step 0
// of quest 1, the get half gives the ship and marks sub-step 1. The got sequence pulses the boat,
// because the correct sequence leaves the balloon off.
void Boat(engine::NodeBuilder obj, engine::NodeBuilder seqs) {
  auto [boat, bln] = Object(obj, seqs, "Boat", 2);
  auto sail = Deco(boat.Child("Sail").Pos({0.0f, 0.45f, -0.1f}), {0.3f, 0.4f}, {1.0f, 1.0f, 1.0f, 1.0f}).Active(false);
  engine::Node* correct = Seq(seqs, "seq_03_01_Boat_Correct", 0.6, {{bln.node(), false}, {sail.node(), true}});
  engine::Node* wrong = Seq(seqs, "seq_03_01_Boat_Wrong", 0.4, {}, bln.node());
  engine::Node* got = Seq(seqs, "seq_03_01_Boat_Got", 0.5, {}, boat.node());
  bln.Add<scr_03_95_TEC_BalloonUseItemGetItemCtrl>([&](scr_03_95_TEC_BalloonUseItemGetItemCtrl& c) {
    c.MainQueType = Q::MAIN_Q_TYPE::NO_2;
    c.UseItem.UseItemCodeKeyWord = kLeaf;
    c.UseItem.SubStepAchieveInfo.Achieve_MainQueSubStep = 0;
    c.UseItem.PlaySequence_Correct = correct;
    c.UseItem.PlaySequence_Wrong = wrong;
    c.GetItem.GetItemCodeKeyWord = kShip;
    c.GetItem.SubStepAchieveInfo.Achieve_MainQueSubStep = 1;
    c.GetItem.PlaySequence_Complete = got;
  });
}

// The balloon component holds the waiting and after-all sequences, while each area has its own
// item, correct sequence and sub-step. The areas mark sub-steps 0 and 1, the fence as a whole
// marks 2. Both areas share one wrong sequence.
void Fence(engine::NodeBuilder obj, engine::NodeBuilder seqs) {
  auto [fence, bln] = Object(obj, seqs, "Fence", 3);
  auto gate = Deco(fence.Child("Gate_Open").Pos({0.0f, 0.0f, -0.1f}), {0.5f, 0.5f}, {0.9f, 0.9f, 0.6f, 1.0f}).Active(false);
  // The areas lie on the balloon, in front of it, so a tap on one is no tap outside it.
  std::vector<engine::NodeBuilder> areas;
  for (int i = 0; i < 2; ++i) {
    const std::string name = i == 0 ? "Area_A" : "Area_B";
    // Centres at -0.25 and 0.25 with a width of 0.4 cover -0.45 to -0.05 and 0.05 to 0.45, inside
    // the balloon's half width of 0.5 and without overlap.
    areas.push_back(parkpzl::Panel(bln.Child(name).Pos({-0.25f + 0.5f * static_cast<float>(i), 0.0f, -0.05f}),
                                   {0.4f, 0.4f}, {0.7f, 0.85f, 1.0f, 1.0f}));
    areas.back().Add<scr_03_95_TouchEventCtrl>();
  }
  engine::Node* wait = Seq(seqs, "seq_03_01_Fence_Wait", 0.3, {}, bln.node());
  engine::Node* afterAll = Seq(seqs, "seq_03_01_Fence_AfterAll", 0.6, {{bln.node(), false}, {gate.node(), true}});
  // Leaves the area switched off, so an area that has its item cannot be tapped again.
  engine::Node* correctA = Seq(seqs, "seq_03_01_Fence_A", 0.3, {{areas[0].node(), false}});
  engine::Node* correctB = Seq(seqs, "seq_03_01_Fence_B", 0.3, {{areas[1].node(), false}});
  engine::Node* wrong = Seq(seqs, "seq_03_01_Fence_Wrong", 0.4, {}, bln.node());
  bln.Add<scr_03_95_TEC_BalloonUseItemAreasCtrl>([&](scr_03_95_TEC_BalloonUseItemAreasCtrl& c) {
    c.MainQueType = Q::MAIN_Q_TYPE::NO_3;
    c.SubStepAchieveInfo.Achieve_MainQueSubStep = 2;
    c.PlaySequence_DefauliWait = wait;
    c.PlaySequence_AfterAllUse = afterAll;
    // The pairs run parallel to areas: the loop indexes both by i, so a third area needs a third
    // pair. Area_A takes the leaf, Area_B the ship.
    const std::pair<const char*, engine::Node*> wants[] = {{kLeaf, correctA}, {kShip, correctB}};
    for (size_t i = 0; i < areas.size(); ++i) {
      c.UseItemAreaList.emplace_back();
      auto& a = c.UseItemAreaList.back();
      a.TouchEvent = areas[i].node()->Get<scr_03_95_TouchEventCtrl>();
      a.UseItem.UseItemCodeKeyWord = wants[i].first;
      a.UseItem.PlaySequence_Correct = wants[i].second;
      a.UseItem.PlaySequence_Wrong = wrong;
      a.UseItem.SubStepAchieveInfo.Achieve_MainQueSubStep = static_cast<int>(i);
    }
  });
}

// Each item is an entry with its own correct and wrong sequence, and the item's word in the names
// keeps the four sequences apart. The correct ones pulse the stall, the wrong ones the balloon.
void Stall(engine::NodeBuilder obj, engine::NodeBuilder seqs) {
  auto [stall, bln] = Object(obj, seqs, "Stall", 4);
  bln.Add<scr_03_95_TEC_BalloonUseItemsCtrl>([&](scr_03_95_TEC_BalloonUseItemsCtrl& c) {
    c.MainQueType = Q::MAIN_Q_TYPE::NO_3;
    // The fence already marks sub-steps 0 to 2 of this quest, so the leaf takes 3 and the ship 4.
    int sub = 3;
    for (auto [key, what] : {std::pair{kLeaf, "Leaf"}, std::pair{kShip, "Ship"}}) {
      c.UseItemList.emplace_back();
      auto& r = c.UseItemList.back();
      r.UseItemCodeKeyWord = key;
      r.PlaySequence_Correct = Seq(seqs, std::string("seq_03_01_Stall_") + what, 0.5, {}, stall.node());
      r.PlaySequence_Wrong = Seq(seqs, std::string("seq_03_01_Stall_Wrong_") + what, 0.3, {}, bln.node());
      r.SubStepAchieveInfo.Achieve_MainQueSubStep = sub++;
    }
  });
}

// Each entry ticks off its own item with a sequence that leaves a check mark on, while the done
// sequence belongs to the component as a whole and closes the balloon. The marks have no box, so a
// tap on one reaches the balloon behind it.
void Shelf(engine::NodeBuilder obj, engine::NodeBuilder seqs) {
  auto [shelf, bln] = Object(obj, seqs, "Shelf", 5);
  engine::Node* done = Seq(seqs, "seq_03_01_Shelf_Done", 0.6, {{bln.node(), false}});
  engine::Node* wrong = Seq(seqs, "seq_03_01_Shelf_Wrong", 0.4, {}, bln.node());
  bln.Add<scr_03_95_TEC_BalloonUseItemsExCtrl>([&](scr_03_95_TEC_BalloonUseItemsExCtrl& c) {
    c.MainQueType = Q::MAIN_Q_TYPE::NO_4;
    c.SubStepAchieveInfo.Achieve_MainQueSubStep = 3;
    c.PlaySequence_Correct = done;
    int i = 0;
    for (const char* key : {kFrog, kLeaf, kShip}) {
      auto check = Deco(bln.Child("Check_" + std::to_string(i)).Pos({-0.3f + 0.3f * static_cast<float>(i), 0.0f, -0.05f}),
                        {0.2f, 0.2f}, {0.2f, 0.8f, 0.2f, 1.0f})
                       .Active(i == 0);
      c.UseItemList.emplace_back();
      auto& r = c.UseItemList.back();
      r.UseItemCodeKeyWord = key;
      r.CheckSprite = check.node();
      r.PlaySequence_Correct = Seq(seqs, "seq_03_01_Shelf_" + std::to_string(i), 0.3, {{check.node(), true}});
      if (i == 0) r.PlaySequence_Wrong = wrong;
      ++i;
    }
  });
}

}  // namespace

// The name goes into the object, the balloon and the sequences, so it has to differ from the other
// pieces' names. An object of that name already under obj is reused, with a sign at the given
// place.
void AddParkPaintBalloon(engine::NodeBuilder obj, engine::NodeBuilder seqs, const char* name, engine::Vec3 at,
                         scr_03_91_FieldPaintMngCtrl::PAINT_IDX_CODE paint, bool withStart) {
  auto [o, bln] = Object(obj, seqs, name, at);
  engine::Node* start = withStart ? Seq(seqs, std::string("seq_03_01_") + name + "_Open", 0.4, {{bln.node(), false}}) : nullptr;
  engine::Node* got = Seq(seqs, std::string("seq_03_01_") + name + "_Got", 0.5, {}, o.node());
  bln.Add<scr_03_95_TEC_BalloonGetPaintCtrl>([&](scr_03_95_TEC_BalloonGetPaintCtrl& c) {
    c.MainQueType = Q::MAIN_Q_TYPE::NO_4;
    c.GetPaint.GetPaintIndex = paint;
    // The sub-step marked is the paint's enum value, so choosing another paint also moves the
    // sub-step.
    c.GetPaint.SubStepAchieveInfo.Achieve_MainQueSubStep = static_cast<int>(paint);
    c.GetPaint.PlaySequence_OnSeqStart = start;
    c.GetPaint.PlaySequence_Complete = got;
  });
}

// One sequence root serves all the pieces, so their sequence names must not clash. Fence finds the
// Park's own fence only if that is already under Obj when this runs; otherwise Object makes a new
// one.
void AddParkGetUse(engine::SceneBuilder& b) {
  auto obj = b.Node("Obj");
  auto seqs = parkpzl::SequenceRoot(b);
  Tree(obj, seqs);
  Pond(obj, seqs);
  Boat(obj, seqs);
  Fence(obj, seqs);
  Stall(obj, seqs);
  Shelf(obj, seqs);
  // Below the row's right end, which lies under the HUD's buttons.
  AddParkPaintBalloon(obj, seqs, "Flower", {-1.6f, kPaintRowY, kRowZ}, Paint::IDX_1, false);
  AddParkPaintBalloon(obj, seqs, "Rock", {2.6f, kPaintRowY, kRowZ}, Paint::IDX_2, true);
}

}  // namespace content::standin
