// Action icons against a character on a kinematic body stepped at 30 fps (one or two
// physics steps a frame): showing after a step has seen the character, the disable
// area's hold, the tap's hold until both areas are left, tapping one hiding all, the
// generated disable area's geometry, sequences, the entry fade and touchability.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "content/animators/FieldAnimators.h"
#include "field/core/scr_03_91_FieldActionIconManager.h"
#include "field/interaction/scr_03_95_ActionIconAreaCtrl.h"
#include "field/interaction/scr_03_95_TEC_ActionIconKinds.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ControllerBuilder.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics3d/Body3D.h"
#include "platform/physics3d/Collider3D.h"
#include "tests/field/FieldHubFixture.h"

namespace fieldtest {
namespace {
using Icon = scr_03_95_TEC_ActionIconCtrl;
using Area = scr_03_95_ActionIconAreaCtrl;
namespace p3 = engine::physics3d;
using Links = scr_00_00_SystemBaseLinks;

enum class Shape { Box, Sphere, Capsule };

// Counts the physics steps of a frame.
struct StepCounter : engine::Component {
  // Grows without end; a test sets it to 0 just before the frame it wants to measure.
  int steps = 0;
  void OnFixedStep() override { ++steps; }
};

// Positions along x for an enable area of world half-width 1 at the origin whose
// generated disable area (scale 2, factor 1.5) reaches 3.
constexpr float kInside = 0.0f, kDisableOnly = 2.0f, kOutside = 6.0f;

class FieldActionIconAreas : public FieldHubTest {
 protected:
  void SetUp() override {
    FieldHubTest::SetUp();
    LoadStage();
    // On a normal stage icons stay hidden until the world map's fade-in has ended, so without this
    // no area test would see one. The flag is shared beyond the fixture, which is why TearDown
    // lowers it again.
    Links::WorldMapFadeInWaitCheckI()->m_IsFadeInEnd = true;
    engine::Node* c = engine::Node::Create("obj_Char");
    c->SetTag(Area::kCharaTag);
    // Starts outside the areas, so that entering one is always a move the test makes. The radius
    // of 0.1 set below is small enough that kDisableOnly, at 2, touches the disable area but not
    // the enable area, which ends at 1.
    c->SetPosition({kOutside, 0.0f, 0.0f});
    c->Add<p3::Body3D>()->SetKinematic(true);
    c->Add<p3::SphereCollider3D>()->SetRadius(0.1f);
    chara = c;
    counter = engine::Node::Create("steps")->Add<StepCounter>().Get();
  }
  void TearDown() override {
    Links::WorldMapFadeInWaitCheckI()->m_IsFadeInEnd = false;
    FieldHubTest::TearDown();
  }
  // An enable area of the shape, scale 2, at x; the icon of kind T with its animator.
  template <typename T = Icon>
  T* MakeIcon(const std::string& name, Shape shape, float x = 0.0f) {
    engine::Node* area = engine::Node::Create("area_" + name);
    area->SetPosition({x, 0.0f, 0.0f});
    area->SetLocalScale(engine::Vec3(2.0f));
    p3::Collider3D* col = nullptr;
    if (shape == Shape::Box) col = area->Add<p3::BoxCollider3D>().Get();
    if (shape == Shape::Sphere) col = area->Add<p3::SphereCollider3D>().Get();
    if (shape == Shape::Capsule) {
      auto* cap = area->Add<p3::CapsuleCollider3D>().Get();
      // Equal to the diameter at the default radius of 0.5, so the capsule reaches as far along x
      // as the box and the sphere, and the same test positions serve all three shapes.
      cap->SetHeight(1.0f);
      col = cap;
    }
    col->SetTrigger(true);
    engine::Node* n = engine::Node::Create("icn_" + name);
    n->Add<engine::physics2d::BoxCollider2D>();
    auto* a = n->Add<engine::anim::Animator>().Get();
    engine::anim::ControllerBuilder cb;
    content::BuildActionIconAnimator(cb);
    a->SetController(cb.Build(content::kActionIconAnimator));
    T* icon = n->Add<T>().Get();
    // The area and the factor must be set before the frame below, because that first frame is when
    // the icon generates its disable area from them.
    icon->EnableArea_Object = area;
    icon->DisableArea_Multiple = 1.5f;
    RunFrames(1);
    return icon;
  }
  void MoveTo(float x) { chara->SetPosition({x, 0.0f, 0.0f}); }

