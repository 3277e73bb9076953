// The bells' push-order puzzle and the stones' stepwise one, both standing in the stage.
#include <string>

#include "content/stages/ParkPuzzles.h"
#include "field/interaction/scr_03_00_FieldAudioClipManager.h"
#include "field/interaction/scr_03_95_PzlAddProc_PushOrderPzlCtrl.h"
#include "field/interaction/scr_03_95_PzlAddProc_PushOrderStepPzlCtrl.h"
#include "field/interaction/scr_03_95_PzlAddProc_SwitchI_PushOrder_BaseCtrl.h"
#include "field/interaction/scr_03_97_PzlObjCtrl.h"
#include "platform/anim/ClipBuilder.h"
#include "platform/anim/Curve.h"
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

constexpr Vec2 kPieceSize{0.5f, 0.5f};

// Three bells ring the puzzle and the fourth clears it, so only bell_0 to bell_2 go into the
// switch list, in index order. The puzzle and its host are added to the parent last, because they
// hold references to the finished switches.
void AddBells(engine::NodeBuilder que) {
  auto bells = que.Child("Bells").Pos({2.9f, 3.5f, 1.0f});
  // The frame behind the bells shows the puzzle's default look.
  auto frame = bells.Child("Frame").Pos({0.35f, 0.0f, 0.1f});
  // The bells stand at x -0.7, 0, 0.7 and 1.4 and are 0.5 wide, so the row runs from -0.95 to
  // 1.65. A width of 2.6 centred on 0.35 covers exactly that; another bell would need both numbers
  // changed.
  frame.Add<engine::render::SpriteView>([](engine::render::SpriteView& v) { v.SetSize({2.6f, 0.8f}); });
  std::vector<engine::Ref<scr_03_95_PzlAddProc_SwitchI_PushOrder_BaseCtrl>> switches;
  engine::Ref<scr_03_95_PzlAddProc_SwitchI_PushOrder_BaseCtrl> reset;
  for (int i = 0; i < 4; ++i) {
    const bool isReset = i == 3;
    const std::string name = isReset ? "bell_Reset" : "bell_" + std::to_string(i);
    // Green falls by 0.2 a bell (0.8, 0.6, 0.4), which tells the three ringing bells apart; the
    // reset bell is grey.
    auto bell = Panel(bells.Child(name).Pos({-0.7f + 0.7f * float(i), 0.0f, 0.0f}), kPieceSize,
                      isReset ? engine::Color{0.7f, 0.7f, 0.7f, 1.0f}
                              : engine::Color{0.95f, 0.8f - 0.2f * float(i), 0.3f, 1.0f});
    auto ev = bell.Add<scr_03_95_TouchEventCtrl>();
    // The joined string is a temporary that lives until this statement ends. Keeping its c_str()
    // in a variable first would leave a dangling pointer.
    AddPushSE(bell, isReset ? "se_03_01_Pzl_Bell_Reset" : ("se_03_01_Pzl_Bell_" + std::to_string(i)).c_str());
    AddSwitchAnimator(bell);
    // Runs after the two helper calls above, since it looks up the sound data and the animator on
    // the bell itself.
    bell.Add<scr_03_95_PzlAddProc_SwitchI_PushOrder_AnimCtrl>([&](scr_03_95_PzlAddProc_SwitchI_PushOrder_AnimCtrl& s) {
      s.TouchEvent = ev.Get();
      s.PushSEData = bell.node()->Get<scr_03_00_FieldAudioClipData>();
      s.ClickAnimator = bell.node()->Get<engine::anim::Animator>();
      s.AnimatorParamKeyWord = "triPush";
    });
    // Held by the base type, so that the list and the reset slot can take the same kind of
    // reference.
    engine::Ref<scr_03_95_PzlAddProc_SwitchI_PushOrder_BaseCtrl> sw(
        bell.node()->Get<scr_03_95_PzlAddProc_SwitchI_PushOrder_AnimCtrl>());
    if (isReset)
      reset = sw;
    else
      switches.push_back(sw);
  }
  bells.Add<scr_03_95_PzlAddProc_PushOrderPzlCtrl>([&](scr_03_95_PzlAddProc_PushOrderPzlCtrl& p) {
    p.ArraySwitchInfos = switches;
    // Numbers 0 to 2 appear once each, matching the three entries of ArraySwitchInfos. A fourth
    // ringing bell would need an entry here too.
    p.ArrayCorrectPushOrder = {2, 0, 1};
    p.ResetSwitch = reset;
    p.DefaultInfo.ReplaceTarget = frame.node();
    p.DefaultInfo.ReplaceSprite = engine::render::Sprites::Load("Sprites/Field/spr_03_01_Pzl_Bells_Frame");
  });
  bells.Add<scr_03_97_PzlObjCtrl>([&](scr_03_97_PzlObjCtrl& h) {
    h.MainQueType = Q::MAIN_Q_TYPE::NO_2;
    h.Achieve_MainQueStep = Q::MAIN_Q_STEP::STEP_03;
    h.PzlAddProc = bells.node()->Get<scr_03_95_PzlAddProc_PushOrderPzlCtrl>();
  });
}

