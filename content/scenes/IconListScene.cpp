/*
 * Lays out a screen with a 3D preview on the left and a scrolling icon grid on the right, and
 * defines the icon that fills the grid. BuildIconListScene makes the nodes and returns them in
 * IconListParts; it adds no controller. The caller adds one and passes it to Wire, which copies
 * the references over. Wire hands on the icon template by name only, so RegisterIconTemplate has
 * to supply it under that name.
 */
#include "content/scenes/IconListScene.h"

#include <fmt/format.h>

#include "content/scenes/GridContentHeight.h"
#include "content/templates/NumberDisplay.h"
#include "platform/audio/Clips.h"
#include "platform/core/Node.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprites.h"
#include "platform/scene/Content.h"
#include "platform/ui/Button.h"
#include "platform/ui/GroupAlpha.h"
#include "platform/ui/Grid.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiBuilder.h"
#include "screens/scr_10_08_14_IconListCtrl.h"
#include "screens/scr_10_08_ClosetIcon.h"
#include "screens/scr_10_08_ClosetTouchObjectCtrl.h"

namespace content {
namespace {
namespace ub = engine::ui::build;
using engine::Color;
using engine::ui::Anchors;
using Num = scr_10_00_CmnNumBaseControl;

constexpr const char* kDecideSE = "Sounds/SE/snd_10_08_Se_Decide";
constexpr const char* kLocked = "Sprites/Img/spr_10_08_Img_Icon_Lock";
constexpr const char* kCursor = "Sprites/Img/spr_10_08_Img_Cursor";
constexpr const char* kNew = "Sprites/Img/spr_10_08_Img_New";
constexpr const char* kArrowL = "Sprites/Img/spr_10_08_Img_Arrow_L";
constexpr const char* kArrowR = "Sprites/Img/spr_10_08_Img_Arrow_R";
constexpr const char* kPanel = "Sprites/Img/spr_10_08_Img_Panel";
constexpr const char* kBack = "Sprites/Img/spr_10_09_Btn_Back";
constexpr const char* kShot = "Sprites/Img/spr_10_09_Btn_ScreenShot";
constexpr const char* kShop = "Sprites/Img/spr_10_08_Btn_Shop";
// The prefix and suffix signs of the numbers, by eBEF_CHAR and eAFT_CHAR.
constexpr const char* kBefChars[] = {nullptr, nullptr, nullptr, "EX", "SP"};
constexpr const char* kAftChars[] = {"PER", nullptr};
constexpr float kPreviewX = 100.0f;  // the preview stands apart from anything else in 3D
// Padding 15, icon 180, gap 30, icon 180 and 15 left over make the 420.
constexpr float kGridWidth = 2.0f * kIconSize + 60.0f;
constexpr Color kTrack{0.80f, 0.74f, 0.64f, 1.0f};
constexpr Color kHandle{0.55f, 0.42f, 0.30f, 1.0f};

// Only the signs the screens use are drawn: EX and SP before Shop numbers, PER after the rate.
void Signs(scr_10_00_CmnNumImageControl& c) {
  auto sign = [](const char* s) -> std::shared_ptr<engine::render::Sprite> {
    if (!s) return nullptr;
    engine::render::Placeholders::Declare(std::string(kDigitSheet) + "/" + s, {100, 100});
    return engine::render::Sprites::FromSheet(kDigitSheet, s);
  };
  // Null sprites are pushed as well, so that an index still equals its enum value: EX stays at 3
  // and SP at 4.
  for (const char* s : kBefChars) c.ArrayBefCharSprite.push_back(sign(s));
  for (const char* s : kAftChars) c.ArrayAftCharSprite.push_back(sign(s));
}

void IconTemplate(engine::TemplateBuilder& t) {
  auto root = t.Root().With(ub::Rect(Anchors::TopLeft, {0, 0}, {kIconSize, kIconSize}, {0.0f, 1.0f}));
  // The picture shows the lock until something replaces it, and leaves 6 units free on each side
  // of the 180 cell.
  auto picture = root.Child("Img_Icon").With(ub::Rect(Anchors::Stretch, {0, 0}, {-12, -12})).With(ub::Image(kLocked));
  auto number = DigitNumber(root, "Num_No", {0, -62}, 44.0f, 2);
  if (auto* n = number.Get()) Signs(*n);
  auto cursor = root.Child("Img_Cursor").With(ub::Rect(Anchors::Center, {-60, 60}, {70, 70})).With(ub::Image(kCursor))
                    .Active(false);
  auto mark = root.Child("Img_New").With(ub::Rect(Anchors::Center, {55, 60}, {80, 60})).With(ub::Image(kNew))
                  .Active(false);
  root.Add<scr_10_08_ClosetIcon>([&](scr_10_08_ClosetIcon& c) {
    c.m_Image = picture.Get<engine::ui::Image>();
    c.m_NoNumCtrl = number;
    c.m_SelectImage = cursor.node();
    c.m_NewMark = mark.node();
  });
  // The touch area covers the whole cell, not just the smaller picture, and its image has alpha 0
  // so that it hides nothing below.
  root.Child("Touch").With(ub::Rect(Anchors::Stretch, {0, 0}, {0, 0})).With(ub::Image("", Color{1, 1, 1, 0}))
      .Add<scr_10_08_ClosetTouchObjectCtrl>();
}

engine::Ref<engine::ui::Button> Corner(engine::NodeBuilder canvas, const char* name, engine::Vec2 at, const char* sprite) {
  return canvas.Child(name).With(ub::Rect(Anchors::Center, at, {170, 170})).With(ub::Image(sprite)).With(ub::Button())
      .Get<engine::ui::Button>();
}
}  // namespace

IconListParts BuildIconListScene(engine::SceneBuilder& b, const std::string& sceneName) {
  IconListParts p;
  p.root = b.Root(sceneName);
  // The preview: its own camera on the left part of the screen, looking at the point.
  p.preview = p.root.Child("PreviewPoint").Pos({kPreviewX, -0.9f, 3.2f});
  // The camera sits 1.1 to the right of the point, 0.9 above it and 3.2 in front; the sideways
  // shift is what moves the model left of the screen's centre, clear of the panel.
  p.root.Child("PreviewCamera").Pos({kPreviewX + 1.1f, 0.0f, 0.0f}).Add<engine::render::Camera>([](engine::render::Camera& c) {
    c.SetDepth(5.0f);
    c.SetClearColor(Color{0.96f, 0.92f, 0.84f, 1.0f});
  });

  auto canvas = p.root.Child("Canvas").With(ub::Canvas(engine::ui::CanvasMode::Overlay, 10)).With(ub::Fit(2048, 1152));
  p.arrowL = canvas.Child("Arrow_L").With(ub::Rect(Anchors::Center, {-860, -40}, {110, 160})).With(ub::Image(kArrowL));
  p.arrowR = canvas.Child("Arrow_R").With(ub::Rect(Anchors::Center, {-140, -40}, {110, 160})).With(ub::Image(kArrowR));
  auto panel = canvas.Child("Img_Panel").With(ub::Rect(Anchors::Center, {520, -40}, {kGridWidth + 140, 900}))
                   .With(ub::Image(kPanel));
  p.rate = DigitNumber(panel, "Num_Rate", {0, 370}, 90.0f, 3);
  // Signs and AftChar have to be in place when Init runs, and m_bIsInit is cleared first so that
  // Init starts from a control not marked as set up.
  if (auto* r = p.rate.Get()) {
    Signs(*r);
    r->AftChar = Num::eAFT_CHAR::PER;
    r->m_bIsInit = false;
    r->Init();
  }
  auto view = panel.Child("ScrollView").With(ub::Rect(Anchors::Center, {-20, -60}, {kGridWidth, kIconViewHeight}))
                  .With(ub::ScrollView(false, true));
  // Rows scrolled out of the 600 high view are cut off here; without it they would draw over the
  // rate and the panel's edge.
  view.Add<engine::ui::ClipRect>();
  // Anchored and pivoted at the top edge, so a growing height extends the list downwards and the
  // first row keeps its place.
  p.content = view.Child("Content").With(
      ub::Rect(Anchors{{0.0f, 1.0f}, {1.0f, 1.0f}}, {0, 0}, {0, kIconViewHeight}, {0.5f, 1.0f}));
  p.content.Add<engine::ui::Grid>([](engine::ui::Grid& g) {
    g.SetColumns(2);
    g.SetCellSize({kIconSize, kIconSize});
    g.SetSpacing({30, kIconSpacingY});
    g.SetPadding({15, 0});
  });
  // Replaces the starting height: 5 rows of 180 + 20 give 1000, of which 600 show and 400 are left
  // to scroll. It needs the grid and the rect on this same node.
  p.content.Add<GridContentHeight>();
  // The bar's centre is 240 right of the panel's, so it covers 225 to 255, clear of the view,
  // which ends at 190.
  auto bar = panel.Child("Scrollbar").With(ub::Rect(Anchors::Center, {kGridWidth / 2 + 30, -60}, {30, kIconViewHeight}))
                 .With(ub::Image("", kTrack));
  auto handle = bar.Child("Handle").With(ub::Rect(Anchors::Stretch, {0, 0}, {0, 0})).With(ub::Image("", kHandle));
  auto scrollBar = bar.Add<engine::ui::ScrollBar>([&](engine::ui::ScrollBar& s) {
    s.SetDirection(engine::ui::SlideDirection::BottomToTop);
    s.SetHandle(handle.Get<engine::ui::RectLayout>().Get());
  });
  if (auto* s = view.Get<engine::ui::ScrollView>().Get()) {
    s->SetContent(p.content.Get<engine::ui::RectLayout>().Get());
    s->SetVerticalBar(scrollBar.Get());
  }
  p.back = Corner(canvas, "BackButton", {-840, 410}, kBack);
  p.shot = Corner(canvas, "ScrnShotButton", {840, 410}, kShot);
  p.shop = Corner(canvas, "ShopButton", {-500, -400}, kShop);
  return p;
}

// Leaves the three corner buttons to the caller. The spacing passed on is the constant the grid
// was built with; keep the two the same, or the controller would reckon with another row distance
// than the one on screen.
void IconListParts::Wire(scr_10_08_14_IconListCtrl& c) const {
  c.m_AtachPreveiw_3DModelPoint = preview.node();
  c.m_AtachIconPoint = content.node();
  c.m_IconTemplate = {kIconTemplate};
  c.m_ContentCostume = content.Get<engine::ui::RectLayout>();
  c.m_ContentSpacingY = kIconSpacingY;
  c.m_GetRateNumCtrl = rate;
  c.m_DecideSE = engine::audio::Clips::Load(kDecideSE);
  c.m_ArrowL = arrowL.Get<engine::ui::RectLayout>();
  c.m_ArrowR = arrowR.Get<engine::ui::RectLayout>();
}

// The lock picture is declared first because IconTemplate names it.
void RegisterIconTemplate() {
  engine::render::Placeholders::Declare(kLocked, {180, 180});
  engine::Content::Template(kIconTemplate, IconTemplate);
}

}  // namespace content
