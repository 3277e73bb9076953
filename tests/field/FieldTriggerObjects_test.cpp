// Trigger objects: the character walking into a 3D trigger plays its sequence once the
// stage has loaded and sets the quest step at the start; another entry counts only after
// that sequence completed.
#include <gtest/gtest.h>

#include "field/core/scr_03_91_FieldPaintMngCtrl.h"
#include "field/core/scr_03_91_FieldQueStepMngCtrl.h"
#include "field/interaction/scr_03_97_CallSeqObjCtrl.h"
#include "platform/core/Engine.h"
#include "platform/physics3d/Physics3D.h"
#include "tests/field/FieldHubFixture.h"
#include "tests/field/FieldTraceLines.h"

namespace fieldtest {
namespace {
using Q = scr_03_91_FieldQueStepMngCtrl;
using Ex = scr_03_97_CallSeqObjExCtrl;

class TriggerObjects : public FieldHubTest {
 protected:
  void SetUp() override {
    FieldHubTest::SetUp();
    hub->EventSequenceMngCtrl = held = std::make_shared<HeldEvSeq>();
    LoadStage();
    hub->m_pQueStepMngCtrl = quests = std::make_shared<Q>(hub.Get(), nullptr);
    paints = engine::Node::Create("mng_paint")->Add<scr_03_91_FieldPaintMngCtrl>();
    hub->m_pPaintMngCtrl = paints;
    E().SetTraceSink([this](const std::string& l) { trace.push_back(l); });
  }
  // A trigger box at the origin with a sequence, quest 2 step 2.
  template <typename T = scr_03_97_CallSeqObjCtrl>
  T* Trigger() {
    engine::Node* n = engine::Node::Create("Gate", engine::Node::Create("Obj"));
    auto box = n->Add<engine::physics3d::BoxCollider3D>();
    box->SetSize({2, 2, 2});
    box->SetTrigger(true);
    T* t = n->Add<T>().Get();
    t->BootSequenceObject = engine::Node::Create("seq_Gate");
    t->MainQueType = Q::MAIN_Q_TYPE::NO_3;
    t->Achieve_MainQueStep = Q::MAIN_Q_STEP::STEP_02;
    RunFrames(1);
    return t;
  }
  // A body with a collider, tagged as the character or not, standing at x.
  engine::Node* Walker(const char* tag, float x) {
    engine::Node* n = engine::Node::Create("walker");
    n->SetTag(tag);
    n->SetPosition({x, 0, 0});
    n->Add<engine::physics3d::SphereCollider3D>()->SetRadius(0.3f);
    auto b = n->Add<engine::physics3d::Body3D>();
    b->SetUseGravity(false);
    b->SetKinematic(true);
    return n;
  }
  int Plays() const { return int(held->completes.size()); }
  Q::MAIN_Q_STEP Step() const { return quests->GetMainQueStep(Q::MAIN_Q_TYPE::NO_3); }

  std::shared_ptr<HeldEvSeq> held;
  std::shared_ptr<Q> quests;
  engine::Ref<scr_03_91_FieldPaintMngCtrl> paints;
  std::vector<std::string> trace;
};

TEST_F(TriggerObjects, TheCharacterEnteringPlaysTheSequenceAndSetsTheStepAtItsStart) {
  auto* t = Trigger();
  Walker("Field_Chara", 0.0f);
  RunFrames(2);
  EXPECT_EQ(Plays(), 1);
  EXPECT_TRUE(t->m_bPlaySeq);
  EXPECT_EQ(Step(), Q::MAIN_Q_STEP::STEP_02);
  EXPECT_TRUE(TraceHas(trace, "field trigger Obj/Gate"));
}

TEST_F(TriggerObjects, NothingFiresWhileLoadingForAnotherColliderOrWithoutASequence) {
  struct Row {
    const char* name;
    const char* tag;
    bool loading;
    bool sequence;
  };
  for (const Row& r : {Row{"loading", "Field_Chara", true, true}, Row{"untagged", "Untagged", false, true},
                       Row{"no sequence", "Field_Chara", false, false}}) {
    SCOPED_TRACE(r.name);
    stage->m_eLoadProcState = r.loading ? scr_03_96_StageManagerCtrl::eLOAD_PROC_STATE::LOADING
                                        : scr_03_96_StageManagerCtrl::eLOAD_PROC_STATE::COMPLETE;
    auto* t = Trigger();
    if (!r.sequence) t->BootSequenceObject = nullptr;
    engine::Node* w = Walker(r.tag, 0.0f);
    RunFrames(2);
    EXPECT_EQ(Plays(), 0);
    EXPECT_FALSE(t->m_bPlaySeq);
    EXPECT_EQ(Step(), Q::MAIN_Q_STEP::STEP_00);
    engine::Destroy(w);
    engine::Destroy(t->node()->Parent());
    RunFrames(1);
  }
}

// The character's colliders go off during sequences; one still inside when they come back
// on enters again, which counts once the earlier sequence has completed.
TEST_F(TriggerObjects, ACharacterStillInsideFiresAgainOnlyAfterTheSequenceCompleted) {
  auto* t = Trigger();
  engine::Node* chara = Walker("Field_Chara", 0.0f);
  RunFrames(2);
  ASSERT_EQ(Plays(), 1);
  chara->Activate(false);
  RunFrames(1);
  chara->Activate(true);  // back on while the sequence still runs
  RunFrames(2);
  EXPECT_EQ(Plays(), 1);
  held->completes[0]();
  EXPECT_FALSE(t->m_bPlaySeq);
  quests->m_aryMainQueStep[size_t(Q::MAIN_Q_TYPE::NO_3)] = Q::MAIN_Q_STEP::STEP_00;
  chara->Activate(false);
  RunFrames(1);
  chara->Activate(true);
  RunFrames(2);
  EXPECT_EQ(Plays(), 2);
  EXPECT_EQ(Step(), Q::MAIN_Q_STEP::STEP_02);  // set again
}

TEST_F(TriggerObjects, TheBoxPaintKindFiresOnlyOnceAllFourPaintsAreDrawn) {
  auto* t = Trigger<Ex>();
  t->BOOT_EX = Ex::eBOOT_EX::CHECK_TRESURE_BOX_PAINT_COMPLETE;
  engine::Node* chara = Walker("Field_Chara", 0.0f);
  for (int drawn : {0b0000, 0b0111, 0b1011, 0b1111}) {
    SCOPED_TRACE(drawn);
    paints->iDrawPaintBit = drawn;
    chara->Activate(false);
    RunFrames(1);
    chara->Activate(true);
    RunFrames(2);
    EXPECT_EQ(Plays(), drawn == 0b1111 ? 1 : 0);
  }
}

}  // namespace
}  // namespace fieldtest
