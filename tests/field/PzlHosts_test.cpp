// The puzzle hosts: when they poll, what they apply on an answer and in which order,
// the late step after the answer, and the balloon's outside test over its pieces.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "field/core/scr_03_91_FieldEvSeqManagerCtrl.h"
#include "field/core/scr_03_91_FieldQueStepMngCtrl.h"
#include "field/interaction/scr_03_00_FieldCmn_UIExMngCtrl.h"
#include "field/interaction/scr_03_95_TEC_BalloonPzlCtrl.h"
#include "field/interaction/scr_03_97_PzlObjCtrl.h"
#include "platform/anim/timeline/Director.h"
#include "platform/anim/timeline/TimelineBuilder.h"
#include "platform/core/Scene.h"
#include "tests/field/FieldTouchFixture.h"

namespace fieldtest {
namespace {

namespace tl = engine::timeline;
using Q = scr_03_91_FieldQueStepMngCtrl;
using T = Q::MAIN_Q_TYPE;
using S = Q::MAIN_Q_STEP;
using Answer = scr_03_95_TEC_BalloonPzlCtrl::eANSWER_STATE;

// Collects the events of one test in order, so that the tests can check when a host writes the
// quest, requests its sequence and switches objects. SetUp points it at the fixture's list;
// RecQueue and Probe then write to it through Note. CountingPuzzle stands at the other end: a test
// sets its answer, runs frames, and reads how often the host polled it and ran its late step.
// Balloon builds a ready balloon host, while the last test configures a puzzle object itself.
std::vector<std::string>* g_order = nullptr;
void Note(const std::string& s) {
  if (g_order) g_order->push_back(s);
}

// Answers what the test sets; counts its polls and late steps.
struct CountingPuzzle : scr_03_95_PzlAddProcBaseCtrl {
  // BEF means not answered yet, so a host keeps polling until a test sets CORRECT or WRONG.
  Answer answer = Answer::BEF;
  int polls = 0;
  int lates = 0;
  void CallOnEnable() override {}
  void CallOnDisable() override {}
  eANSWER_STATE CallUpdate(scr_03_91_FieldManagerCtrl*, float) override {
    ++polls;
    return answer;
  }
  void CallLateUpdate() override { ++lates; }
  SaveDataPtr SaveData() override { return NewSaveData(); }
  void RefLoadData() override {}
};

// Notes the quest state at each request.
struct RecQueue : scr_03_91_FieldEvSeqManagerCtrl {
  // Must be set before the first request, since the note reads the quest state through it.
  Q* q = nullptr;
  void ReqPlaySequence(engine::Node* seq, scr_03_95_TouchEventBaseCtrl* ev, Callback s, Callback u, Callback c,
                       bool b) override {
    // Noted before the base class is called, so the text shows the quest state at the moment of
    // the request. A null touch event is written as "unbooted".
    Note("request " + seq->Name() + " step " + std::to_string(int(q->GetMainQueStep(T::NO_1))) + " sub " +
         (q->IsSetSubStepFlagON(T::NO_1, 3) ? "on" : "off") + (ev ? " booted" : " unbooted"));
    scr_03_91_FieldEvSeqManagerCtrl::ReqPlaySequence(seq, ev, std::move(s), std::move(u), std::move(c), b);
  }
};

// Notes when the object lists switch it on.
struct Probe : engine::Component {
  void OnActivate() override { Note("switched"); }
};

class PzlHostsTest : public FieldTouchTest {
 protected:
  void SetUp() override {
    FieldTouchTest::SetUp();
    g_order = &order;
    // The HUD in a scene of its own, so stage hits do not count as HUD touches.
    hub->m_pUIMngCtrl =
        engine::Node::CreateIn(E().CreateScene("hud"), "UIEx")->Add<scr_03_00_FieldCmn_UIExMngCtrl>();
    // Made before the queue, which takes a plain pointer to it; the hub's shared pointer keeps the
    // manager alive.
    hub->m_pQueStepMngCtrl = std::make_shared<Q>(hub.Get(), nullptr);
    auto queue = std::make_shared<RecQueue>();
    queue->q = hub->m_pQueStepMngCtrl.get();
    hub->EventSequenceMngCtrl = queue;
    queue->Init(hub.Get());
    shown = engine::Node::Create("Flowers");
    // Switched off before the probe is added, so that the note "switched" comes from the host's
    // object list and not from this set-up.
    shown->Activate(false);
    shown->Add<Probe>();
  }
  void TearDown() override {
    // Cleared before the base class tears the scene down: a late activation then notes nothing,
    // and no pointer to this fixture's list is left for the next test.
    g_order = nullptr;
    FieldTouchTest::TearDown();
  }
  static engine::Node* Sequence(const std::string& name) {
    engine::Node* n = engine::Node::Create(name);
    n->Add<tl::Director>()->SetAsset(tl::TimelineBuilder(0.2).Build(name));
    return n;
  }
  // A template because the balloon and the puzzle object are both configured through the same
  // field names.
  template <typename Host>
  void Configure(Host* h, CountingPuzzle* p) {
    h->PzlAddProc = p;
    h->MainQueType = T::NO_1;
    h->Achieve_MainQueStep = S::STEP_02;
    h->SubStepAchieveInfo.Achieve_MainQueSubStep = 3;
    h->PlaySequence_Correct = Sequence("seq_Correct");
    h->SwitchObject.EnableObjectList = {shown};
  }
  // A balloon "Bln" with one piece (a touch event with a box over "OtherObj").
  scr_03_95_TEC_BalloonPzlCtrl* Balloon() {
    engine::Node* bln = engine::Node::Create("Bln");
    engine::Node* piece = Cube("Piece", {3, 0, -1}, {1, 1, 1});
    piece->Reparent(bln);
    piece->Add<scr_03_95_TouchEventCtrl>();
    puzzle = bln->Add<CountingPuzzle>().Get();
    auto* b = bln->Add<scr_03_95_TEC_BalloonPzlCtrl>().Get();
    Configure(b, puzzle);
    // One frame lets the new components start, so tests taking counts afterwards begin with a
    // running host.
    RunFrames(1);
    return b;
  }
  bool Traced(const std::string& line) const {
    // Only the end of a trace line is compared, so whatever precedes the message does not matter.
    return std::any_of(trace.begin(), trace.end(), [&](const std::string& l) { return l.ends_with(line); });
  }
  void Tap(engine::Vec2 p) {
    Press(p);
    Release(p);
  }

