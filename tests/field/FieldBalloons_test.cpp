// Balloons on the real touch dispatch and sequence queue: the frame order of a tap, the
// outside touch with and without a closing sequence, the HUD exemption, the busy test's
// lines from each frame's outside test, the two step kinds by frame number, the quest advance's none values and the object switcher.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "field/core/scr_03_91_FieldEvSeqManagerCtrl.h"
#include "field/interaction/QuestAdvance.h"
#include "field/interaction/scr_03_95_SwitchObject.h"
#include "field/interaction/scr_03_95_TEC_BalloonCtrl.h"
#include "field/stages/scr_03_06_PhantomForestMng.h"
#include "field/stages/scr_03_07_Que01_PotMng.h"
#include "platform/anim/timeline/Director.h"
#include "platform/anim/timeline/TimelineBuilder.h"
#include "platform/core/Scene.h"
#include "platform/scene/Spawn.h"
#include "tests/field/FieldTouchFixture.h"

namespace fieldtest {
namespace {

namespace tl = engine::timeline;
using Q = scr_03_91_FieldQueStepMngCtrl;
using T = Q::MAIN_Q_TYPE;
using S = Q::MAIN_Q_STEP;
using State = scr_03_95_TouchEventBaseCtrl::eTOUCH_STATE;

inline constexpr engine::Vec2 kAtHud{1948, 1052};

// The real queue, noting which touch event booted each request.
struct BootRecQueue : scr_03_91_FieldEvSeqManagerCtrl {
  std::vector<std::pair<std::string, scr_03_95_TouchEventBaseCtrl*>> boots;
  void ReqPlaySequence(engine::Node* seq, scr_03_95_TouchEventBaseCtrl* ev, Callback s, Callback u, Callback c,
                       bool b) override {
    boots.emplace_back(seq ? seq->Name() : "none", ev);
    scr_03_91_FieldEvSeqManagerCtrl::ReqPlaySequence(seq, ev, std::move(s), std::move(u), std::move(c), b);
  }
};

std::vector<std::string>* g_trace = nullptr;

// A balloon that notes the state its per-frame call reads.
struct ReadingBalloon : scr_03_95_TEC_BalloonCallSeqCtrl {
  void OnFrame() override {
    if (m_eTouchState == State::TOUCH && g_trace) g_trace->push_back("balloon frame TOUCH");
    scr_03_95_TEC_BalloonCallSeqCtrl::OnFrame();
  }
};
// An owner that resets a touched child after every per-frame call.
struct ResettingOwner : engine::Component {
  engine::Ref<scr_03_95_TouchEventBaseCtrl> child;
  void OnAfterFrame() override {
    if (child && child->m_bIsTouched) {
      if (g_trace) g_trace->push_back("owner reset");
      child->ResetTouch();
    }
  }
};

class FieldBalloons : public FieldTouchTest {
 protected:
  void SetUp() override {
    FieldTouchTest::SetUp();
    g_trace = &trace;
    hub->EventSequenceMngCtrl = queue = std::make_shared<BootRecQueue>();
    queue->Init(hub.Get());
    // The HUD lives in a scene of its own, with an image in the top-right corner.
    engine::Scene* hudScene = E().CreateScene("hud");
    hub->m_pUIMngCtrl = engine::Node::CreateIn(hudScene, "UIEx")->Add<scr_03_00_FieldCmn_UIExMngCtrl>();
    engine::Node* canvas = engine::Node::CreateIn(hudScene, "HudCanvas");
    canvas->Add<engine::ui::Canvas>()->SetMode(engine::ui::CanvasMode::Overlay);
    engine::Node* img = engine::Node::Create("HudCorner", canvas);
    auto r = img->Add<engine::ui::RectLayout>();
    r->SetAnchors(engine::Vec2(1.0f, 1.0f), engine::Vec2(1.0f, 1.0f));
    r->SetSizeDelta({200, 200});
    r->SetAnchoredPosition({-100, -100});
    img->Add<engine::ui::Image>();
    RunFrames(1);
    trace.clear();
  }
  void TearDown() override {
    g_trace = nullptr;
    FieldTouchTest::TearDown();
  }

