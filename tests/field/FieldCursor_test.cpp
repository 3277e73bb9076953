// A sequence that waits for a touch event points the analog cursor at a balloon (its
// place on the screen) or at the treasure box's balloon (its place in the world).
#include <gtest/gtest.h>

#include "field/core/scr_03_91_FieldAnalogCursorManager.h"
#include "field/core/scr_03_93_FieldCameraCtrl.h"
#include "field/interaction/scr_03_95_TouchEventKinds.h"
#include "platform/render/Camera.h"
#include "tests/field/FieldHubFixture.h"

namespace fieldtest {
namespace {

// Overrides SetEnable without calling the base, so the cursor itself does nothing and each target
// and position the hub passes is kept for comparison.
struct RecCursor : scr_03_91_FieldAnalogCursorManager {
  struct Call {
    scr_03_95_TouchEventBaseCtrl* target;
    engine::Vec3 pos;
  };
  std::vector<Call> enabled;
  void SetEnable(scr_03_95_TouchEventBaseCtrl* t, engine::Vec3 p) override { enabled.push_back({t, p}); }
};

class FieldCursor : public FieldHubTest {
 protected:
  void SetUp() override {
    FieldHubTest::SetUp();
    // The swap has to follow the base SetUp, which provides the hub. Hub and test then share one
    // recorder.
    hub->AnalogCurMngCtrl = cursor = std::make_shared<RecCursor>();
    seq = engine::Node::Create("seq");
  }
  std::shared_ptr<RecCursor> cursor;
  engine::Node* seq = nullptr;
};

TEST_F(FieldCursor, ABalloonGetsItsScreenPlaceThroughTheFieldCamera) {
  engine::Node* camNode = engine::Node::Create("FieldCamera");
  auto* engineCam = camNode->Add<engine::render::Camera>().Get();
  // The field camera is added to the node that already carries the engine camera, because it
  // projects through the camera on its own node.
  hub->m_pCameraCtrl = camNode->Add<scr_03_93_FieldCameraCtrl>();
  engine::Node* n = engine::Node::Create("bln");
  n->SetPosition({1, 2, 3});
  auto* balloon = n->Add<scr_03_95_TEC_BalloonCtrl>().Get();
  hub->ReqWaitTchEvInSeq(balloon, seq);
  ASSERT_EQ(cursor->enabled.size(), 1u);
  EXPECT_EQ(cursor->enabled[0].target, balloon);
  // The expected place is computed by the engine camera itself, so it holds for any screen size.
  // Only x and y are compared with the projection; z has to be 0, not the depth.
  const engine::Vec3 s = engineCam->ToScreen({1, 2, 3});
  EXPECT_EQ(cursor->enabled[0].pos, engine::Vec3(s.x, s.y, 0));
}

TEST_F(FieldCursor, TheTreasureBoxBalloonGetsItsWorldPlaceAndOtherKindsNone) {
  engine::Node* n = engine::Node::Create("tre");
  n->SetPosition({5, 6, 7});
  auto* tre = n->Add<scr_03_95_TUEC_BalloonTreBoxCtrl>().Get();
  hub->ReqWaitTchEvInSeq(tre, seq);
  ASSERT_EQ(cursor->enabled.size(), 1u);
  EXPECT_EQ(cursor->enabled[0].pos, engine::Vec3(5, 6, 7));
  // Neither a sound event nor a null event may reach the cursor: after three requests the record
  // still holds only the first entry.
  hub->ReqWaitTchEvInSeq(engine::Node::Create("se")->Add<scr_03_95_TEC_CallSECtrl>().Get(), seq);
  hub->ReqWaitTchEvInSeq(nullptr, seq);
  EXPECT_EQ(cursor->enabled.size(), 1u);
}

}  // namespace
}  // namespace fieldtest
