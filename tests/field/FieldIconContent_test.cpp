// The content rules of action icons and cats in every stage scene, the Park's icons,
// cat and treasure box, and the treasure-box scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/stages/ParkCat.h"
#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/interaction/scr_03_00_FieldCmn_CatCtrl.h"
#include "field/interaction/scr_03_00_FieldCmn_TreBoxCtrl.h"
#include "field/interaction/scr_03_00_IdolingMotionInfo.h"
#include "field/interaction/scr_03_95_TEC_ActionIconKinds.h"
#include "field/interaction/scr_03_95_TEC_BootActIcnCtrl.h"
#include "field/interaction/scr_03_96_StageManagerCtrl.h"
#include "platform/anim/Animator.h"
#include "platform/anim/timeline/Director.h"
#include "platform/core/Find.h"
#include "platform/core/Scene.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics3d/Collider3D.h"
#include "platform/storage/Assets.h"
#include "platform/ui/Image.h"
#include "tests/field/FieldContentFixture.h"

namespace {
using Hub = scr_03_91_FieldManagerCtrl;
using Icon = scr_03_95_TEC_ActionIconCtrl;
using Cat = scr_03_00_FieldCmn_CatCtrl;
constexpr int kIgnoreRaycast = 2;

// Holds the rules that apply to any stage scene. They search whatever is loaded at the moment, so
// a caller must have one scene loaded, with its icons started, before checking.
class FieldIconContent : public fieldtest::FieldContentTest {
 protected:
  // A parameter has to match in both name and type. FindParam gives a negative index for an
  // unknown name, which must be ruled out before the cast, since -1 as size_t would index far
  // outside params.
  static bool HasParam(const engine::anim::Controller& c, const char* name, engine::anim::ParamType type) {
    const int i = c.FindParam(name);
    return i >= 0 && c.params[static_cast<size_t>(i)].type == type;
  }
  // Every rule on the icons and cats of the loaded scene.
  void CheckRules(const std::string& scene) {
    SCOPED_TRACE(scene);
    using PT = engine::anim::ParamType;
    for (Icon* icon : engine::FindAll<Icon>(true)) {
      SCOPED_TRACE(icon->node()->FullPath());
      // An icon may lack either area; a null one is skipped and is no failure.
      for (engine::Node* area : {icon->EnableArea_Object.Get(), icon->m_pDisableArea_Object.Get()}) {
        if (area) { EXPECT_EQ(area->Layer(), kIgnoreRaycast) << area->Name(); }
      }
      const auto* a = icon->node()->Get<engine::anim::Animator>();
      // A failed ASSERT leaves only this helper, not the calling test. The remaining icons and
      // cats of the scene then go unchecked, but the loop over the stage table carries on with the
      // next scene.
      ASSERT_TRUE(a && a->GetController());
      const auto& c = *a->GetController();
      EXPECT_TRUE(HasParam(c, "iNear", PT::Bool));
      EXPECT_TRUE(HasParam(c, "triTouch", PT::Trigger));
      EXPECT_GE(c.FindState(0, "Icn_Action_LP"), 0);
    }
    for (Cat* cat : engine::FindAll<Cat>(true)) {
      SCOPED_TRACE(cat->node()->FullPath());
      ASSERT_TRUE(cat->m_pModelAnimator && cat->m_pModelAnimator->GetController());
      const auto& c = *cat->m_pModelAnimator->GetController();
      EXPECT_TRUE(HasParam(c, "iIdlePtn", PT::Int));
      EXPECT_TRUE(HasParam(c, "iFaceAddPtn", PT::Int));
      EXPECT_TRUE(HasParam(c, "IdleCancel", PT::Trigger));
      EXPECT_GE(c.FindState(0, "Idle_Def"), 0);
      EXPECT_GE(c.FindState(2, "FaceAdd_Wait"), 0);
      // The motion list is optional, but one that is set must load with six entries or more. The
      // loader answers a malformed list with an empty one, so a single bad line fails here too.
      if (cat->IdolingMotionList) {
        EXPECT_GE(scr_03_00_IdolingMotionInfoMng::LoadIdolMotList(cat->IdolingMotionList).size(), 6u);
      }
    }
  }
};

// Walks the normal and the extra stage tables through one loop, which works because both have the
// same type. Each scene is destroyed and a frame run before the next load, so that icons and cats
// of one scene are not checked under the name of another.
TEST_F(FieldIconContent, EveryStageSceneKeepsTheIconAndCatRules) {
  for (const auto* table : {&Hub::ArrayStageScnInfoList(), &Hub::ArrayExStageScnInfoList()}) {
    for (const auto& stage : *table) {
      for (const auto& row : stage) {
        engine::Scene* s = Load(row.m_strStageScnName);
        ASSERT_TRUE(s);
        RunFrames(1);  // the icons' start makes their disable areas
        CheckRules(row.m_strStageScnName);
        E().DestroyScene(s);
        RunFrames(1);
      }
    }
  }
}

TEST_F(FieldIconContent, TheParksIconsCatAndBox) {
  ASSERT_TRUE(Load("scn_03_01_Park"));
  RunFrames(1);
  struct Row {
    const char* path;
    bool isKind;
  };
  // Builds an absolute path from a scene-relative one. The results are dereferenced while the
  // table below is being built, so a renamed node stops the test there instead of failing its row.
  auto at = [](const char* path) { return engine::FindActiveByName(std::string("/") + path); };
  // The kinds are looked up by component type, so each icon must carry that controller or one
  // derived from it; a plain icon controller gives null and fails its row.
  const Row rows[] = {
      {"Obj/Kennel/icn_Kennel", at("Obj/Kennel/icn_Kennel")->Get<scr_03_95_TEC_ActionIconMQCallSeqCtrl>() != nullptr},
      {"Obj/Mailbox/icn_Mailbox", at("Obj/Mailbox/icn_Mailbox")->Get<scr_03_95_TEC_ActionIconMQGetItemCtrl>() != nullptr},
      {"TreBox/icn_TreBox", at("TreBox/icn_TreBox")->Get<scr_03_95_TEC_ActionIconBootTreBoxCtrl>() != nullptr},
      {"Obj/Door/icn_Door", at("Obj/Door/icn_Door")->Get<scr_03_95_TEC_ActionIconDoorOpenCtrl>() != nullptr},
      {"Obj/Path/icn_Path", at("Obj/Path/icn_Path")->Get<scr_03_95_TEC_ActionIconStgChgCtrl>() != nullptr},
      {"Obj/Doghouse/icn_Doghouse",
       at("Obj/Doghouse/icn_Doghouse")->Get<scr_03_95_TEC_ActionIconMQCallSeqHaveItemCtrl>() != nullptr},
  };
  for (const Row& r : rows) EXPECT_TRUE(r.isKind) << r.path;
  auto* kennel = at("Obj/Kennel/icn_Kennel")->Get<scr_03_95_TEC_ActionIconMQCallSeqCtrl>();
  EXPECT_EQ(kennel->MainQueType, scr_03_91_FieldQueStepMngCtrl::MAIN_Q_TYPE::NO_2);
  // The touch target is a separate node from the icon, and that node has to carry the component
  // that passes the touch on.
  EXPECT_EQ(kennel->BootTouch_Object.Get(), at("Obj/Kennel/Board"));
  EXPECT_TRUE(at("Obj/Kennel/Board")->Get<scr_03_95_TEC_BootActIcnCtrl>());
  // The proxy's added box takes the board's picture size.
  EXPECT_EQ(at("Obj/Kennel/Board")->Get<engine::physics2d::BoxCollider2D>()->Size(), engine::Vec2(0.3f, 0.4f));
  // This node is made when the icon starts, which is why a frame has to run between the load and
  // these checks.
  EXPECT_EQ(kennel->m_pDisableArea_Object->Name(), "area_Kennel_dis");
  EXPECT_EQ(at("Obj/Mailbox/icn_Mailbox")->Get<Icon>()->m_pDisableArea_Object.Get(),
            at("Obj/Mailbox/area_Mailbox/area_Mailbox_dis"));
  auto* path = at("Obj/Path/icn_Path")->Get<scr_03_95_TEC_ActionIconStgChgCtrl>();
  EXPECT_EQ(path->StageChange.CharTransformIndex, 1);
  const auto* stage = engine::FindFirst<scr_03_96_StageManagerCtrl>();
  // The six ratios add up to 100, and there are as many of them as the cat has motions below.
  EXPECT_EQ(stage->ArrayCatIdolingMotionRatio, (std::vector<int>{0, 30, 30, 20, 10, 10}));
  EXPECT_TRUE(stage->GetDoorOpenSeqObj());

  const Cat* cat = engine::FindFirst<Cat>();
  ASSERT_TRUE(cat);
  EXPECT_EQ(cat->node()->Name(), "Cat");
  EXPECT_EQ(cat->m_aryIdolMotInfos.size(), 6u);
  EXPECT_FLOAT_EQ(cat->m_aryIdolMotInfos[3]->m_fLoopSecMin, 2.0f);
  EXPECT_FLOAT_EQ(cat->m_aryIdolMotInfos[3]->m_fLoopSecMax, 3.0f);
  // Must be fatal, since the next line indexes the first element.
  ASSERT_EQ(cat->ArrayMapPlayables.size(), 1u);
  EXPECT_EQ(cat->ArrayMapPlayables[0]->node()->Parent()->Name(), "MapSequence");
  EXPECT_EQ(cat->m_pModelObject->Get<scr_03_00_FieldCmn_CatModelCtrl>()->ArrayFootStepSEs.size(), 2u);

  auto* box = engine::FindFirst<scr_03_00_FieldCmn_TreBoxCtrl>();
  ASSERT_TRUE(box);
  EXPECT_EQ(box->m_CatSeqStep, scr_03_91_FieldQueStepMngCtrl::MAIN_Q_STEP::STEP_10);
  EXPECT_TRUE(box->m_CatSeqObj);
  for (const char* seq : {"Sequence/seq_03_00_Que_Tre_Paint_a_Obj", "Sequence/seq_03_00_Que_Tre_Completion_Obj"}) {
    EXPECT_TRUE(box->node()->FindPath(seq)) << seq;
  }
  // As the stage load hands it the art: four keys and the open lock found.
  box->StageInit({}, nullptr);
  // Checks every slot of the array, so one piece of key art that isn't found under its expected
  // name fails the test.
  for (const auto& key : box->m_aryKeyPaintObjs) EXPECT_TRUE(key);
  EXPECT_TRUE(box->m_pLockOpenObj);
}

// The icon's node is active from the load on; what the sequence switches is the controller's
// enable flag. The test therefore checks the flag on both sides of the boot clip.
TEST_F(FieldIconContent, TheBenchBalloonsSequenceShowsTheBenchIcon) {
  ASSERT_TRUE(Load("scn_03_01_Park"));
  RunFrames(1);
  engine::Node* icon = engine::FindActiveByName("/Obj/Bench/icn_Bench");
  ASSERT_TRUE(icon);
  auto* ctrl = icon->Get<Icon>();
  auto* seq = engine::FindActiveByName("/Sequence/seq_03_01_Bench")->Get<engine::timeline::Director>();
  seq->Play();
  // Twenty frames have to add up to less than that second, or the icon would already be enabled at
  // the next check. This holds only while a frame is shorter than 1/20 s.
  RunFrames(20);  // the boot clip starts at 1 s
  EXPECT_FALSE(ctrl->m_bIsEnable);
  EXPECT_TRUE(RunUntil([&] { return ctrl->m_bIsEnable; }, 30));
  // Tells an icon enabled by the sequence from one that was enabled in some other way.
  EXPECT_TRUE(ctrl->m_bBootFromSeq);
}

TEST_F(FieldIconContent, TheTreasureBoxSceneServesThreeSequencesAndThreePictures) {
  ASSERT_TRUE(Load("scn_03_00_TreBox"));
  RunFrames(1);
  using Mng = scr_03_00_FieldCmn_TreBoxMngCtrl;
  auto* mng = engine::FindFirst<Mng>();
  ASSERT_TRUE(mng);
  // Each type must give a node that carries a Director. The null check is fatal because the node
  // is dereferenced right after it.
  for (auto t : {Mng::GET_SEQ_TYPE::TRE_BOX_IN, Mng::GET_SEQ_TYPE::TRE_BOX_OUT, Mng::GET_SEQ_TYPE::TRE_BOX_COMPLETE}) {
    engine::Node* seq = mng->GetTreBoxSeqObj(t);
    ASSERT_TRUE(seq);
    EXPECT_TRUE(seq->Get<engine::timeline::Director>());
  }
  EXPECT_TRUE(mng->m_ImageLockless && mng->m_ImageOpen && mng->m_ImageKey);
  EXPECT_FALSE(mng->m_lstAnimators.empty());
}

}  // namespace
