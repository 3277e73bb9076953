// The character's content: the controller's contract, its lists, the character scene's
// door sequence and balloon, and what the stand-in stages give the character.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/RegisterAll.h"
#include "content/models/CharaModels.h"
#include "content/scenes/Scenes.h"
#include "content/stages/FieldStandInCharaPieces.h"
#include "field/core/scr_03_92_FieldCharFootStepEffCtrl.h"
#include "field/core/scr_03_92_FieldCharaCtrl.h"
#include "field/core/scr_03_94_ClipRebind_TreBoxCtrl.h"
#include "field/interaction/scr_03_00_FieldCmn_TreBoxCtrl.h"
#include "field/interaction/scr_03_00_IdolingMotionInfo.h"
#include "field/interaction/scr_03_96_StageManagerCtrl.h"
#include "platform/anim/Animator.h"
#include "platform/anim/Controllers.h"
#include "platform/anim/timeline/Director.h"
#include "platform/core/Find.h"
#include "platform/formats/Lines.h"
#include "platform/render/SpriteView.h"
#include "platform/scene/Content.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Assets.h"
#include "tests/field/FieldContentFixture.h"

namespace {

// Compares registered content with the names, counts and paths that the character's code and the
// other tests rely on. Two tests load the animator controller and the motion lists directly; the
// other two load a whole scene, run two frames and then search for the live objects in it. The
// class adds no state of its own, so each test loads what it needs. Sizes are asserted before
// elements are read by index, and pointers before they are followed, so a failure stops the test
// at its cause.
class FieldCharaContent : public fieldtest::FieldContentTest {};

// Matches the exact name within the one layer passed in, so a state that sits in another layer
// does not count.
bool HasState(const engine::anim::Layer& l, const std::string& name) {
  return std::any_of(l.states.begin(), l.states.end(), [&](const engine::anim::State& s) { return s.name == name; });
}

TEST_F(FieldCharaContent, TheControllerKeepsTheCharactersContract) {
  const auto c = engine::anim::Controllers::Load(content::kCharaAnimator);
  ASSERT_TRUE(c);
  ASSERT_EQ(c->layers.size(), 3u);
  // Order counts as well as the names: the face state below is looked up in layer 2, and the paint
  // test reads its states from layer 0 by number.
  EXPECT_EQ(c->layers[0].name, "BASE_LAYER");
  EXPECT_EQ(c->layers[1].name, "FACE_SYNC");
  EXPECT_EQ(c->layers[2].name, "FACE_ADD");
  for (const char* p : {"Blend", "IsMove", "iActPtn", "iSeqMotPtn", "IdleCancel", "iIdlePtn", "iFaceAddPtn"}) {
    EXPECT_TRUE(std::any_of(c->params.begin(), c->params.end(), [&](const auto& x) { return x.name == p; })) << p;
  }
  for (const char* s : {"Idle_Def", "ACT_PAINT_IN", "ACT_PAINT_LP", "Idle_SLEEP", "Seq_Wave"}) {
    EXPECT_TRUE(HasState(c->layers[0], s)) << s;
  }
  EXPECT_TRUE(HasState(c->layers[2], "FaceAdd_Wait"));
  // Walk and run each report two steps a cycle.
  for (const auto& clip : c->Clips()) {
    if (clip->Name() != "mot_10_00_Chr_Walk" && clip->Name() != "mot_10_00_Chr_Run") continue;
    int steps = 0;
    // Goes over the whole length of the clip and adds 1 for a key that calls OnFootStep and 0 for
    // other keys, so further events in the clip leave the count alone.
    clip->ForEachEvent(0.0f, clip->Length(), true, [&](const engine::anim::EventKey& k) { steps += k.method == "OnFootStep"; });
    EXPECT_EQ(steps, 2) << clip->Name();
  }
}

TEST_F(FieldCharaContent, TheListsMatchTheControllerAndTheStageTable) {
  const auto seq = engine::Assets::LoadText(content::kFieldCharSeqMotionList);
  ASSERT_TRUE(seq);
  const auto names = engine::ReadLines(seq->text());
  // Whole lists are compared, so a missing, extra or reordered line fails.
  EXPECT_EQ(names, std::vector<std::string>(content::kCharaSeqMotions.begin(), content::kCharaSeqMotions.end()));
  const auto idle = scr_03_00_IdolingMotionInfoMng::LoadIdolMotList(engine::Assets::LoadText(content::kFieldCharIdlingMotionList));
  ASSERT_EQ(idle.size(), 12u);
  for (const auto& m : idle) EXPECT_EQ(m->m_aryRatio.size(), 29u) << m->m_strName;
  // Bought motions weigh in everywhere: only the release rule keeps them out.
  for (int bought : {7, 8, 9}) EXPECT_GT(idle[static_cast<size_t>(bought)]->GetArrayRatio(1, 0), 0);
}

TEST_F(FieldCharaContent, TheCharacterSceneHasItsModelShadowHandAndDoorSequence) {
  ASSERT_TRUE(engine::Scenes::Load("03_92_FieldChar"));
  RunFrames(2);
  auto* chara = engine::FindFirst<scr_03_92_FieldCharaCtrl>();
  ASSERT_TRUE(chara);
  EXPECT_TRUE(chara->m_pAnimator);
  EXPECT_TRUE(chara->GetShadowObject());
  // The hand has to be the very node found by path below the current model, the same rule that
  // holds after a model swap.
  EXPECT_EQ(chara->TransRightHand.Get(), chara->GetModelObject()->FindPath(content::kCharaRightHand));
  EXPECT_EQ(chara->m_arySeqMotNameList.size(), content::kCharaSeqMotions.size());
  EXPECT_EQ(chara->m_aryIdolMotInfos.size(), 12u);
  engine::Node* seq = chara->GetNotDoorOpenSeqObj();
  ASSERT_TRUE(seq);
  EXPECT_TRUE(seq->Get<engine::timeline::Director>());
  EXPECT_TRUE(chara->node()->FindPath("bln_03_00_Que_Catdoor")->Get<engine::render::SpriteView>());
}

TEST_F(FieldCharaContent, AStandInStageGivesFootStepSetsTheDoorSpriteAndTheBoxSequences) {
  ASSERT_TRUE(engine::Scenes::Load("scn_03_02_00_House_Liv"));
  RunFrames(2);
  auto* stage = engine::FindFirst<scr_03_96_StageManagerCtrl>();
  ASSERT_TRUE(stage);
  ASSERT_EQ(stage->PlayerFootStepEffList.size(), 2u);
  for (const auto& s : stage->PlayerFootStepEffList) {
    EXPECT_TRUE(s->GetFootStepEffObj());
    EXPECT_EQ(s->GetFootStepSEList().size(), 2u);
  }
  // The positions are fixed: the default set, tagged Untagged, comes first and the sand set
  // second.
  EXPECT_EQ(stage->PlayerFootStepEffList[0]->GetColliderTag(), "Untagged");
  EXPECT_EQ(stage->PlayerFootStepEffList[1]->GetColliderTag(), content::standin::kSandTag);
  // Some object in the stage must carry the tag, or stepping on the ground could never select the
  // sand set.
  EXPECT_TRUE(engine::FindByTag(content::standin::kSandTag));
  EXPECT_TRUE(stage->GetCharNotDoorOpenSprite());
  auto* box = engine::FindFirst<scr_03_00_FieldCmn_TreBoxCtrl>();
  ASSERT_TRUE(box);
  // The list is a data member of a temporary, and the range-for keeps that temporary alive for the
  // whole loop. A getter returning a reference to the list would not give that guarantee before
  // C++23.
  for (const std::string& path : scr_03_94_ClipRebind_TreBoxCtrl().ArrayRebindObjPathList) {
    engine::Node* n = box->node()->FindPath(path);
    ASSERT_TRUE(n) << path;
    EXPECT_TRUE(n->Get<engine::timeline::Director>()) << path;
  }
}

}  // namespace
