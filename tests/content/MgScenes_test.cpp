// The mini games' stand-in content holds what the flow, the chooser and the finish read:
// the HUD, the pause dialog's four buttons and the debug timer button, the chooser's
// slots, the eight-entry lists, the clips, the effect animators with their states, the
// start and finish templates, and a game with a time limit in each game scene.
#include <gtest/gtest.h>

#include "content/RegisterAll.h"
#include "content/minigames/MgScenes.h"
#include "minigames/MgCommon.h"
#include "minigames/MgFinish.h"
#include "minigames/MgSelectPigment.h"
#include "minigames/MiniGameBase.h"
#include "platform/anim/Animator.h"
#include "platform/anim/timeline/Director.h"
#include "platform/core/Find.h"
#include "platform/core/Node.h"
#include "platform/scene/Content.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Spawn.h"
#include "platform/render/SpriteView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "system/scr_10_00_CmnNumImageControl.h"
#include "platform/ui/Image.h"
#include "tests/content/MgContentFixture.h"

namespace {

// Runs on the full registered content and compares loaded scenes and spawned templates with the
// references, list sizes and node paths set out in the tests. The scenes are given one frame
// before their components are looked up.
class MgScenes : public mgcontent::MgContentTest {
 protected:
  // False for an unset animator or one without a controller, so callers need no check of their
  // own. The state is looked for on layer 0, where a negative index means it was not found.
  static bool HasState(const engine::Ref<engine::anim::Animator>& a, const char* state) {
    return a && a->GetController() && a->GetController()->FindState(0, state) >= 0;
  }
};

TEST_F(MgScenes, TheCommonSceneHoldsWhatTheFlowReads) {
  ASSERT_TRUE(engine::Scenes::Load(MgCommon::kCommonScene));
  RunFrames(1);
  MgCommon* c = engine::FindFirst<MgCommon>(true);
  ASSERT_NE(c, nullptr);
  EXPECT_TRUE(c->m_Canvas && c->m_Dialog && c->m_ImageScore && c->m_ScoreNum && c->m_RareNum && c->m_TimeNum);
  EXPECT_FALSE(c->m_TimmerImageList.empty());
  EXPECT_EQ(c->m_FinishSpriteList.size(), 8u);
  EXPECT_EQ(c->m_HowToSpriteList.size(), 8u);
  EXPECT_EQ(c->m_EnviromentList.size(), 8u);
  // The how-to panel must exist but start switched off.
  EXPECT_TRUE(c->m_HowToPlay && c->m_HowToPlayImage && !c->m_HowToPlay->IsOwnActive());
  EXPECT_TRUE(c->m_SeStart && c->m_SeCounter && c->m_SeItemGet && c->m_SeTime && c->m_SeRare);
  EXPECT_TRUE(c->m_HurryUpBgm && c->m_FeverBgm);
  EXPECT_TRUE(HasState(c->m_TimmerEffectAnim, "Mg_Eff_Timmer"));
  EXPECT_TRUE(HasState(c->m_TimmerEffectTimeAnim, "Mg_Eff_time"));
  // A template reference carries a name, so it can be filled in and still lead nowhere. Looking
  // the name up in the content shows that it resolves.
  for (const auto* t : {&c->m_StartTemplate, &c->m_EndTemplate, &c->m_SoundManagerTemplate}) {
    EXPECT_NE(engine::Content::Find<engine::TemplateKind>(t->name), nullptr) << t->name;
  }
  engine::Node* root = c->node();
  // The paths start at the node that carries MgCommon. Moving or renaming a button in the scene
  // breaks them even if the button itself still works.
  for (const char* path : {"Canvas/Btn_Pause", "Canvas/Button_Timmer", "Canvas_Front/Dialog/Btn_Continue",
                           "Canvas_Front/Dialog/Btn_Retry", "Canvas_Front/Dialog/Btn_HowTo",
                           "Canvas_Front/Dialog/Btn_Abort", "Canvas/SelPigment/Btn_Start"}) {
    engine::Node* n = root->FindPath(path);
    ASSERT_NE(n, nullptr) << path;
    EXPECT_NE(n->Get<engine::ui::Button>(), nullptr) << path;
  }
  // The dialog starts hidden, yet its four buttons were found above: the path lookup also reaches
  // below inactive nodes.
  EXPECT_FALSE(c->m_Dialog->IsOwnActive());

  MgSelectPigment* s = c->m_SelPigment.Get();
  ASSERT_NE(s, nullptr);
  EXPECT_FALSE(s->node()->IsOwnActive());
  ASSERT_EQ(s->m_PigDataList.size(), 3u);
  // Slots are named from one while the list counts from zero, so index 0 must be "Slot_1" and
  // index 2 "Slot_3". The order in the list therefore matters, not just the presence of the nodes.
  for (int i = 0; i < 3; ++i) {
    engine::Node* slot = s->m_PigDataList[static_cast<std::size_t>(i)].Get();
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->Name(), "Slot_" + std::to_string(i + 1));
    EXPECT_NE(slot->FindPath("Select"), nullptr);
    ASSERT_NE(slot->FindPath("Pigment"), nullptr);
    EXPECT_NE(slot->FindPath("Pigment")->Get<engine::ui::Image>(), nullptr);
  }
  EXPECT_EQ(s->m_DotObjList.size(), 2u);
  EXPECT_EQ(s->m_PigSpriteList.size(), 8u);
  EXPECT_TRUE(s->m_EndPlaybleDirector && s->m_TitleText && s->m_SE_PigSelect);
}

