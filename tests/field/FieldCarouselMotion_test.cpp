// The carousel's motion and drawing, frame by frame at two screen widths: places in design
// units times W / 2048, so one trajectory serves both widths.
#include <gtest/gtest.h>

#include <vector>

#include "field/interaction/scr_03_00_FieldCmn_UIExMngCtrl.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ClipBuilder.h"
#include "platform/anim/ControllerBuilder.h"
#include "platform/core/Node.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/Content.h"
#include "platform/scene/SceneBuilder.h"
#include "platform/ui/Image.h"
#include "tests/support/EngineFixture.h"

namespace {
using M = scr_03_00_FieldCmn_UIExMngCtrl;
using Swipe = scr_03_00_FieldCmn_UIExSwipeCtrl;
using Slot = M::StoreObjectI;

constexpr const char* kIcon = "tst_CarouselIcon";
// Design-unit places: main place 600, main spacing 220, sub spacing 160.
constexpr float kPlace[7] = {380, 600, 820, 980, 1140, 1300, 1460};

// Counts the selection sounds instead of playing them, so a test can tell in which frame the
// carousel reached a place.
class Probe : public M {
 public:
  int sounds = 0;
  void PlaySE_SelectItem() override { ++sounds; }
};

// Builds a carousel by hand from a template icon, five anchors, a select frame and a drag area. No
// hub takes part: Step updates the carousel, and the tests move the finger by writing to the
// shared tracker.
class CarouselMotion : public wftest::EngineTest, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    wftest::EngineTest::SetUp();
    w = GetParam();
    // Pixels per design unit: 1280 / 2048 = 0.625, so the main place 600 lies at 375 pixels on the
    // narrow screen and at 600 on the wide one. Tests multiply by s going in and divide by it
    // coming out.
    s = static_cast<float>(w) / 2048.0f;
    engine::render::Screen::SetSize(w, w * 9 / 16);
    engine::Content::Template(kIcon, [](engine::TemplateBuilder& t) {
      t.Root().Name("ItemIcon").Add<scr_03_00_FieldCmn_UIExIcnCtrl>();
      t.Root().Child("IcnImage").Add<engine::ui::Image>();
      t.Root().Child("EffImage").Active(false);
    });
    engine::Node* list = engine::Node::Create("UI_Field_ItemList");
    engine::Node* swipeNode = engine::Node::Create("SwipeArea", list);
    swipe = swipeNode->Add<Swipe>().Get();
    swipe->m_pTchCtrl = tracker;
    sel = engine::Node::Create("SelectFrame", list);
    carousel = engine::Node::Create("Carousel")->Add<Probe>().Get();
    // Anchor i is place i + 1: anchor 0 is the main place at 600 and anchor 4 is place 5 at 1300.
    // The outer places 380 and 1460 get no anchor.
    for (int i = 0; i < 5; ++i) {
      engine::Node* a = engine::Node::Create("Anchor" + std::to_string(i), list);
      a->SetPosition({kPlace[i + 1] * s, 300.0f * s, 0.0f});
      a->SetLocalScale(engine::Vec3(i == 0 ? 1.0f : 0.75f));
      engine::Node::Create("Placeholder", a);
      carousel->ArrayItemPlaceAnchor[static_cast<size_t>(i)] = a;
    }
    carousel->Template_ItemIcon = {kIcon};
    carousel->SwipeCtrl = swipe;
    carousel->SelectEffectObject = sel;
    RunFrames(1);  // the start makes the ring of five empty slots
    for (int i = 0; i < 5; ++i) carousel->m_lstStoreObjects[static_cast<size_t>(i)]->m_eType = Slot::TYPE::ITEM;
    Step();  // the first update settles the outer places
  }
  // The engine frame comes first, so the drag area has read the tracker before the carousel is
  // updated, and checks after Step see the result of both.
  void Step() {
    RunFrames(1);
    carousel->CallUpdate();
  }
  float X(int icon) const { return carousel->GetDrawItemIcnCtrls()[static_cast<size_t>(icon)].GetPosX() / s; }
  // Every icon drawn as its place says: draw order, and x on its place at rest.
  void CheckIcons(bool atRest) {
    for (const auto& icn : carousel->GetDrawItemIcnCtrls()) {
      SCOPED_TRACE(icn.m_iIdx);
      EXPECT_EQ(icn.m_pRootObj->SiblingIndex(), M::DrawItemIcnCtrlI::DrawOrderOf(icn.m_ePlaceIdx));
      const int p = static_cast<int>(icn.m_ePlaceIdx);
      const float sc = icn.m_pRootObj->LocalScale().x;
      // Draw order follows from the place alone, so it is checked before this exit; x and scale
      // have fixed values only at rest.
      if (!atRest) continue;
      // An icon at place 0 waits unseen: it stands on the main place with scale 0, so its expected
      // x is 600 and not 380.
      EXPECT_NEAR(icn.GetPosX() / s, p == 0 ? kPlace[1] : kPlace[p], 1e-2f);
      EXPECT_NEAR(sc, p == 1 ? 1.0f : p == 0 ? 0.0f : 0.75f, 1e-4f);
    }
  }

  int w = 0;
  float s = 1.0f;
  std::shared_ptr<Swipe::Tracker> tracker = std::make_shared<Swipe::Tracker>();
  Swipe* swipe = nullptr;
  engine::Node* sel = nullptr;
  Probe* carousel = nullptr;
};

