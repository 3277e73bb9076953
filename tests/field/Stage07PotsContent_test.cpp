// The clock tower's authored entrance keeps what the pot scripts rely on: the manager on
// "Question/Pots" with both pots, one marker and one icon per step (evenly lower, wires
// one longer), parents at the origin, the balloon's four layouts and its sequences, and
// the two unlock hooks; every sub-stage scene loads with its stage-change icons.
#include <gtest/gtest.h>

#include <string>

#include "field/interaction/scr_03_00_FieldAudioClipManager.h"
#include "field/interaction/scr_03_95_TEC_ActionIconKinds.h"
#include "field/interaction/scr_03_95_TEC_BalloonUseItemCtrls.h"
#include "field/stages/scr_03_07_Que01_PotMng.h"
#include "field/stages/stage07/scr_03_07_Que01_AI_CallPotBlnCtrl.h"
#include "field/stages/stage07/scr_03_07_Que01_Bln_PotCtrl.h"
#include "field/stages/stage07/scr_03_07_Que01_PotCtrl.h"
#include "field/stages/stage07/scr_03_07_Que01_UseItmAddProc_UnlockCtrl.h"
#include "platform/anim/timeline/Director.h"
#include "platform/core/Find.h"
#include "platform/core/Node.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/render/SpriteView.h"
#include "tests/field/FieldContentFixture.h"

