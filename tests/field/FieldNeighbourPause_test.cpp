// What the hub's frame and pause reach in the neighbours: the stage manager's step
// (its loaders, then the cat), and the pause pairs of the field HUD and the treasure-box
// manager (their animators to speed 0 and back to 1).
#include <gtest/gtest.h>

#include "field/interaction/scr_03_00_FieldAudioClipManager.h"
#include "field/interaction/scr_03_00_FieldCmn_CatCtrl.h"
#include "field/interaction/scr_03_00_FieldCmn_TreBoxCtrl.h"
#include "field/interaction/scr_03_00_FieldCmn_UIExMngCtrl.h"
#include "field/interaction/scr_03_00_FieldSpriteManager.h"
#include "field/interaction/scr_03_96_StageManagerCtrl.h"
#include "platform/anim/Animator.h"
#include "platform/core/Node.h"
#include "tests/field/FieldHubFixture.h"

namespace fieldtest {
namespace {

// The recorders override the step without calling the base, so just the order of the calls is
// noted. This one also notes a missing hub, which shows that the manager passes its own hub on.
struct RecSprLoader : scr_03_00_FieldSpriteLoader {
  void CallUpdate(scr_03_91_FieldManagerCtrl* hub) override { Note(hub ? "sprite loader" : "sprite loader, no hub"); }
};
struct RecClipLoader : scr_03_00_FieldAudioClipLoader {
  void CallUpdate() override { Note("clip loader"); }
};
struct RecCat : scr_03_00_FieldCmn_CatCtrl {
  void CallUpdate(float) override { Note("cat"); }
};

TEST_F(FieldHubTest, TheStageManagerStepsItsLoadersThenItsCat) {
  auto stageMng = engine::Node::Create("Stage")->Add<scr_03_96_StageManagerCtrl>();
  ASSERT_EQ(stageMng->m_pFieldMngCtrl.Get(), hub.Get());  // found at its creation
  // The null entry between two loaders must be skipped without ending the pass; both loaders still
  // appear in the list below.
  stageMng->m_lstSprLoaders = {engine::Node::Create("s1")->Add<RecSprLoader>(), nullptr,
                               engine::Node::Create("s2")->Add<RecSprLoader>()};
  stageMng->m_lstAudioClipLoaders = {engine::Node::Create("a1")->Add<RecClipLoader>()};
  stageMng->m_pCatCtrl = engine::Node::Create("Cat")->Add<RecCat>();
  calls.clear();
  stageMng->CallUpdate(wftest::kFrame);
  EXPECT_EQ(calls, (Calls{"sprite loader", "sprite loader", "clip loader", "cat"}));
  // While paused, the loaders go on stepping and the cat alone is left out.
  hub->m_bPauseFlag = true;
  calls.clear();
  stageMng->CallUpdate(wftest::kFrame);
  EXPECT_EQ(calls, (Calls{"sprite loader", "sprite loader", "clip loader"}));
}

TEST_F(FieldHubTest, TheHudAndTheTreasureBoxStopTheirAnimatorsAndReleaseThemAtSpeedOne) {
  engine::Node* uiNode = engine::Node::Create("UI_Icn_Field_ex");
  auto hud = uiNode->Add<scr_03_00_FieldCmn_UIExMngCtrl>();
  auto hudAnim = engine::Node::Create("Eff", uiNode)->Add<engine::anim::Animator>();
  // A starting speed other than 1 shows that the release sets 1 and does not bring back the
  // earlier speed.
  hudAnim->SetSpeed(2.0f);
  // The HUD's animator sits on the node given here as the paint effect, while the box manager's is
  // on a child of its own node.
  hud->GetPaintEffObj = hudAnim->node();
  engine::Node* treNode = engine::Node::Create("TreBoxMng");
  auto tre = treNode->Add<scr_03_00_FieldCmn_TreBoxMngCtrl>();
  auto treAnim = engine::Node::Create("Box", treNode)->Add<engine::anim::Animator>();
  hub->m_pUIMngCtrl = hud;
  hub->m_pTreBoxMngCtrl = tre;
  hub->m_pStageMngCtrl = engine::Node::Create("Stage")->Add<RecStage>();
  Hub::SetPause(true);
  // The pause is requested through a static call, so a frame is run before the neighbours are
  // checked.
  RunFrames(1);
  EXPECT_EQ(hudAnim->Speed(), 0.0f);
  EXPECT_EQ(treAnim->Speed(), 0.0f);
  EXPECT_TRUE(hud->m_bIsUseItemPause);
  Hub::SetPause(false);
  RunFrames(1);
  EXPECT_EQ(hudAnim->Speed(), 1.0f);
  EXPECT_EQ(treAnim->Speed(), 1.0f);
  EXPECT_FALSE(hud->m_bIsUseItemPause);
  EXPECT_FALSE(hud->IsSwipe());
  // Stopping a swipe when none is running must change nothing.
  hud->StopSwipe();
  EXPECT_FALSE(hud->IsSwipe());
}

}  // namespace
}  // namespace fieldtest