TEST_P(CarouselMotion, FreshCarouselRestsWithIconZeroAtTheMainPlace) {
  EXPECT_NEAR(X(0), kPlace[1], 1e-2f);
  EXPECT_FALSE(carousel->IsIconMove());
  EXPECT_TRUE(sel->IsOwnActive());
  CheckIcons(true);
  // The anchors' placeholders are gone.
  EXPECT_EQ(carousel->ArrayItemPlaceAnchor[0]->ChildCount(), 0u);
}

// Tap on the icon at place 3: two places left at 4 T (57.344 design units) per frame,
// a stop of two frames at each place reached, the snap ends the frame after the last stop.
// Every icon's place, x and scale each frame; the incoming and outgoing icons shrink and
// grow at the main place and place 5.
struct IconRow {
  int place;
  float x, scale;
};
const IconRow kTapIcons[13][M::DRAW_ITEM_ICON_MAX] = {
    {{0, 600.000f, 0.4787f}, {1, 762.656f, 0.8152f}, {2, 938.295f, 0.7500f}, {3, 1098.295f, 0.7500f}, {4, 1258.295f, 0.7500f}, {5, 1300.000f, 0.0000f}},
    {{0, 600.000f, 0.0000f}, {1, 705.312f, 0.8803f}, {2, 896.591f, 0.7500f}, {3, 1056.591f, 0.7500f}, {4, 1216.591f, 0.7500f}, {5, 1300.000f, 0.2278f}},
    {{0, 600.000f, 0.0000f}, {1, 647.968f, 0.9455f}, {2, 854.886f, 0.7500f}, {3, 1014.886f, 0.7500f}, {4, 1174.886f, 0.7500f}, {5, 1300.000f, 0.5121f}},
    {{0, 600.000f, 0.0000f}, {1, 600.000f, 1.0000f}, {2, 820.000f, 0.7500f}, {3, 980.000f, 0.7500f}, {4, 1140.000f, 0.7500f}, {5, 1300.000f, 0.7500f}},
    {{0, 600.000f, 0.0000f}, {1, 600.000f, 1.0000f}, {2, 820.000f, 0.7500f}, {3, 980.000f, 0.7500f}, {4, 1140.000f, 0.7500f}, {5, 1300.000f, 0.7500f}},
    {{0, 600.000f, 0.0000f}, {1, 600.000f, 1.0000f}, {2, 820.000f, 0.7500f}, {3, 980.000f, 0.7500f}, {4, 1140.000f, 0.7500f}, {5, 1300.000f, 0.7500f}},
    {{5, 1300.000f, 0.0501f}, {0, 600.000f, 0.2832f}, {1, 741.152f, 0.8396f}, {2, 922.656f, 0.7500f}, {3, 1082.656f, 0.7500f}, {4, 1242.656f, 0.7500f}},
    {{5, 1300.000f, 0.4411f}, {0, 600.000f, 0.0000f}, {1, 662.304f, 0.9292f}, {2, 865.312f, 0.7500f}, {3, 1025.312f, 0.7500f}, {4, 1185.312f, 0.7500f}},
    {{5, 1300.000f, 0.7500f}, {0, 600.000f, 0.0000f}, {1, 600.000f, 1.0000f}, {2, 820.000f, 0.7500f}, {3, 980.000f, 0.7500f}, {4, 1140.000f, 0.7500f}},
    {{5, 1300.000f, 0.7500f}, {0, 600.000f, 0.0000f}, {1, 600.000f, 1.0000f}, {2, 820.000f, 0.7500f}, {3, 980.000f, 0.7500f}, {4, 1140.000f, 0.7500f}},
    {{5, 1300.000f, 0.7500f}, {0, 600.000f, 0.0000f}, {1, 600.000f, 1.0000f}, {2, 820.000f, 0.7500f}, {3, 980.000f, 0.7500f}, {4, 1140.000f, 0.7500f}},
    {{5, 1300.000f, 0.7500f}, {0, 600.000f, 0.0000f}, {1, 600.000f, 1.0000f}, {2, 820.000f, 0.7500f}, {3, 980.000f, 0.7500f}, {4, 1140.000f, 0.7500f}},
    {{5, 1300.000f, 0.7500f}, {0, 600.000f, 0.0000f}, {1, 600.000f, 1.0000f}, {2, 820.000f, 0.7500f}, {3, 980.000f, 0.7500f}, {4, 1140.000f, 0.7500f}},
};

