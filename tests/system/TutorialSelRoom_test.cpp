// The room-select tutorial run to its end against a stand-in room select and a bare
// message window for the room's opening.
#include <gtest/gtest.h>

#include <vector>

#include "content/templates/TutorialOverlays.h"
#include "platform/core/Find.h"
#include "platform/scene/Spawn.h"
#include "platform/ui/Canvas.h"
#include "system/scr_10_00_TutorialLinks.h"
#include "system/scr_10_00_TutorialSelRoom.h"
#include "tests/system/MessageWindowFixture.h"

namespace {

using Step = scr_10_00_TutorialSelRoom::eTUTORIAL_LIST;
using Links = scr_10_00_TutorialLinks;
using eROOMID = scr_01_00_HomeBaseControl_eROOMID;

// Drives the tutorial through a spawned overlay that idles at NONE until the static start call.
// The two flags stand for the room select being present and accepting taps, and the test flips
// them in the order a player would cause. The touch hook checks its arguments on each call, so a
// wrong room or a switch to on fails the test at whatever step it happens.
class TutorialSelRoom : public msgwintest::MessageWindowTest {
 protected:
  void SetUp() override {
    MessageWindowTest::SetUp();
    content::RegisterTutorialOverlays();
    if (!game->m_AtachUGDI) game->_StartUpDataSet();
    Links::IsRoomSelectPresent = [this] { return roomSelect; };
    Links::IsRoomSelectClickEnable = [this] { return clickable; };
    Links::SetRoomTouchRaycast = [this](int room, bool on) {
      EXPECT_EQ(room, static_cast<int>(eROOMID::No102));
      EXPECT_FALSE(on);
      ++raycastOffs;
    };
  }
  void TearDown() override {
    Links::Clear();
    MessageWindowTest::TearDown();
  }
  bool Masked() const { return t->m_CommonMask->IsActiveInTree(); }
  bool Reach(Step s, int frames = 60) {
    return RunUntil([&] { return t->m_eNowStep == s; }, frames);
  }

  scr_10_00_TutorialSelRoom* t = nullptr;
  bool roomSelect = false;
  bool clickable = false;
  int raycastOffs = 0;
};

TEST_F(TutorialSelRoom, RunsFromTheRoomSelectToTheRoomWindowAndDeactivates) {
  scr_10_00_TutorialSelRoom::TutorialStart();  // none loaded: nothing
  engine::Node* overlay = engine::Spawn(engine::TemplateRef{content::kTutorialSelRoomTemplate});
  RunFrames(1);
  t = overlay->Get<scr_10_00_TutorialSelRoom>();
  ASSERT_TRUE(t);
  EXPECT_EQ(t->m_eNowStep, Step::NONE);
  // Checked before the start so that the same query returning true afterwards is known to come
  // from TutorialStart.
  EXPECT_FALSE(game->_order_GetOpenAnimRoomId(eROOMID::No101));

  scr_10_00_TutorialSelRoom::TutorialStart();
  // No frame has run since the call, so the step, the mask and the room flag are all set inside
  // TutorialStart itself.
  EXPECT_EQ(t->m_eNowStep, Step::ROOM_SELECT);
  EXPECT_TRUE(Masked());
  EXPECT_TRUE(game->_order_GetOpenAnimRoomId(eROOMID::No101));
  ASSERT_TRUE(Reach(Step::ROOM_SELECT_WAIT));
  EXPECT_FALSE(Masked());

  roomSelect = true;  // opened, still fading in: no clicks yet
  // Presence alone brings the tutorial to this step; leaving it also needs the room select to
  // accept clicks.
  ASSERT_TRUE(Reach(Step::LOAD_ROOM, 2));
  EXPECT_TRUE(Masked());
  EXPECT_EQ(t->m_Canvas->SortingOrder(), 20050);
  RunFrames(20);
  EXPECT_EQ(t->m_eNowStep, Step::LOAD_ROOM);
  clickable = true;
  ASSERT_TRUE(Reach(Step::ROOM, 2));
  EXPECT_FLOAT_EQ(t->m_WaitTime, 3.0f);  // the pause starts only now
  ASSERT_TRUE(Reach(Step::ROOM_WAIT, 120));
  EXPECT_FALSE(Masked());
  RunFrames(5);
  // At least 5, not exactly 5, because frames spent reaching this step may have added calls.
  EXPECT_GE(raycastOffs, 5);  // No102 kept untappable every frame

  // The tutorial sees no tap itself; it takes the loss of clicks as the sign that a room was
  // chosen.
  clickable = false;  // a room was picked
  ASSERT_TRUE(Reach(Step::LOAD_DIALOG, 2));
  EXPECT_TRUE(Masked());
  engine::Node* window = engine::Node::Create("RoomOpenWindow");
  window->Add<scr_10_00_MessageWindowBaseCtrl>();
  ASSERT_TRUE(Reach(Step::DIALOG_WAIT));
  EXPECT_FALSE(Masked());
  engine::Destroy(window);
  // The overlay is deactivated and not destroyed, so t can still be read below, and the step is
  // back at NONE.
  EXPECT_TRUE(RunUntil([&] { return !overlay->IsActiveInTree(); }, 5));
  EXPECT_EQ(t->m_eNowStep, Step::NONE);
}

}  // namespace
