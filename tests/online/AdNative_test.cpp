// Native ads on their panel: layout, fitting, reloads when the panel is disabled,
// retries, and the turns of the two native sources.
#include "online/AdMobNative.h"
#include "online/AdmobNativeImage.h"
#include "platform/render/Texture.h"
#include "platform/ui/GroupAlpha.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/Text.h"
#include "tests/online/AdsFixture.h"

namespace adstest {
namespace {

namespace ui = engine::ui;

// Tests build the manager and panel through Started, then call the manager's show and hide and
// read the result off the panel. An outcome meant for the first load has to be scripted before
// Started.
class AdNative : public AdsTest {
 protected:
  // The panel as the manager's scene holds it: inactive until an ad is shown.
  AdmobNativeImage* MakePanel(engine::Node* parent) {
    engine::Node* root = engine::Node::Create("AdmobNativeImage", parent);
    root->Activate(false);
    auto* p = root->Add<AdmobNativeImage>().Get();
    p->m_CanvasGroup = root->Add<ui::GroupAlpha>();
    engine::Node* canvas = engine::Node::Create("Canvas_Main", root);
    engine::Node* image = Element(canvas, "ImageMain", {100, 100});
    p->m_RawImage = image->Add<ui::TextureImage>();
    p->m_AdChoiceImage = Element(image, "Choices", {30, 30})->Add<ui::TextureImage>();
    p->m_AdBadgeImage = Element(image, "Badge", {40, 20})->Add<ui::TextureImage>();
    // Title, body, choices and badge hang under the picture, so their positions count from its
    // centre and they move with it.
    engine::Node* title = Element(image, "Title", {540, 40});
    p->m_TitleText = title->Add<ui::Text>();
    p->m_TitleRect = title->Get<ui::RectLayout>();
    engine::Node* body = Element(image, "Body", {540, 60});
    p->m_BodylineText = body->Add<ui::Text>();
    p->m_BodylineRect = body->Get<ui::RectLayout>();
    return p;
  }
  // The RectLayout is added here for each element, because SizeOf and the title and body rects
  // fetch it from the node later.
  static engine::Node* Element(engine::Node* parent, const char* name, engine::Vec2 size) {
    engine::Node* n = engine::Node::Create(name, parent);
    n->Add<ui::RectLayout>()->SetSize(size);
    return n;
  }
  static engine::Vec2 SizeOf(const engine::Component* c) { return c->node()->Get<ui::RectLayout>()->Size(); }
  static engine::Vec2 XY(const engine::Component* c) {
    auto p = c->node()->LocalPosition();
    return {p.x, p.y};
  }
  AdsManager& Started() {
    AdsManager& m = MakeManager(3);
    // The panel is placed under the manager's node before the run to the main scene. After the
    // extra frame, an undelayed first load has delivered its ad.
    panel = MakePanel(m.node());
    RunUntilMain();
    RunFrames(1);
    return m;
  }
  AdmobNativeImage* panel = nullptr;
};

TEST(AdNativeFit, ImagesKeepTheirProportionsInsideTheBox) {
  struct Case {
    engine::Vec2 texture, box, size;
  };
  // The smaller of the two width and height ratios scales both sides. For 1200x627 in 540x384
  // these are 0.45 and 0.61, so 0.45 gives 540x282.15. For 300x1000 the height decides: 0.384
  // gives 115.2x384.
  const Case cases[] = {
      {{1200, 627}, {540, 384}, {540, 282.15f}},
      {{1080, 1080}, {540, 384}, {384, 384}},
      {{300, 1000}, {540, 384}, {115.2f, 384}},
      {{40, 40}, {30, 30}, {30, 30}},
  };
  for (const Case& c : cases) {
    engine::Vec2 s = AdMobNative::FitSize(c.texture, c.box);
    EXPECT_NEAR(s.x, c.size.x, 1e-3f);
    EXPECT_NEAR(s.y, c.size.y, 1e-3f);
  }
}

TEST_F(AdNative, ShowLaysTheAdOutOnItsPanel) {
  AdsManager& m = Started();
  m.NativeAdShow();
  auto ad = m.m_AdMobNative->m_NativeAd;
  ASSERT_TRUE(ad);
  EXPECT_TRUE(panel->node()->IsOwnActive());
  EXPECT_FLOAT_EQ(panel->m_CanvasGroup->Alpha(), 1.0f);
  ASSERT_TRUE(panel->m_RawImage->GetTexture());
  EXPECT_EQ(panel->m_RawImage->GetTexture()->Width(), 1200);
  // Same numbers as the first fitting case: 627 * 0.45 = 282.15.
  EXPECT_NEAR(SizeOf(panel->m_RawImage.Get()).y, 282.15f, 1e-3f);
  EXPECT_EQ(SizeOf(panel->m_AdChoiceImage.Get()), engine::Vec2(30, 30));
  EXPECT_EQ(panel->m_TitleText->GetText(), ad->Headline());
  EXPECT_EQ(panel->m_BodylineText->GetText(), ad->Body());
  // Half the fitted picture height, 141.075, is the distance from the centre to the top or bottom
  // edge.
  const float ih = 282.15f / 2;
  struct Place {
    const engine::Component* element;
    engine::Vec2 at;
  };
  // Half the width is 270. The 30x30 choices logo sits inside the top right corner at (255,
  // 126.075), and the 40x20 badge inside the top left at (-250, 131.075). The title, 40 high,
  // rests on the top edge, centred at 161.075; the body, 60 high, hangs below the bottom edge at
  // -171.075.
  const Place places[] = {
      {panel->m_AdChoiceImage.Get(), {270 - 15, ih - 15}},
      {panel->m_TitleRect.Get(), {0, ih + 20}},
      {panel->m_BodylineRect.Get(), {0, -ih - 30}},
      {panel->m_AdBadgeImage.Get(), {20 - 270, ih - 10}},
  };
  for (const Place& p : places) {
    EXPECT_NEAR(XY(p.element).x, p.at.x, 1e-3f);
    EXPECT_NEAR(XY(p.element).y, p.at.y, 1e-3f);
  }
  EXPECT_EQ(ad->ChoicesLogoNode().Get(), panel->m_AdChoiceImage->node());
  ASSERT_EQ(ad->ImageNodes().size(), 1u);
  m.NativeAdSetPos(0, 40);
  EXPECT_EQ(XY(panel->m_RawImage.Get()), engine::Vec2(0, 40));
  m.NativeAdSetAlpha(0.25f);
  EXPECT_FLOAT_EQ(panel->m_CanvasGroup->Alpha(), 0.25f);
}

TEST_F(AdNative, ShowBeforeTheFirstAdKeepsThePanelHiddenAndStartsNoLoad) {
  // The load takes 50 frames, so it is still running when the show is asked for.
  Ads().ScriptLoad(AdKind::Native, LoadOutcome{true, 50});
  AdsManager& m = Started();
  m.NativeAdShow();
  EXPECT_FALSE(panel->node()->IsOwnActive());
  RunFrames(5);
  // The single request is the one from the start; the show added none.
  EXPECT_EQ(Requests(AdKind::Native), 1);
}

TEST_F(AdNative, HidingThePanelLoadsAFreshAdThatReplacesTheOld) {
  AdsManager& m = Started();
  m.NativeAdShow();
  // Keeps hold of the old ad, so it can still be asked about its state after the wrapper has moved
  // to the new one.
  auto first = m.m_AdMobNative->m_NativeAd;
  m.NativeAdHide();
  EXPECT_FALSE(panel->node()->IsOwnActive());
  // The second request is there as soon as the hide returns, before another frame runs.
  EXPECT_EQ(Requests(AdKind::Native), 2);
  RunFrames(2);
  EXPECT_NE(m.m_AdMobNative->m_NativeAd, first);
  EXPECT_TRUE(first->IsDestroyed());
}

TEST_F(AdNative, AnAdWithoutPicturesKeepsThePreviousOnesAndSaysSo) {
  AdsManager& m = Started();
  m.NativeAdShow();
  auto texture = panel->m_RawImage->GetTexture();
  // Scripted after the first ad has loaded, so it applies to the load that the next hide starts.
  // The last value leaves that ad without pictures.
  Ads().ScriptLoad(AdKind::Native, LoadOutcome{true, 0, "", {}, false});
  m.NativeAdHide();
  RunFrames(2);
  m.NativeAdShow();
  EXPECT_EQ(panel->m_RawImage->GetTexture(), texture);
  EXPECT_TRUE(m.m_AdMobNative->m_NativeAd->ImageNodes().empty());
  const auto lines = LogLines();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Log: adChoiceTexture none!!"), lines.end());
}

TEST_F(AdNative, WithoutAPanelTheOperationsDoNothing) {
  // A bare wrapper, with no manager and no panel. Show must return without an ad as well, so
  // m_NativeAd stays empty.
  AdMobNative native;
  native.SetAlpha(0.5f);
  native.Hide();
  native.SetPos({1, 2});
  native.Show();
  EXPECT_FALSE(native.m_NativeAd);
}

struct LanguageRow {
  bool japanese;
  std::vector<bool> shown;  // after each of three shows
};
void PrintTo(const LanguageRow& row, std::ostream* os) { *os << (row.japanese ? "Japanese" : "English"); }

// In Japanese the first and third turns go to the other source, which leaves this panel hidden;
// the second shows it. In English each of the three shows uses the panel.
const LanguageRow kLanguageRows[] = {{true, {false, true, false}}, {false, {true, true, true}}};

class NativeSources : public AdNative, public ::testing::WithParamInterface<LanguageRow> {};

TEST_P(NativeSources, TakeTurnsInJapaneseOnly) {
  const LanguageRow& c = GetParam();
  // The language is set before the manager starts, as the choice of source is already made when
  // the flag is read, ahead of the first show.
  UseGameLanguage(c.japanese ? "ja_JP.UTF-8" : "en_US.UTF-8");
  AdsManager& m = Started();
  EXPECT_EQ(m.m_IsUseNendNative, c.japanese);
  for (bool shown : c.shown) {
    m.NativeAdShow();
    EXPECT_EQ(panel->node()->IsOwnActive(), shown);
    // On the other source's turn GetAdNative returns null, matching the hidden panel.
    EXPECT_EQ(m.GetAdNative() != nullptr, shown);
    m.NativeAdHide();
    EXPECT_FALSE(panel->node()->IsOwnActive());
    // Gives the load started by the hide time to finish, so the next show on this panel has an ad.
    RunFrames(2);
  }
}

INSTANTIATE_TEST_SUITE_P(All, NativeSources, ::testing::ValuesIn(kLanguageRows),
                         [](const auto& i) { return std::string(i.param.japanese ? "Japanese" : "English"); });

}  // namespace
}  // namespace adstest