TEST_P(CarouselMotion, TapAtPlaceThreeSnapsTwoPlacesLeft) {
  // The argument is the icon's index: icon 2 stands at place 3 while icon 0 is at the main place.
  carousel->CallOnClickIcon_DrawIcons(2);
  struct Row {
    float x;
    int sounds;
    bool frame;
  };
  // This is 4 T, so T is 14.336 units a frame. The 220 units from 600 to 380 take three full steps
  // to 427.968 and a fourth cut short at 380.
  const float d = 57.344f;
  // Base x, sounds so far and whether the select frame shows. The base runs past the main place to
  // 380 and wraps to the right outer place: step 7 gives 1460 - 57.344, and step 9 is cut short at
  // 1300. The sound comes on arrival, in steps 4 and 9, and the frame returns in step 12 when the
  // snap ends.
  const std::vector<Row> golden = {
      {600 - d, 0, false},          {600 - 2 * d, 0, false}, {600 - 3 * d, 0, false},
      {380, 1, false},              {380, 1, false},         {380, 1, false},
      {1460 - d, 1, false},         {1460 - 2 * d, 1, false}, {1300, 2, false},
      {1300, 2, false},             {1300, 2, false},        {1300, 2, true},
      {1300, 2, true},
  };
  for (size_t f = 0; f < golden.size(); ++f) {
    SCOPED_TRACE(f + 1);
    Step();
    EXPECT_NEAR(carousel->m_fBasePosX / s, golden[f].x, 0.02f);
    EXPECT_EQ(carousel->sounds, golden[f].sounds);
    EXPECT_EQ(sel->IsOwnActive(), golden[f].frame);
    for (const auto& icn : carousel->GetDrawItemIcnCtrls()) {
      SCOPED_TRACE(icn.m_iIdx);
      const IconRow& want = kTapIcons[f][static_cast<size_t>(icn.m_iIdx)];
      EXPECT_EQ(static_cast<int>(icn.m_ePlaceIdx), want.place);
      EXPECT_EQ(icn.m_pRootObj->SiblingIndex(), M::DrawItemIcnCtrlI::DrawOrderOf(icn.m_ePlaceIdx));
      EXPECT_NEAR(icn.GetPosX() / s, want.x, 0.02f);
      EXPECT_NEAR(icn.m_pRootObj->LocalScale().x, want.scale, 2e-4f);
    }
  }
  EXPECT_EQ(carousel->m_iSelStoreObjIdx, 2);
  EXPECT_FALSE(carousel->IsIconMove());
}

TEST_P(CarouselMotion, SlowReleaseSnapsAtTWithASoundAndNoStop) {
  // A drag of 30 units right, then a release: the leftover speed is below T.
  tracker->m_eState = Swipe::Tracker::eSTATE::BEGAN;
  tracker->m_vPos = {700.0f * s, 0.0f};
  swipe->OnClick();
  tracker->m_eState = Swipe::Tracker::eSTATE::MOVED;
  tracker->m_vPos.x += 30.0f * s;
  Step();
  tracker->m_eState = Swipe::Tracker::eSTATE::ENDED;
  Step();
  tracker->m_eState = Swipe::Tracker::eSTATE::NONE;
  int frames = 0;
  float last = carousel->m_fBasePosX;
  // A full gap of 220 units at T takes 16 frames, so 200 only bounds a snap that fails to end; the
  // check after the loop then reports it.
  while (carousel->IsIconMove() && frames < 200) {
    Step();
    ++frames;
    // The tap's snap holds two frames at a place; here the base has to move in each frame, the
    // last one included.
    EXPECT_NE(carousel->m_fBasePosX, last) << "no stop at the place reached";
    last = carousel->m_fBasePosX;
  }
  EXPECT_FALSE(carousel->IsIconMove());
  EXPECT_EQ(carousel->sounds, 1);
  // Moving right steps the selection back: from slot 0 it wraps to slot 4, the last of five, and
  // the base rests one place to the right at 820.
  EXPECT_NEAR(carousel->m_fBasePosX / s, kPlace[2], 1e-2f);
  // One place right: the slot before the selection is selected.
  EXPECT_EQ(carousel->m_iSelStoreObjIdx, 4);
  CheckIcons(true);
}