  template <typename B = scr_03_95_TEC_BalloonCtrl>
  B* Balloon() {
    return Find("OtherObj")->Add<B>().Get();
  }
  static engine::Node* Sequence(const std::string& name, double seconds) {
    tl::TimelineBuilder t(seconds);
    engine::Node* n = engine::Node::Create(name);
    n->Add<tl::Director>()->SetAsset(t.Build(name));
    return n;
  }
  void Tap(engine::Vec2 p) {
    Press(p);
    Release(p);
  }
  // The balloon and advance lines since the last call.
  std::vector<std::string> Lines() {
    std::vector<std::string> out;
    for (const std::string& l : trace) {
      for (const char* key : {"field balloon ", "field advance ", "field touch "}) {
        const auto at = l.find(key);
        if (at != std::string::npos) out.push_back(l.substr(at + 6));
      }
      if (l == "balloon frame TOUCH" || l == "owner reset") out.push_back(l);
    }
    trace.clear();
    return out;
  }

  Q* q() const { return hub->m_pQueStepMngCtrl.get(); }

  std::shared_ptr<BootRecQueue> queue;
};

TEST_F(FieldBalloons, ATapIsDispatchedThenReadInTheBalloonsFrameThenResetAfterTheFrame) {
  auto* b = Balloon<ReadingBalloon>();
  engine::Node::Create("Owner")->Add<ResettingOwner>()->child = b;
  EXPECT_EQ(Lines(), (std::vector<std::string>{"balloon OtherObj open"}));
  Press(kAtOther);
  Release(kAtOther);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"touch OtherObj ON_RELEASE", "balloon OtherObj tap",
                                               "balloon frame TOUCH", "owner reset"}));
  EXPECT_EQ(b->m_eTouchState, State::BEF_TOUCH);
}

TEST_F(FieldBalloons, AnOutsideTouchWithoutClosingSequenceClosesAndEndsEverySequence) {
  auto* b = Balloon();
  int completed = 0;
  std::vector<engine::Node*> seqs;
  for (const char* name : {"seq_A", "seq_B"}) {
    seqs.push_back(Sequence(name, 5.0));
    hub->ReqBootTouchEvent_CallSeq(seqs.back(), nullptr, nullptr, nullptr, [&] { ++completed; });
  }
  RunFrames(2);  // both started
  // Both may be cancelled by a touch event that is never touched, so touches go on.
  auto* canceller = Find("StageObj")->Add<scr_03_95_TouchEventCtrl>().Get();
  for (engine::Node* seq : seqs) hub->ReqPostCancelTchEvInSeq(canceller, seq);
  trace.clear();
  Tap(kAtNothing);
  EXPECT_FALSE(b->node()->IsOwnActive());
  EXPECT_FALSE(b->m_bIsEnable);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"balloon OtherObj outside", "balloon OtherObj close"}));
  RunFrames(1);
  EXPECT_EQ(completed, 2);
  EXPECT_FALSE(hub->IsPlaySequence());
}

TEST_F(FieldBalloons, AClosingSequenceIsBootedByTheBalloonWhichStaysUntouchableUntilOpenedAgain) {
  auto* b = Balloon();
  engine::Node* closing = Sequence("seq_Close", 0.5);  // leaves the balloon's node on
  b->PlaySequence_TouchOutside = closing;
  Lines();
  Tap(kAtNothing);
  ASSERT_EQ(queue->boots.size(), 1u);
  EXPECT_EQ(queue->boots[0].first, "seq_Close");
  EXPECT_EQ(queue->boots[0].second, b);
  EXPECT_TRUE(b->node()->IsOwnActive());
  EXPECT_FALSE(b->m_bIsEnableTouch);
  RunFrames(30);  // the closing sequence has ended, the node is still on
  EXPECT_FALSE(hub->IsPlaySequence(closing));
  Tap(kAtOther);
  Tap(kAtNothing);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"balloon OtherObj outside"}));
  EXPECT_EQ(queue->boots.size(), 1u);
  b->node()->Activate(false);
  b->node()->Activate(true);
  EXPECT_TRUE(b->m_bIsEnableTouch);
  EXPECT_EQ(b->m_eTouchState, State::BEF_TOUCH);
  Tap(kAtOther);
  EXPECT_EQ(b->m_eTouchState, State::TOUCH);
}

