// The extra-stage manager: the introduction's title table, the introduction once per
// attempt behind the world map's fade with the field held, the release when no window
// opens, and the object sets with their start places.
#include <gtest/gtest.h>

#include "content/templates/MessageWindows.h"
#include "data/scr_SysCommonRsrcInfo.h"
#include "field/core/scr_03_92_FieldCharaCtrl.h"
#include "field/interaction/scr_03_96_ExStageManagerCtrl.h"
#include "field/interaction/scr_03_96_StageManagerCtrl.h"
#include "platform/physics3d/Collider3D.h"
#include "tests/field/FieldStageSwitchFixture.h"

namespace fieldtest {
namespace {
using Ex = scr_03_96_ExStageManagerCtrl;
using ExID = scr_03_91_FieldManagerCtrl::eFieldExStageID;

TEST(ExStageTitles, EveryCellOfTheTable) {
  // Rows are stages and columns extra stages, both counted from 0. Stage _03 with extra stage _02
  // is row 2, column 1, so 297, the number the introduction test below finds in the trace.
  const int expected[9][4] = {{291, 291, 291, 291}, {292, 293, 294, 295}, {296, 297, 297, 297},
                              {298, 299, 300, 301}, {302, 302, 302, 302}, {303, 303, 303, 303},
                              {304, 305, 306, 306}, {307, 307, 307, 307}, {308, 308, 308, 308}};
  for (int s = 0; s < 9; ++s) {
    for (int e = 0; e < 4; ++e) {
      SCOPED_TRACE(testing::Message() << "stage " << s << " extra " << e);
      EXPECT_EQ(static_cast<int>(Ex::m_MsgList[static_cast<size_t>(s)][static_cast<size_t>(e)]), expected[s][e]);
    }
  }
}

class ExStage : public StageSwitchTest {
 protected:
  // Looks the manager up afresh on each call, so it gives a result only once a boot has brought
  // one into the scene.
  static Ex* Manager() { return engine::FindFirst<Ex>(); }
  bool ColliderOn() { return H().m_pCharCtrl->node()->Get<engine::physics3d::SphereCollider3D>()->IsEnabledInTree(); }
  // Gives the introduction a window to open. Call it before BootEx; a test that leaves it out
  // takes the path where no window opens and the field is released without an answer.
  void UseOmakeWindow() {
    scr_SysCommonRsrcInfo::Instance()->m_InstancePrf_MsgWin_10_00_PupMsg_11_Omake =
        engine::TemplateRef{content::MsgWinTemplate("_11_Omake")};
  }
  // Boots the extra stage and runs until its sub-stage has started (its fade stays
  // black: the boot's caller here has none).
  void BootEx(StageID stage, ExID ex) {
    // Lowered before the boot, so that the manager meets a fade that has not ended and stays in
    // its DIALOG step. Each test raises the flag when it wants the introduction to go on.
    Links::WorldMapFadeInWaitCheckI()->m_IsFadeInEnd = false;
    BootStage(stage, ex);
    ASSERT_TRUE(RunUntil([] { return Started(); }, 400));
  }
};

TEST_F(ExStage, AFreshAttemptHoldsTheFieldShowsItsTitleAfterTheWorldMapsFadeAndReleasesOnTheAnswer) {
  BootToTitle();
  UseOmakeWindow();
  BootEx(StageID::_03, ExID::_02);
  Ex* m = Manager();
  ASSERT_TRUE(m);
  EXPECT_EQ(m->m_eStep, Ex::eSTEP_LIST::DIALOG);
  EXPECT_TRUE(H().m_IsShowDialog);
  EXPECT_TRUE(H().m_bPauseFlag);
  EXPECT_TRUE(H().m_bCharMovePause);
  // Twenty frames with the flag still down show that the step waits for the fade and not for some
  // short delay.
  RunFrames(20);
  EXPECT_EQ(m->m_eStep, Ex::eSTEP_LIST::DIALOG) << "waits for the world map's fade";
  EXPECT_FALSE(ColliderOn());
  EXPECT_FALSE(Traced("field exstage intro 297"));
  // One frame after the flag goes up the step becomes DIALOG_WAIT and the title is traced. The
  // character stays held, because the release belongs to the window's answer and not to the fade.
  Links::WorldMapFadeInWaitCheckI()->m_IsFadeInEnd = true;
  RunFrames(1);
  EXPECT_EQ(m->m_eStep, Ex::eSTEP_LIST::DIALOG_WAIT);
  EXPECT_TRUE(Traced("field exstage intro 297"));
  EXPECT_TRUE(H().m_bCharMovePause) << "until the window is answered";
  Win* w = nullptr;
  // The window need not be there in the frame that asks for it, so it is polled for up to 30
  // frames; the predicate also stores it in w for the answer.
  ASSERT_TRUE(RunUntil([&] { return (w = Window(content::MsgWinTemplate("_11_Omake"))) != nullptr; }, 30));
  w->_ReqClose(R::Ok);
  // The movement hold is polled as the sign of the release; the pause request and the collider
  // must be back by the time it drops.
  ASSERT_TRUE(RunUntil([&] { return !H().m_bCharMovePause; }, 120));
  EXPECT_FALSE(H().m_bReqPauseFlag);
  EXPECT_TRUE(ColliderOn());
}

TEST_F(ExStage, WithoutAWindowTheWaitReleasesPauseMovementAndColliderAtOnce) {
  BootToTitle();  // no extra-stage window template: none opens
  BootEx(StageID::_02, ExID::_02);
  Links::WorldMapFadeInWaitCheckI()->m_IsFadeInEnd = true;
  // The first frame reaches DIALOG_WAIT, as in the test above; the second lets the wait itself
  // run, find no window and release the field.
  RunFrames(2);
  EXPECT_EQ(Manager()->m_eStep, Ex::eSTEP_LIST::DIALOG_WAIT);
  // Row 1, column 1 of the title table: the title is traced even when no window shows it.
  EXPECT_TRUE(Traced("field exstage intro 293"));
  EXPECT_FALSE(H().m_bPauseFlag);
  EXPECT_FALSE(H().m_bCharMovePause);
  EXPECT_TRUE(ColliderOn());
}

TEST_F(ExStage, ReEnteringAnAttemptInProgressShowsNoIntroductionAndDoesNotPause) {
  BootToTitle();
  auto rec = std::make_shared<Record>();
  rec->m_IsPlaying = true;
  // The numbers 1 and 3 are the zero-based forms of _02 and _04 booted next. The record has to be
  // stored before the boot, and m_IsPlaying is what marks the attempt as already under way.
  info->_order_omake_SetFieldSaveData(1, 3, rec);
  BootEx(StageID::_02, ExID::_04);
  EXPECT_EQ(Manager()->m_eStep, Ex::eSTEP_LIST::NONE);
  EXPECT_FALSE(H().m_IsShowDialog);
  EXPECT_FALSE(H().m_bPauseFlag);
}

struct SetCase {
  ExID ex;
  // True if the set brings its own start place; otherwise the character starts at the scene's
  // Field_StartPos.
  bool ownStart;
};
class ExStageSets : public ExStage, public ::testing::WithParamInterface<SetCase> {};

TEST_P(ExStageSets, OnlyTheCurrentSetIsOnAndItsStartPlaceWhenItHasOne) {
  const int cur = static_cast<int>(GetParam().ex);
  BootToTitle();
  BootEx(StageID::_02, GetParam().ex);
  Ex* m = Manager();
  ASSERT_TRUE(m);
  // The extra stage's id is the index of its set: with _02, entry 1 is on while the others are
  // off. Only the first object of each set is looked at.
  for (int i = 0; i < Ex::kExStageCount; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(m->ArrayExStageUseObj[static_cast<size_t>(i)].m_aryUseObjects[0]->IsOwnActive(), i == cur);
  }
  const auto& set = m->ArrayExStageUseObj[static_cast<size_t>(cur)];
  EXPECT_EQ(set.IsCharaPlace(), GetParam().ownStart);
  engine::Node* scenes = engine::FindFirst<scr_03_96_StageManagerCtrl>()->node();
  engine::Node* sceneStart = nullptr;
  // Searches the roots of the scene that holds the stage manager, so a node of the same name
  // deeper down or in another scene is not taken.
  for (engine::Node* r : scenes->GetScene()->RootNodes())
    if (r->Name() == "Field_StartPos") sceneStart = r;
  ASSERT_TRUE(sceneStart);
  engine::Node* expected = GetParam().ownStart ? set.m_CharaStartPlace.Get() : sceneStart;
  // The stage manager's answer and the character's actual position are checked separately: the
  // right node could be chosen without the character having been put there.
  EXPECT_EQ(H().m_pStageMngCtrl->GetPlayerStartTransform(), expected);
  EXPECT_EQ(H().m_pCharCtrl->node()->Position(), expected->Position());
}
INSTANTIATE_TEST_SUITE_P(Sets, ExStageSets,
                         ::testing::Values(SetCase{ExID::_01, false}, SetCase{ExID::_02, true},
                                           SetCase{ExID::_03, false}, SetCase{ExID::_04, true}));

}  // namespace
}  // namespace fieldtest
