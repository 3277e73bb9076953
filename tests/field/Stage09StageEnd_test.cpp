// Stage 9's end: the stage-end icon's closing sequence ending in its hook with the HUD
// locked (and, without a hook or a sequence, an Error and no lock), the last flower's
// sub-step, the treasure flag on the timeline's first playing frame, the cats' material.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "field/interaction/scr_03_95_SubStepCtrl.h"
#include "field/stages/stage09/scr_03_09_StageEnd.h"
#include "platform/anim/timeline/Director.h"
#include "platform/anim/timeline/TimelineBuilder.h"
#include "platform/core/Node.h"
#include "platform/render/Material.h"
#include "platform/render/MeshView.h"
#include "tests/field/StageScriptFixture.h"

namespace fieldtest {
namespace {

// A use-item hook that notes its completion.
struct RecHook : scr_03_95_UseItemAddProcBaseCtrl {
 protected:
  // The callback is set after the base has run, so nothing the base does in its own OnCreate can
  // replace it.
  void OnCreate() override {
    scr_03_95_UseItemAddProcBaseCtrl::OnCreate();
    m_fpOnComplete = [] { Note("hook complete"); };
  }
};

class Stage09End : public StageScriptTest {
 protected:
  // Builds an icon with either part left out on request. The parts are attached before the one
  // frame runs, so the icon goes through that frame in the state under test.
  scr_03_09_TEC_ActionIconMQCallSeqCtrl* Icon(bool hook, bool seq) {
    engine::Node* n = engine::Node::Create("icn_End");
    auto* icon = n->Add<scr_03_09_TEC_ActionIconMQCallSeqCtrl>().Get();
    if (hook) icon->AddProc = engine::Node::Create("CatsHook")->Add<RecHook>().Get();
    if (seq) icon->BootSequenceObject = engine::Node::Create("seq_03_09_End");
    RunFrames(1);
    return icon;
  }
};

TEST_F(Stage09End, TheIconLocksTheHudAndItsSequenceEndsInTheHook) {
  auto* icon = Icon(true, true);
  ui->m_bIsEnableCtrl = true;
  icon->OnClick();
  // The lock is checked before the sequence completes: the click itself takes the HUD away, not
  // the end of the sequence.
  EXPECT_FALSE(ui->m_bIsEnableCtrl);
  ASSERT_EQ(Played(), (std::vector<std::string>{"seq_03_09_End"}));
  EXPECT_FALSE(queue->reqs[0].proxy);
  EXPECT_EQ(queue->reqs[0].booter, icon);
  // Cleared so that the next check sees just what completing the request brings about.
  calls.clear();
  // The test plays the queue's part here and completes the request by hand; that call is what
  // leads to the hook.
  queue->reqs[0].complete();
  EXPECT_EQ(calls, (Calls{"hook complete"}));
  icon->OnClick();  // the stage ends once
  EXPECT_EQ(queue->reqs.size(), 1u);
}

TEST_F(Stage09End, WithoutAHookOrASequenceTheIconNeitherLocksNorPlays) {
  // One part is missing in each round: first the sequence with no hook, then the hook with no
  // sequence.
  for (auto [hook, seq] : {std::pair{false, true}, std::pair{true, false}}) {
    auto* icon = Icon(hook, seq);
    EXPECT_FALSE(icon->CanEndStage());
    // Set afresh for each round, since the check after the click means something only if the HUD
    // was enabled before it.
    ui->m_bIsEnableCtrl = true;
    icon->OnClick();
    EXPECT_TRUE(ui->m_bIsEnableCtrl);
    EXPECT_TRUE(Played().empty());
  }
}

// A flower counts as taken once its node is inactive. With two flowers, the first completion finds
// one still active and does nothing; the second finds none and sets sub-step 4 of quest NO_3.
TEST_F(Stage09End, OnlyTheGetOfTheLastFlowerSetsTheSubStep) {
  auto* hook = engine::Node::Create("Flowers")->Add<scr_03_09_GetItem_AddProc_Flower>().Get();
  engine::Node* a = engine::Node::Create("Flower_0");
  engine::Node* b = engine::Node::Create("Flower_1");
  hook->ListFlowers = {a, b};
  hook->MainQueType = Q::MAIN_Q_TYPE::NO_3;
  hook->MainQueSubStep = 4;
  RunFrames(1);
  ASSERT_TRUE(hook->m_fpOnComplete);
  // Switched off before the completion is called, because the hook judges by the active state at
  // that moment and gets no flower passed in.
  a->Activate(false);
  hook->m_fpOnComplete(nullptr);
  EXPECT_FALSE(Quests().IsSetSubStepFlagON(Q::MAIN_Q_TYPE::NO_3, 4));
  b->Activate(false);
  hook->m_fpOnComplete(nullptr);
  EXPECT_TRUE(Quests().IsSetSubStepFlagON(Q::MAIN_Q_TYPE::NO_3, 4));
  // One log line for two completions confirms that the first one stopped short.
  EXPECT_EQ(Lines("flower last").size(), 1u);
}

TEST_F(Stage09End, TheTreasureFlagIsSetOnTheFirstPlayingFrame) {
  engine::Node* n = engine::Node::Create("TreBoxTimeline");
  auto* rule = n->Add<scr_03_95_SubStepCtrl>().Get();
  rule->MainQueType = Q::MAIN_Q_TYPE::NO_2;
  rule->archive_MainQueSubStep = 6;
  auto* d = n->Add<engine::timeline::Director>().Get();
  // Three seconds long, so the timeline is still running after a single frame and the flag cannot
  // have come from its end.
  d->SetAsset(engine::timeline::TimelineBuilder(3.0).Build("Sequence/seq_TreBox_Open"));
  n->Add<scr_03_09_TreOpenFlagCtrl>();
  // Two frames with the director stopped show that merely being in the scene does not set the
  // flag.
  RunFrames(2);
  EXPECT_FALSE(Quests().IsSetSubStepFlagON(Q::MAIN_Q_TYPE::NO_2, 6));
  d->Play();
  RunFrames(1);
  EXPECT_TRUE(d->IsPlaying());
  EXPECT_TRUE(Quests().IsSetSubStepFlagON(Q::MAIN_Q_TYPE::NO_2, 6));
}

TEST_F(Stage09End, TheCatsTakeTheMaterialOnEverySkinnedMeshHiddenOnesToo) {
  engine::Node* cat = engine::Node::Create("Cat");
  engine::Node* body = engine::Node::Create("Body", cat);
  engine::Node* tail = engine::Node::Create("Tail", cat);
  // Switched off before the cat control exists, so the control has to look for inactive meshes
  // itself.
  tail->Activate(false);
  auto* m1 = body->Add<engine::render::SkinnedMeshView>().Get();
  auto* m2 = tail->Add<engine::render::SkinnedMeshView>().Get();
  auto mat = std::make_shared<engine::render::Material>("mat_Cat_Stage09");
  // The material is assigned after the component is added but before the frame runs, and both
  // meshes must still end up with it.
  cat->Add<scr_03_09_CatCtrl>()->CatMaterial = mat;
  RunFrames(1);
  EXPECT_EQ(m1->SharedMaterial(), mat);
  EXPECT_EQ(m2->SharedMaterial(), mat);
}

}  // namespace
}  // namespace fieldtest
