// Stage 9's authored first sub-stage keeps what its scripts look up, and the rule that a
// stage-end icon has its hook and its closing sequence.
#include <gtest/gtest.h>

#include "field/interaction/scr_03_00_FieldAudioClipManager.h"
#include "field/interaction/scr_03_95_TEC_BalloonGetCtrls.h"
#include "field/interaction/scr_03_95_TEC_BalloonPzlCtrl.h"
#include "field/stages/stage09/scr_03_09_Que02_CheckPlayMakeSwingBefCtrl.h"
#include "field/stages/stage09/scr_03_09_Que02_PzlAddProc_TreB_BCtrl.h"
#include "field/stages/stage09/scr_03_09_StageEnd.h"
#include "platform/anim/timeline/Director.h"
#include "platform/core/Node.h"
#include "platform/render/MeshView.h"
#include "tests/field/FieldContentFixture.h"

namespace fieldtest {
namespace {

using Q = scr_03_91_FieldQueStepMngCtrl;

class Stage09Content : public FieldContentTest {};

TEST_F(Stage09Content, TheFirstSubStageHasTheTreesTheFlowersTheCatsAndTheStageEnd) {
  engine::Scene* s = Load("scn_03_09_00_Flowers");
  ASSERT_NE(s, nullptr);
  engine::Node* pzl = AtPath(s, "Question/Tree/pzl_Tree");
  ASSERT_NE(pzl, nullptr);
  auto* trees = pzl->Get<scr_03_09_Que02_PzlAddProc_TreB_BCtrl>();
  ASSERT_NE(trees, nullptr);
  ASSERT_EQ(trees->ArraySwitchInfos.size(), 6u);
  ASSERT_EQ(trees->ArraySwitchPos.size(), 6u);
  // The defaults sort with three swaps of 5, 1 and 2 places.
  std::vector<int> at(6);
  for (int i = 0; i < 6; ++i) at[size_t(trees->ArraySwitchInfos[size_t(i)]->DefaultPanelIndex)] = i;
  for (auto [x, y] : {std::pair{0, 5}, std::pair{2, 3}, std::pair{1, 3}}) std::swap(at[size_t(x)], at[size_t(y)]);
  EXPECT_EQ(at, (std::vector<int>{0, 1, 2, 3, 4, 5}));
  for (const auto& p : trees->ArraySwitchInfos) EXPECT_TRUE(p->PanelObject && p->TouchEvent_Forward && p->SE_PanelMove);
  EXPECT_EQ(pzl->Get<scr_03_95_TEC_BalloonPzlCtrl>()->PzlAddProc.Get(), trees);

  auto* flowers = AtPath(s, "Obj/FlowerList")->Get<scr_03_09_GetItem_AddProc_Flower>();
  ASSERT_NE(flowers, nullptr);
  ASSERT_EQ(flowers->ListFlowers.size(), 3u);
  for (const auto& f : flowers->ListFlowers) {
    auto* get = f->FindPath("bln_" + f->Name())->Get<scr_03_95_TEC_BalloonGetItemCtrl>();
    ASSERT_NE(get, nullptr);
    EXPECT_EQ(get->GetItem.AddProc.Get(), flowers);
  }
  auto* watcher = AtPath(s, "Obj/Watcher")->Get<scr_03_09_Que02_CheckPlayMakeSwingBefCtrl>();
  ASSERT_NE(watcher, nullptr);
  EXPECT_TRUE(watcher->SeqObj);

  int hidden = 0;
  for (auto* cat : AtPath(s, "Cats")->FindAllInSubtree<scr_03_09_CatCtrl>(true)) {
    EXPECT_TRUE(cat->CatMaterial);
    for (auto* m : cat->node()->FindAllInSubtree<engine::render::SkinnedMeshView>(true)) {
      EXPECT_EQ(m->SharedMaterial(), cat->CatMaterial);
      if (!m->node()->IsActiveInTree()) ++hidden;
    }
  }
  EXPECT_GE(hidden, 1);

  // Every stage-end icon can end the stage: its hook and its closing sequence are there.
  int icons = 0;
  for (engine::Node* r : s->RootNodes())
    for (auto* icon : r->FindAllInSubtree<scr_03_09_TEC_ActionIconMQCallSeqCtrl>(true)) {
      ++icons;
      EXPECT_TRUE(icon->CanEndStage()) << icon->node()->FullPath();
      EXPECT_NE(dynamic_cast<scr_03_09_QueCat_UseIteAddProc_CatsCtrl*>(icon->AddProc.Get()), nullptr);
      auto* d = icon->BootSequenceObject->Get<engine::timeline::Director>();
      ASSERT_NE(d, nullptr);
      EXPECT_NEAR(d->Duration(), 2.0, 1e-6);
    }
  EXPECT_EQ(icons, 1);
}

}  // namespace
}  // namespace fieldtest
