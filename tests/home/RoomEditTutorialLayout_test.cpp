// The No101 layout, the seal pictures and the home camera against the room-edit lesson:
// every gesture's zone lies on its object on a wide and a 4:3 screen, the drag pictures
// start and end where the real interiors stand, and the question sheets offer nothing
// but the chest in No101 (any other seal would leave the lesson waiting for a chest).
#include <gtest/gtest.h>

#include <string>

#include "content/home/SealSheetContent.h"
#include "framework/zorvUtils.h"
#include "home/scr_01_02_OneSealCtrlBase.h"
#include "home/scr_01_02_RoomEditSealSheetBaseContolloer.h"
#include "home/scr_01_02_RoomEditSealSheetFrameController.h"
#include "platform/core/Node.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "tests/home/RoomEditTutorialFixture.h"

namespace {
using namespace tutorialtest;
using Zone = Tut::Zone;

class RoomEditTutorialLayout : public TutorialFixture {
 protected:
  // The object's picture centre as a point of the screen's 16:9 area.
  static engine::Vec2 OnScreen(const Interior* c) {
    const engine::render::Camera* cam = zorvUtils::refacc->m_Camera.Get();
    const engine::Vec3 p = cam->ToScreen(c->_GetWorldPositionCenter());
    return scr_03_91_FieldTouchManagerCtrl::ToBand({p.x, p.y}, engine::render::Screen::Size());
  }
  static void ExpectIn(const Zone& z, const char* zone, const Interior* c) {
    ASSERT_TRUE(c) << zone;
    const engine::Vec2 at = OnScreen(c);
    EXPECT_TRUE(z.Contains(at.x, at.y)) << "the " << zone << " zone misses " << c->m_ItrSealObjName << " at ("
                                        << at.x << ", " << at.y << ")";
  }
  static void ExpectAt(const engine::Ref<engine::Node>& drag, engine::Vec2 local, const Interior* c, const char* what) {
    ASSERT_TRUE(c) << what;
    const engine::Vec3 real = c->node()->Position();
    EXPECT_NEAR(local.x, real.x, 1e-4f) << what;
    EXPECT_NEAR(local.y, real.y, 1e-4f) << what;
    EXPECT_TRUE(drag) << what;
  }
  void ZonesAndDragPictures(int w, int h) {
    GoHomeInNo101(w, h);
    RunFrames(2);
    Interior* rug = Find(Tut::kRugName);
    Interior* clock = Find(Tut::kClockName);
    ExpectIn(Tut::kRugZone, "rug", rug);
    ExpectIn(Tut::kClockZone, "clock", clock);
    ExpectIn(Tut::kFlipZone, "flip", clock);
    // Where the drags start: the rug at cell 1, the clock at (3, 2).
    ExpectAt(tut->m_SealRug, {-2.375f, -1.75f}, rug, "rug drag start");
    ExpectAt(tut->m_SealClock, {-3.25f, -1.25f}, clock, "clock drag start");
    rug->_PotisonUpdate(11, 0);
    ExpectAt(tut->m_SealRug, {0.125f, -1.75f}, rug, "rug drag end");
    // Made and put after the rug has moved, as in the lesson.
    Interior* chest = PasteChest();
    ASSERT_TRUE(chest);
    EXPECT_EQ(chest->m_UnitWorldPosition(), glm::ivec2(16, 0));
    ExpectIn(Tut::kPasteZone, "paste", chest);
    ExpectIn(Tut::kChestZone, "chest", chest);
    const engine::Vec3 chestDrag = tut->m_SealChest->LocalPosition();
    ExpectAt(tut->m_SealChest, {chestDrag.x, -1.75f}, chest, "chest drag start");
    Room()->_RoomItrCtrl_PotisonUpdate(clock, 16, 4, Layer::FloorPiece_04, true, chest->node());
    ExpectAt(tut->m_SealClock, {0.0f, -0.75f}, clock, "clock drag end");
    Room()->_RoomItrCtrl_PotisonUpdate(chest, 16, 2, Layer::FloorPiece_02, true, nullptr);
    ExpectAt(tut->m_SealChest, {chestDrag.x, -1.25f}, chest, "chest drag end");
    // The chest's drag lifts the clock on it to the clock's answer.
    EXPECT_EQ(clock->m_UnitWorldPosition(), glm::ivec2(16, 6));
  }
};

TEST_F(RoomEditTutorialLayout, EveryZoneLiesOnItsObjectOnAWideScreen) { ZonesAndDragPictures(1280, 720); }
TEST_F(RoomEditTutorialLayout, EveryZoneLiesOnItsObjectOnA4By3Screen) { ZonesAndDragPictures(2048, 1536); }

TEST_F(RoomEditTutorialLayout, TheQuestionSheetsOfferOnlyTheChestInNo101) {
  GoHomeInNo101();
  Editor::m_eNowMode = Editor::eMODE_LIST::QUESTION;
  MakeEditor();
  engine::Node* canvas = engine::Node::Create("Canvas");
  content::BuildSealSheetFrame(engine::NodeBuilder(canvas, nullptr));
  auto* frame = canvas->FindInSubtree<scr_01_02_RoomEditSealSheetFrameController>(true);
  ASSERT_TRUE(frame);
  RunFrames(2);
  const auto offered = [&] {
    int cells = 0;
    for (auto* cell : canvas->FindAllInSubtree<scr_01_02_OneSealCtrlBase>(false)) {
      ++cells;
      EXPECT_EQ(cell->node()->Name(), Tut::kChestName);
    }
    return cells;
  };
  EXPECT_GT(offered(), 0);
  // Paging and the tabs leave the question sheet as it is.
  if (auto* sheets = frame->GetNowSheet()) {
    sheets->_OnClick_Next();
    sheets->_OnClick_Prev();
  }
  frame->_OnClick_NextTab();
  RunFrames(2);
  EXPECT_GT(offered(), 0);
}

}  // namespace
