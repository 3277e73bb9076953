// The character's animator parameters from its requests, the brush of the paint action,
// the costume swap and the hand-over of the controller to sequences.
#include "content/models/CharaModels.h"
#include "field/core/scr_03_92_FieldCharaModelCtrl.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "tests/field/FieldCharaFixture.h"

namespace fieldtest {
namespace {

using Model = CharaModelCatalogue::eCharaModelID;

// Sends requests to the fixture's character, steps frames and reads the results back from its
// animator. Anim() looks the animator up through the character at every call, which matters
// because SetModel replaces the model together with its animator, so a reference kept across a
// swap would still mean the old one. The tests cover parameters that fall back by themselves, the
// object in the hand during painting, model swaps, and the controller being taken away and given
// back. Several count exact frames, so an added or dropped RunFrames changes what they check.
class FieldCharaAnim : public FieldCharaTest {
 protected:
  engine::anim::Animator& Anim() { return *chara->m_pAnimator.Get(); }
};

TEST_F(FieldCharaAnim, TheSequenceMotionIsSentByTheCallAndOnceMoreThenMinusOne) {
  struct Row {
    const char* name;
    int sent;
  };
  for (const Row& r : {Row{"Seq_Nod", 2}, Row{"Seq_Missing", -1}}) {
    SCOPED_TRACE(r.name);
    // Each row starts from a reset and one settled frame, so a value left by the row before cannot
    // pass for this one's.
    chara->ResetAnimation();
    RunFrames(1);
    chara->SetSeqMotion(r.name);
    EXPECT_EQ(Anim().GetInt("iSeqMotPtn"), r.sent);
    RunFrames(1);
    EXPECT_EQ(Anim().GetInt("iSeqMotPtn"), r.sent);
    RunFrames(1);
    EXPECT_EQ(Anim().GetInt("iSeqMotPtn"), -1);
  }
}

TEST_F(FieldCharaAnim, TheActionMotionHoldsForOneFrame) {
  chara->SetActionMotion(1);
  RunFrames(1);
  EXPECT_EQ(Anim().GetInt("iActPtn"), 1);
  RunFrames(1);
  // The resting value here is 0, whereas iSeqMotPtn rests at -1.
  EXPECT_EQ(Anim().GetInt("iActPtn"), 0);
}

TEST_F(FieldCharaAnim, TheBrushIsInTheHandExactlyWhileAPaintStateIsCurrentOrNext) {
  auto painting = [&] {
    auto is = [](const engine::anim::StateInfo& s) { return s.Is("ACT_PAINT_IN") || s.Is("ACT_PAINT_LP"); };
    // Looking at the next state too makes the blend into the first paint state count as painting.
    return is(Anim().Current(0)) || is(Anim().Next(0));
  };
  RunFrames(2);
  chara->SetActionMotion(content::kPaintActPtn);
  int painted = 0;
  for (int f = 0; f < 90; ++f) {
    // Sampled before the frame, because the hand object follows the state the animator had when
    // the frame began; sampling afterwards would be one frame off at both ends.
    const bool before = painting();
    RunFrames(1);
    SCOPED_TRACE(f);
    ASSERT_EQ(chara->m_pObjOnHand.Get() != nullptr, before);
    if (before) {
      ++painted;
      EXPECT_EQ(chara->m_pObjOnHand->Parent(), chara->TransRightHand.Get());
    }
  }
  // Without this the loop could pass with no painting at all, since both sides of its assertion
  // would be false in all 90 frames.
  EXPECT_GT(painted, 30);
  EXPECT_FALSE(painting());
  EXPECT_EQ(chara->m_pObjOnHand.Get(), nullptr);
}

TEST_F(FieldCharaAnim, ASwapKeepsTheScaleAndFindsTheHandByItsPath) {
  chara->ModelObject->SetLocalScale(engine::Vec3(1.3f));
  const auto controller = Anim().GetController();
  chara->SetModel(Model::_03_Rai);
  engine::Node* model = chara->GetModelObject();
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(model->Name(), "obj_CharModel");
  EXPECT_EQ(model->Parent(), chara->node());
  EXPECT_EQ(model->LocalScale(), engine::Vec3(1.3f));
  EXPECT_EQ(chara->TransRightHand.Get(), model->FindPath(content::kCharaRightHand));
  EXPECT_NE(chara->TransRightHand.Get(), nullptr);
  EXPECT_EQ(Anim().node(), model);
  EXPECT_EQ(Anim().GetController(), controller);
  EXPECT_NE(model->Get<scr_03_92_FieldCharaModelCtrl>(), nullptr);
  EXPECT_EQ(chara->m_eModelID, Model::_03_Rai);
  RunFrames(2);
  EXPECT_EQ(chara->node()->FindAllInSubtree<engine::anim::Animator>().size(), 1u);  // the old one is gone
}

TEST_F(FieldCharaAnim, ASwapWithoutAModelBeforeGivesTheNewOneScaleOneAndNoHand) {
  engine::Destroy(chara->GetModelObject());
  // Both references are cleared along with the node, so SetModel finds neither a scale to copy nor
  // a controller to hand on.
  chara->ModelObject = nullptr;
  chara->m_pAnimator = nullptr;
  chara->SetModel(Model::_05_Win);
  ASSERT_NE(chara->GetModelObject(), nullptr);
  EXPECT_EQ(chara->GetModelObject()->LocalScale(), engine::Vec3(1.0f));
  EXPECT_EQ(chara->TransRightHand.Get(), nullptr);
  ASSERT_NE(chara->m_pAnimator.Get(), nullptr);
  EXPECT_NE(Anim().GetController(), nullptr);  // its own, with none to hand on
}

TEST_F(FieldCharaAnim, AnIdTheCatalogueCannotBuildLeavesTheOldModel) {
  engine::Node* before = chara->GetModelObject();
  chara->SetModel(static_cast<Model>(200));
  EXPECT_EQ(chara->GetModelObject(), before);
  EXPECT_EQ(chara->m_eModelID, Model::_00_Def);
}

TEST_F(FieldCharaAnim, ASequenceBindingTheAnimationDetachesTheControllerUntilItsEnd) {
  const auto controller = Anim().GetController();
  // A null controller here would let the later comparisons pass without anything having been
  // detached.
  ASSERT_NE(controller, nullptr);
  chara->StartPlaySequence(true);
  EXPECT_EQ(Anim().GetController(), nullptr);
  EXPECT_EQ(chara->m_pRuntimeAnimCtrl, controller);
  chara->EndPlaySequence();
  EXPECT_EQ(Anim().GetController(), controller);
  EXPECT_EQ(chara->m_pRuntimeAnimCtrl, nullptr);
}

TEST_F(FieldCharaAnim, PauseStopsTheAnimatorAndReleaseRunsItAgain) {
  chara->ReqPause();
  EXPECT_EQ(Anim().Speed(), 0.0f);
  chara->ReqReleasePause();
  EXPECT_EQ(Anim().Speed(), 1.0f);
}

}  // namespace
}  // namespace fieldtest
