// The small display components beside the timeline wrapper: the backdrop's 0.3 s fades,
// the billboard turning about the vertical axis and the pulsing glow outline.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/GlowImageEffect.h"
#include "framework/zorvSpriteBillbboard.h"
#include "framework/zorvTranslucentBack.h"
#include "framework/zorvUtils.h"
#include "platform/core/Node.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Content.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GroupAlpha.h"
#include "platform/ui/Image.h"
#include "tests/support/EngineFixture.h"

namespace content {
// Steps three display components frame by frame and compares alpha, rotation and material values
// with worked-out numbers. Backdrop registers the content template, points zorvUtils at it and
// lets _Create build the backdrop from it; the billboard and the glow are put together directly on
// nodes. The frame counts rest on 30 frames a second, so a 0.3 s fade takes nine. TearDown clears
// the registered content before the engine goes down.
void RegisterTranslucentBackTemplate();
}

namespace {

using engine::Vec3;

class SmallComponentsTest : public wftest::EngineTest {
 protected:
  void TearDown() override {
    engine::Content::Clear();
    EngineTest::TearDown();
  }
  zorvTranslucentBack* Backdrop(int order) {
    content::RegisterTranslucentBackTemplate();
    engine::Node* utils = engine::Node::Create("zorvUtils");
    utils->Activate(false);  // only holds the template
    auto u = utils->Add<zorvUtils>();
    u->m_InstancePrf_TranslucentBack = engine::TemplateRef{"prf_zorvTranslucentBack"};
    // _Create finds the template through this static pointer, so it has to be set first; without a
    // holder the call returns null.
    zorvUtils::refacc = u.Get();
    return zorvTranslucentBack::_Create(order);
  }
  float Alpha(zorvTranslucentBack* b) { return b->Get<engine::ui::GroupAlpha>()->Alpha(); }
};

}  // namespace

TEST_F(SmallComponentsTest, BackdropFadesInOverPointThreeSeconds) {
  EXPECT_EQ(zorvTranslucentBack::_Create(5), nullptr);  // no template holder yet
  zorvTranslucentBack* b = Backdrop(120);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->Get<engine::ui::Canvas>()->SortingOrder(), 120);
  RunFrames(1);
  // The first frame just starts the fade; time counts from the next one.
  EXPECT_EQ(Alpha(b), 0.0f);
  EXPECT_EQ(b->m_CtrlStatus, 1);
  RunFrames(3);
  // Three frames are 0.1 s of 0.3 s, a third of the way.
  EXPECT_NEAR(Alpha(b), 1.0f / 3.0f, 1e-5f);
  RunFrames(7);
  // Ten frames have counted where nine are enough, so the alpha is held at exactly 1.
  EXPECT_EQ(Alpha(b), 1.0f);
  EXPECT_EQ(b->m_CtrlStatus, 2);

  b->_ReqClose();
  RunFrames(1);
  // Closing has the same starting frame, in which the alpha does not move yet.
  EXPECT_EQ(Alpha(b), 1.0f);
  RunFrames(3);
  EXPECT_NEAR(Alpha(b), 2.0f / 3.0f, 1e-5f);
  RunFrames(7);
  EXPECT_EQ(Alpha(b), 0.0f);
  EXPECT_EQ(b->m_CtrlStatus, 18);
  RunFrames(3);
  // A closed backdrop stays in this state; it does not remove itself, so its panel can still be
  // switched below.
  EXPECT_EQ(b->m_CtrlStatus, 18);

  b->SetBlackBoardVisible(false);
  EXPECT_FALSE(b->m_AtachImage_Panel->node()->IsOwnActive());
}

TEST_F(SmallComponentsTest, BackdropClosedWhileFadingInStartsTheFadeOutAtOne) {
  zorvTranslucentBack* b = Backdrop(0);
  RunFrames(4);
  // Makes sure that the fade-in is still under way, at about a third, when the close comes.
  ASSERT_LT(Alpha(b), 0.5f);
  b->_ReqClose();
  RunFrames(1);
  // The fade-out does not go on from the alpha reached but jumps to 1 and runs its full length
  // from there. Status 17 is the running fade-out, 18 its end.
  EXPECT_EQ(Alpha(b), 1.0f);
  EXPECT_EQ(b->m_CtrlStatus, 17);
}