TEST_F(FieldBalloons, ATouchEndingOnTheHudLeavesTheBalloonOpenAndUntouched) {
  auto* b = Balloon();
  Tap(kAtHud);
  EXPECT_TRUE(b->node()->IsOwnActive());
  EXPECT_TRUE(b->m_bIsEnableTouch);
  EXPECT_EQ(b->m_eTouchState, State::BEF_TOUCH);
  // The same image outside the HUD's scene counts as outside.
  Tap(kAtObj);
  EXPECT_FALSE(b->node()->IsOwnActive());
}

TEST_F(FieldBalloons, WhileASequenceThatNoTouchEventMayEndPlaysATouchOutsideChangesNothing) {
  auto* b = Balloon();
  engine::Node* seq = Sequence("seq_Plain", 2.0);
  hub->ReqBootTouchEvent_CallSeq(seq, nullptr, nullptr, nullptr, nullptr);
  RunFrames(2);
  ASSERT_TRUE(hub->IsPlaySequence(seq));
  Tap(kAtNothing);
  EXPECT_TRUE(b->node()->IsOwnActive());
  EXPECT_EQ(b->m_eTouchState, State::BEF_TOUCH);
  EXPECT_TRUE(b->m_bIsEnableTouch);
}

TEST_F(FieldBalloons, WhileTheCarouselsItemGetSequenceExecutesAnOutsideTouchChangesNothing) {
  using Seq = scr_03_00_FieldCmn_UIExMngCtrl::GET_ITEM_SEQ_TYPE;
  struct Row {
    Seq type;
    bool closes;  // the paint sequences do not hold balloons
  };
  const Row rows[] = {{Seq::GET_ITEM_IN, false}, {Seq::GET_ITEM_OUT, false}, {Seq::GET_PAINT_IN, true}};
  auto* ui = hub->m_pUIMngCtrl.Get();
  // A touch event that is never touched may cancel them, so only the carousel's test
  // keeps the balloon from taking the touch.
  auto* canceller = Find("StageObj")->Add<scr_03_95_TouchEventCtrl>().Get();
  for (const Row& r : rows) {
    SCOPED_TRACE(static_cast<int>(r.type));
    ui->SeqObjGetItemIN = ui->SeqObjGetItemOUT = ui->SeqObjGetPaintIN = nullptr;
    engine::Node* seq = Sequence("seq_Get", 1.0);
    (r.type == Seq::GET_ITEM_IN ? ui->SeqObjGetItemIN : r.type == Seq::GET_ITEM_OUT ? ui->SeqObjGetItemOUT : ui->SeqObjGetPaintIN) = seq;
    auto* b = Balloon();
    hub->ReqBootTouchEvent_CallSeq(seq, nullptr, nullptr, nullptr, nullptr);
    RunFrames(2);
    ASSERT_TRUE(hub->IsPlaySequence(ui->GetItemSeqObj(r.type)));
    hub->ReqPostCancelTchEvInSeq(canceller, seq);
    Lines();
    Tap(kAtNothing);
    EXPECT_EQ(b->node()->IsOwnActive(), !r.closes);
    EXPECT_EQ(b->m_bIsEnableTouch, !r.closes);
    EXPECT_EQ(Lines(), r.closes ? (std::vector<std::string>{"balloon OtherObj outside", "balloon OtherObj close"})
                                : std::vector<std::string>{});
    RunFrames(40);  // the sequence ends
    engine::Destroy(b);
    engine::Destroy(seq);
    RunFrames(1);
    Lines();
  }
}

