// The room-select scene holds what its controller reads: nine tiles, each a raw image of a
// render texture that the camera of its room's holder draws into; nine holders away from
// the home's view, each seeing only its own copy of its room; the 27 stand-in timelines;
// and every tile inside the design canvas less the black bars.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/RegisterAll.h"
#include "home/scr_01_01_Room102Ctrl.h"
#include "home/scr_01_01_RoomBaseCtrl.h"
#include "home/scr_01_03_RoomSelectController.h"
#include "home/scr_01_03_RoomSelectRoomTouch.h"
#include "platform/anim/timeline/Director.h"
#include "platform/core/Enum.h"
#include "platform/core/Find.h"
#include "platform/core/Node.h"
#include "platform/render/Camera.h"
#include "platform/render/Texture.h"
#include "platform/scene/Content.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectLayout.h"
#include "tests/support/SourceAssetsFixture.h"

namespace {
using Ctl = scr_01_03_RoomSelectController;
using RoomId = Ctl::eROOMID;

class RoomSelectScene : public wftest::SourceAssetsTest {
 protected:
  void SetUp() override {
    SourceAssetsTest::SetUp();
    content::RegisterAll();
    ASSERT_TRUE(engine::Scenes::Load(Ctl::kSceneName));
    RunFrames(1);
    ctl = engine::FindFirst<Ctl>();
    ASSERT_TRUE(ctl);
  }
  void TearDown() override {
    engine::Content::Clear();
    SourceAssetsTest::TearDown();
  }
  Ctl* ctl = nullptr;
};

TEST_F(RoomSelectScene, EachTileShowsTheCameraOfItsHolderOverItsOwnRoom) {
  // What the home's camera sees of the live room: 10.24 x 5.76 units around (0, 0).
  constexpr float kViewW = 10.24f, kViewH = 5.76f;
  for (int r = 0; r < Ctl::kRooms; ++r) {
    const auto room = static_cast<RoomId>(r);
    const std::string name(engine::EnumName(room));
    auto* tile = ctl->m_ArrySelectRoomTouchs[r].Get();
    ASSERT_TRUE(tile) << name;
    EXPECT_EQ(tile->node()->Name(), "Btn_Room_" + name);
    EXPECT_EQ(tile->m_AtachRoomID, room);
    EXPECT_EQ(bool(tile->m_NewIcon), room != RoomId::No102) << name;
    auto* image = tile->node()->Get<engine::ui::TextureImage>();
    ASSERT_TRUE(image && image->GetTexture()) << name;
    EXPECT_TRUE(image->GetTexture()->IsRenderTarget()) << name;

    engine::Node* holder = ctl->m_ArryRenderTextureRooms[r].Get();
    ASSERT_TRUE(holder) << name;
    engine::render::Camera* cam = nullptr;
    scr_01_01_RoomBaseCtrl* copy = nullptr;
    for (engine::Node* c : holder->Children()) {
      if (!cam) cam = c->Get<engine::render::Camera>();
      if (!copy) copy = c->Get<scr_01_01_RoomBaseCtrl>();
    }
    ASSERT_TRUE(cam && copy) << name;
    EXPECT_EQ(cam->RenderTarget(), image->GetTexture()) << name;
    EXPECT_TRUE(cam->Orthographic());
    EXPECT_NEAR(2.0f * cam->OrthographicSize(), kViewH, 1e-4f);
    EXPECT_NEAR(cam->Aspect(), kViewW / kViewH, 1e-3f);
    EXPECT_EQ(copy->m_AtachRoomID, room);
    EXPECT_EQ(dynamic_cast<scr_01_01_Room102Ctrl*>(copy) != nullptr, room == RoomId::No102) << name;
    const engine::Vec3 at = copy->node()->Position();
    EXPECT_FLOAT_EQ(cam->node()->Position().x, at.x);
    EXPECT_FLOAT_EQ(cam->node()->Position().y, at.y);
    // Out of the home's view, and out of every other holder's.
    EXPECT_TRUE(std::abs(at.x) > kViewW || std::abs(at.y) > kViewH) << name;
    for (int o = 0; o < Ctl::kRooms; ++o) {
      if (o == r) continue;
      const engine::Vec3 other = ctl->m_ArryRenderTextureRooms[o]->Position();
      EXPECT_TRUE(std::abs(other.x - at.x) > kViewW || std::abs(other.y - at.y) > kViewH) << name << " and " << o;
    }
  }
}

TEST_F(RoomSelectScene, TimelinesLastAFewTenthsAndOnlyTheOpeningsPlayWhenSwitchedOn) {
  for (int r = 0; r < Ctl::kRooms; ++r) {
    for (auto* list : {&ctl->m_AtachP_IN_List, &ctl->m_AtachP_OUT_List, &ctl->m_AtachP_OPEN_List}) {
      engine::timeline::Director* pd = (*list)[r].Get();
      ASSERT_TRUE(pd && pd->Asset()) << r;
      EXPECT_GE(pd->Duration(), 0.3 - 1e-6) << pd->node()->Name();
      EXPECT_LE(pd->Duration(), 0.8 + 1e-6) << pd->node()->Name();
      const bool opening = list == &ctl->m_AtachP_OPEN_List;
      EXPECT_EQ(pd->PlayOnEnable(), opening) << pd->node()->Name();
      // An opening stops at its end, which is what lets the lesson's mask go.
      if (opening) {
        EXPECT_EQ(pd->WrapMode(), engine::timeline::Wrap::None);
      }
    }
  }
}

TEST_F(RoomSelectScene, TilesAndButtonsLieInsideTheBars) {
  constexpr float kBar = 52.0f, kW = 2048.0f, kH = 1152.0f;
  std::vector<engine::Node*> nodes{ctl->m_AtachButton_Close->node(), ctl->m_AtachButton_ScreenShot->node()};
  for (const auto& t : ctl->m_ArrySelectRoomTouchs) nodes.push_back(t->node());
  engine::Node* canvas = ctl->m_AtachMainCanvas.Get();
  ASSERT_TRUE(canvas);
  const auto frame = canvas->Get<engine::ui::RectLayout>()->WorldCorners();
  const float scale = (frame[2].x - frame[0].x) / kW;
  ASSERT_GT(scale, 0.0f);
  for (engine::Node* n : nodes) {
    for (const auto& p : n->Get<engine::ui::RectLayout>()->WorldCorners()) {
      const float x = (p.x - frame[0].x) / scale, y = (p.y - frame[0].y) / scale;
      EXPECT_TRUE(x >= kBar && x <= kW - kBar && y >= kBar && y <= kH - kBar) << n->Name() << " at " << x << "," << y;
    }
  }
}
}  // namespace