TEST_P(CarouselMotion, FlickIsCappedAndATinyDragGivesNoVelocity) {
  tracker->m_vPos = {700.0f * s, 0.0f};
  swipe->OnClick();
  tracker->m_eState = Swipe::Tracker::eSTATE::MOVED;
  // 0.0009 of the width is 1.152 pixels at 1280, little enough that the drag area leaves the
  // velocity at zero.
  tracker->m_vPos.x += 0.0009f * static_cast<float>(w);
  RunFrames(1);
  EXPECT_EQ(swipe->m_vVel.x, 0.0f);
  tracker->m_vPos.x += 400.0f * s;
  RunFrames(1);
  // 400 units are about 0.195 of the width in one frame, far above the cap of 0.025, which is 32
  // pixels at 1280.
  EXPECT_FLOAT_EQ(swipe->m_vVel.x, 0.025f * static_cast<float>(w));
}

TEST_P(CarouselMotion, FrozenCarouselDrawsButNeitherMovesNorSelects) {
  carousel->SetIsEnableCtrl(false);
  carousel->CallOnClickIcon_DrawIcons(2);
  // The same tap takes 12 steps on a free carousel, so 20 leave it time to move if the freeze
  // failed.
  for (int f = 0; f < 20; ++f) Step();
  EXPECT_NEAR(X(0), kPlace[1], 1e-2f);
  EXPECT_EQ(carousel->m_iSelStoreObjIdx, 0);
  CheckIcons(true);
}

INSTANTIATE_TEST_SUITE_P(Widths, CarouselMotion, ::testing::Values(1280, 2048));
}  // namespace

namespace {
// A one-shot of 0.5 s that stays on its last frame.
std::shared_ptr<engine::anim::Controller> OneShot() {
  namespace anim = engine::anim;
  auto clip = anim::ClipBuilder(0.5f, false)
                  .Scale("", anim::Curve3::EaseInOut(0.0f, engine::Vec3(0.5f), 0.5f, engine::Vec3(1.0f)))
                  .Build("tst_Eff");
  anim::ControllerBuilder c;
  c.Layer("Base Layer").State("Play", clip).Default();
  return c.Build("Tests/CarouselEff");
}

class CarouselEffects : public wftest::EngineTest {};

TEST_F(CarouselEffects, EachEffectHidesInTheFrameItsAnimationEnds) {
  auto* carousel = engine::Node::Create("Carousel")->Add<M>().Get();
  std::vector<engine::anim::Animator*> anims;
  for (const char* name : {"UseEff_0", "UseEff_1", "PaintEff"}) {
    engine::Node* n = engine::Node::Create(name);
    auto a = n->Add<engine::anim::Animator>();
    a->SetController(OneShot());
    anims.push_back(a.Get());
    n->Activate(false);
  }
  carousel->ArrayUseItemEffObjList = {anims[0]->node(), anims[1]->node()};
  carousel->GetPaintEffObj = anims[2]->node();
  RunFrames(1);
  carousel->PlayUseItemEff();
  anims[2]->node()->Activate(true);
  for (int f = 0; f < 30 && anims[0]->node()->IsOwnActive(); ++f) {
    SCOPED_TRACE(f);
    RunFrames(1);
    // The time is read between the frame and the update because the update has to act on it: below
    // 1 all three effects stay visible, and the update that finds 1 or more hides them. They start
    // in the same frame with equal clips, so the first animator's time serves for all.
    const float t = anims[0]->Current(0).normalizedTime;
    carousel->CallUpdate();
    for (auto* a : anims) EXPECT_EQ(a->node()->IsOwnActive(), t < 1.0f) << a->node()->Name();
  }
  EXPECT_FALSE(anims[0]->node()->IsOwnActive());
}
}  // namespace