TEST_F(SmallComponentsTest, BillboardFacesTheMainCameraAboutTheVerticalAxis) {
  engine::Node* sprite = engine::Node::Create("spr");
  sprite->SetPosition({0, 3, 0});
  sprite->Add<zorvSpriteBillbboard>();
  RunFrames(1);  // no camera: unchanged
  EXPECT_NEAR(sprite->Forward().z, 1.0f, 1e-5f);

  engine::Node* camNode = engine::Node::Create("Main Camera");
  camNode->SetPosition({10, 50, 0});
  camNode->Add<engine::render::Camera>()->SetMain(true);
  RunFrames(1);
  // From (0, 3, 0) to the camera is (10, 47, 0). Without the height that leaves (1, 0, 0), so the
  // sprite turns but does not tilt.
  const Vec3 f = sprite->Forward();
  EXPECT_NEAR(f.x, 1.0f, 1e-5f);
  EXPECT_NEAR(f.y, 0.0f, 1e-5f);
  EXPECT_NEAR(sprite->Up().y, 1.0f, 1e-5f);
}

TEST_F(SmallComponentsTest, GlowPulsesBetweenItsSizesAndFramesThePicture) {
  auto tex = std::make_shared<engine::render::Texture>("sheet", 64, 32);
  engine::Node* picture = engine::Node::Create("Picture");
  picture->SetPosition({100, 200, 0});
  picture->SetLocalScale({2, 2, 1});
  auto pic = picture->Add<engine::ui::Image>();
  pic->SetSprite(std::make_shared<engine::render::Sprite>("item", tex, engine::Rect{16, 8, 32, 16}));

  engine::Node* glowNode = engine::Node::Create("Glow");
  // Inactive until the material and the sizes are set, so that the first frame already works with
  // them.
  glowNode->Activate(false);
  glowNode->Add<engine::ui::Image>()->SetMaterial(
      engine::render::Material::Create("glow", engine::render::shaders::kOutlineGlow));
  auto glow = glowNode->Add<GlowImageEffect>();
  glow->m_OutlineMaxSize = 3;
  glow->m_OutlineMinSize = 1;
  glow->m_OutlineMoveSize = 1;
  glow->m_OutlineConcentration = 0.8f;
  glow->m_OutlineColor = engine::Color::Red;
  glowNode->Activate(true);

  std::vector<float> sizes;
  for (int i = 0; i < 10; ++i) {
    RunFrames(1);
    sizes.push_back(glow->m_Material->GetFloat("_OutLineSize"));
  }
  // The size moves by 1 a frame and stays two frames at each end, which makes a cycle of six
  // frames.
  EXPECT_EQ(sizes, (std::vector<float>{1, 2, 3, 3, 2, 1, 1, 2, 3, 3}));
  EXPECT_EQ(glow->m_Material->GetFloat("_Alpha"), 0.8f);
  EXPECT_EQ(glow->m_Material->GetColor("_OutLineColor"), engine::Color::Red);

  glow->Hide();
  EXPECT_FALSE(glowNode->IsOwnActive());
  glow->SetImage(pic.Get());
  // Giving it a picture also shows a hidden glow.
  EXPECT_TRUE(glowNode->IsOwnActive());
  EXPECT_EQ(glow->m_Material->GetTexture("_OrgTex"), tex);
  // The sprite's rectangle as fractions of the 64 x 32 texture: 16/64 and 8/32 for the near
  // corner, (16 + 32)/64 and (8 + 16)/32 for the far one.
  EXPECT_EQ(glow->m_Material->GetVector("_UVValue"), engine::Vec4(0.25f, 0.25f, 0.75f, 0.75f));
  EXPECT_EQ(glowNode->Position(), Vec3(100, 200, 0));
  EXPECT_EQ(glowNode->LocalScale(), Vec3(2, 2, 1));
  glow->hideTest();
  glow->show();
  EXPECT_TRUE(glowNode->IsOwnActive());
  // Hiding and showing keep the picture that was set.
  EXPECT_EQ(glow->m_OrgImage.Get(), pic.Get());
}