// Where the busy test writes a line (the forest's or the pots' manager reports to the
// hub), a touchable balloon or HUD event asks it in each frame's outside test, a touch
// ended or not.
TEST_F(FieldBalloons, WhereTheBusyTestLogsEachTouchableEventAsksItEveryFrame) {
  struct Row {
    bool pot;
    bool hudEvent;
    const char* line;
  };
  const Row rows[] = {{false, false, "Log: 迷いの森確認中"},
                      {true, false, "Log: 塔前確認中"},
                      {false, true, "Log: 迷いの森確認中"},
                      {true, true, "Log: 塔前確認中"}};
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.line) + (r.hudEvent ? " HUD event" : " balloon"));
    engine::Node* gimmick = engine::Node::Create("Gimmick");
    if (r.pot) {
      hub->SetPotMng(gimmick->Add<scr_03_07_Que01_PotMng>().Get());
    } else {
      hub->SetPhtmFrstMng(gimmick->Add<scr_03_06_PhantomForestMng>().Get());
    }
    engine::Node* owner = engine::Node::Create("Owner");
    if (r.hudEvent) {
      owner->Add<scr_03_95_TouchUIEventCtrl>()->SetEnableTouch();
    } else {
      owner->Add<scr_03_95_TEC_BalloonCtrl>();
    }
    auto lines = [&](int frames) {
      const auto count = [&] {
        const auto log = LogLines();
        return std::count(log.begin(), log.end(), std::string(r.line));
      };
      const auto before = count();
      RunFrames(frames);
      return count() - before;
    };
    const auto with = lines(3);
    owner->Activate(false);
    const auto without = lines(3);
    EXPECT_EQ(with - without, 3);
    hub->SetPotMng(nullptr);
    hub->SetPhtmFrstMng(nullptr);
    engine::Destroy(owner);
    engine::Destroy(gimmick);
    RunFrames(1);
  }
}

// Between touch ends a balloon of a plain kind sleeps; the next touch end wakes it in its
// frame, so a touch outside closes it as before. A kind with a frame of its own stays awake.
TEST_F(FieldBalloons, BetweenTouchEndsAPlainKindSleepsAndTheNextTouchOutsideClosesIt) {
  struct Row {
    const char* kind;
    bool sleeps;
    scr_03_95_TEC_BalloonCtrl* (*add)(engine::Node*);
  };
  const Row rows[] = {
      {"balloon", true, [](engine::Node* n) -> scr_03_95_TEC_BalloonCtrl* { return n->Add<scr_03_95_TEC_BalloonCtrl>().Get(); }},
      {"call sequence", true,
       [](engine::Node* n) -> scr_03_95_TEC_BalloonCtrl* { return n->Add<scr_03_95_TEC_BalloonCallSeqCtrl>().Get(); }},
      {"step at tap", true,
       [](engine::Node* n) -> scr_03_95_TEC_BalloonCtrl* { return n->Add<scr_03_95_TEC_BalloonCallSeqStepOnCallCtrl>().Get(); }},
      {"own frame", false, [](engine::Node* n) -> scr_03_95_TEC_BalloonCtrl* { return n->Add<ReadingBalloon>().Get(); }},
  };
  engine::Node* other = Find("OtherObj");
  for (const Row& r : rows) {
    SCOPED_TRACE(r.kind);
    other->Activate(true);
    scr_03_95_TEC_BalloonCtrl* b = r.add(other);
    RunFrames(3);
    EXPECT_EQ(b->FrameHookPaused(), r.sleeps);
    Press(kAtOther);
    Move(kAtNothing);
    EXPECT_EQ(b->FrameHookPaused(), r.sleeps);
    Lines();
    Release(kAtNothing);
    EXPECT_FALSE(other->IsOwnActive());
    EXPECT_EQ(Lines(), (std::vector<std::string>{"balloon OtherObj outside", "balloon OtherObj close"}));
    engine::Destroy(static_cast<engine::Component*>(b));
    RunFrames(1);
  }
  // A copy of a sleeping balloon waits for the next touch end on its own.
  other->Activate(true);
  auto* b = other->Add<scr_03_95_TEC_BalloonCtrl>().Get();
  RunFrames(3);
  ASSERT_TRUE(b->FrameHookPaused());
  engine::Node* copy = engine::Clone(other);
  engine::Destroy(static_cast<engine::Component*>(b));
  RunFrames(3);
  EXPECT_TRUE(copy->Get<scr_03_95_TEC_BalloonCtrl>()->FrameHookPaused());
  Tap(kAtNothing);
  EXPECT_FALSE(copy->IsOwnActive());
}

