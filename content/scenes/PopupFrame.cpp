/*
 * Builds the frame that menu pop-ups share: a panel, a close button above it, and two directors
 * that slide the panel in and out. Both directors play timelines found by name, which
 * RegisterPopupFrameTimelines supplies, and both act on the node bound as "Panel". Wire hands them
 * to the pop-up's controller. Labels get their wording only when MessageText starts.
 */
#include "content/scenes/PopupFrame.h"

#include "data/LangugeResourceManager.h"
#include "platform/anim/ClipBuilder.h"
#include "platform/anim/timeline/Timelines.h"
#include "platform/core/Node.h"
#include "platform/scene/Content.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "system/scr_10_00_PopUpWindowController.h"

namespace content {
namespace {
namespace ub = engine::ui::build;
namespace tl = engine::timeline;
using engine::Color;
using engine::Vec3;
using engine::ui::Anchors;

constexpr const char* kIn = "seq_10_00_Pup_Menu_IN";
constexpr const char* kOut = "seq_10_00_Pup_Menu_OUT";
constexpr float kSlideSeconds = 0.3f;
constexpr float kAboveY = 600.0f;  // where the pop-up base parks the panel before the opening
constexpr int kPopupOrder = 200;
constexpr Color kPanel{0.96f, 0.92f, 0.84f, 1.0f};
constexpr Color kClose{0.45f, 0.36f, 0.32f, 1.0f};
constexpr Color kLabel{0.22f, 0.18f, 0.16f, 1.0f};
constexpr float kMinTextShare = 0.5f;  // a label shrinks to half its size before it wraps

// The empty path keys the bound node itself. The curve holds x and z at 0 throughout, so a panel
// placed off centre would jump to the middle.
void Slide(tl::TimelineBuilder& t, float from, float to, const char* clip) {
  t.Duration(kSlideSeconds);
  engine::anim::ClipBuilder c(kSlideSeconds, false);
  c.Position("", engine::anim::Curve3::EaseInOut(0.0f, Vec3(0.0f, from, 0.0f), kSlideSeconds, Vec3(0.0f, to, 0.0f)));
  t.Animation("Panel").Clip(0.0, kSlideSeconds, c.Build(clip));
}
}  // namespace

// The wording is set before measuring, since the preferred width depends on it. A node without a
// rect, or with no width, keeps its full text size.
void MessageText::OnStart() {
  auto* text = node()->Get<engine::ui::Text>();
  if (!text) return;
  text->SetText(LangugeResourceManager::GetCommonMessage(m_Message));
  const auto* rect = node()->Get<engine::ui::RectLayout>();
  if (!rect || rect->Width() <= 0.0f) return;
  // Long translations shrink to fit one line, down to a floor; past it they wrap.
  const float full = text->Size();
  // The floor is tested before each step, so the last one may pass it: size 40 goes to 36, 32.4
  // and on to 21.3, then 19.1, and stops there.
  while (text->PreferredWidth() > rect->Width() && text->Size() > full * kMinTextShare) {
    text->SetSize(text->Size() * 0.9f);
  }
}

void MessageLabel(engine::NodeBuilder n, LanguageCommonData::eMSG_LIST message, float size) {
  auto t = n.Child("Text").With(ub::Rect(Anchors::Stretch, {0, 0}, {-24, 0})).With(ub::Text("", size));
  t.Get<engine::ui::Text>()->SetColor(kLabel);
  t.Add<MessageText>([&](MessageText& m) { m.m_Message = message; });
}

PopupFrame BuildPopupFrame(engine::SceneBuilder& b, const std::string& sceneName, engine::Vec2 panelSize) {
  PopupFrame f;
  f.root = b.Root(sceneName);
  auto main = f.root.Child("Canvas_Main_Pup").With(ub::Canvas(engine::ui::CanvasMode::Overlay, kPopupOrder))
                  .With(ub::Fit(2048, 1152));
  f.body = main.Path("RectMask/Canvas_Main_Pup_Ctrl").With(ub::Rect(Anchors::Center, {0, 0}, panelSize))
               .With(ub::Image("", kPanel));
  auto ui = f.root.Child("Canvas_UI").With(ub::Canvas(engine::ui::CanvasMode::Overlay, kPopupOrder + 1))
                .With(ub::Fit(2048, 1152));
  // A 1200 x 800 panel puts the button's centre at 560, 360, so with its 130 width it sticks out
  // 25 past the panel's edges. It sits on Canvas_UI, outside the bound node, so the slides don't
  // move it.
  const engine::Vec2 corner{panelSize.x * 0.5f - 40.0f, panelSize.y * 0.5f - 40.0f};
  ui.Path("UI_Back/Icn").Child("prf_10_01_Icn_T_Batu").With(ub::Rect(Anchors::Center, corner, {130, 130}))
      .With(ub::Image("", kClose)).With(ub::Button())
      .Child("Text").With(ub::Rect(Anchors::Stretch, {0, 0}, {0, 0})).With(ub::Text("X", 64));
  f.in = f.root.Child("PD_IN").With(tl::DirectorSetup(kIn).Bind("Panel", f.body.node())).Get<tl::Director>();
  f.out = f.root.Child("PD_OUT").With(tl::DirectorSetup(kOut).Bind("Panel", f.body.node())).Get<tl::Director>();
  return f;
}

void PopupFrame::Wire(scr_10_00_PopUpWindowController& c) const {
  c.m_AtachPD_IN = in;
  c.m_AtachPD_OUT = out;
}

void RegisterPopupFrameTimelines() {
  engine::Content::Timeline(kIn, [](tl::TimelineBuilder& t) { Slide(t, kAboveY, 0.0f, "mot_10_00_Pup_Menu_In"); });
  // The same path backwards, so the panel ends at 600, where the next opening starts.
  engine::Content::Timeline(kOut, [](tl::TimelineBuilder& t) { Slide(t, 0.0f, kAboveY, "mot_10_00_Pup_Menu_Out"); });
}

}  // namespace content
