// The seal peel and paste effect, frame by frame at 1/30 s: the line values from the
// picture's region, the busy refusal, callbacks once, the paste wait in scaled time, the
// interior hidden while it is pasted, the bubble, and the peel's drawing.
#include <gtest/gtest.h>

#include <algorithm>

#include "content/templates/SealEffectTemplates.h"
#include "framework/zorvUtils.h"
#include "home/SealImageEffect.h"
#include "platform/core/Clock.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/UiBuilder.h"
#include "tests/home/RoomFixture.h"
#include "tests/platform/render/RenderFixture.h"

namespace {
using namespace roomtest;
using Step = SealImageEffect::eSTEP_LIST;

// A seal picture and the effect on an overlay canvas, seen through the framework camera.
class SealImageEffectTest : public RoomTest {
 protected:
  void SetUp() override {
    RoomTest::SetUp();
    content::RegisterSealEffectTemplates();
    engine::Node* utils = engine::Node::Create("Utils");
    engine::Node* cam = engine::Node::Create("UtilCamera2D", engine::Node::Create("Cameras", utils));
    cam->SetLocalPosition({0, 0, -10});
    cam->Add<engine::render::Camera>()->SetOrthographic(true);
    utils->Add<zorvUtils>();
    canvas = engine::Node::Create("Canvas");
    canvas->Add<engine::ui::Canvas>();
    effect = engine::Spawn(engine::TemplateRef{content::kSealImageEffectTemplate}, canvas)->Get<SealImageEffect>();
    cell = engine::Node::Create("Cell", canvas)->Add<engine::ui::Image>().Get();
    RunFrames(1);
  }
  void Picture(int tw, int th, engine::Rect r) {
    auto tex = std::make_shared<engine::render::Texture>("sheet", tw, th);
    cell->SetSprite(std::make_shared<engine::render::Sprite>("seal", tex, r));
  }
  float Flip() const { return effect->m_Material->GetFloat("_Flip", 99.0f); }
  // _Flip each frame until the step leaves the busy ones (at most n frames).
  std::vector<float> Run(int n) {
    std::vector<float> out;
    for (int i = 0; i < n && effect->IsPaste(); ++i) {
      RunFrames(1);
      out.push_back(Flip());
    }
    return out;
  }

