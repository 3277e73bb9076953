// The stand-in world map scene has what the map's code reads: the icons and their ids,
// the timelines, the panel, the character placeholder and the pop-up; and the home-music
// template its environment loop.
#include <gtest/gtest.h>

#include <cstdlib>

#include "content/RegisterAll.h"
#include "content/scenes/Scenes.h"
#include "home/scr_01_00_HomeBgmControl.h"
#include "platform/anim/Animator.h"
#include "platform/anim/timeline/Director.h"
#include "platform/core/Find.h"
#include "platform/core/Node.h"
#include "platform/render/Image.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Sprites.h"
#include "platform/scene/Content.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Spawn.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "screens/scr_02_WorldMapController.h"
#include "screens/scr_02_WorldMapExtraStagePoupCtrl.h"
#include "screens/scr_02_WorldMapIcons.h"
#include "system/scr_10_00_TutorialLinks.h"
#include "tests/support/SourceAssetsFixture.h"

namespace {
using Map = scr_02_WorldMapController;

// Registers the content before each test and clears it afterwards; each test then loads the map
// scene or spawns a template itself. One test walks the references the map controller holds, one
// renders the scene and searches the frame for the markers' colours, and one spawns the home-music
// template. Only the rendering test opens a backend, so the others check structure alone.
class WorldMapScene : public wftest::SourceAssetsTest {
 protected:
  void SetUp() override {
    SourceAssetsTest::SetUp();
    content::RegisterAll();
  }
  void TearDown() override {
    engine::Content::Clear();
    SourceAssetsTest::TearDown();
  }
};

TEST_F(WorldMapScene, HoldsWhatTheMapReads) {
  using Tutorial = scr_10_00_TutorialLinks;
  // Asked before the scene is loaded and again after it, so the answer is shown to follow the
  // presence of the map and not to be a constant.
  EXPECT_FALSE(Tutorial::Ask(Tutorial::IsWorldMapPresent));
  ASSERT_TRUE(engine::Scenes::Load(Map::kSceneName));
  RunFrames(1);
  Map* m = engine::FindFirst<Map>();
  ASSERT_NE(m, nullptr);
  EXPECT_TRUE(Tutorial::Ask(Tutorial::IsWorldMapPresent));
  for (int i = 0; i < Map::kStageCount; ++i) {
    SCOPED_TRACE(i);
    auto* icon = m->m_StageIconList[static_cast<size_t>(i)].Get();
    ASSERT_NE(icon, nullptr);
    // Names count from 1 while ids and list positions count from 0: position 0 must hold
    // StageIcon_01 with stage id 0.
    EXPECT_EQ(icon->node()->Name(), "StageIcon_0" + std::to_string(i + 1));
    EXPECT_EQ(static_cast<int>(icon->m_AtachStageID), i);
    EXPECT_TRUE(m->m_AtachPD_CatStayIconList[static_cast<size_t>(i)]);
  }
  // Advances only when a road has an icon, so bonus ids run without gaps over the sparse list:
  // road 1 has id 0, road 4 has id 1 and road 7 has id 2.
  int bonus = 0;
  for (int j = 0; j < Map::kRoadCount; ++j) {
    SCOPED_TRACE(j);
    auto* icon = m->m_RoadIconList[static_cast<size_t>(j)].Get();
    // The other positions must be null. The list keeps one position per road, so code that walks
    // it has to expect empty entries.
    EXPECT_EQ(icon != nullptr, j == 1 || j == 4 || j == 7);
    if (icon) {
      EXPECT_EQ(static_cast<int>(icon->m_AtachBonusGameID), bonus++);
    }
    // These timelines are packed into positions 0 to 2, unlike the road icons, which sit at 1, 4
    // and 7. One index does not serve both lists.
    EXPECT_EQ(bool(m->m_AtachPD_CatStayIconRoadList[static_cast<size_t>(j)]), j < 3);
  }
  ASSERT_EQ(m->m_AtachPD_NewRoadList.size(), 17u);
  for (auto& pd : m->m_AtachPD_NewRoadList) {
    ASSERT_TRUE(pd);
    // A timeline that exists but has no length would have nothing to play, so being set is not
    // enough.
    EXPECT_GT(pd->Duration(), 0.0);
  }
  EXPECT_TRUE(m->m_AppearBalloonSeq);
  EXPECT_EQ(m->m_Stage9ObjList.size(), static_cast<size_t>(Map::kStage9ObjCount));
  EXPECT_TRUE(m->m_priv_AtachStageText && m->m_priv_AtachImg_StgPigment && m->m_priv_AtachObj_StgCatIcon &&
              m->m_priv_AtachObj_StgTreBox && m->m_priv_AtachObj_StgPigmentIcon);
  for (auto& s : m->m_priv_AtachSpr_StgPigment) EXPECT_TRUE(s);
  EXPECT_TRUE(m->m_AtachMapScrollRect && m->m_AtachAC_StageSelect && m->m_AtachAC_EnterStage);
  EXPECT_TRUE(m->m_ExPopCtrl);
  // The placeholder was replaced by the costume's model, which took its controller.
  engine::Node* model = m->m_Atach_CharModelObj.Get();
  // Tested before its animator is fetched, since the model is put in while the scene runs and a
  // failed replacement should end the test here.
  ASSERT_NE(model, nullptr);
  auto* animator = model->Get<engine::anim::Animator>();
  ASSERT_NE(animator, nullptr);
  EXPECT_TRUE(animator->GetController());
  EXPECT_EQ(engine::FindActiveByName("Chr_Placeholder"), nullptr);
}

// Seen at 1280 x 720: every shown stage marker's picture colour is on screen.
TEST_F(WorldMapScene, ItsShownStageMarkersAreSeenInTheirPictureColours) {
  // Opened here and not in the fixture, as only this test draws; it must come before the scene
  // loads and is closed at the end of the test.
  ASSERT_TRUE(engine::render::Backend::Open(true, 1280, 720));
  engine::render::Screen::SetSize(1280, 720);
  ASSERT_TRUE(engine::Scenes::Load(Map::kSceneName));
  RunFrames(30);
  Map* m = engine::FindFirst<Map>();
  ASSERT_NE(m, nullptr);
  engine::render::Image frame;
  // The request only registers the callback, which copies the picture into frame while the next
  // frame runs. The emptiness check after that frame catches a capture that never arrived.
  engine::render::Capture::Request([&](const engine::render::Image& img) { frame = img; });
  RunFrames(1);
  ASSERT_FALSE(frame.Empty());
  int shown = 0;
  for (const auto& icon : m->m_StageIconList) {
    // Markers that are missing or hidden, by themselves or through a parent, have no pixels to
    // look for.
    if (!icon || !icon->node()->IsActiveInTree()) continue;
    const auto& sprite = icon->Get<engine::ui::Image>()->GetSprite();
    ASSERT_TRUE(sprite);
    // The expected colour comes from the placeholder picture table under the sprite's name, so
    // changing a colour there needs no change in this test.
    const auto* look = engine::render::Placeholders::Pictures().Find(sprite->Name());
    ASSERT_TRUE(look && look->colour) << sprite->Name();
    const engine::Rgba8 c = engine::ToRgba8(*look->colour);
    int pixels = 0;
    for (int y = 0; y < frame.height; ++y)
      for (int x = 0; x < frame.width; ++x) {
        const engine::Rgba8 p = frame.At(x, y);
        // A pixel matches when its three channel differences add up to at most 6. Against (200,
        // 100, 50), the pixel (202, 99, 53) gives 2 + 1 + 3 = 6 and counts, while (204, 100, 53)
        // gives 7 and does not. Alpha is ignored.
        pixels += std::abs(p.r - c.r) + std::abs(p.g - c.g) + std::abs(p.b - c.b) <= 6 ? 1 : 0;
      }
    // The threshold keeps a few stray pixels of a similar colour from passing for a marker; the
    // frame has 921600 pixels in all.
    EXPECT_GT(pixels, 300) << sprite->Name();
    ++shown;
  }
  // Without this the test would pass with every marker hidden, because the loop would have skipped
  // them all.
  EXPECT_GE(shown, 1);
  engine::render::Backend::Close();
}

TEST_F(WorldMapScene, TheHomeMusicTemplateCarriesItsEnvironmentLoop) {
  engine::Node* n = engine::Spawn(engine::TemplateRef{content::kHomeBgmTemplate});
  // The template is looked up by its key. If nothing is spawned, bgm stays null and the check
  // below fails instead of a null node being used.
  auto* bgm = n ? n->Get<scr_01_00_HomeBgmControl>() : nullptr;
  ASSERT_NE(bgm, nullptr);
  EXPECT_TRUE(bgm->m_Env);
}
}  // namespace
