// The field cat: the weighted idle lottery over the engine's draws, the fallback, loop
// times against self-ending motions, the controller hand-over to sequences and map
// directors, pause, stage art and the model's footsteps.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "content/animators/FieldAnimators.h"
#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/interaction/scr_03_00_FieldCmn_CatCtrl.h"
#include "field/interaction/scr_03_96_StageManagerCtrl.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ControllerBuilder.h"
#include "platform/anim/timeline/Director.h"
#include "platform/anim/timeline/Track.h"
#include "platform/core/Node.h"
#include "platform/render/Material.h"
#include "platform/render/MeshView.h"
#include "platform/storage/Asset.h"
#include "tests/support/EngineFixture.h"

namespace {
using Hub = scr_03_91_FieldManagerCtrl;
using Cat = scr_03_00_FieldCmn_CatCtrl;
using Stage = scr_03_96_StageManagerCtrl;
namespace tl = engine::timeline;

std::shared_ptr<engine::TextAsset> Text(const std::string& s) {
  return std::make_shared<engine::TextAsset>("idle", engine::crypto::Bytes(s.begin(), s.end()));
}
// Six lines of three fields; line 4 (pattern 3) loops 2 to 3 s.
const std::string kSixLines = "Def,,\nLick,,\nRub,,\nShake,2,3\nSleep,,\nWag,,\n";

class FieldCat : public wftest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    hub = engine::Node::Create("Hub")->Add<Hub>().Get();
    stage = engine::Node::Create("StageManager")->Add<Stage>().Get();
    // The cat's idle timer stands still while the stage is loading, so the stage counts as loaded
    // from the start.
    stage->m_eLoadProcState = Stage::eLOAD_PROC_STATE::COMPLETE;
    hub->m_pStageMngCtrl = stage;
  }
  // The cat with its model and the content's controller; started.
  void MakeCat(const std::string& list) {
    // The list, the model and its controller are in place before the first frame, in which the cat
    // starts. Called again in one test, this makes a further cat and points cat and anim at it, so
    // Step drives only the newest.
    engine::Node* n = engine::Node::Create("Cat");
    cat = n->Add<Cat>().Get();
    if (!list.empty()) cat->IdolingMotionList = Text(list);
    engine::Node* model = engine::Node::Create(Cat::STR_MODEL_OBJECT_PATH, n);
    anim = model->Add<engine::anim::Animator>().Get();
    engine::anim::ControllerBuilder c;
    content::BuildCatAnimator(c);
    controller = c.Build(content::kCatAnimator);
    anim->SetController(controller);
    RunFrames(1);
    cat->m_pFieldMngCtrl = hub;
  }
  // One frame, then the cat's step with the frame's time.
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      RunFrames(1);
      cat->CallUpdate(wftest::kFrame);
    }
  }
  // The pattern the next run-out idle timer chooses, with the draw it was made from.
  int NextChoice(int* draw = nullptr) {
    cat->m_fBootIdleMotTime = 0.0f;
    // Kept far from zero so that no blink draw comes between the copied generator and the choice.
    cat->m_fBootBlinkMotTime = 100.0f;
    // A copy makes the same draw without using it up in the engine's generator, so the pattern can
    // be checked against the very number that chose it. This holds as long as the cat's first draw
    // is also Int(1, 100).
    engine::Random copy = E().Rand();
    if (draw) *draw = copy.Int(1, 100);
    cat->CallUpdate(wftest::kFrame);
    // A pattern with loop times would otherwise leave its timer running into the next choice.
    cat->m_fIdlMotLoopSec = 0.0f;
    return cat->iAnimPrm_IdlePtn;
  }
  // Idle_Def is still the current state while a transition out of it runs, so both parts are
  // needed.
  bool Resting() const { return !anim->InTransition(0) && anim->Current(0).Is("Idle_Def"); }

  Hub* hub = nullptr;
  Stage* stage = nullptr;
  Cat* cat = nullptr;
  engine::anim::Animator* anim = nullptr;
  std::shared_ptr<engine::anim::Controller> controller;
};

