// "scn_03_10_Tutorial", the tutorial stage (stage id 9): a ramp whose ground meets the
// guide's fixed points ((-1.2, -3.5, -15) and (-1.15, -3.5, -15.5) at the front, the move
// point (3, -2.4, -11) and the box's walk point (0.2, -2.4, -11) further back), the field
// camera under a rig (local y 2.4 while guided, -1.4 on a replay), the start and restart
// markers, the masks, the move point, the paint pickup and its mini paint, the treasure
// box with its icon and area, the treasure-box manager with its window (no box scene is
// loaded on the tutorial), the guide's canvas with its hands and dimming sheet, the 20
// guide timelines "seq_03_10_Tut_<KIND>", the stump that hands out the key, the gate that
// takes it (the key hook), "CSOC_Event", the stage manager and "TutorialMain".
#include <fmt/format.h>

#include <string>
#include <utility>
#include <vector>

#include "content/animators/FieldAnimators.h"
#include "content/scenes/Scenes.h"
#include "content/scenes/field/ParkStageArt.h"
#include "content/scenes/field/scn_03_00_TreBox.h"
#include "content/stages/FieldStageStandIn.h"
#include "content/stages/FieldStandInCharaPieces.h"
#include "field/interaction/scr_03_00_FieldCmn_TreBoxCtrl.h"
#include "field/interaction/scr_03_95_TEC_ActionIconKinds.h"
#include "field/interaction/scr_03_95_TEC_BalloonGetCtrls.h"
#include "field/interaction/scr_03_95_TEC_BalloonUseItemCtrls.h"
#include "field/interaction/scr_03_95_TEC_SmallTouchEvents.h"
#include "field/interaction/scr_03_95_TUEC_BalloonTreBoxCtrl.h"
#include "field/interaction/scr_03_96_StageInfoCtrl.h"
#include "field/interaction/scr_03_96_StageItemSprListCtrl.h"
#include "field/interaction/scr_03_96_StageManagerCtrl.h"
#include "field/stages/tutorial/scr_03_10_TouchCharaMove.h"
#include "field/stages/tutorial/scr_03_10_TutorialMain.h"
#include "field/stages/tutorial/scr_03_10_UseItemAddProc_KeyCtrl.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ClipBuilder.h"
#include "platform/anim/Controllers.h"
#include "platform/anim/timeline/Director.h"
#include "platform/anim/timeline/TimelineBuilder.h"
#include "platform/core/Node.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics3d/Collider3D.h"
#include "platform/render/SpriteView.h"
#include "platform/render/Sprites.h"
#include "platform/scene/Content.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiBuilder.h"