  engine::Node* canvas = nullptr;
  SealImageEffect* effect = nullptr;
  engine::ui::Image* cell = nullptr;
  int peeled = 0, pasted = 0;
};

TEST_F(SealImageEffectTest, AWholeTexturePeelsFromOneToMinusOneAndPastesBack) {
  Picture(100, 100, {0, 0, 100, 100});
  effect->StartTurn(cell, [&] { ++peeled; });
  EXPECT_EQ(effect->m_eStep, Step::START);
  EXPECT_TRUE(effect->IsPaste());
  EXPECT_EQ(effect->m_Material->Shader(), engine::render::shaders::kSealPeel);
  EXPECT_EQ(effect->m_Material->GetTexture("_OrgTex"), cell->GetSprite()->GetTexture());
  EXPECT_FLOAT_EQ(effect->m_Material->GetFloat("_Dir", 9), 1.0f);
  const std::vector<float> peel = Run(40);
  // The first frame puts the line at 1, each next one 2/15 lower, and the frame that
  // passes -1 ends the peel.
  ASSERT_GE(peel.size(), 16u);
  EXPECT_FLOAT_EQ(peel[0], 1.0f);
  for (std::size_t k = 1; k < peel.size(); ++k) EXPECT_NEAR(peel[k - 1] - peel[k], 2.0f / 15.0f, 1e-5f) << k;
  EXPECT_LE(peel.size(), 17u);
  EXPECT_LT(peel.back(), -1.0f);
  EXPECT_EQ(effect->m_eStep, Step::END);
  EXPECT_EQ(peeled, 1);
  EXPECT_FLOAT_EQ(effect->m_Material->GetFloat("_Alpha", 9), 0.0f);
  EXPECT_FALSE(effect->m_Image->enabled());
  RunFrames(30);
  EXPECT_EQ(peeled, 1);

  Room* room = MakeRoom();
  Interior* chest = room->_NewCreateRoomInteriorCtrl(Record("Bed_01_Chest"), room->m_ArryItrSetBase[5].Get(), 16, 0);
  ASSERT_TRUE(chest);
  effect->StartPaste(chest, [&] { ++pasted; });
  EXPECT_EQ(effect->m_Material->Shader(), engine::render::shaders::kSealPaste);
  EXPECT_FALSE(chest->node()->IsActiveInTree());
  // The effect's rectangle over the picture's screen point.
  const engine::Vec3 s = zorvUtils::refacc->m_Camera->ToScreen(chest->GetSpriteTransform()->Position());
  EXPECT_NEAR(effect->node()->Position().x, s.x, 1e-3f);
  EXPECT_NEAR(effect->node()->Position().y, s.y, 1e-3f);
  RunFrames(1);
  EXPECT_EQ(effect->m_eStep, Step::PASTE_START_WAIT);
  EXPECT_FLOAT_EQ(Flip(), -1.0f);
  // Half a second of waiting, the line held.
  RunFrames(14);
  EXPECT_EQ(effect->m_eStep, Step::PASTE_START_WAIT);
  int waited = 14;
  while (effect->m_eStep == Step::PASTE_START_WAIT && waited < 20) {
    RunFrames(1);
    ++waited;
  }
  EXPECT_EQ(effect->m_eStep, Step::PASTE_WAIT);
  EXPECT_GE(waited, 15);
  EXPECT_LE(waited, 16);
  EXPECT_FLOAT_EQ(Flip(), -1.0f);
  EXPECT_FALSE(chest->node()->IsActiveInTree());
  const std::vector<float> paste = Run(40);
  ASSERT_GE(paste.size(), 15u);
  for (std::size_t k = 1; k < paste.size(); ++k) EXPECT_NEAR(paste[k] - paste[k - 1], 2.0f / 15.0f, 1e-5f) << k;
  EXPECT_GT(paste.back(), 1.0f);
  EXPECT_EQ(pasted, 1);
  EXPECT_TRUE(chest->node()->IsActiveInTree());
  EXPECT_FALSE(effect->m_Image->enabled());
  // The bubble sits under the picture at z -10 and goes at its end state.
  engine::Node* picture = chest->GetSpriteTransform();
  ASSERT_EQ(picture->ChildCount(), 1u);
  engine::Node* bubble = picture->Child(0);
  EXPECT_EQ(bubble->Position().z, SealImageEffect::kBubbleZ);
  EXPECT_NEAR(bubble->Position().x, picture->Position().x, 1e-5f);
  RunFrames(60);
  EXPECT_EQ(pasted, 1);
  EXPECT_TRUE(picture->Children().empty() || picture->Child(0)->IsDestroyed());
}

TEST_F(SealImageEffectTest, ASubRectangleGivesItsRegionAndLineEnds) {
  Picture(256, 256, {64, 32, 128, 64});
  effect->StartTurn(cell, nullptr);
  const engine::Vec4 uv = effect->m_Material->GetVector("_UVValue");
  EXPECT_FLOAT_EQ(uv.x, 0.25f);
  EXPECT_FLOAT_EQ(uv.y, 0.125f);
  EXPECT_FLOAT_EQ(uv.z, 0.75f);
  EXPECT_FLOAT_EQ(uv.w, 0.375f);
  // a + b - 1 up to float rounding.
  EXPECT_NEAR(effect->m_CutStartVal, 0.125f, 1e-6f);   // umax + vmax - 1
  EXPECT_NEAR(effect->m_CutEndVal, -0.625f, 1e-6f);    // umin + vmin - 1
  EXPECT_NEAR(effect->m_PasteStartVal, -0.125f, 1e-6f);  // umin - vmax
  EXPECT_NEAR(effect->m_PasteEndVal, 0.625f, 1e-6f);    // umax - vmin
  EXPECT_NEAR(effect->m_CutMoveSize, 0.75f / 15.0f, 1e-6f);
  EXPECT_NEAR(effect->m_PasteMoveSize, 0.75f / 15.0f, 1e-6f);
}

TEST_F(SealImageEffectTest, BusyRefusesANewPeelAndALongFrameEndsTheWaitAtOnce) {
  Picture(100, 100, {0, 0, 100, 100});
  effect->StartTurn(cell, [&] { ++peeled; });
  Run(40);
  Room* room = MakeRoom();
  Interior* chest = room->_NewCreateRoomInteriorCtrl(Record("Bed_01_Chest"), room->m_ArryItrSetBase[5].Get(), 16, 0);
  effect->StartPaste(chest, [&] { ++pasted; });
  RunFrames(1);
  // A peel asked during the paste writes its line and changes nothing.
  auto other = std::make_shared<engine::render::Texture>("other", 8, 8);
  engine::ui::Image* second = engine::Node::Create("Second", canvas)->Add<engine::ui::Image>().Get();
  second->SetSprite(std::make_shared<engine::render::Sprite>("other", other, engine::Rect{0, 0, 4, 4}));
  const float flip = Flip(), start = effect->m_PasteStartVal;
  effect->StartTurn(second, [&] { peeled += 100; });
  EXPECT_EQ(effect->m_eStep, Step::PASTE_START_WAIT);
  EXPECT_EQ(Flip(), flip);
  EXPECT_EQ(effect->m_PasteStartVal, start);
  EXPECT_EQ(effect->m_Material->GetTexture("_OrgTex"), cell->GetSprite()->GetTexture());
  const auto lines = LogLines();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Log: StartTurn exec error"), lines.end());
  // One frame of more than half a second (scaled) ends the wait; the line starts after it.
  engine::Clock::SetScale(2.0f);
  E().Step(1.0f / 3.0f);
  engine::Clock::SetScale(1.0f);
  EXPECT_EQ(effect->m_eStep, Step::PASTE_WAIT);
  EXPECT_FLOAT_EQ(Flip(), -1.0f);
  RunFrames(1);
  EXPECT_NEAR(Flip(), -1.0f + 2.0f / 15.0f, 1e-5f);
  Run(40);
  EXPECT_EQ(peeled, 1);
  EXPECT_EQ(pasted, 1);
}

// The peel's drawing through the headless renderer: at line 0 of a two-colour picture cut
// from a larger texture, what lies above u + v - 1 = 0 is drawn and the rest is not.
class SealImageEffectRender : public wftest::RenderTest {};

TEST_F(SealImageEffectRender, ThePeelKeepsTheSideAboveTheLine) {
  content::RegisterSealEffectTemplates();
  // 64 x 64 magenta, with the picture at (16, 16, 32, 32): red top half, green bottom half
  // (pixel rows run from the top).
  std::vector<uint8_t> px(64 * 64 * 4);
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      const bool inside = x >= 16 && x < 48 && y >= 16 && y < 48;
      const engine::Rgba8 c = !inside ? engine::Rgba8{255, 0, 255, 255}
                              : y < 32 ? engine::Rgba8{255, 0, 0, 255}
                                        : engine::Rgba8{0, 255, 0, 255};
      uint8_t* p = &px[static_cast<std::size_t>((y * 64 + x) * 4)];
      p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
    }
  }
  auto tex = std::make_shared<engine::render::Texture>("seal", 64, 64, std::move(px));
  engine::Node* canvas = engine::Node::Create("Canvas");
  canvas->Add<engine::ui::Canvas>();
  engine::Node* cellNode = engine::Node::Create("Cell", canvas);
  auto* cell = cellNode->Add<engine::ui::Image>().Get();
  cell->SetSprite(std::make_shared<engine::render::Sprite>("seal", tex, engine::Rect{16, 16, 32, 32}));
  cell->SetEnabled(false);
  auto* effect = engine::Spawn(engine::TemplateRef{content::kSealImageEffectTemplate}, canvas)->Get<SealImageEffect>();
  engine::Node* n = effect->node();
  n->Get<engine::ui::RectLayout>()->SetSize({100.0f, 100.0f});
  RunFrames(1);
  effect->StartTurn(cell, nullptr);
  RunFrames(1);
  // Held at line 0, fully opaque.
  effect->m_eStep = Step::END;
  effect->m_Material->SetFloat("_Flip", 0.0f);
  effect->m_Material->SetFloat("_Alpha", 1.0f);
  effect->m_Image->SetEnabled(true);
  const engine::render::Image img = Frame();
  // The effect's rect is 100 px square at the screen centre.
  const int cx = kW / 2, cy = kH / 2;
  auto at = [&](float u, float v) { return img.At(cx - 50 + int(u * 100), cy - 50 + int(v * 100)); };
  EXPECT_TRUE(wftest::Near(at(0.8f, 0.8f), {255, 0, 0, 255})) << wftest::Str(at(0.8f, 0.8f));  // red, kept
  EXPECT_TRUE(wftest::Near(at(0.8f, 0.3f), {0, 255, 0, 255})) << wftest::Str(at(0.8f, 0.3f));  // green, kept
  EXPECT_TRUE(wftest::Near(at(0.3f, 0.6f), {0, 0, 0, 255})) << wftest::Str(at(0.3f, 0.6f));    // red, cut off
  EXPECT_TRUE(wftest::Near(at(0.2f, 0.2f), {0, 0, 0, 255})) << wftest::Str(at(0.2f, 0.2f));    // green, cut off
}

}  // namespace