// A gimmick manager that reports to the hub after a touchable balloon or HUD event fell
// asleep wakes it: from that frame on its busy test writes a line every frame, as it did
// before they slept.
TEST_F(FieldBalloons, AGimmickManagerReportingLaterWakesASleepingEventForEveryFramesBusyTest) {
  for (const bool pot : {false, true}) {
    for (const bool hudEvent : {false, true}) {
      const std::string line = pot ? "Log: 塔前確認中" : "Log: 迷いの森確認中";
      SCOPED_TRACE(line + (hudEvent ? " HUD event" : " balloon"));
      engine::Node* owner = engine::Node::Create("Owner");
      scr_03_95_TouchEventBaseCtrl* ev = nullptr;
      if (hudEvent) {
        ev = owner->Add<scr_03_95_TouchUIEventCtrl>().Get();
        ev->SetEnableTouch();
      } else {
        ev = owner->Add<scr_03_95_TEC_BalloonCtrl>().Get();
      }
      RunFrames(3);
      ASSERT_TRUE(ev->FrameHookPaused());
      const auto count = [&] {
        const auto log = LogLines();
        return std::count(log.begin(), log.end(), line);
      };
      const auto before = count();
      engine::Node* gimmick = engine::Node::Create("Gimmick");
      if (pot) {
        hub->SetPotMng(gimmick->Add<scr_03_07_Que01_PotMng>().Get());
      } else {
        hub->SetPhtmFrstMng(gimmick->Add<scr_03_06_PhantomForestMng>().Get());
      }
      RunFrames(3);
      const auto with = count() - before;
      EXPECT_FALSE(ev->FrameHookPaused());
      engine::Destroy(owner);
      RunFrames(1);
      const auto gone = count();
      RunFrames(3);
      EXPECT_EQ(with - (count() - gone), 3);
      hub->SetPotMng(nullptr);
      hub->SetPhtmFrstMng(nullptr);
      engine::Destroy(gimmick);
      RunFrames(1);
    }
  }
}

TEST_F(FieldBalloons, StepAtTapRaisesInTheTapsFrameStepAtCompletionInTheCompletionFrame) {
  struct Row {
    bool atTap;
    int raisedAt;  // frames after the release frame: started in the next, 30 frames of 1/30 s, completed in the one after
  };
  for (const Row row : {Row{true, 0}, Row{false, 32}}) {
    SCOPED_TRACE(row.atTap ? "at tap" : "at completion");
    hub->m_pQueStepMngCtrl = std::make_shared<Q>(hub.Get(), nullptr);
    engine::Node* seq = Sequence(row.atTap ? "seq_Tap" : "seq_End", 1.0);
    scr_03_95_TEC_BalloonCallSeqCtrl* b = nullptr;
    if (row.atTap) {
      auto* s = Balloon<scr_03_95_TEC_BalloonCallSeqStepOnCallCtrl>();
      s->Achieve_MainQueStep = S::STEP_02;
      s->SubStepAchieveInfo.Achieve_MainQueSubStep = 3;
      b = s;
    } else {
      auto* s = Balloon<scr_03_95_TEC_BalloonCallSeqStepCtrl>();
      s->Achieve_MainQueStep = S::STEP_02;
      s->SubStepAchieveInfo.Achieve_MainQueSubStep = 3;
      b = s;
    }
    b->MainQueType = T::NO_2;
    b->BootSequenceObject = seq;
    Press(kAtOther);
    Release(kAtOther);
    auto* dir = seq->Get<tl::Director>();
    int frames = 0;
    while (q()->GetMainQueStep(T::NO_2) != S::STEP_02 && frames < 60) {
      RunFrames(1);
      ++frames;
    }
    EXPECT_EQ(frames, row.raisedAt);
    EXPECT_TRUE(q()->IsSetSubStepFlagON(T::NO_2, 3));
    if (row.atTap) {
      EXPECT_FALSE(dir->IsPlaying());  // requested, not started
    }
    EXPECT_EQ(Lines().back(), "advance 1 2 3");
    while (hub->IsPlaySequence()) RunFrames(1);
    engine::Destroy(static_cast<engine::Component*>(b));
    RunFrames(1);
  }
}