// Both lists must have twelve entries. The sweets catch test reads thresholds 5 to 7 of this same
// template, so shortening or reordering the list affects that test too.
TEST_F(MgScenes, TheFinishTemplateGradesWithTwelveThresholdsAndPictures) {
  engine::Node* n = engine::Spawn(engine::TemplateRef{content::kMgFinishTemplate});
  ASSERT_NE(n, nullptr);
  MgFinish* f = n->Get<MgFinish>();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->m_AryEvaluationPoint.size(), 12u);
  EXPECT_EQ(f->m_AryTrophySprite.size(), 12u);
  EXPECT_TRUE(f->m_FinishAnimator && f->m_SpriteRenderer && f->m_TrophySpriteRenderer && f->m_TrophySequence);
  // The evaluation objects start hidden, and each needs an animator on its own node, not on a
  // child.
  for (const auto& eva : f->m_Evaluation_Obj) {
    ASSERT_TRUE(eva);
    EXPECT_FALSE(eva->IsOwnActive());
    EXPECT_NE(eva->Get<engine::anim::Animator>(), nullptr);
  }
  EXPECT_TRUE(f->m_SeFinish && f->m_SeFantastic && f->m_SeEvaFantastic);
  engine::Node* start = engine::Spawn(engine::TemplateRef{content::kMgStartTemplate});
  ASSERT_NE(start, nullptr);
  // For the start template the animator may sit anywhere in the subtree.
  EXPECT_NE(start->FindInSubtree<engine::anim::Animator>(), nullptr);
}

TEST_F(MgScenes, EachGameSceneHoldsAGameWithATimeLimit) {
  for (const char* scene : {"04_01_FrogJump", "04_02_SweetsCatch", "04_07_CanonShot"}) {
    SCOPED_TRACE(scene);
    ASSERT_TRUE(engine::Scenes::Load(scene));
    RunFrames(1);
    MiniGameBase* g = nullptr;
    // The search covers every MiniGameBase that is loaded, and the scenes are loaded one after
    // another, so the parent's name picks out the game of the current scene. A game on a top-level
    // node has no parent and is passed over. If several match, the last one is taken.
    for (MiniGameBase* each : engine::FindAll<MiniGameBase>()) {
      if (each->node()->Parent() && each->node()->Parent()->Name() == scene) g = each;
    }
    ASSERT_NE(g, nullptr);
    EXPECT_GT(g->m_MaxTime, 0.0f);
    EXPECT_TRUE(g->m_Bgm && g->m_ScoreSprite);
  }
}

}  // namespace
