// The gardener and the flowerbed's placement puzzle.
#include <string>

#include "content/stages/FieldStageStandIn.h"
#include "content/stages/ParkPuzzles.h"
#include "field/interaction/scr_03_00_FieldAudioClipManager.h"
#include "field/interaction/scr_03_95_PzlAddProc_PlacementPzlCtrl.h"
#include "field/interaction/scr_03_95_PzlAddProc_SwitchInfoKinds.h"
#include "field/interaction/scr_03_95_PzllAddProc_ResetSwCtrl.h"
#include "field/interaction/scr_03_95_TEC_BalloonPzlCtrl.h"
#include "platform/anim/Animator.h"
#include "platform/anim/timeline/Director.h"
#include "platform/anim/timeline/TimelineBuilder.h"
#include "platform/render/SpriteView.h"
#include "platform/render/Sprites.h"

namespace content::standin::parkpzl {
namespace {
namespace tl = engine::timeline;
using engine::Vec2;
using engine::Vec3;
using Q = scr_03_91_FieldQueStepMngCtrl;

// Used for both the picture and the touch panel over it, so the tappable area matches what is
// seen. The switches stand 0.8 apart, which leaves 0.2 between them.
constexpr Vec2 kSwitchSize{0.6f, 0.6f};
// The panel number is appended to this prefix, giving the sign's pictures 0 to 2.
constexpr const char* kSignSprites = "Sprites/Field/spr_03_01_Pzl_Sign_";

// A sequence that switches one node on (or off) when it ends.
engine::NodeBuilder SwitchSequence(engine::NodeBuilder seqRoot, const std::string& name, double seconds,
                                   engine::Node* target, tl::AfterPlay after) {
  tl::TimelineBuilder t(seconds);
  // The clip fills the whole sequence, so the target is on while it plays, and the after-play
  // state decides what remains. With Inactive the target therefore stays visible for the full
  // length before it goes.
  t.Activation("Target").Clip(0.0, seconds).After(after);
  auto seq = seqRoot.Child(name);
  seq.Add<tl::Director>([&](tl::Director& d) {
    d.SetAsset(t.Build("Sequence/" + name));
    // The binding finds its track by name, so this string has to equal the one given to Activation
    // above.
    d.SetBinding("Target", target);
  });
  return seq;
}

// A switch shown on the balloon, tapped through the touch event of its child "Touch".
template <typename T>
T* PanelSwitch(engine::NodeBuilder bln, const char* name, float x, engine::Color color) {
  auto sw = bln.Child(name).Pos({x, -0.05f, -0.1f});
  sw.Add<engine::render::SpriteView>([&](engine::render::SpriteView& v) {
    v.SetSize(kSwitchSize);
    v.SetColor(color);
  });
  // Alpha 0 keeps this panel unseen; the look belongs to the parent's sprite, and the child lies
  // in front of it to take the tap.
  auto touch = Panel(sw.Child("Touch").Pos({0.0f, 0.0f, -0.05f}), kSwitchSize, {1.0f, 1.0f, 1.0f, 0.0f});
  auto ev = touch.Add<scr_03_95_TouchEventCtrl>();
  AddPushSE(sw, "se_03_01_Pzl_Flowerbed_Push");
  // T must have the members TouchEvent_Forward and PushSEData. The reset control meets this as
  // well, though it has no panels to set.
  T* s = sw.Add<T>().Get();
  s->TouchEvent_Forward = ev.Get();
  s->PushSEData = sw.node()->Get<scr_03_00_FieldAudioClipData>();
  return s;
}

// Both indices count from 0 and must stay below count. In all three uses the default differs from
// the correct one, so no switch starts on its answer.
void SetPanels(scr_03_95_PzlAddProc_SwitchInfoBaseCtrl* s, int count, int def, int correct) {
  s->PanelCount = count;
  s->DefaultPanelIndex = def;
  s->CorrectPanelIndex = correct;
}
}  // namespace

void AddFlowerbed(engine::SceneBuilder& b, engine::NodeBuilder obj, engine::NodeBuilder que,
                  engine::NodeBuilder seqRoot) {
  const StageLayout l;
  // The bed's two looks, swapped when the puzzle is solved.
  auto weeds = obj.Child("Weeds").Pos({-1.6f, GroundHeight(l, 2.0f) + 0.3f, 2.0f});
  weeds.Add<engine::render::SpriteView>([](engine::render::SpriteView& v) {
    v.SetSize({1.2f, 0.5f});
    v.SetColor({0.45f, 0.5f, 0.25f, 1.0f});
  });
  // Stands exactly where the weeds do but starts off, so the swap made by the puzzle's host looks
  // like one bed changing.
  auto flowers = obj.Child("Flowers").Pos({-1.6f, GroundHeight(l, 2.0f) + 0.3f, 2.0f}).Active(false);
  flowers.Add<engine::render::SpriteView>([](engine::render::SpriteView& v) {
    v.SetSize({1.2f, 0.5f});
    v.SetColor({0.95f, 0.45f, 0.6f, 1.0f});
  });

  auto bed = que.Child("Flowerbed").Pos({0.0f, 2.4f, 1.0f});
  auto bln = Panel(bed.Child("bln_Flowerbed").Pos({0.0f, 1.6f, -0.2f}).Active(false), {3.4f, 1.0f},
                   {0.95f, 0.92f, 0.8f, 1.0f});

  // PanelSwitch returns the component rather than a builder, so the lines below wrap its node in a
  // new NodeBuilder to add more to it.
  auto* tulip = PanelSwitch<scr_03_95_PzlAddProc_SwitchInfoAnimCtrl>(bln, "sw_Tulip", -1.2f, {0.9f, 0.3f, 0.4f, 1.0f});
  SetPanels(tulip, 3, 0, 2);
  AddSwitchAnimator(engine::NodeBuilder(tulip->node(), &b.context()));
  tulip->ClickAnimator = tulip->node()->Get<engine::anim::Animator>();
  tulip->AnimatorParamKeyWord = "triPush";

  auto* dial = PanelSwitch<scr_03_95_PzlAddProc_SwitchInfoAnimRotateCtrl>(bln, "sw_Dial", -0.4f, {0.6f, 0.7f, 0.9f, 1.0f});
  // Four panels, starting at 0 with 1 as the right one.
  SetPanels(dial, 4, 0, 1);
  engine::NodeBuilder dialNode(dial->node(), &b.context());
  AddSwitchAnimator(dialNode);
  dial->ClickAnimator = dial->node()->Get<engine::anim::Animator>();
  dial->AnimatorParamKeyWord = "triPush";
  // A node of its own, so that turning it leaves the dial's face and its touch panel still.
  auto needle = dialNode.Child("Needle").Pos({0.0f, 0.0f, -0.01f});
  needle.Add<engine::render::SpriteView>([](engine::render::SpriteView& v) {
    v.SetSize({0.08f, 0.5f});
    v.SetColor({0.2f, 0.2f, 0.3f, 1.0f});
  });
  dial->RotateTargetObject = needle.node();

  auto* sign = PanelSwitch<scr_03_95_PzlAddProc_SwitchInfoSprRepCtrl>(bln, "sw_Sign", 0.4f, {1.0f, 1.0f, 1.0f, 1.0f});
  // Starts on panel 1 and is right on panel 0, so its first picture is the middle one of the
  // three.
  SetPanels(sign, 3, 1, 0);
  sign->ReplaceTargetObject = sign->node();
  scr_03_95_PzlAddProc_SwitchInfoBaseCtrl::ReplaceInfoI signs;
  // The list position is the panel index, so there must be as many sprites as the panel count
  // given above.
  for (int i = 0; i < 3; ++i) signs.ReplaceSpriteList.push_back(engine::render::Sprites::Load(kSignSprites + std::to_string(i)));
  sign->ArrayReplaceList = {signs};

  // Gets no SetPanels call and goes into ResetSwitch below, not among the switches whose panels
  // are compared.
  auto* reset = PanelSwitch<scr_03_95_PzllAddProc_ResetSwCtrl>(bln, "sw_Reset", 1.2f, {0.7f, 0.7f, 0.7f, 1.0f});

  // These two work as a pair on the puzzle balloon, which starts hidden: the first leaves it open,
  // the second leaves it closed.
  auto open = SwitchSequence(seqRoot, "seq_03_01_Gardener", 0.5, bln.node(), tl::AfterPlay::Active);
  auto solved = SwitchSequence(seqRoot, "seq_03_01_Flowerbed_Correct", 0.5, bln.node(), tl::AfterPlay::Inactive);

  bln.Add<scr_03_95_PzlAddProc_PlacementPzlCtrl>([&](scr_03_95_PzlAddProc_PlacementPzlCtrl& p) {
    p.ClickWaitSecNoAnimation = 0.2f;
    p.ArraySwitchInfos = {tulip, dial, sign};
    p.ResetSwitch = reset;
  });
  // Looked up only after the Add above; the host on the same balloon needs the pointer.
  auto* puzzle = bln.node()->Get<scr_03_95_PzlAddProc_PlacementPzlCtrl>();
  bln.Add<scr_03_95_TEC_BalloonPzlCtrl>([&](scr_03_95_TEC_BalloonPzlCtrl& h) {
    h.MainQueType = Q::MAIN_Q_TYPE::NO_2;
    h.Achieve_MainQueStep = Q::MAIN_Q_STEP::STEP_02;
    h.SubStepAchieveInfo.Achieve_MainQueSubStep = 3;
    h.PzlAddProc = puzzle;
    // Closes the balloon after 0.5 s, while the lists below swap the weeds for the flowers.
    h.PlaySequence_Correct = solved.node();
    h.SwitchObject.DisableObjectList = {weeds.node()};
    h.SwitchObject.EnableObjectList = {flowers.node()};
  });

  auto gardener = obj.Child("Gardener").Pos({-1.6f, GroundHeight(l, 1.0f) + 0.5f, 1.0f});
  gardener.Add<engine::render::SpriteView>([](engine::render::SpriteView& v) {
    v.SetSize({0.5f, 1.0f});
    v.SetColor({0.4f, 0.6f, 0.35f, 1.0f});
  });
  auto talk = Panel(gardener.Child("bln_Gardener").Pos({0.0f, 1.4f, -0.2f}), {1.0f, 0.6f}, {0.9f, 1.0f, 0.9f, 1.0f});
  // This balloon is visible from the start, and it boots the sequence that opens the puzzle
  // balloon.
  talk.Add<scr_03_95_TEC_BalloonCallSeqCtrl>([&](scr_03_95_TEC_BalloonCallSeqCtrl& c) { c.BootSequenceObject = open.node(); });
  // The gardener's hat, in view below the balloon, opens it again.
  auto hat = Sign(gardener.Child("Gardener_Sign").Pos({0.0f, 0.8f, -0.1f}), {0.5f, 0.3f}, "Gardener");
  // The hat brings back the talk balloon, not the puzzle: the player still goes through the talk
  // balloon to reach the bed.
  AddBalloonOpener(hat, seqRoot, "Gardener", talk.node());
}

}  // namespace content::standin::parkpzl
