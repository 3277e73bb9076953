// The gift box "scn_10_09_Gift": the message above a scroll list of gift rows, four in
// view, with a vertical scroll bar, "BackButton" at the top left and "ScrnShotButton" at
// the top right. The row template "prf_10_09_Get_Set" holds the take button (the video
// picture; the ads-off picture without the video mark), the gift's name, its count and
// its picture. A one-column grid lays the rows out; the content grows with them.
#include <string>

#include "content/scenes/GridContentHeight.h"
#include "content/scenes/MenuPopups.h"
#include "content/templates/NumberDisplay.h"
#include "platform/core/Node.h"
#include "platform/render/Sprites.h"
#include "platform/scene/Content.h"
#include "platform/scene/SceneBuilder.h"
#include "platform/ui/Button.h"
#include "platform/ui/GroupAlpha.h"
#include "platform/ui/Grid.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "screens/scr_10_09_GetSetControl.h"
#include "screens/scr_10_09_GiftController.h"

namespace content {
namespace {
namespace ub = engine::ui::build;
using engine::Color;
using engine::ui::Anchors;
using Ctl = scr_10_09_GiftController;
using Row = scr_10_09_GetSetControl;

// Registers the row template, the scene and the sizes of four pictures. The scene build makes the
// frame first, then the scroll view, its content and its bar, and joins these three once they all
// exist. No row is made here: the content node starts empty, and the controller receives it
// together with the template's name. Each row carries its own control, wired to its button, texts
// and pictures inside the template.
constexpr const char* kScene = "scn_10_09_Gift";
constexpr const char* kRowTemplate = "prf_10_09_Get_Set";
constexpr const char* kBackground = "Sprites/Img/spr_10_09_Img_BG";
constexpr const char* kBtnMovie = "Sprites/Img/spr_10_09_Btn_Get_Movie";
constexpr const char* kBtnAdsOff = "Sprites/Img/spr_10_09_Btn_Get_AdsOff";
constexpr const char* kBtnBack = "Sprites/Img/spr_10_09_Btn_Back";
constexpr const char* kBtnShot = "Sprites/Img/spr_10_09_Btn_ScreenShot";
constexpr const char* kRowPanel = "Sprites/Img/spr_10_09_Img_Row";

constexpr float kRowWidth = 1480.0f;
constexpr float kRowHeight = 170.0f;
constexpr float kRowGap = 12.0f;
// Each row counts with the gap below it: (170 + 12) * 4 = 728. The view, the bar and the content's
// starting height all use this value, so they stay in step when the row size changes.
constexpr float kViewHeight = (kRowHeight + kRowGap) * 4.0f;  // four rows in view
constexpr Color kInk{0.25f, 0.20f, 0.15f, 1.0f};
constexpr Color kTrack{0.80f, 0.74f, 0.64f, 1.0f};
constexpr Color kHandle{0.55f, 0.42f, 0.30f, 1.0f};

void RowTemplate(engine::TemplateBuilder& t) {
  // The pivot {0, 1} is the row's top left corner, matching its anchor, so its position is
  // measured from that corner.
  auto root = t.Root().With(ub::Rect(Anchors::TopLeft, {0, 0}, {kRowWidth, kRowHeight}, {0.0f, 1.0f}))
                  .With(ub::Image(kRowPanel));
  auto picture = root.Child("Img_Item").With(ub::Rect(Anchors::Center, {-600, 0}, {140, 140})).With(ub::Image());
  auto name = root.Child("Txt_Item").With(ub::Rect(Anchors::Center, {-170, 0}, {660, 120}))
                  .With(ub::Text("", 46, engine::ui::TextAlign::MiddleLeft));
  name.Get<engine::ui::Text>()->SetColor(kInk);
  // This text is inactive and tiny; the count the player sees is drawn by the digit display at the
  // same place. The row control is given both.
  auto countText = root.Child("Txt_Count").With(ub::Rect(Anchors::Center, {300, 0}, {10, 10})).With(ub::Text("", 10))
                       .Active(false);
  auto count = DigitNumber(root, "Num_Count", {300, 0}, 70.0f, 4);
  auto take = root.Child("GetButton").With(ub::Rect(Anchors::Center, {580, 0}, {280, 130})).With(ub::Image(kBtnMovie))
                  .With(ub::Button());
  root.Add<Row>([&](Row& r) {
    r.m_AtachGetButton = take.Get<engine::ui::Button>();
    r.m_AtachiItemText = name.Get<engine::ui::Text>();
    r.m_AtachiCountText = countText.Get<engine::ui::Text>();
    r.m_AtachNumCtrl_Count = count;
    r.m_AtachiItemImage = picture.Get<engine::ui::Image>();
    // The button is built with the video picture; the ads-off picture is loaded here so that the
    // row holds both and can swap them without a lookup by path.
    r.m_DelAdSprite = engine::render::Sprites::Load(kBtnAdsOff);
  });
}

// Both corner buttons share the height 410 and the size 170 by 170; only x differs, -840 and 840,
// which keeps them mirrored about the middle.
engine::Ref<engine::ui::Button> CornerButton(engine::NodeBuilder canvas, const char* name, float x, const char* sprite) {
  return canvas.Child(name).With(ub::Rect(Anchors::Center, {x, 410}, {170, 170})).With(ub::Image(sprite))
      .With(ub::Button()).Get<engine::ui::Button>();
}

void Build(engine::SceneBuilder& b) {
  auto root = b.Root(kScene);
  auto canvas = root.Child("Canvas").With(ub::Canvas(engine::ui::CanvasMode::Overlay, 10)).With(ub::Fit(2048, 1152));
  canvas.Child("Img_BG").With(ub::Rect(Anchors::Stretch, {0, 0}, {0, 0})).With(ub::Image(kBackground));
  auto back = CornerButton(canvas, "BackButton", -840, kBtnBack);
  auto shot = CornerButton(canvas, "ScrnShotButton", 840, kBtnShot);
  auto message = canvas.Child("Txt_Message").With(ub::Rect(Anchors::Center, {0, 440}, {1300, 120})).With(ub::Text("", 56));
  message.Get<engine::ui::Text>()->SetColor(kInk);

  // The view is 1480 + 20 = 1500 wide and centred at -30, so its right edge is at 720. The bar, 36
  // wide around 770, begins at 752, which leaves a gap of 32.
  auto view = canvas.Child("ScrollView").With(ub::Rect(Anchors::Center, {-30, -70}, {kRowWidth + 20, kViewHeight}))
                  .With(ub::ScrollView(false, true));
  // Cuts off the rows that are scrolled outside the view; without it they would be drawn over the
  // message and the background.
  view.Add<engine::ui::ClipRect>();
  // Anchored across the view's top edge with the pivot at its own top, so the content takes the
  // view's width and a change of height moves only its lower edge. The first row therefore stays
  // put as rows are added.
  auto content = view.Child("Content").With(
      ub::Rect(Anchors{{0.0f, 1.0f}, {1.0f, 1.0f}}, {0, 0}, {0, kViewHeight}, {0.5f, 1.0f}));
  content.Add<engine::ui::Grid>([](engine::ui::Grid& g) {
    g.SetColumns(1);
    g.SetCellSize({kRowWidth, kRowHeight});
    g.SetSpacing({0, kRowGap});
    // The padding of 10 uses up the 20 units by which the view is wider than a row: 10 + 1480 + 10
    // = 1500.
    g.SetPadding({10, 0});
  });
  content.Add<GridContentHeight>();
  // A child of the canvas, not of the view, so the view's clipping does not cut it away and it
  // does not scroll with the rows.
  auto bar = canvas.Child("Scrollbar").With(ub::Rect(Anchors::Center, {770, -70}, {36, kViewHeight}))
                 .With(ub::Image("", kTrack));
  auto handle = bar.Child("Handle").With(ub::Rect(Anchors::Stretch, {0, 0}, {0, 0})).With(ub::Image("", kHandle));
  auto scrollBar = bar.Add<engine::ui::ScrollBar>([&](engine::ui::ScrollBar& s) {
    s.SetDirection(engine::ui::SlideDirection::BottomToTop);
    s.SetHandle(handle.Get<engine::ui::RectLayout>().Get());
  });
  // The view was made before its content and bar, so they can only be attached now. The bar is
  // also passed to the controller below, as the same object.
  if (auto* s = view.Get<engine::ui::ScrollView>().Get()) {
    s->SetContent(content.Get<engine::ui::RectLayout>().Get());
    s->SetVerticalBar(scrollBar.Get());
  }

  // Added last because the initialiser copies references to nodes and components that have to
  // exist by then.
  root.Add<Ctl>([&](Ctl& c) {
    c.m_InstancePrf_Get_Set = {kRowTemplate};
    c.m_AtachButton_Close = back;
    c.m_AtachButton_ScreenShot = shot;
    c.m_AtachScrollBar = scrollBar;
    c.m_AtachRect_ScrollView = view.Get<engine::ui::RectLayout>();
    c.m_priv_GiftContent = content.node();
    c.m_priv_Message = message.Get<engine::ui::Text>();
  });
}
}  // namespace

void RegisterGiftScene() {
  // The sizes equal the rects the pictures fill: the take button, the row, and the whole canvas
  // for the background. Change them together with those rects.
  engine::render::Placeholders::Declare(kBtnMovie, {280, 130});
  engine::render::Placeholders::Declare(kBtnAdsOff, {280, 130});
  engine::render::Placeholders::Declare(kRowPanel, {kRowWidth, kRowHeight});
  engine::render::Placeholders::Declare(kBackground, {2048, 1152});
  engine::Content::Template(kRowTemplate, RowTemplate);
  engine::Content::Scene(kScene, Build);
}

}  // namespace content