TEST_F(FieldCat, WeightsBecomeCumulativePercentagesOverDrawsOneToNinetyNine) {
  MakeCat("A,,\nB,,\nC,,\n");
  // The running sums are 0, 50 and 100. A draw up to 50 gives pattern 1, 51 to 99 give pattern 2,
  // and pattern 0 with weight 0 has no draw of its own.
  stage->ArrayCatIdolingMotionRatio = {0, 50, 50};
  std::set<int> draws;
  // About 30 draws for each of the 99 numbers, so one missing from the set by chance is next to
  // impossible.
  for (int i = 0; i < 3000; ++i) {
    int r = 0;
    const int p = NextChoice(&r);
    draws.insert(r);
    ASSERT_EQ(p, r <= 50 ? 1 : 2) << "draw " << r;
  }
  // Every draw from 1 to 99 came, and no other.
  EXPECT_EQ(draws.size(), 99u);
  EXPECT_EQ(*draws.begin(), 1);
  EXPECT_EQ(*draws.rbegin(), 99);
}

TEST_F(FieldCat, AWeightArrayShorterThanTheListGivesTheRestWeightZero) {
  MakeCat(kSixLines);
  // 7 is the whole sum and so 100 percent for pattern 2, while patterns 3 to 5 get no weight.
  stage->ArrayCatIdolingMotionRatio = {0, 0, 7};
  for (int i = 0; i < 300; ++i) ASSERT_EQ(NextChoice(), 2);
}

TEST_F(FieldCat, TheFallbackDrawsOneToFiveAndNeverRepeatsItsPreviousPattern) {
  struct Row {
    const char* what;
    std::string list;
    std::vector<int> weights;
  };
  for (const Row& r : {Row{"no list", "", {30, 30}}, Row{"all weights 0", kSixLines, {0, 0, 0}},
                       Row{"empty weight array", kSixLines, {}}}) {
    SCOPED_TRACE(r.what);
    MakeCat(r.list);
    stage->ArrayCatIdolingMotionRatio = r.weights;
    std::vector<int> got;
    for (int i = 0; i < 500; ++i) {
      got.push_back(NextChoice());
      // NextChoice plays no motion, so the test notes the previous pattern itself; the fallback
      // leaves out the value found here.
      cat->m_iBefIdlAnmPtn = got.back();
    }
    for (size_t k = 0; k < got.size(); ++k) {
      ASSERT_TRUE(got[k] >= 1 && got[k] <= 5) << got[k];
      if (k > 0) { ASSERT_NE(got[k], got[k - 1]) << k; }
    }
    for (int p = 1; p <= 5; ++p) EXPECT_GT(std::count(got.begin(), got.end(), p), 50) << p;
  }
}

TEST_F(FieldCat, AFallbackPatternWithoutALineOfItsOwnStaysZero) {
  MakeCat("A,,\nB,,\nC,,\n");
  stage->ArrayCatIdolingMotionRatio = {0, 0, 0};
  std::set<int> got;
  // The fallback still draws 1 to 5, but three lines cover only patterns 0 to 2; a draw of 3, 4 or
  // 5 leaves 0.
  for (int i = 0; i < 300; ++i) got.insert(NextChoice());
  EXPECT_EQ(got, (std::set<int>{0, 1, 2}));
}

TEST_F(FieldCat, ARejectedListRunsTheCatAsWithoutAList) {
  // Line 2 has two fields only.
  MakeCat("A,,\nB,\nC,,\nD,2,3\nE,,\nF,,\n");
  // One bad line drops the whole list, the good lines with it.
  EXPECT_TRUE(cat->m_aryIdolMotInfos.empty());
  EXPECT_TRUE(cat->m_aryIdleMotRatio.empty());
  stage->ArrayCatIdolingMotionRatio = {0, 0, 0, 100};
  // The step is written out because NextChoice clears m_fIdlMotLoopSec, which is checked below.
  // Had the list been taken, the weight of 100 would choose pattern 3 with a loop of 2 to 3 s.
  cat->m_fBootIdleMotTime = 0.0f;
  cat->m_fBootBlinkMotTime = 100.0f;
  cat->CallUpdate(wftest::kFrame);
  // The fallback's pattern, no loop timer, a fresh idle timer.
  EXPECT_GE(cat->iAnimPrm_IdlePtn, 1);
  EXPECT_EQ(cat->m_fIdlMotLoopSec, 0.0f);
  EXPECT_GE(cat->m_fBootIdleMotTime, cat->BootIdolingMotion_Min);
}