// A stone's sequence for one step: it bobs, higher for later steps.
engine::NodeBuilder StoneSequence(engine::NodeBuilder seqRoot, engine::Node* stone, int index, int step) {
  // All the stones' sequences hang under one root, so the name carries both stone and step: stone
  // 1 at step 2 gives seq_03_01_Stone_1_2.
  const std::string name = "seq_03_01_Stone_" + std::to_string(index) + "_" + std::to_string(step);
  constexpr float kSeconds = 0.4f;
  // Steps 0, 1 and 2 lift by 0.1, 0.2 and 0.3.
  const float lift = 0.1f * float(step + 1);
  // The clip's keys are absolute local positions built from this one. A stone moved after this
  // call would be pulled back to its old place by its sequence.
  const Vec3 at = stone->LocalPosition();
  engine::anim::ClipBuilder bob(kSeconds, false);
  // The first key is the raised position and the last the resting one, so the stone jumps up at
  // once, sinks over 0.4 s and ends where it stood.
  bob.Position("", engine::anim::Curve3::Linear(0.0f, at + Vec3(0.0f, lift, 0.0f), kSeconds, at));
  return ClipSequence(seqRoot, name, kSeconds, bob.Build("mot_" + name), stone);
}

void AddStones(engine::NodeBuilder que, engine::NodeBuilder seqRoot) {
  auto stones = que.Child("Stones").Pos({-3.3f, 3.6f, 1.0f});
  std::vector<engine::Ref<scr_03_95_PzlAddProc_POS_SwitchCtrl>> switches;
  // Counts the stones and also the steps: any stone may be pushed at any of the three steps, which
  // makes nine sequences.
  constexpr int kStones = 3;
  for (int i = 0; i < kStones; ++i) {
    auto stone = Panel(stones.Child("stone_" + std::to_string(i)).Pos({-0.7f + 0.7f * float(i), 0.0f, 0.0f}),
                       kPieceSize, {0.6f + 0.1f * float(i), 0.6f, 0.55f, 1.0f});
    auto ev = stone.Add<scr_03_95_TouchEventCtrl>();
    std::vector<engine::Ref<engine::Node>> steps;
    // The entry at index k is the sequence for step k, so the push order here matters. The stone
    // must already have its position, because StoneSequence reads it.
    for (int step = 0; step < kStones; ++step) steps.push_back(StoneSequence(seqRoot, stone.node(), i, step).node());
    stone.Add<scr_03_95_PzlAddProc_POS_SwitchCtrl>([&](scr_03_95_PzlAddProc_POS_SwitchCtrl& s) {
      s.TouchEvent = ev.Get();
      s.ArrayStepPlaySequenceObject = steps;
    });
    switches.push_back(stone.node()->Get<scr_03_95_PzlAddProc_POS_SwitchCtrl>());
  }
  stones.Add<scr_03_95_PzlAddProc_PushOrderStepPzlCtrl>([&](scr_03_95_PzlAddProc_PushOrderStepPzlCtrl& p) {
    p.ArraySwitchInfos = switches;
    p.ArrayCorrectPushOrder = {1, 2, 0};
  });
  // Unlike the bells' host, this one is given no quest type or step and keeps the component's
  // defaults.
  stones.Add<scr_03_97_PzlObjCtrl>([&](scr_03_97_PzlObjCtrl& h) {
    h.PzlAddProc = stones.node()->Get<scr_03_95_PzlAddProc_PushOrderStepPzlCtrl>();
  });
}
}  // namespace

void AddBellsAndStones(engine::NodeBuilder que, engine::NodeBuilder seqRoot) {
  AddBells(que);
  AddStones(que, seqRoot);
}

}  // namespace content::standin::parkpzl
