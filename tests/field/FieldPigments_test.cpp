// Pigment pickups and their respawn at the stage's spawn points, with seeded draws and
// the fixed frame time.
#include <gtest/gtest.h>

#include <string>

#include "field/core/scr_03_91_FieldPigmentManagerCtrl.h"
#include "field/core/scr_03_91_FieldPigmentReplaceMangerCtrl.h"
#include "field/interaction/scr_03_00_BasePigmentCtrl.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ClipBuilder.h"
#include "platform/anim/ControllerBuilder.h"
#include "platform/scene/Content.h"
#include "platform/scene/SceneBuilder.h"
#include "tests/field/FieldHubFixture.h"

namespace fieldtest {
namespace {

using Respawn = scr_03_91_FieldPigmentReplaceMangerCtrl;
using State = Respawn::PigmentReplaceCtrl::STATE;
using Pickup = scr_03_00_BasePigmentCtrl;
// Lets the respawn manager fill numbered slots from a small template of its own, with a fixed
// seed, so that waiting times can be checked in frames at 30 a second. A spawn point's PlaceNO is
// the index of its slot, which goes from WAIT_PLACEMENT through PLACEMENT to PLACEMENTED and back
// to waiting once its pickup is gone. Most tests create a point, load the stage's points and run
// frames until the slot is filled. The draw tests instead set the point list by hand and call
// ReplacePigmentSub directly.
constexpr const char* kTemplate = "test_prf_Pigment";

// Has a looping state as the default and a 0.5 second state that the Get trigger enters from any
// state. The second does not loop, so it comes to an end, and a taken pickup waits for that before
// it goes. In and Loop are declared as triggers but lead to no transition.
std::shared_ptr<engine::anim::Controller> PigController() {
  engine::anim::ControllerBuilder c;
  c.Trigger("In").Trigger("Loop").Trigger("Get");
  auto& base = c.Layer("Base Layer");
  base.State("ani_03_00_Obj_Pig_LP", engine::anim::ClipBuilder(1.0f, true).Build("lp")).Default();
  base.State(Pickup::kGetState, engine::anim::ClipBuilder(0.5f, false).Build("get"));
  // Without a blend the get state starts at once, which keeps the frame counts of the later test
  // close to the clip's 15 frames.
  base.AnyTransition(Pickup::kGetState).When("Get").Duration(0.0f);
  return c.Build("Objects/Animators/ant_03_00_Obj_Pig");
}

class FieldPigments : public FieldHubTest {
 protected:
  void SetUp() override {
    FieldHubTest::SetUp();
    engine::Content::Template(kTemplate, [](engine::TemplateBuilder& t) {
      auto pig = t.Root().Add<scr_03_00_NormalPigmentCtrl>();
      auto a = t.Root().Child("Model").Add<engine::anim::Animator>();
      auto e = t.Root().Child("Effect").Add<engine::anim::Animator>();
      a->SetController(PigController());
      e->SetController(PigController());
      pig->Anim_PigObj = a;
      pig->Anim_Effect = e;
    });
    hub->PigmentReplaceMngCtrl = respawn = std::make_shared<Respawn>();
    respawn->Init(hub.Get());
    respawn->m_oRandom.Seed(25);
    for (auto& t : respawn->ArrayPigmentTemplates) t = engine::TemplateRef{kTemplate};
    LoadStage();
    // Keeps the character far from points at the origin, which would otherwise stay empty because
    // it stands near them.
    hub->m_pCharCtrl->node()->SetPosition({100, 0, 0});
    // At ratio 0 a draw above 0 gives the point's own kind, so the tests get ordinary pigments
    // unless they raise the ratio.
    stage->RarePigmentArriveRatio = 0.0f;
  }
  scr_03_00_PigmentPlacementCtrl* Point(int no, engine::Vec3 at = {0, 0, 0}, int kind = 1) {
    auto* p = engine::Node::Create("PigPoint_" + std::to_string(no))->Add<scr_03_00_PigmentPlacementCtrl>().Get();
    p->PlaceNO = no;
    p->PigmentID = static_cast<scr_PigmetInfo::ePigmentID>(kind);
    p->node()->SetPosition(at);
    return p;
  }
  Respawn::PigmentReplaceCtrl& Slot(int no) { return respawn->m_aryReplaceCtrls[static_cast<size_t>(no)]; }
  // Frames until the slot holds a pickup; -1 past the limit.
  int FramesUntilPlaced(int no, int limit) {
    // Checks after each frame and counts from 1, so 1 means the very next frame filled the slot.
    for (int f = 1; f <= limit; ++f) {
      RunFrames(1);
      if (Slot(no).m_eState == State::PLACEMENTED) return f;
    }
    return -1;
  }
  std::shared_ptr<Respawn> respawn;
};

TEST_F(FieldPigments, NothingAtBootAndTheFirstWithinTenSeconds) {
  Point(0);
  respawn->BootStageReplaceObj();
  EXPECT_EQ(Slot(0).m_eState, State::WAIT_PLACEMENT);
  // Ten seconds are 300 frames, and one more allows for rounding. The check for more than 0 rules
  // out the -1 of a slot that was never filled.
  const int f = FramesUntilPlaced(0, 301);
  EXPECT_GT(f, 0);
  EXPECT_LE(f, 301);
  ASSERT_TRUE(Slot(0).m_pPlacePigCtrl);
  EXPECT_EQ(static_cast<int>(Slot(0).m_pPlacePigCtrl->m_eID), 1);
}

TEST_F(FieldPigments, APointNearTheCharacterStaysEmptyUntilItWalksAway) {
  Point(1, {0, 0, 0});
  respawn->LoadStageReplaceObj();
  hub->m_pCharCtrl->node()->SetPosition({1.5f, 0, 0});
  // 400 frames are longer than the ten seconds of the first wait, so only the character at
  // distance 1.5 holds the slot back. That is why a distance of 2.0 fills it in the very next
  // frame.
  EXPECT_EQ(FramesUntilPlaced(1, 400), -1);
  hub->m_pCharCtrl->node()->SetPosition({2.0f, 0, 0});
  EXPECT_EQ(FramesUntilPlaced(1, 2), 1);
}

struct RareCase {
  const char* name;
  float ratio;
  int normal, rare;  // counts before
  int kind;          // the kind placed, -1 none
};

// Two limits work beside the ratio: 30 ordinary pigments leave only rare ones, and 4 rare ones
// rule out another rare. A draw that hits a limit places nothing and does not fall back to the
// other sort.
TEST_F(FieldPigments, RareDrawsAndCaps) {
  const RareCase cases[] = {{"ratio 100 places rare", 100, 0, 0, 8},
                            {"ratio 100 with 4 rare places nothing", 100, 0, 4, -1},
                            {"after 30 ordinary only rare", 100, 30, 0, 8},
                            {"after 30 ordinary and ratio 0 nothing", 0, 30, 0, -1},
                            {"ratio 0 places the point's kind", 0, 0, 0, 1}};
  for (const RareCase& c : cases) {
    SCOPED_TRACE(c.name);
    respawn->m_aryPlacemectCtrls = {Point(2)};
    // Empties the slot from the previous case, since a slot that is already filled would not be
    // drawn for.
    Slot(2) = {};
    stage->RarePigmentArriveRatio = c.ratio;
    respawn->m_NormalPigmentNum = c.normal;
    respawn->m_RarePigmentNum = c.rare;
    respawn->ReplacePigmentSub(false);
    if (c.kind < 0) {
      EXPECT_EQ(Slot(2).m_eState, State::PLACEMENT);  // draws again next frame
      // A refused draw must not use up the limits: with 30 ordinary and 0 rare before, the sum is
      // still 30.
      EXPECT_EQ(respawn->m_NormalPigmentNum + respawn->m_RarePigmentNum, c.normal + c.rare);
    } else {
      ASSERT_EQ(Slot(2).m_eState, State::PLACEMENTED);
      EXPECT_EQ(static_cast<int>(Slot(2).m_pPlacePigCtrl->m_eID), c.kind);
    }
  }
}

TEST_F(FieldPigments, ADrawEqualToTheRatioIsRare) {
  // "Not above the ratio": a draw of exactly the ratio (0 at ratio 0) still gives a rare one.
  respawn->m_aryPlacemectCtrls = {Point(3)};
  respawn->m_oRandom.Seed(7);
  // A second generator with the same seed foretells the manager's next draw, so ratio and draw are
  // exactly equal. This holds only while nothing else draws from m_oRandom after the Seed call
  // above.
  stage->RarePigmentArriveRatio = engine::Random(7).Float(0.0f, 100.0f);
  respawn->ReplacePigmentSub(false);
  EXPECT_EQ(respawn->m_RarePigmentNum, 1);
  EXPECT_EQ(respawn->m_NormalPigmentNum, 0);
}

TEST_F(FieldPigments, ATakenSpotRefillsTenToTwentySecondsLaterAndNotDuringASequence) {
  Point(4);
  respawn->LoadStageReplaceObj();
  ASSERT_GT(FramesUntilPlaced(4, 301), 0);
  Pickup* p = Slot(4).m_pPlacePigCtrl.Get();
  p->m_pFieldMngCtrl = hub;
  p->GetFromContact();
  p->GetFromContact();
  EXPECT_EQ(hub->m_pPigMngCtrl->m_aryGetPigs[1], 1);  // two contacts, one pigment
  evseq->busy = true;
  // 700 frames exceed the longest wait of 20 seconds, or 600 frames, so the timer is over and only
  // the running sequence keeps the slot in PLACEMENT. One frame after it ends, the slot is filled.
  EXPECT_EQ(FramesUntilPlaced(4, 700), -1);
  EXPECT_EQ(Slot(4).m_eState, State::PLACEMENT);
  evseq->busy = false;
  EXPECT_EQ(FramesUntilPlaced(4, 1), 1);

  p = Slot(4).m_pPlacePigCtrl.Get();
  p->GetFromContact();
  const int f = FramesUntilPlaced(4, 700);
  // The bounds are 299 and 601 frames, one beyond 10 and 20 seconds on each side for rounding.
  EXPECT_GE(f, 10 * 30 - 1);
  EXPECT_LE(f, 20 * 30 + 1);
}

TEST_F(FieldPigments, PausedTimersStopAndPickupsStopAnimating) {
  Point(5);
  respawn->LoadStageReplaceObj();
  ASSERT_GT(FramesUntilPlaced(5, 301), 0);
  Pickup* p = Slot(5).m_pPlacePigCtrl.Get();
  // Slot 5 already holds its pickup, so a second slot is put on a 5 second wait by hand to have a
  // timer running during the pause.
  respawn->m_aryPlacemectCtrls.push_back(Point(7));
  Slot(7).SetWait();
  Slot(7).ResetTime(5.0f);
  Hub::SetPause(true);
  RunFrames(60);
  EXPECT_EQ(p->Anim_PigObj->Speed(), 0.0f);
  EXPECT_EQ(p->Anim_Effect->Speed(), 0.0f);
  // The 60 paused frames are two seconds and would have brought a running timer down to about 3.
  EXPECT_EQ(Slot(7).m_fTime, 5.0f);
  Hub::SetPause(false);
  RunFrames(1);
  EXPECT_EQ(p->Anim_PigObj->Speed(), 1.0f);
  EXPECT_LT(Slot(7).m_fTime, 5.0f);
}

TEST_F(FieldPigments, APickupPausedInItsGetAnimationGoesOnlyAfterItHasEnded) {
  Point(5);
  respawn->LoadStageReplaceObj();
  ASSERT_GT(FramesUntilPlaced(5, 301), 0);
  Pickup* p = Slot(5).m_pPlacePigCtrl.Get();
  // Outlives the pickup: it turns empty when the node is destroyed, whereas p must not be used
  // after that.
  engine::Ref<engine::Node> pickupNode = p->node();
  p->GetFromContact();
  RunFrames(3);
  // A taken pickup is no longer the slot's; the stage's animator pause reaches it.
  p->ReqPause();
  // Two seconds are far more than the 0.5 second clip, so a pause that did not hold would let the
  // pickup go here.
  RunFrames(60);
  EXPECT_TRUE(pickupNode);
  p->ReqReleasePause();
  int frames = 0;
  while (pickupNode && frames < 60) {
    RunFrames(1);
    ++frames;
  }
  EXPECT_FALSE(pickupNode);
  // The clip is 15 frames long and three have run, which leaves about 12. The window of 10 to 14
  // allows for the frames in which the trigger and the removal take effect.
  EXPECT_GE(frames, 10);  // the rest of the 0.5 s after three frames
  EXPECT_LE(frames, 14);
}

TEST_F(FieldPigments, ASlotWithoutATemplateStaysPlacedAndDrawsOnlyOnce) {
  // Entry 1 is the kind that Point gives by default, so this slot's draw succeeds but has nothing
  // to spawn.
  respawn->ArrayPigmentTemplates[1] = {};
  Point(6);
  respawn->LoadStageReplaceObj();
  for (int f = 0; f < 301 && Slot(6).m_eState != State::PLACEMENTED; ++f) RunFrames(1);
  ASSERT_EQ(Slot(6).m_eState, State::PLACEMENTED);
  EXPECT_FALSE(Slot(6).m_pPlacePigCtrl);
  // The draw was counted although no pickup came of it. If the slot treated the missing pickup as
  // taken, it would draw again and again and use up the limits.
  const int drawn = respawn->m_NormalPigmentNum + respawn->m_RarePigmentNum;
  // A minute later: still placed, and no further draw used the visit's limit.
  RunFrames(60 * 30);
  EXPECT_EQ(Slot(6).m_eState, State::PLACEMENTED);
  EXPECT_EQ(respawn->m_NormalPigmentNum + respawn->m_RarePigmentNum, drawn);
}

TEST_F(FieldPigments, ATakenPickupStillFreesItsSlot) {
  Point(6);
  respawn->LoadStageReplaceObj();
  for (int f = 0; f < 301 && Slot(6).m_eState != State::PLACEMENTED; ++f) RunFrames(1);
  ASSERT_TRUE(Slot(6).m_pPlacePigCtrl);
  // Removes the pickup without a contact. Unlike the slot without a template, this one did hold a
  // pickup, and its loss sends the slot back to waiting.
  engine::Destroy(Slot(6).m_pPlacePigCtrl->node());
  RunFrames(2);
  EXPECT_EQ(Slot(6).m_eState, State::WAIT_PLACEMENT);
}

}  // namespace
}  // namespace fieldtest