// The quest advance's none values, one row each.
struct AdvanceRow {
  const char* name;
  T type;
  S step;
  int sub;
  S stepAfter;
  int maskAfter;
  bool traced;
};
class QuestAdvance : public FieldHubTest, public ::testing::WithParamInterface<AdvanceRow> {};

TEST_P(QuestAdvance, RaisesTheStepThenTheSubStepOnlyWhereSet) {
  const AdvanceRow& r = GetParam();
  LoadStage();
  std::vector<std::string> lines;
  E().SetTraceSink([&](const std::string& l) { lines.push_back(l); });
  hub->m_pQueStepMngCtrl = std::make_shared<Q>(hub.Get(), nullptr);
  scr_03_91_FieldQueSubStepAchieveInfoI sub;
  sub.Achieve_MainQueSubStep = r.sub;
  fieldinteraction::AdvanceQuest(hub.Get(), r.type, r.step, sub);
  const T at = r.type == T::NONE ? T::NO_1 : r.type;
  EXPECT_EQ(hub->m_pQueStepMngCtrl->GetMainQueStep(at), r.stepAfter);
  EXPECT_EQ(hub->m_pQueStepMngCtrl->GetSubStepFlag(at), r.maskAfter);
  EXPECT_EQ(!lines.empty(), r.traced);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, QuestAdvance,
    ::testing::Values(AdvanceRow{"StepAndSubStep", T::NO_1, S::STEP_03, 4, S::STEP_03, 1 << 4, true},
                      AdvanceRow{"NoQuest", T::NONE, S::STEP_03, 4, S::STEP_00, 0, false},
                      AdvanceRow{"NoStepStillSubStep", T::CAT, S::NONE, 0, S::STEP_00, 1, true},
                      AdvanceRow{"NoSubStep", T::NO_4, S::STEP_01, -1, S::STEP_01, 0, true},
                      AdvanceRow{"Nothing", T::NO_3, S::NONE, -1, S::STEP_00, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Notes its node's switches.
struct SwitchRec : engine::Component {
  std::vector<std::string>* out = nullptr;
  void OnActivate() override {
    if (out) out->push_back(node()->Name() + " on");
  }
  void OnDeactivate() override {
    if (out) out->push_back(node()->Name() + " off");
  }
};

class SwitchObject : public wftest::EngineTest {
 protected:
  engine::Node* Obj(const std::string& name, bool on) {
    engine::Node* n = engine::Node::Create(name);
    n->Activate(on);
    n->Add<SwitchRec>()->out = &calls;
    return n;
  }
  std::vector<std::string> calls;
};

TEST_F(SwitchObject, DisablesFirstThenEnablesEachInOrderPassingOverGaps) {
  engine::Node* a = Obj("A", true);
  engine::Node* b = Obj("B", true);
  engine::Node* c = Obj("C", false);
  engine::Node* both = Obj("Both", true);
  scr_03_95_SwitchObject sw;
  sw.DisableObjectList = {b, nullptr, both, a};
  sw.EnableObjectList = {both, nullptr, c};
  calls.clear();
  sw.ExecSwitchObject();
  EXPECT_EQ(calls, (std::vector<std::string>{"B off", "Both off", "A off", "Both on", "C on"}));
  EXPECT_TRUE(both->IsOwnActive());
  EXPECT_FALSE(a->IsOwnActive());
}

TEST_F(SwitchObject, EmptyListsSwitchNothing) {
  engine::Node* a = Obj("A", true);
  scr_03_95_SwitchObject sw;
  sw.EnableObjectList = {nullptr};
  calls.clear();
  sw.ExecSwitchObject();
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(a->IsOwnActive());
}

}  // namespace
}  // namespace fieldtest