namespace content {
namespace {
namespace tl = engine::timeline;
namespace ub = engine::ui::build;
using engine::Vec3;
using engine::ui::Anchors;
using Main = scr_03_10_TutorialMain;
using TL = Main::eTIMELINE_LIST;
using Stage = scr_03_96_StageManagerCtrl;
using Q = scr_03_91_FieldQueStepMngCtrl;

constexpr int kIgnoreRaycastLayer = 2;
constexpr int kOverGround = 1;
constexpr int kGuideCanvasOrder = 35;  // over the box window (30), under the message windows
constexpr float kCameraRigY = -3.6f;
constexpr double kOnSeconds = 1.0;
constexpr double kOffSeconds = 0.5;
constexpr const char* kKey = "STAGE10_KEY";
constexpr size_t kKeyCode = 110;

standin::StageLayout Layout() {
  standin::StageLayout l;
  l.x0 = -6.0f;
  l.x1 = 6.0f;
  l.z0 = -16.0f;
  l.z1 = -8.0f;
  // -3.5 at depth -15, -2.4 at depth -11.
  l.rise = 0.275f;
  l.base = -3.775f;
  l.cameraZ = -20.0f;
  return l;
}

Vec3 OnGround(float x, float z, float lift = 0.0f) { return {x, standin::GroundHeight(Layout(), z) + lift, z}; }

// A drawn picture without a box (the pointer passes through it), over the ground.
engine::NodeBuilder Picture(engine::NodeBuilder n, const std::string& sprite, engine::Vec2 size, engine::Color color) {
  n.Add<engine::render::SpriteView>([&](engine::render::SpriteView& v) {
    v.SetSprite(engine::render::Sprites::Load(sprite));
    v.SetSize(size);
    v.SetColor(color);
    v.SetSortingOrder(kOverGround);
  });
  return n;
}

// The picture with the pointer's 2D box.
engine::NodeBuilder Tappable(engine::NodeBuilder n, const std::string& sprite, engine::Vec2 size, engine::Color color) {
  Picture(n, sprite, size, color);
  n.Add<engine::physics2d::BoxCollider2D>([&](engine::physics2d::BoxCollider2D& c) { c.SetSize(size); });
  return n;
}

std::string Spr(const char* name) { return fmt::format("Sprites/Field/Tutorial/{}", name); }

engine::Node* Seq(engine::NodeBuilder root, const std::string& name, double sec, engine::Node* shown, bool after) {
  tl::TimelineBuilder t(sec);
  if (shown) t.Activation("Switch").Clip(0.0, sec).After(after ? tl::AfterPlay::Active : tl::AfterPlay::Inactive);
  auto seq = root.Child(name);
  seq.Add<tl::Director>([&](tl::Director& d) {
    d.SetAsset(t.Build("Sequence/" + name));
    if (shown) d.SetBinding("Switch", shown);
  });
  return seq.node();
}

// The ramp, the far end and the field camera under its rig.
void AddGround(engine::SceneBuilder& b) {
  const standin::StageLayout l = Layout();
  standin::AddGroundRamp(b, l);
  standin::AddFarEnd(b, l);
  auto rig = b.Root("Field_CameraRig").Pos({0.0f, kCameraRigY, 0.0f});
  auto cam = standin::AddFieldCamera(b, l);
  cam.node()->Reparent(rig.node(), true);
}

struct Masks {
  engine::Node* m00;
  engine::Node* m01;
  engine::Node* m03;
};

// Dim sheets over the parts of the stage the guide has not reached yet.
Masks AddMasks(engine::NodeBuilder obj) {
  const engine::Color dim{0.05f, 0.05f, 0.1f, 0.45f};
  auto mask = [&](const char* name, Vec3 at, engine::Vec2 size) {
    return Picture(obj.Child(name).Pos(at), Spr("spr_03_10_Mask"), size, dim).node();
  };
  return {mask("MaskObj3D_00", OnGround(-3.5f, -10.5f, 0.4f), {5.0f, 2.4f}),
          mask("MaskObj3D_01", OnGround(3.0f, -11.0f, 0.3f), {2.2f, 1.4f}),
          mask("MaskObj3D_03", OnGround(0.4f, -10.5f, 0.4f), {2.4f, 2.0f})};
}

struct Paint {
  engine::Ref<engine::physics2d::Collider2D> collider;
};

// An action-icon area and icon: the icon shows while the character stands in the area.
engine::NodeBuilder IconArea(engine::NodeBuilder parent, const char* name, Vec3 at) {
  auto area = parent.Child(name).Pos(at).Layer(kIgnoreRaycastLayer);
  area.Add<engine::physics3d::CapsuleCollider3D>([](engine::physics3d::CapsuleCollider3D& c) {
    c.SetRadius(0.7f);
    c.SetHeight(1.6f);
    c.SetTrigger(true);
  });
  return area;
}

template <typename T, typename Fn>
engine::NodeBuilder Icon(engine::NodeBuilder parent, const char* name, Vec3 at, const char* animator, Fn&& setUp) {
  auto icon = Tappable(parent.Child(name).Pos(at), Spr("spr_03_10_Icn_Action"), {0.5f, 0.5f}, engine::Color::White);
  icon.Add<engine::anim::Animator>(
      [&](engine::anim::Animator& a) { a.SetController(engine::anim::Controllers::Load(animator)); });
  icon.Add<T>(std::forward<Fn>(setUp));
  return icon;
}

struct Box {
  engine::Node* iconNode;
  engine::Node* area;
  engine::Node* miniPaint;
};

// The stage's treasure box: its key paints, the open lock, the paint-a glint shown by its
// own paint-a sequence, the fading icon that opens the box window and its area.
Box AddBox(engine::SceneBuilder& b) {
  auto box = b.Root("TreBox");
  box.Add<scr_03_00_FieldCmn_TreBoxCtrl>();
  auto body = box.Child("obj_TreBox").Pos(OnGround(0.2f, -10.3f, 0.4f));
  Picture(body, Spr("spr_03_10_Obj_TreBox"), {1.0f, 0.8f}, engine::Color::White);
  auto keys = body.Child("Keys").Pos({-0.45f, 0.0f, -0.05f});
  const char* letters[] = {"a", "b", "c", "d"};
  engine::Node* glint = nullptr;
  for (int i = 0; i < 4; ++i) {
    auto k = keys.Child(fmt::format("spr_03_00_Que_Tre_Key_Pnt_{}", letters[i])).Pos({0.3f * float(i), 0.1f, 0.0f});
    Picture(k, Spr("spr_03_10_Key_Pnt"), {0.2f, 0.2f}, engine::Color::White);
    if (i == 0) {
      glint = Picture(k.Child("spr_03_00_Que_Tre_Key_Pnt_a_SN").Pos({0.0f, 0.0f, -0.01f}), Spr("spr_03_10_Key_Glint"),
                      {0.26f, 0.26f}, engine::Color::White)
                  .Active(false)
                  .node();
    }
  }
  Picture(keys.Child("spr_03_00_Obj_TreBox_Rock_Open").Pos({0.45f, -0.25f, 0.0f}), Spr("spr_03_10_Lock"), {0.25f, 0.25f},
          engine::Color::White);
  auto seq = box.Child("Sequence");
  // Paint a's own sequence plays, as a sub-timeline, the one the guide waits on, which
  // shows the glint.
  engine::Node* glintSeq = Seq(seq, Main::kTreBoxPaintSeqName, 1.0, glint, true);
  {
    tl::TimelineBuilder t(1.0);
    t.Control("Glint").Clip(0.0, 1.0).Source("GlintSeq");
    auto a = seq.Child("seq_03_00_Que_Tre_Paint_a_Obj");
    a.Add<tl::Director>([&](tl::Director& d) {
      d.SetAsset(t.Build("Sequence/seq_03_00_Que_Tre_Paint_a_Obj"));
      d.SetReference("GlintSeq", glintSeq);
    });
  }
  for (const char* n : {"seq_03_00_Que_Tre_Paint_b_Obj", "seq_03_00_Que_Tre_Paint_c_Obj",
                        "seq_03_00_Que_Tre_Paint_d_Obj", "seq_03_00_Que_Tre_Completion_Obj"}) {
    Seq(seq, n, 1.0, nullptr, true);
  }
  auto area = IconArea(box, "area_TreBox", OnGround(0.2f, -11.0f, 0.8f));
  auto icon = Icon<scr_03_95_TEC_ActionIconBootTreBoxCtrl>(
      box, "icn_TreBox", OnGround(0.2f, -10.6f, 1.5f), kActionIconFadeAnimator,
      [&](scr_03_95_TEC_ActionIconBootTreBoxCtrl& c) { c.EnableArea_Object = area.node(); });
  auto mini = Picture(box.Child("spr_03_10_Obj_MiniPaint").Pos(OnGround(0.95f, -10.3f, 0.2f)),
                      Spr("spr_03_10_Obj_MiniPaint"), {0.3f, 0.3f}, engine::Color::White)
                  .Active(false);
  return {icon.node(), area.node(), mini.node()};
}

// The guide's canvas: a hand per gesture the timelines show and the dimming sheet.
struct GuideCanvas {
  std::vector<engine::Node*> hands;  // by timeline kind
  engine::Node* blackBoard;
};

GuideCanvas AddGuideCanvas(engine::SceneBuilder& b) {
  auto canvas = b.Root("Canvas_Tutorial")
                    .With(ub::Canvas(engine::ui::CanvasMode::Overlay, kGuideCanvasOrder))
                    .With(ub::Fit(2048, 1152));
  auto board = canvas.Child("img_BlackBoard")
                   .With(ub::Rect(Anchors::Center, {0, 0}, {2048, 1152}))
                   .With(ub::Image({}, engine::Color(0.0f, 0.0f, 0.0f, 0.5f)))
                   .Active(false);
  if (auto img = board.Get<engine::ui::Image>()) img->SetHitTarget(false);
  // Centre-relative design positions, inside the bars' overlap.
  struct HandAt {
    const char* name;
    engine::Vec2 pos;
  };
  const HandAt at[] = {{"WalkSlide", {410, -346}}, {"WalkTap", {420, -60}},  {"TapPaint", {560, -30}},
                       {"GetPaint", {-620, -420}}, {"WalkBox", {410, -230}}, {"TapBox", {40, 120}},
                       {"SelItem", {-620, -400}},  {"SwipeItem", {410, 360}}, {"UsePaint", {0, -60}},
                       {"TapField", {760, -380}}};
  std::vector<engine::Node*> byGroup;
  for (const HandAt& h : at) {
    auto hand = canvas.Child(fmt::format("img_Hand_{}", h.name))
                    .With(ub::Rect(Anchors::Center, h.pos, {140, 140}))
                    .With(ub::Image(Spr("spr_03_10_Tut_Hand")))
                    .Active(false);
    if (auto img = hand.Get<engine::ui::Image>()) img->SetHitTarget(false);
    byGroup.push_back(hand.node());
  }
  // Timeline kinds to their hand: slide, tap, paint, get paint, box walk, box tap,
  // item selection (three), item swipe, paint use, field tap.
  const int group[Main::kTimelineCount] = {0, 0, 1, 1, 2, 2, 3, 4, 4, 5, 5, 6, 6, 6, 7, 7, 8, 8, 9, 9};
  GuideCanvas g{{}, board.node()};
  for (int k = 0; k < Main::kTimelineCount; ++k) g.hands.push_back(byGroup[static_cast<size_t>(group[k])]);
  return g;
}

bool IsOff(TL k) {
  const std::string_view n = engine::EnumName(k);
  return n.size() > 4 && n.substr(n.size() - 4) == "_OFF";
}

// "seq_03_10_Tut_<KIND>": an on-timeline shows its hand pulsing for 1 s and leaves it
// shown; an off-timeline shows it for 0.5 s and hides it. All hold at their end.
std::vector<engine::Ref<tl::Director>> AddGuideTimelines(engine::NodeBuilder root, const GuideCanvas& g) {
  std::vector<engine::Ref<tl::Director>> out;
  for (int k = 0; k < Main::kTimelineCount; ++k) {
    const TL kind = static_cast<TL>(k);
    const bool off = IsOff(kind);
    const double sec = off ? kOffSeconds : kOnSeconds;
    const std::string name = fmt::format("seq_03_10_Tut_{}", engine::EnumName(kind));
    tl::TimelineBuilder t(sec);
    // A held timeline keeps evaluating its end, so an off-clip ends before it.
    t.Activation("Hand").Clip(0.0, off ? sec * 0.8 : sec).After(off ? tl::AfterPlay::Inactive : tl::AfterPlay::Active);
    engine::anim::ClipBuilder pulse(static_cast<float>(sec), false);
    pulse.Scale("", engine::anim::Curve3::EaseInOut(0.0f, Vec3(1.25f), static_cast<float>(sec), Vec3(1.0f)));
    t.Animation("Pulse").Clip(0.0, sec, pulse.Build("mot_" + name));
    auto seq = root.Child(name);
    engine::Node* hand = g.hands[static_cast<size_t>(k)];
    out.emplace_back(seq.Add<tl::Director>([&](tl::Director& d) {
      d.SetAsset(t.Build("Tutorial/" + name));
      d.SetBinding("Hand", hand);
      d.SetBinding("Pulse", hand);
    }));
  }
  return out;
}

// The paint on the ground beside the move point and its icon; the pick-up hides both.
Paint AddPaint(engine::NodeBuilder obj, engine::NodeBuilder seqs) {
  auto paint = Picture(obj.Child(Main::kPaintObjName).Pos(OnGround(4.1f, -11.0f, 0.3f)),
                       Spr("spr_03_10_Obj_Paints_01"), {0.5f, 0.5f}, engine::Color::White);
  engine::Node* got = Seq(seqs, "seq_03_10_Paint_Get", 0.3, paint.node(), false);
  auto area = IconArea(obj, "area_Paint", OnGround(3.0f, -11.0f, 0.8f));
  auto icon = Icon<scr_03_95_TEC_ActionIconMQGetPaintCtrl>(
      paint, "icn_Paint", {0.0f, 0.8f, -0.1f}, kActionIconAnimator, [&](scr_03_95_TEC_ActionIconMQGetPaintCtrl& c) {
        c.EnableArea_Object = area.node();
        c.MainQueType = Q::MAIN_Q_TYPE::NO_1;
        c.Disable_MainQueStep = Q::MAIN_Q_STEP::STEP_01;
        c.GetPaint.GetPaintIndex = scr_03_91_FieldPaintMngCtrl::PAINT_IDX_CODE::IDX_1;
        c.GetPaint.PlaySequence_OnSeqStart = got;
      });
  return {icon.Get<engine::physics2d::BoxCollider2D>()};
}

struct Play {
  engine::Ref<engine::physics2d::Collider2D> stump, gate;
  engine::Ref<engine::physics3d::Collider3D> gateWalk;
};

// A stage object whose tap opens its balloon above it.
std::pair<engine::NodeBuilder, engine::NodeBuilder> WithBalloon(engine::NodeBuilder obj, engine::NodeBuilder seqs,
                                                                const char* name, Vec3 at, engine::Vec2 size,
                                                                engine::Color color) {
  auto o = Tappable(obj.Child(name).Pos(at), Spr(fmt::format("spr_03_10_Obj_{}", name).c_str()), size, color);
  auto bln = Tappable(o.Child(fmt::format("bln_{}", name)).Pos({0.0f, size.y * 0.5f + 0.45f, -0.1f}),
                      Spr(fmt::format("spr_03_10_Bln_{}", name).c_str()), {1.0f, 0.6f}, engine::Color::White)
                 .Active(false);
  engine::Node* show = Seq(seqs, fmt::format("seq_03_10_{}_Show", name), 0.2, bln.node(), true);
  o.Add<scr_03_95_TEC_CallSeqCtrl>([&](scr_03_95_TEC_CallSeqCtrl& c) { c.SeqObj = show; });
  return {o, bln};
}

// After the guide: the stump's balloon hands out the key, the gate's takes it and ends
// the tutorial through the key hook.
Play AddKeyPieces(engine::SceneBuilder& b, engine::NodeBuilder obj, engine::NodeBuilder seqs) {
  auto [stump, stumpBln] =
      WithBalloon(obj, seqs, "Stump", OnGround(-3.2f, -11.5f, 0.3f), {0.9f, 0.6f}, engine::Color::White);
  engine::Node* got = Seq(seqs, "seq_03_10_Stump_Get", 0.4, stumpBln.node(), false);
  stumpBln.Add<scr_03_95_TEC_BalloonGetItemCtrl>([&](scr_03_95_TEC_BalloonGetItemCtrl& c) {
    c.GetItem.GetItemCodeKeyWord = kKey;
    c.GetItem.PlaySequence_OnSeqStart = got;
  });

  auto [gate, gateBln] =
      WithBalloon(obj, seqs, "Gate", OnGround(-4.0f, -9.2f, 0.6f), {1.2f, 1.2f}, engine::Color::White);
  engine::Node* open = Seq(seqs, "seq_03_10_Gate_Open", 0.6, gateBln.node(), false);
  engine::Node* wrong = Seq(seqs, "seq_03_10_Gate_Wrong", 0.3, nullptr, true);
  auto hook = gate.Add<scr_03_10_UseItemAddProc_KeyCtrl>();
  gateBln.Add<scr_03_95_TEC_BalloonUseItemCtrl>([&](scr_03_95_TEC_BalloonUseItemCtrl& c) {
    c.UseItem.UseItemCodeKeyWord = kKey;
    c.UseItem.PlaySequence_Correct = open;
    c.UseItem.PlaySequence_Wrong = wrong;
    c.UseItem.AddProc = hook;
  });
  auto walk = standin::AddTouchObject(b, "Field_TouchObejct_Gate",
                                      {OnGround(-4.6f, -9.6f, 0.0f), OnGround(-3.4f, -9.0f, 0.8f)});
  return {stump.Get<engine::physics2d::BoxCollider2D>(), gate.Get<engine::physics2d::BoxCollider2D>(),
          walk.Get<engine::physics3d::BoxCollider3D>()};
}

void BuildTutorialStage(engine::SceneBuilder& b) {
  AddGround(b);
  const auto footSteps = standin::AddStandInFootSteps(b);
  auto start = b.Root("Field_StartPos").Pos(OnGround(2.5f, -14.5f)).Rot({0.0f, -90.0f, 0.0f});
  auto restart = b.Root("Field_RestartPos").Pos(OnGround(0.6f, -12.0f)).Rot({0.0f, 180.0f, 0.0f});

  auto obj = b.Root("Obj");
  auto seqs = b.Root("Sequence");
  const Masks masks = AddMasks(obj);
  Picture(obj.Child("CSOC_Event").Pos(OnGround(-4.3f, -14.6f, 0.6f)), Spr("spr_03_10_Obj_Sign"),
                       {0.8f, 0.8f}, engine::Color::White);
  auto movePoint = Tappable(obj.Child("MovePoint01").Pos({3.0f, -2.4f, -11.0f}), Spr("spr_03_10_Obj_MovePoint"),
                            {0.7f, 0.35f}, engine::Color::White);
  movePoint.Add<scr_03_10_TouchCharaMove>([](scr_03_10_TouchCharaMove& m) { m.m_TargetPos = {3.0f, -2.4f, -11.0f}; });
  const Paint paint = AddPaint(obj, seqs);
  const Box box = AddBox(b);
  const TreBoxManagerNodes window = AddTreBoxManager(b);
  const GuideCanvas canvas = AddGuideCanvas(b);
  const Play play = AddKeyPieces(b, obj, seqs);
  const auto timelines = AddGuideTimelines(b.Root("Tutorial").Child("Timeline"), canvas);

  auto mng = b.Root("StageMng");
  const auto art = park::AddParkStageArt(mng);
  // The stage manager hands its art only to the box scene's manager; this one gets it here.
  if (scr_03_00_FieldCmn_TreBoxMngCtrl* m = window.manager.Get(); m && art) {
    m->SetTexture(art->TresureBoxLocklessSprite, art->TresureBoxOpenSprite, art->TresureBoxKeySprite);
  }
  // The key is the tutorial's one item.
  mng.Add<scr_03_96_StageItemSprListCtrl>([](scr_03_96_StageItemSprListCtrl& l) {
    l.ArraySpriteList.resize(kKeyCode + 1);
    l.ArraySpriteList[kKeyCode] = engine::render::Sprites::Load(Spr("spr_03_10_Itm_Key"));
  });
  mng.Add<Stage>([&](Stage& m) {
    m.Stage = Stage::eFieldStageID::_Tutorial;
    m.SubStage = Stage::eSUB_STAGE::_00;
    m.PlayerStartTransform = start.node();
    m.PlayerFootStepEffList = footSteps;
    m.CharNotDoorOpenBalloonSprite = standin::StandInNotDoorOpenSprite();
    m.StageCommonInfo = art;
  });

  b.Root("TutorialMain").Add<Main>([&](Main& t) {
    t.m_TimeLineList = timelines;
    t.m_ColliderList = {play.stump, play.gate};
    t.m_Collider3DList = {play.gateWalk};
    t.m_RestartPos = restart.node();
    t.m_MiniPaintObj = box.miniPaint;
    t.m_PaintCol = paint.collider;
    t.m_TreBoxCtrl = window.box;
    t.m_TreBoxCol = box.iconNode->Get<engine::physics2d::BoxCollider2D>();
    t.m_TreBoxImage = window.paint ? window.paint->Get<engine::ui::Image>() : nullptr;
    t.m_MaskCol01 = masks.m01;
    t.m_MovePoint01 = movePoint.node();
    t.m_AreaTreBox = box.area;
    t.m_BlackBoard = canvas.blackBoard;
    t.m_TreBoxMngCtrl = window.manager;
  });
}
}  // namespace

void RegisterTutorialStageScene() { engine::Content::Scene("scn_03_10_Tutorial", BuildTutorialStage); }

}  // namespace content