namespace fieldtest {
namespace {

using Mng = scr_03_07_Que01_PotMng;
using Pot = scr_03_07_Que01_PotCtrl;
using Bln = scr_03_07_Que01_Bln_PotCtrl;

// A sequence that plays for a while: a director with a timeline longer than zero.
void ExpectSequence(const engine::Node* seq, const char* what) {
  // Each ASSERT guards the dereference after it, but leaves only this helper; the calling test
  // carries on.
  ASSERT_NE(seq, nullptr) << what;
  const auto* d = seq->Get<engine::timeline::Director>();
  ASSERT_NE(d, nullptr) << what;
  EXPECT_GT(d->Duration(), 0.0) << what;
}

// Scene coordinates are parent-relative ones for every part the pot writes.
void ExpectOriginParents(const engine::Node* n, const char* what) {
  // Starts at the parent, so the node's own place is not judged, and climbs to the root. A null
  // node has no parents and gives no failure.
  for (const engine::Node* p = n ? n->Parent() : nullptr; p; p = p->Parent()) {
    EXPECT_EQ(p->LocalPosition(), engine::Vec3(0.0f)) << what << " under " << p->Name();
    // Scale and rotation matter as much as position. Under a parent moved up by 2, for example, a
    // part written at height 3 would stand at height 5.
    EXPECT_EQ(p->LocalScale(), engine::Vec3(1.0f)) << what << " under " << p->Name();
    EXPECT_EQ(p->LocalEuler(), engine::Vec3(0.0f)) << what << " under " << p->Name();
  }
}

class Stage07PotsContent : public FieldContentTest {};

TEST_F(Stage07PotsContent, ThePotsHaveAMarkerAndAnIconPerStepUnderParentsAtTheOrigin) {
  engine::Scene* s = Load("scn_03_07_00_ClockTower_Ent");
  ASSERT_NE(s, nullptr);
  engine::Node* pots = At(s, "Question/Pots");
  ASSERT_NE(pots, nullptr);
  auto* mng = pots->Get<Mng>();
  ASSERT_NE(mng, nullptr);
  EXPECT_EQ(mng->PotMoveSec, 1.0f);
  EXPECT_TRUE(mng->SE_PotMove && mng->SE_Correct);
  // The left pot has four steps and the right one six; the index matches the cast to ePOT further
  // down.
  const int steps[] = {4, 6};
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    const Pot* p = mng->ArrayPotCtrl[static_cast<size_t>(i)].Get();
    ASSERT_NE(p, nullptr);
    // The markers, barrel markers and icons run in parallel, one entry a step. These sizes must
    // hold before the inner loop, which uses one index for all three.
    ASSERT_EQ(p->StepCount(), steps[i]);
    ASSERT_EQ(p->ArrayBarrelPos.size(), static_cast<size_t>(steps[i]));
    ASSERT_EQ(p->ArrayActiveAI.size(), static_cast<size_t>(steps[i]));
    // The first two markers set the spacing that the rest must follow. From a top of 5 with a
    // spacing of 1.5, step 3 would have to stand at 0.5. A positive spacing means that later steps
    // hang lower.
    const float top = p->ArrayPotPos[0]->Position().y;
    const float step = top - p->ArrayPotPos[1]->Position().y;
    EXPECT_GT(step, 0.0f);
    for (int k = 0; k < steps[i]; ++k) {
      const engine::Node* m = p->ArrayPotPos[static_cast<size_t>(k)].Get();
      EXPECT_NEAR(m->Position().y, top - step * static_cast<float>(k), 1e-4f) << k;
      // The marker's vertical scale holds the wire length: 1 at step 0, 4 at step 3.
      EXPECT_EQ(m->LocalScale().y, 1.0f + static_cast<float>(k)) << k;
      ExpectOriginParents(m, "marker");
      ExpectOriginParents(p->ArrayBarrelPos[static_cast<size_t>(k)].Get(), "barrel marker");
      const engine::Node* icon = p->ArrayActiveAI[static_cast<size_t>(k)].Get();
      ASSERT_NE(icon, nullptr);
      EXPECT_EQ(icon->Name(), "icn_Step" + std::to_string(k));
      EXPECT_NE(icon->Get<engine::render::SpriteView>(), nullptr);
      EXPECT_NE(icon->Get<engine::physics2d::CircleCollider2D>(), nullptr);
      const auto* ai = icon->Get<scr_03_07_Que01_AI_CallPotBlnCtrl>();
      ASSERT_NE(ai, nullptr);
      // The icon names its pot itself, so one placed under the wrong pot would open the balloon
      // for the other.
      EXPECT_EQ(ai->Pot, static_cast<Mng::ePOT>(i));
      ExpectSequence(ai->BootSequenceObject.Get(), "icon sequence");
    }
    // These are the parts whose coordinates the pot writes, so each must exist and hang under
    // parents that leave those coordinates unchanged.
    for (const engine::Node* part : {p->MovePot.PotObject.Get(), p->MovePot.WireObject.Get(),
                                     p->MovePot.BarrelObject_L.Get(), p->MovePot.BarrelObject_R.Get(),
                                     p->ReMovePot.PotObject.Get(), p->ReMovePot.WireObject.Get()}) {
      ASSERT_NE(part, nullptr);
      ExpectOriginParents(part, part->Name().c_str());
    }
    EXPECT_TRUE(p->MovePot.KeyObject && p->MovePot.SmallIceObject && p->MovePot.BigIceObject);
  }
  // Compares the node found by its path with the last entry of the left pot's list, so a second
  // icon of the same name elsewhere would not do.
  EXPECT_EQ(At(s, "Obj/PotL/icn_Step3"), mng->ArrayPotCtrl[0]->ArrayActiveAI[3].Get());
}

TEST_F(Stage07PotsContent, TheBalloonHasItsFourLayoutsAndTheKeyDropSequences) {
  engine::Scene* s = Load("scn_03_07_00_ClockTower_Ent");
  ASSERT_NE(s, nullptr);
  engine::Node* n = At(s, "Obj/Pot/bln_Pot");
  ASSERT_NE(n, nullptr);
  auto* bln = n->Get<Bln>();
  ASSERT_NE(bln, nullptr);
  EXPECT_FALSE(n->IsOwnActive());  // opened by the icons
  EXPECT_TRUE(bln->ArrayPos[0] && bln->ArrayPos[1]);
  for (size_t i = 0; i < 4; ++i) {
    const scr_03_07_Que01_PosPotBlnCtrl* lay = bln->ArrayPotBln[i].Get();
    ASSERT_NE(lay, nullptr) << i;
    // A layout's Pos must equal its index, because a position cast to a number is used to pick
    // from this array, as the BTM check below does.
    EXPECT_EQ(static_cast<size_t>(lay->Pos), i);
    EXPECT_TRUE(lay->SprrBG && lay->SprBG_L && lay->SprBG_R) << i;
    // The top differs from the rest in both directions: it must have the hand and lack the key and
    // small ice handlers, while the other three must have those handlers and lack the hand.
    const bool top = lay->Pos == Bln::ePOT_BLN_POS::TOP;
    EXPECT_EQ(static_cast<bool>(lay->CharHandObject), top) << i;
    EXPECT_EQ(static_cast<bool>(lay->TchEv_GetKey), !top) << i;
    EXPECT_EQ(static_cast<bool>(lay->TchEv_GetSmallIce), !top) << i;
  }
  // The bottom layout must also let the big ice be taken; nothing is asked of the other layouts
  // about it.
  EXPECT_TRUE(bln->ArrayPotBln[static_cast<size_t>(Bln::ePOT_BLN_POS::BTM)]->TchEv_GetBigIce);
  for (const auto& seq : bln->ArraySeqObjUseKeyTop) {
    ExpectSequence(seq.Get(), "key drop");
    // The key counts as dropped in only when this sequence ends, so its length is also the wait
    // before the pot reacts: exactly one second on either side.
    EXPECT_DOUBLE_EQ(seq->Get<engine::timeline::Director>()->Duration(), 1.0);
  }
  ExpectSequence(bln->SeqObjTopOpen.Get(), "top open");
  EXPECT_TRUE(bln->SE_UseKey && bln->SE_UseIceBig && bln->SE_UseIceSmall);
}

TEST_F(Stage07PotsContent, TheGroundAndTheIvyFreeTheirPots) {
  engine::Scene* s = Load("scn_03_07_00_ClockTower_Ent");
  ASSERT_NE(s, nullptr);
  struct Row {
    const char* path;
    const char* item;
    Mng::ePOT pot;
    Mng::ePUT_GOODS goods;
  };
  // Each row ties a place to the tool it takes, the pot it frees and the goods it removes: the
  // scoop clears GROUND_L from the left pot, the scissors clear IVY_R from the right.
  for (const Row& r : {Row{"Obj/Ground/bln_Ground", "STAGE07_SCOOP", Mng::ePOT::L, Mng::ePUT_GOODS::GROUND_L},
                       Row{"Obj/Ivy/bln_Ivy", "STAGE07_SCISSORS", Mng::ePOT::R, Mng::ePUT_GOODS::IVY_R}}) {
    SCOPED_TRACE(r.path);
    engine::Node* n = At(s, r.path);
    ASSERT_NE(n, nullptr);
    auto* use = n->Get<scr_03_95_TEC_BalloonUseItemCtrl>();
    ASSERT_NE(use, nullptr);
    EXPECT_EQ(use->UseItem.UseItemCodeKeyWord, r.item);
    ExpectSequence(use->UseItem.PlaySequence_Correct.Get(), "freeing");
    // The field holds the hook by a more general type, so the cast gives null both for an empty
    // field and for a hook of another kind.
    auto* hook = dynamic_cast<scr_03_07_Que01_UseItmAddProc_UnlockCtrl*>(use->UseItem.AddProc.Get());
    ASSERT_NE(hook, nullptr);
    // Pot and goods are set separately on the hook, so both are checked; a mismatch would aim the
    // removal at the wrong pot.
    EXPECT_EQ(hook->Pot, r.pot);
    EXPECT_EQ(hook->PutOffGoods, r.goods);
  }
}

TEST_F(Stage07PotsContent, EverySubStageLoadsWithItsStageChangeIcons) {
  const char* scenes[] = {"scn_03_07_00_ClockTower_Ent", "scn_03_07_01_ClockTower_Tw1",
                          "scn_03_07_02_ClockTower_Tw2", "scn_03_07_03_ClockTower_Obs"};
  for (int sub = 0; sub < 4; ++sub) {
    SCOPED_TRACE(scenes[sub]);
    engine::Scene* s = Load(scenes[sub]);
    ASSERT_NE(s, nullptr);
    engine::Node* up = At(s, "Obj/ToUp/icn_ToUp");
    engine::Node* down = At(s, "Obj/ToDown/icn_ToDown");
    // The first scene up to the third lead up, the second to the last lead down. An icon that
    // should not be there fails just as a missing one does.
    EXPECT_EQ(up != nullptr, sub < 3);
    EXPECT_EQ(down != nullptr, sub > 0);
    // The checks above do not stop the test, so a missing icon has to be skipped here before it is
    // dereferenced.
    if (up) {
      // Neighbours differ by one: from sub-stage 1 the way up leads to 2 and the way down to 0.
      EXPECT_EQ(static_cast<int>(up->Get<scr_03_95_TEC_ActionIconStgChgCtrl>()->StageChange.SubStageSceneIndex), sub + 1);
    }
    if (down) {
      EXPECT_EQ(static_cast<int>(down->Get<scr_03_95_TEC_ActionIconStgChgCtrl>()->StageChange.SubStageSceneIndex), sub - 1);
    }
    // The scene is torn down and a frame run before the next load, so that the four scenes are not
    // all kept loaded together.
    E().DestroyScene(s);
    RunFrames(1);
  }
}

}  // namespace
}  // namespace fieldtest