  std::vector<std::string> order;
  engine::Node* shown = nullptr;
  CountingPuzzle* puzzle = nullptr;
};

TEST_F(PzlHostsTest, BalloonDoesNotPollWhilePaused) {
  auto* b = Balloon();
  const int before = puzzle->polls;
  Hub::SetPause(true);
  RunFrames(1);
  const int paused = puzzle->polls;
  RunFrames(3);
  // One more poll is tolerated in the frame right after the pause is set; from then on the count
  // must stand still.
  EXPECT_LE(paused, before + 1);
  EXPECT_EQ(puzzle->polls, paused);
  Hub::SetPause(false);
  RunFrames(2);
  EXPECT_GT(puzzle->polls, paused);
  EXPECT_EQ(b->m_eAnsState, Answer::BEF);
}

TEST_F(PzlHostsTest, CorrectWritesTheQuestThenRequestsThenSwitchesAndTraces) {
  auto* b = Balloon();
  puzzle->answer = Answer::CORRECT;
  RunFrames(1);
  EXPECT_EQ(b->m_eAnsState, Answer::CORRECT);
  // Step 2 and the set flag within the request text prove that the quest was written first. The
  // probe's note comes second, so the objects are switched after the request. "booted" shows that
  // the balloon passes a touch event along.
  EXPECT_EQ(order, (std::vector<std::string>{"request seq_Correct step 2 sub on booted", "switched"}));
  EXPECT_TRUE(Traced("field answer Bln CORRECT"));
}

TEST_F(PzlHostsTest, WrongStopsPollingButTheLateStepGoesOn) {
  Balloon();
  puzzle->answer = Answer::WRONG;
  RunFrames(1);
  const int polls = puzzle->polls;
  const int lates = puzzle->lates;
  RunFrames(3);
  EXPECT_EQ(puzzle->polls, polls);
  // Three frames add three late steps although polling has ended, so an answer stops CallUpdate
  // but not CallLateUpdate while the balloon stays active.
  EXPECT_EQ(puzzle->lates, lates + 3);
  EXPECT_TRUE(Traced("field answer Bln WRONG"));
}

TEST_F(PzlHostsTest, TouchOnAPieceKeepsTheBalloonOpenOutsideClosesItUnlessTheyAreForbidden) {
  auto* b = Balloon();
  // This point lies on the piece, so the tap counts as inside the balloon although it hits a child
  // and not the balloon's own node.
  Tap(kAtOther);
  RunFrames(1);
  EXPECT_TRUE(b->node()->IsOwnActive());
  // With touch forbidden on the puzzle, a tap outside must leave the balloon open; the same tap
  // closes it once touch is allowed again.
  puzzle->m_bIsEnabelTouch = false;
  Tap(kAtNothing);
  RunFrames(1);
  EXPECT_TRUE(b->node()->IsOwnActive());
  puzzle->m_bIsEnabelTouch = true;
  Tap(kAtNothing);
  RunFrames(1);
  EXPECT_FALSE(b->node()->IsOwnActive());
}

TEST_F(PzlHostsTest, PuzzleObjectPollsOnceTheStageIsLoadedAndSwitchesOffWhenSolved) {
  engine::Node* n = engine::Node::Create("Bells");
  puzzle = n->Add<CountingPuzzle>().Get();
  auto* obj = n->Add<scr_03_97_PzlObjCtrl>().Get();
  Configure(obj, puzzle);
  using L = scr_03_96_StageManagerCtrl::eLOAD_PROC_STATE;
  // While the stage is still loading the host must leave the puzzle alone, hence zero polls after
  // two frames.
  hub->m_pStageMngCtrl->m_eLoadProcState = L::LOADING;
  RunFrames(2);
  EXPECT_EQ(puzzle->polls, 0);
  hub->m_pStageMngCtrl->m_eLoadProcState = L::COMPLETE;
  RunFrames(1);
  EXPECT_EQ(puzzle->polls, 1);
  puzzle->answer = Answer::CORRECT;
  RunFrames(1);
  // "unbooted" is the difference from the balloon: this host requests the sequence without a touch
  // event.
  EXPECT_EQ(order, (std::vector<std::string>{"request seq_Correct step 2 sub on unbooted", "switched"}));
  EXPECT_FALSE(n->IsOwnActive());
  const int lates = puzzle->lates;
  RunFrames(2);
  // One poll returned BEF and one returned CORRECT. The object is then inactive, so two more
  // frames add neither a poll nor a late step.
  EXPECT_EQ(puzzle->polls, 2);
  EXPECT_EQ(puzzle->lates, lates);
}

}  // namespace
}  // namespace fieldtest
