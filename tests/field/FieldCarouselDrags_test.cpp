// Drags and taps on the field HUD scene's carousel: one place right, and at rest after
// any seeded mix of drags and taps the main place shows the selected slot.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>

#include "tests/field/FieldCarouselSceneFixture.h"
#include "tests/field/FieldTouchFixture.h"

namespace fieldtest {
namespace {

class CarouselDrags : public CarouselSceneTest {
 protected:
  void SetUp() override {
    CarouselSceneTest::SetUp();
    // Six slots: the empty selected one, then items 5, 4, 3, 2, 1.
    for (int code = 1; code <= 5; ++code) carousel->AddItem_StoreObject(code);
    RunFrames(1);
    trace.clear();
  }
  std::string Slot(int offset) const {
    const int n = static_cast<int>(carousel->GetStoreObjects().size());
    return NameOf(carousel->GetStoreObjectImage_StoreObject(((carousel->GetSelStoreObjIdx() + offset) % n + n) % n));
  }
  // At rest every place 1 to 5 stands on its x and shows the slot at its offset.
  void CheckAtRest() {
    for (int p = 1; p <= 5; ++p) {
      SCOPED_TRACE(p);
      const M::DrawItemIcnCtrlI* icn = IconAt(p);
      ASSERT_TRUE(icn);
      EXPECT_NEAR(icn->GetPosX(), carousel->m_aryPlaceItemPos[static_cast<size_t>(p)], 1e-3f);
      EXPECT_NEAR(icn->m_pRootObj->LocalScale().x, p == 1 ? carousel->m_vScalMain.x : carousel->m_vScalSub.x, 1e-5f);
      EXPECT_EQ(NameOf(icn->GetSprite()), Slot(p - 1));
    }
  }
};

TEST_F(CarouselDrags, OnePlaceRightSelectsTheSlotBeforeTheSelection) {
  carousel->SelectItemCode_StoreObject(3);
  RunFrames(1);
  ASSERT_EQ(carousel->GetSelStoreObjIdx(), 3);
  trace.clear();
  Drag(6.0f, 4);
  ASSERT_TRUE(RunToRest());
  EXPECT_EQ(carousel->GetSelStoreObjIdx(), 2);
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"item4", "item3", "item2", "item1", "spr_10_01_Icn_Black"}));
  EXPECT_EQ(std::count_if(trace.begin(), trace.end(),
                          [](const std::string& l) { return l.find("field carousel select") != std::string::npos; }),
            1);
  EXPECT_TRUE(TraceHas(trace, "field carousel select 2"));
  CheckAtRest();
}

TEST_F(CarouselDrags, WithTheFieldPausedIconsAreDrawnButNeitherMoveNorSelect) {
  Hub::SetPause(true);
  RunFrames(1);
  const float base = carousel->m_fBasePosX;
  const M::DrawItemIcnCtrlI* third = IconAt(3);
  ASSERT_TRUE(third);
  carousel->CallOnClickIcon_DrawIcons(third->m_iIdx);
  Drag(-40.0f, 6);
  RunFrames(20);
  EXPECT_EQ(carousel->m_fBasePosX, base);
  EXPECT_EQ(carousel->GetSelStoreObjIdx(), 0);
  // Drawing goes on: a slot filled while paused shows at once.
  carousel->GetPaint_StoreObject(0);
  RunFrames(1);
  EXPECT_EQ(Drawn()[1], "paint0");
  CheckAtRest();
}

TEST_F(CarouselDrags, ARefusedDragIsAcceptedAgainAfterPlayOrTheNextAdd) {
  struct Row {
    const char* name;
    std::function<void()> accept;
  };
  const Row rows[] = {{"play", [&] { carousel->PlaySwipeProc(); }},
                      {"an item added", [&] { carousel->AddItem_StoreObject(6); }},
                      {"a paint added", [&] { carousel->GetPaint_StoreObject(1); }}};
  // The clicks switched off (as the tutorial does) stay off through adds.
  carousel->m_IsClickEnable = false;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    carousel->PauseSwipeProc();
    swipe->OnClick();
    EXPECT_FALSE(carousel->IsSwipe());
    r.accept();
    swipe->OnClick();
    EXPECT_TRUE(carousel->IsSwipe());
    carousel->StopSwipe();
    EXPECT_FALSE(carousel->m_IsClickEnable);
  }
}

TEST_F(CarouselDrags, AtRestAfterAnyDragsAndTapsTheMainPlaceShowsTheSelectedSlot) {
  std::mt19937 rng(20261227);
  std::uniform_real_distribution<float> step(-90.0f, 90.0f);
  for (int round = 0; round < 40; ++round) {
    SCOPED_TRACE(round);
    const int actions = 1 + static_cast<int>(rng() % 4);
    for (int a = 0; a < actions; ++a) {
      if (rng() % 3 == 0) {
        carousel->CallOnClickIcon_DrawIcons(static_cast<int>(rng() % M::DRAW_ITEM_ICON_MAX));
      } else {
        Drag(step(rng), 1 + static_cast<int>(rng() % 12));
      }
      // Often the next action comes while the carousel still coasts or snaps.
      RunFrames(static_cast<int>(rng() % 20));
    }
    ASSERT_TRUE(RunToRest());
    CheckAtRest();
  }
}

}  // namespace
}  // namespace fieldtest

namespace fieldtest {
namespace {

// The HUD scene's carousel under the real touch poller and dispatch.
class CarouselTouches : public WithFinger<CarouselSceneTest> {
 protected:
  void SetUp() override {
    WithFinger<CarouselSceneTest>::SetUp();
    engine::ui::EventSystem::Current();
    InstallTouchManagers(*hub);
    swipe->m_pTchCtrl = nullptr;  // the hub's tracker
    E().SetTraceSink([this](const std::string& l) { trace.push_back(l); });
    for (int code = 1; code <= 5; ++code) carousel->AddItem_StoreObject(code);
    RunFrames(2);
    trace.clear();
  }
  engine::Vec2 ScreenOf(int place) const {
    const engine::Vec3 p = IconAt(place)->m_pIcnObj->Position();
    return {p.x, p.y};
  }
  bool Traced(const std::string& tail) const { return TraceHas(trace, tail); }
};

TEST_F(CarouselTouches, ATapOnAnIconBringsItToTheMainPlace) {
  const engine::Vec2 at = ScreenOf(3);
  Press(at);
  Release(at);
  // The icons lie over the drag area: the touch-down is the icon's.
  EXPECT_TRUE(Traced("field touch IcnImage ON_CLICK"));
  EXPECT_FALSE(Traced("field touch SwipeArea ON_CLICK"));
  ASSERT_TRUE(RunToRest());
  EXPECT_EQ(carousel->GetSelStoreObjIdx(), 2);
  EXPECT_EQ(Drawn()[0], "item4");
}

TEST_F(CarouselTouches, ADragInTheBandBelowTheIconsMovesTheCarousel) {
  engine::Vec2 at = ScreenOf(2) - engine::Vec2(0.0f, 85.0f);
  Press(at);
  EXPECT_TRUE(Traced("field touch SwipeArea ON_CLICK"));
  for (int f = 0; f < 10; ++f) {
    at.x += 6.0f;
    Move(at);
  }
  EXPECT_TRUE(carousel->IsSwipe());
  Release(at);
  EXPECT_FALSE(Traced("field touch IcnImage ON_CLICK"));
  ASSERT_TRUE(RunToRest());
  // One place right: the slot before the selection.
  EXPECT_EQ(carousel->GetSelStoreObjIdx(), 5);
}

}  // namespace
}  // namespace fieldtest