TEST_F(FieldCat, ALineWithLoopTimesIsStoppedByTheLoopTimerOneWithoutPlaysUntilIdleDefReturns) {
  struct Row {
    int pattern;
    float notBefore, by;  // seconds after the choice: still in the motion, back at rest
  };
  // Idle_01 is a 1.75 s clip; pattern 3 loops and the list gives it 2 to 3 s.
  for (const Row& r : {Row{1, 1.5f, 2.2f}, Row{3, 1.9f, 3.5f}}) {
    SCOPED_TRACE(r.pattern);
    MakeCat(kSixLines);
    std::vector<int> w(6, 0);
    w[static_cast<size_t>(r.pattern)] = 1;
    stage->ArrayCatIdolingMotionRatio = w;
    cat->m_fBootIdleMotTime = 0.0f;
    cat->m_fBootBlinkMotTime = 100.0f;
    Step();
    ASSERT_EQ(cat->iAnimPrm_IdlePtn, r.pattern);
    if (r.pattern == 3) { EXPECT_TRUE(cat->m_fIdlMotLoopSec >= 2.0f && cat->m_fIdlMotLoopSec <= 3.0f); }
    // The idle timer is restarted at 50 s after the choice, so no second motion can begin within
    // the loop's 150 frames.
    cat->BootIdolingMotion_Min = cat->BootIdolingMotion_Max = 50.0f;
    cat->ResetBootIdleMotTime();
    int frames = 0;
    bool left = false;
    // Right after the choice the animator may still be in Idle_Def, so rest counts only once it
    // has been left.
    while (frames < 150 && !(left && Resting())) {
      Step();
      ++frames;
      left = left || !Resting();
    }
    const float t = frames * wftest::kFrame;
    EXPECT_TRUE(left);
    EXPECT_GE(t, r.notBefore);
    EXPECT_LE(t, r.by);
    EXPECT_EQ(cat->iAnimPrm_IdlePtn, 0);
  }
}

TEST_F(FieldCat, APlayingMapDirectorTakesTheControllerOnceAndOnlyTheSequenceCallsGiveItBack) {
  MakeCat(kSixLines);
  auto asset = std::make_shared<tl::TimelineAsset>("walk");
  asset->SetDuration(0.5);
  auto* map = engine::Node::Create("seq_Map_Cat")->Add<tl::Director>().Get();
  map->SetAsset(asset);
  cat->ArrayMapPlayables = {map};
  EXPECT_TRUE(cat->IsMapPlaceSeq(map->node()));
  EXPECT_FALSE(cat->IsMapPlaceSeq(cat->node()));
  Step();
  EXPECT_EQ(anim->GetController(), controller);  // not playing yet
  map->Play();
  Step();
  // The controller is taken off the animator and kept in m_pModelRuntimeAnimCtrl, so that it can
  // be put back later.
  EXPECT_EQ(anim->GetController(), nullptr);
  EXPECT_EQ(cat->m_pModelRuntimeAnimCtrl, controller);
  map->Stop();
  Step(5);  // the director has stopped; the controller stays off
  EXPECT_EQ(anim->GetController(), nullptr);
  // The controller is already off here; the kept one must survive a second taking and not be
  // replaced by null.
  cat->StartPlaySequence(true);
  EXPECT_EQ(anim->GetController(), nullptr);
  EXPECT_EQ(cat->m_pModelRuntimeAnimCtrl, controller);
  // With false the sequence starts with the controller on the model, given back if it was off;
  // with true it stays off until a later false or EndPlaySequence.
  cat->StartPlaySequence(false);
  EXPECT_EQ(anim->GetController(), controller);
  cat->StartPlaySequence(true);
  EXPECT_EQ(anim->GetController(), nullptr);
  cat->EndPlaySequence();
  EXPECT_EQ(anim->GetController(), controller);
  EXPECT_FALSE(cat->m_bIsPlaySeq);
}