  engine::Node* chara = nullptr;
  StepCounter* counter = nullptr;
};

TEST_F(FieldActionIconAreas, ShowsAfterAStepSawTheCharacterHoldsInTheDisableAreaAndHidesOutsideBoth) {
  std::vector<int> entrySteps;
  for (Shape shape : {Shape::Box, Shape::Sphere, Shape::Capsule}) {
    // The lead changes how many frames pass before the entry, and with it where the entry falls in
    // the rhythm of one-step and two-step frames. The checks after the loops make sure both kinds
    // of frame were met.
    for (int lead = 1; lead <= 2; ++lead) {
      SCOPED_TRACE(static_cast<int>(shape) * 10 + lead);
      Icon* icon = MakeIcon("a" + std::to_string(static_cast<int>(shape)), shape, 0.0f);
      MoveTo(kOutside);
      RunFrames(2 + lead);
      ASSERT_FALSE(icon->m_bIsEnable);
      // The first step of a frame sees the character; a step after it hands that on, in
      // the same frame when the frame has two steps, else in the next frame.
      MoveTo(kInside);
      // Cleared right before the entry frame, so the count belongs to that frame alone and decides
      // whether the icon must be shown already or one frame later.
      counter->steps = 0;
      RunFrames(1);
      entrySteps.push_back(counter->steps);
      EXPECT_EQ(icon->m_bIsEnable, counter->steps == 2) << counter->steps << " steps";
      RunFrames(1);
      EXPECT_TRUE(icon->m_bIsEnable);
      MoveTo(kDisableOnly);
      // Long enough to show that the disable area holds the icon, and that it is not merely slow
      // to hide after the enable area is left.
      for (int f = 0; f < 12; ++f) {
        RunFrames(1);
        ASSERT_TRUE(icon->m_bIsEnable) << "frame " << f;
      }
      MoveTo(kOutside);
      RunFrames(2);
      EXPECT_FALSE(icon->m_bIsEnable);
      engine::Destroy(icon->node());
      // The enable area is a node of its own and does not go with the icon. Left behind, it would
      // still lie at the origin when the next round builds its area there.
      engine::Destroy(icon->EnableArea_Object.Get());
      RunFrames(1);
    }
  }
  // Entries in frames of one and of two steps.
  EXPECT_NE(std::find(entrySteps.begin(), entrySteps.end(), 1), entrySteps.end());
  EXPECT_NE(std::find(entrySteps.begin(), entrySteps.end(), 2), entrySteps.end());
}

TEST_F(FieldActionIconAreas, AfterATapItStaysHiddenUntilBothAreasWereLeftAndTheEnableAreaEntered) {
  Icon* icon = MakeIcon("a", Shape::Box);
  MoveTo(kInside);
  RunFrames(2);
  ASSERT_TRUE(icon->m_bIsEnable);
  // Hides the icon within the call, with the character still inside; the ten frames after it show
  // that standing there does not bring it back.
  icon->OnClick();
  EXPECT_FALSE(icon->m_bIsEnable);
  RunFrames(10);
  EXPECT_FALSE(icon->m_bIsEnable);
  // Leaves the enable area but stays in the disable area. Coming back from here counts as no new
  // entry, so the tap's hold goes on.
  MoveTo(kDisableOnly);
  RunFrames(4);
  MoveTo(kInside);
  RunFrames(4);
  EXPECT_FALSE(icon->m_bIsEnable);  // the disable area was never left
  // Leaving both areas ends the hold, but the icon shows only after the enable area is entered
  // again.
  MoveTo(kOutside);
  RunFrames(3);
  MoveTo(kInside);
  RunFrames(2);
  EXPECT_TRUE(icon->m_bIsEnable);
}

TEST_F(FieldActionIconAreas, TappingOneIconHidesEveryShownIcon) {
  Icon* a = MakeIcon("a", Shape::Box);
  // The areas overlap: a covers -1 to 1 and b covers -0.5 to 1.5 along x, so the character at 0.2
  // is inside both.
  Icon* b = MakeIcon("b", Shape::Sphere, 0.5f);
  MoveTo(0.2f);
  RunFrames(2);
  ASSERT_TRUE(a->m_bIsEnable && b->m_bIsEnable);
  EXPECT_EQ(hub->m_pActIcnMngCtrl->m_lstActIcnCtrls.size(), 2u);
  // As the dispatch delivers a tap on a.
  hub->m_pTchEvMngCtrl->m_pBootTchEvBaseCtrl = a;
  a->OnClick();
  RunFrames(1);
  EXPECT_FALSE(a->m_bIsEnable);
  EXPECT_FALSE(b->m_bIsEnable);
  // An icon that was never tapped itself gets the same hold as the tapped one; otherwise it would
  // show again at once, as the character is still in its area.
  EXPECT_TRUE(b->m_bIgnoreReqEnable);
  EXPECT_TRUE(hub->m_pActIcnMngCtrl->m_lstActIcnCtrls.empty());
}

TEST_F(FieldActionIconAreas, TheGeneratedDisableAreaGrowsTheColliderAndTakesTheScaleTwice) {
  for (Shape shape : {Shape::Box, Shape::Sphere, Shape::Capsule}) {
    SCOPED_TRACE(static_cast<int>(shape));
    // The three icons stand at x 0, 10 and 20, so that their areas, which reach 3 to each side,
    // stay apart.
    Icon* icon = MakeIcon("g" + std::to_string(static_cast<int>(shape)), shape, 10.0f * static_cast<float>(shape));
    engine::Node* enable = icon->EnableArea_Object.Get();
    engine::Node* dis = icon->m_pDisableArea_Object.Get();
    ASSERT_TRUE(dis);
    EXPECT_EQ(dis->Parent(), enable);
    EXPECT_EQ(dis->Name(), enable->Name() + "_dis");
    // The child repeats the scale of its parent, so the two multiply: 2 times 2 gives a world
    // scale of 4.
    EXPECT_EQ(dis->LocalScale(), engine::Vec3(2.0f));
    EXPECT_EQ(dis->Position(), enable->Position());
    EXPECT_EQ(dis->Get<Area>()->m_eType, Area::eAREA_TYPE::DISABLE);
    // Exactly one area component: the generated node must not carry a second one for the enabling
    // side.
    EXPECT_EQ(dis->FindAllInSubtree<Area>().size(), 1u);
    const p3::Collider3D* e = enable->Get<p3::Collider3D>();
    const p3::Collider3D* d = dis->Get<p3::Collider3D>();
    EXPECT_TRUE(d->IsTrigger());
    if (shape == Shape::Box) {
      // The default box side of 1 times the factor 1.5.
      EXPECT_EQ(static_cast<const p3::BoxCollider3D*>(d)->Size(), engine::Vec3(1.5f));
    } else if (shape == Shape::Sphere) {
      EXPECT_FLOAT_EQ(static_cast<const p3::SphereCollider3D*>(d)->Radius(), 0.75f);
    } else {
      // For a capsule the factor goes to the radius, 0.5 to 0.75, while the height stays 1.
      EXPECT_FLOAT_EQ(static_cast<const p3::CapsuleCollider3D*>(d)->Radius(), 0.75f);
      EXPECT_FLOAT_EQ(static_cast<const p3::CapsuleCollider3D*>(d)->Height(), 1.0f);
    }
    // The x extent: world scale 4 against 2, collider factor 1.5.
    EXPECT_NEAR(d->Bounds().Size().x, 3.0f * e->Bounds().Size().x, 1e-4f);
  }
}

TEST_F(FieldActionIconAreas, AnExistingDisChildIsUsedAsItIs) {
  engine::Node* area = engine::Node::Create("area_m");
  area->Add<p3::SphereCollider3D>()->SetTrigger(true);
  // The name is what counts: a child called like its parent plus "_dis" is taken as the disable
  // area. The factor of 3 is then left unused, and neither radius nor trigger setting is touched.
  engine::Node* own = engine::Node::Create("area_m_dis", area);
  own->Add<p3::SphereCollider3D>()->SetRadius(2.0f);
  auto* icon = engine::Node::Create("icn_m")->Add<Icon>().Get();
  icon->EnableArea_Object = area;
  icon->DisableArea_Multiple = 3.0f;
  RunFrames(1);
  EXPECT_EQ(icon->m_pDisableArea_Object.Get(), own);
  EXPECT_EQ(area->ChildCount(), 1u);
  EXPECT_FLOAT_EQ(own->Get<p3::SphereCollider3D>()->Radius(), 2.0f);
  EXPECT_FALSE(own->Get<p3::SphereCollider3D>()->IsTrigger());
}

TEST_F(FieldActionIconAreas, DuringASequenceOnlyTheSequencesOwnBootShowsAnIcon) {
  Icon* icon = MakeIcon("a", Shape::Box);
  evseq->busy = true;
  MoveTo(kInside);
  RunFrames(4);
  EXPECT_FALSE(icon->m_bIsEnable);
  // The sequence's own boot shows the icon within the call, although the area rule has just
  // refused it for the same sequence.
  icon->BootFromSeq();
  EXPECT_TRUE(icon->m_bIsEnable);
  EXPECT_EQ(hub->GetBootInSeqActIcnCtrlCnt(), 1);
  // Booted: the area rule leaves it shown outside both areas.
  MoveTo(kOutside);
  RunFrames(3);
  EXPECT_TRUE(icon->m_bIsEnable);
}

TEST_F(FieldActionIconAreas, TheEntryFadeRule) {
  using Stg = Hub::eFieldStageID;
  struct Row {
    const char* what;
    Stg stage;
    // On the normal stage the rows give open when the world map's fade has ended and the stage's
    // own fade has either not started or is done. In the tutorial rows neither fade keeps the
    // icons back.
    bool loadFadeInStarted, loadFadeInEnded, worldMapEnded, open;
  };
  const Row rows[] = {
      {"normal stage, world map fade-in ended", Stg::_01, false, false, true, true},
      {"normal stage, world map fade-in running", Stg::_01, false, false, false, false},
      {"normal stage, own fade fading in", Stg::_01, true, false, true, false},
      {"normal stage, own fade done", Stg::_01, true, true, true, true},
      {"tutorial, own fade fading in", Stg::_Tutorial, true, false, false, true},
      {"tutorial, world map not ended", Stg::_Tutorial, false, false, false, true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    hub->m_eStageID = r.stage;
    // A new check object for each row, so no flag of the row before is left in it.
    hub->m_pLoadScnFadeWaitCheckI = std::make_shared<zorvFadeControl::InWaitCHECK_I>();
    hub->m_pLoadScnFadeWaitCheckI->m_IsFadeInSt = r.loadFadeInStarted;
    hub->m_pLoadScnFadeWaitCheckI->m_IsFadeInEnd = r.loadFadeInEnded;
    Links::WorldMapFadeInWaitCheckI()->m_IsFadeInEnd = r.worldMapEnded;
    EXPECT_EQ(Icon::IsEntryFadeOpen(hub.Get()), r.open);
  }
}

TEST_F(FieldActionIconAreas, ItTakesTapsOnlyInItsLoopState) {
  Icon* icon = MakeIcon("a", Shape::Box);
  MoveTo(kInside);
  RunFrames(2);
  ASSERT_TRUE(icon->m_bIsEnable);
  // "Icn_Action_IN" lasts 0.3 s.
  RunFrames(3);
  EXPECT_FALSE(icon->m_bIsEnableTouch);
  EXPECT_TRUE(RunUntil([&] { return icon->m_bIsEnableTouch; }, 20));
  EXPECT_TRUE(icon->m_pAnimator->Current(0).Is("Icn_Action_LP"));
  // The 2D collider follows touchability: on in the loop state, off again once the icon hides.
  EXPECT_TRUE(icon->m_pCollider->enabled());
  MoveTo(kOutside);
  RunFrames(3);
  EXPECT_FALSE(icon->m_pCollider->enabled());
}

TEST_F(FieldActionIconAreas, AnIconWithoutAnimatorStateShowsButNeverTakesATap) {
  engine::Node* area = engine::Node::Create("area_n");
  area->Add<p3::BoxCollider3D>()->SetTrigger(true);
  auto* icon = engine::Node::Create("icn_n")->Add<Icon>().Get();
  icon->EnableArea_Object = area;
  RunFrames(1);
  MoveTo(0.0f);
  // About 0.67 seconds, well past the 0.3 seconds after which an animated icon would take taps.
  // With no animator there is no loop state to reach, so the icon stays visible but untouchable.
  RunFrames(20);
  EXPECT_TRUE(icon->m_bIsEnable);
  EXPECT_FALSE(icon->m_bIsEnableTouch);
}

}  // namespace
}  // namespace fieldtest
