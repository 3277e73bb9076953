// The sequence binders: the character's placeholders, objects by name, and the treasure
// box's control clip re-pointed for one director.
#include <string>

#include "field/core/scr_03_93_FieldCameraCtrl.h"
#include "field/core/scr_03_94_ClipRebind_TreBoxCtrl.h"
#include "field/core/scr_03_94_PDB_CharCtrl.h"
#include "field/core/scr_03_94_PDB_NodeCtrl.h"
#include "field/core/scr_03_94_SeqTimelineClipStateMng.h"
#include "field/interaction/scr_03_00_FieldCmn_TreBoxCtrl.h"
#include "platform/anim/timeline/Director.h"
#include "platform/anim/timeline/TimelineBuilder.h"
#include "tests/field/FieldCharaFixture.h"

namespace fieldtest {
namespace {

namespace tl = engine::timeline;

// Builds small sequences in code and runs the binders on them directly. The hub and the character
// come from the base fixture, and each test compares the director's bindings after BindObjects
// with the objects it made.
class FieldSequenceBinders : public FieldCharaTest {
 protected:
  engine::Node* Named(const std::string& name) { return engine::Node::Create(name); }
  // A sequence object whose tracks, in order, are bound to the given objects.
  tl::Director* Sequence(const std::vector<std::pair<std::string, engine::Node*>>& tracks) {
    tl::TimelineBuilder t(1.0);
    // The tracks are made in the order given, which matters to the binder that assigns names by
    // position.
    for (const auto& tr : tracks) t.Activation(tr.first).Clip(0.0, 1.0);
    engine::Node* n = engine::Node::Create("seq_test");
    auto* d = n->Add<tl::Director>().Get();
    d->SetAsset(t.Build("seq_test"));
    for (const auto& tr : tracks) {
      // A null object leaves the track without a binding, so a test can tell "never bound" from
      // "bound and replaced".
      if (tr.second) d->SetBinding(tr.first, tr.second);
    }
    return d;
  }
};

TEST_F(FieldSequenceBinders, ThePlaceholdersAndTheMotionTrackEndUpOnTheCharacter) {
  auto* cam = engine::FindFirst<scr_03_93_FieldCameraCtrl>();
  ASSERT_NE(cam, nullptr);
  hub->m_pCameraCtrl = cam;
  // Puts the camera in another mode first, so that following the character at the end can only
  // come from what happens after this.
  cam->ReqStay();
  engine::Node* other = Named("obj_Other");
  // The motion track is recognised by its name and starts unbound; the next three are recognised
  // by the name of the object bound to them. The last two are controls that must come out
  // unchanged.
  tl::Director* d = Sequence({{scr_03_94_PDB_CharCtrl::kCharMotTrack, nullptr},
                              {"Char", Named("Dummy_Chara")},
                              {"Model", Named("mdl_10_00_Chr_Mdl_00_Def")},
                              {"Shadow", Named("particle ef_shadow")},
                              {"Other", other},
                              {"Unbound", nullptr}});
  auto binder = d->node()->Add<scr_03_94_PDB_CharCtrl>();
  // The binder picks up the hub during this frame; BindObjects needs it to reach the character.
  RunFrames(1);
  EXPECT_EQ(binder->m_pFieldMngCtrl.Get(), hub.Get());
  binder->BindObjects();
  EXPECT_EQ(d->GetBinding(scr_03_94_PDB_CharCtrl::kCharMotTrack), chara->GetModelObject());
  EXPECT_EQ(d->GetBinding("Char"), chara->node());
  EXPECT_EQ(d->GetBinding("Model"), chara->GetModelObject());
  EXPECT_EQ(d->GetBinding("Shadow"), chara->GetShadowObject());
  // Rules out that the line above passed by comparing null with null.
  EXPECT_NE(chara->GetShadowObject(), nullptr);
  EXPECT_EQ(d->GetBinding("Other"), other);
  EXPECT_EQ(d->GetBinding("Unbound"), nullptr);
  // Binding the character also sends the camera back to following, and by a gradual move rather
  // than a jump.
  EXPECT_EQ(cam->m_eMode, scr_03_93_FieldCameraCtrl::MODE::FOLLOW_CHAR);
  EXPECT_EQ(cam->m_pCharFollowI->m_pLerpMoveI_X->m_eState,
            scr_03_93_FieldCameraCtrl::CharPosLerpMoveI::STATE::LERP);
}

TEST_F(FieldSequenceBinders, ANameListShorterThanTheOutputsLeavesTheOthersAlone) {
  engine::Node* a = Named("a");
  engine::Node* c = Named("c");
  engine::Node* target = Named("target_b");
  tl::Director* d = Sequence({{"A", a}, {"B", nullptr}, {"C", c}});
  auto binder = d->node()->Add<scr_03_94_PDB_NodeCtrl>();
  // Names go to tracks by position: "target_b" at index 1 replaces the missing binding of B, while
  // C at index 2 lies past the end of the list and keeps its object.
  binder->ArrayBindObjectNames = {"", "target_b"};
  binder->BindObjects();
  EXPECT_EQ(d->GetBinding("A"), a);
  EXPECT_EQ(d->GetBinding("B"), target);
  EXPECT_EQ(d->GetBinding("C"), c);
  // A name that finds no object is not the same as no name: it clears the binding, so A goes from
  // its object to null.
  binder->ArrayBindObjectNames = {"no_such_object"};
  binder->BindObjects();
  EXPECT_EQ(d->GetBinding("A"), nullptr);
}

TEST_F(FieldSequenceBinders, ATreasureBoxSequenceRepointsOnlyItsFirstListedTrack) {
  engine::Node* box = engine::Node::Create("obj_TreBox");
  box->Add<scr_03_00_FieldCmn_TreBoxCtrl>();
  // The inner Create makes the box's "Sequence" child, which the next line finds again to hold the
  // second sequence.
  engine::Node* paintB = engine::Node::Create("seq_03_00_Que_Tre_Paint_b_Obj", engine::Node::Create("Sequence", box));
  engine::Node* complete = engine::Node::Create("seq_03_00_Que_Tre_Completion_Obj", box->FindPath("Sequence"));
  // The re-pointed sequence's own binder runs too.
  tl::TimelineBuilder sub(1.0);
  sub.Activation("Inner").Clip(0.0, 1.0);
  paintB->Add<tl::Director>()->SetAsset(sub.Build("inner"));
  // This binder is never called by the test itself; the "Inner" binding checked at the end shows
  // that the rebinder ran it.
  paintB->Add<scr_03_94_PDB_NodeCtrl>()->ArrayBindObjectNames = {"inner_target"};
  engine::Node* inner = Named("inner_target");

  tl::TimelineBuilder t(1.0);
  // Completion is put first in the asset on purpose: Paint_b is still the one re-pointed, so the
  // order of the rebinder's list decides, not that of the tracks.
  t.Control("PlayTimeLine_Completion").Clip(0.0, 1.0).Source("src_complete");
  t.Control("PlayTimeLine_Paint_b").Clip(0.0, 1.0).Source("src_paint");
  engine::Node* n = engine::Node::Create("seq_03_00_Que_Tre_Paint");
  auto* d = n->Add<tl::Director>().Get();
  d->SetAsset(t.Build("paint"));
  auto binder = n->Add<scr_03_94_ClipRebind_TreBoxCtrl>();
  binder->BindObjects();
  EXPECT_EQ(d->GetReference("src_paint"), paintB);
  // Left unset although its target exists in the box, as the rebinder stops after the first listed
  // track it finds.
  EXPECT_EQ(d->GetReference("src_complete"), nullptr);
  EXPECT_NE(complete, nullptr);
  // The test did not add this component, so its presence shows that the rebinder did.
  EXPECT_NE(paintB->Get<scr_03_94_SeqTimelineClipStateMng>(), nullptr);
  EXPECT_EQ(paintB->Get<tl::Director>()->GetBinding("Inner"), inner);
}

}  // namespace
}  // namespace fieldtest