TEST_F(FieldCat, ASequenceCancelsAPlayingMotionAndHoldsThePatternsAtZero) {
  MakeCat(kSixLines);
  stage->ArrayCatIdolingMotionRatio = {0, 0, 0, 1};
  cat->m_fBootIdleMotTime = 0.0f;
  Step(10);
  ASSERT_TRUE(anim->Current(0).Is("Idle_03"));
  cat->StartPlaySequence(false);
  EXPECT_TRUE(cat->m_bIsPlaySeq);
  Step(10);
  EXPECT_TRUE(Resting());
  cat->m_fBootIdleMotTime = 0.0f;
  Step(5);
  EXPECT_EQ(cat->iAnimPrm_IdlePtn, 0);
  EXPECT_TRUE(Resting());
}

TEST_F(FieldCat, WhileTheFieldIsPausedNoTimerMoves) {
  MakeCat(kSixLines);
  Hub::SetPause(true);
  RunFrames(1);
  ASSERT_TRUE(hub->m_bPauseFlag);
  const float idle = cat->m_fBootIdleMotTime, blink = cat->m_fBootBlinkMotTime;
  Step(20);
  EXPECT_EQ(cat->m_fBootIdleMotTime, idle);
  EXPECT_EQ(cat->m_fBootBlinkMotTime, blink);
  Hub::SetPause(false);
  RunFrames(1);
  stage->m_eLoadProcState = Stage::eLOAD_PROC_STATE::LOADING;
  Step(20);
  EXPECT_EQ(cat->m_fBootIdleMotTime, idle);
  stage->m_eLoadProcState = Stage::eLOAD_PROC_STATE::COMPLETE;
  Step(1);
  EXPECT_LT(cat->m_fBootIdleMotTime, idle);
}

TEST_F(FieldCat, TheBlinkTimerSetsTheBlinkAndRestartsInItsRange) {
  MakeCat(kSixLines);
  cat->m_fBootIdleMotTime = 100.0f;
  // Less than one frame, so the next step sets the blink, while the idle timer at 100 s stays out
  // of the way.
  cat->m_fBootBlinkMotTime = 0.01f;
  Step();
  EXPECT_EQ(cat->iAnimPrm_FaceAddPtn, static_cast<int>(Cat::eFACE_ADD_MOTION::BLINK));
  EXPECT_TRUE(cat->m_fBootBlinkMotTime >= 5.0f && cat->m_fBootBlinkMotTime <= 10.0f);
  // Three frames on, the blink plays on layer 2 and the pattern is 0 again, so one run-out of the
  // timer sets off one blink.
  Step(3);
  EXPECT_TRUE(anim->Current(2).Is("FaceAdd_Blink"));
  EXPECT_EQ(cat->iAnimPrm_FaceAddPtn, 0);
}

TEST_F(FieldCat, StageInitPaintsEverySkinnedMeshInactiveOnesIncluded) {
  MakeCat("");
  engine::Node* off = engine::Node::Create("off", cat->node());
  auto* a = engine::Node::Create("body", cat->node())->Add<engine::render::SkinnedMeshView>().Get();
  auto* b = engine::Node::Create("tail", off)->Add<engine::render::SkinnedMeshView>().Get();
  // The tail mesh lies under this inactive node, so painting it takes a search that includes
  // inactive nodes.
  off->Activate(false);
  auto mat = engine::render::Material::Create("cat");
  cat->StageInit(nullptr);
  EXPECT_EQ(a->SharedMaterial(), nullptr);
  cat->StageInit(mat);
  EXPECT_EQ(a->SharedMaterial(), mat);
  EXPECT_EQ(b->SharedMaterial(), mat);
}

TEST_F(FieldCat, FootstepsNeverRepeatAnIndexTwiceInARow) {
  MakeCat("");
  auto* model = cat->node()->Children().front()->Add<scr_03_00_FieldCmn_CatModelCtrl>().Get();
  model->ArrayFootStepSEs.resize(3);  // empty clips: nothing is played, the choice is made
  RunFrames(1);
  EXPECT_EQ(model->m_iBefPlaySEIdx, -1);
  std::vector<int> got;
  for (int i = 0; i < 300; ++i) {
    model->OnFootStep("F");
    got.push_back(model->m_iBefPlaySEIdx);
  }
  for (size_t k = 1; k < got.size(); ++k) ASSERT_NE(got[k], got[k - 1]) << k;
  // A third of 300 is 100 for each clip, so 50 catches an index left out or strongly disfavoured.
  for (int idx = 0; idx < 3; ++idx) EXPECT_GT(std::count(got.begin(), got.end(), idx), 50) << idx;
}

}  // namespace
