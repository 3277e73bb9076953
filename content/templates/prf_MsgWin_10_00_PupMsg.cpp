// The frame every message-window template is built on.
#include "content/templates/MsgWinFamily.h"
#include "content/timelines/MessageWindowTimelines.h"
#include "data/ChangeLanguageCommonText.h"
#include "platform/anim/timeline/Timelines.h"
#include "platform/audio/Clips.h"
#include "platform/scene/Content.h"
#include "platform/ui/UiBuilder.h"
#include "system/scr_10_00_MessageWindowBaseCtrl.h"

namespace content::msgwin {
namespace {
namespace ub = engine::ui::build;
using engine::Color;
using engine::Vec2;
using engine::ui::Anchors;

// Above the screens, below the tutorials' masks, the fades and the common canvas.
constexpr int kCanvasOrder = 10000;
// The body starts small, where the IN timeline takes it from.
constexpr float kBodyStartScale = 0.7f;
// Builds the common message window and registers templates based on it. Register stores a look and
// a wiring callback; when the template is built, BuildFrame creates the requested parts and
// returns them as Parts, which then go to the callback. WireBase copies those parts into the base
// control and is there for a wiring to call, as Register does not do it. Parts the look leaves out
// stay empty in Parts. Box, Label, Fixed and Button are the pieces used for the frame and are open
// to other templates too.
constexpr const char* kOkSound = "Sounds/SE/snd_10_00_se_Btn_Ok";

// Alpha is 0, so the full-screen panel is present as an image but draws nothing with this colour.
constexpr Color kDarkArea{0.0f, 0.0f, 0.0f, 0.0f};
constexpr Color kBodyColor{0.13f, 0.17f, 0.27f, 0.96f};
constexpr Color kOkColor{0.20f, 0.55f, 0.35f, 1.0f};
constexpr Color kCancelColor{0.45f, 0.45f, 0.50f, 1.0f};
constexpr Color kBackColor{0.55f, 0.25f, 0.25f, 1.0f};

Vec2 BodySize(Size s) {
  switch (s) {
    case Size::Small:
      return {1000.0f, 560.0f};
    case Size::Large:
      return {1400.0f, 860.0f};
    case Size::Normal:
      // Leaves the switch for the final return, which also serves any value outside the listed
      // sizes.
      break;
  }
  return {1200.0f, 700.0f};
}

engine::Ref<engine::timeline::Director> Seq(engine::NodeBuilder root, const char* name) {
  // The track is bound to the window's root, not to the new child node, so the IN and OUT
  // timelines both act on the whole window.
  auto n = root.Child(name).With(engine::timeline::DirectorSetup(name).Bind(kMsgWinTrack, root.node()));
  return n.Get<engine::timeline::Director>();
}
}  // namespace

engine::NodeBuilder Box(engine::NodeBuilder parent, const std::string& name, Vec2 pos, Vec2 size, Color color) {
  return parent.Child(name).With(ub::Rect(Anchors::Center, pos, size)).With(ub::Image("", color));
}

engine::Ref<engine::ui::Text> Label(engine::NodeBuilder parent, const std::string& name, Vec2 pos, Vec2 size,
                                    float fontSize, const std::string& text) {
  auto n = parent.Child(name).With(ub::Rect(Anchors::Center, pos, size)).With(ub::Text(text, fontSize));
  auto t = n.Get<engine::ui::Text>();
  // Keeps the text from catching touches, which matters when it lies over a button.
  t->SetHitTarget(false);
  return t;
}

void Fixed(const engine::Ref<engine::ui::Text>& text, Msg msg) {
  // An empty reference is ignored, so a caller can pass a part that the look may have left out.
  // The added component is given the message id, not a finished string.
  if (text) text->node()->Add<ChangeLanguageCommonText>()->m_eMsg = msg;
}

engine::Ref<engine::ui::Button> Button(engine::NodeBuilder parent, const std::string& name, Vec2 pos, Vec2 size,
                                       Msg caption, Color color) {
  auto n = Box(parent, name, pos, size, color).With(ub::Button());
  // The caption is inset by 12 units at each side and 6 at top and bottom: a 340 by 110 button
  // gets a 316 by 98 label.
  auto label = Label(n, "Text", {0.0f, 0.0f}, size - engine::Vec2(24.0f, 12.0f), 44.0f);
  label->SetMinSize(28.0f);  // long captions shrink, then wrap, inside the button
  Fixed(label, caption);
  return n.Get<engine::ui::Button>();
}

Parts BuildFrame(engine::TemplateBuilder& t, const Look& look) {
  Parts p;
  p.root = t.Root();
  p.okSound = look.okSound;
  p.canvas = p.root.Child("Canvas_PupMsg")
                 .With(ub::Canvas(engine::ui::CanvasMode::Overlay, kCanvasOrder))
                 .With(ub::Fit(2048, 1152));
  auto mask = p.canvas.Child("RectMask").With(ub::Rect(Anchors::Stretch, {0, 0}, {0, 0}));
  p.panel = mask.Child("Panel").With(ub::Rect(Anchors::Stretch, {0, 0}, {0, 0})).With(ub::Image("", kDarkArea));
  const Vec2 size = BodySize(look.size);
  p.ctrl = mask.Child("Canvas_PupMsg_Ctrl").With(ub::Rect(Anchors::Center, {0, 0}, size)).Scale(kBodyStartScale);
  p.body = Box(p.ctrl, "Panel_BG_00", {0, 0}, size, kBodyColor);

  // Positions are measured from the body's centre, so top is half the height. For the normal 1200
  // by 700 body it is 350: the title is centred at 270, the comment is 360 high around 10, and the
  // bottom buttons sit at -260, so the three do not overlap.
  const float top = size.y * 0.5f;
  if (look.title) p.title = Label(p.body, "Text_Title", {0, top - 80.0f}, {size.x - 80.0f, 100.0f}, 56.0f);
  if (look.comment) p.comment = Label(p.body, "Text_Comment", {0, 10.0f}, {size.x - 120.0f, size.y - 340.0f}, 40.0f);
  if (look.image) p.image = Box(p.body, "Img_Picture", {0, 0}, {320.0f, 320.0f}, Color::White).Get<engine::ui::Image>();

  // Buttons along the bottom: Cancel left of OK, Back in the top-right corner.
  const float y = -top + 90.0f;
  const Vec2 buttonSize{340.0f, 110.0f};
  // With both buttons, the centres lie at -220 and 220, leaving 440 - 340 = 100 units between
  // them. A single button is centred instead.
  const bool both = look.ok && look.cancel;
  if (look.cancel) {
    p.cancel = Button(p.body, "prf_10_00_Btn_202_CANCEL", {both ? -220.0f : 0.0f, y}, buttonSize, look.cancelLabel,
                      kCancelColor);
  }
  if (look.ok) {
    p.ok = Button(p.body, "prf_10_00_Btn_201_OK", {both ? 220.0f : 0.0f, y}, buttonSize, look.okLabel, kOkColor);
  }
  if (look.back) {
    // The centre is 60 units in from each edge and the button is 90 wide, so 15 units of the body
    // remain around the corner.
    auto back = Box(p.body, "prf_10_00_Btn_203_BACK", {size.x * 0.5f - 60.0f, top - 60.0f}, {90.0f, 90.0f}, kBackColor)
                    .With(ub::Button());
    // A literal "x" with no Fixed call, so no language component is attached to it.
    Label(back, "Text", {0.0f, 0.0f}, {90.0f, 90.0f}, 56.0f, "x");
    p.back = back.Get<engine::ui::Button>();
  }
  // Both directors are created for every window, whatever the look contains.
  p.in = Seq(p.root, kMsgWinSeqIn);
  p.out = Seq(p.root, kMsgWinSeqOut);
  return p;
}

void WireBase(scr_10_00_MessageWindowBaseCtrl& w, const Parts& p) {
  w.m_AtachButton_Back = p.back;
  w.m_AtachButton_Cancel = p.cancel;
  w.m_AtachButton_Ok = p.ok;
  w.m_AtachText_Title = p.title;
  w.m_AtachText_Comment = p.comment;
  w.m_AtachiSeq_IN = p.in;
  w.m_AtachiSeq_OUT = p.out;
  w.m_AtachImage = p.image;
  // The clip is loaded only when the window has an OK button and the look asks for its sound;
  // otherwise the field is left alone.
  if (p.ok && p.okSound) w.m_AtachAudioClip_OK = engine::audio::Clips::Load(kOkSound);
}

void Register(const std::string& name, const Look& look, Wiring wire) {
  // Look and wiring are copied into the callback, so the caller's objects need not outlive this
  // call. An empty wiring is allowed and yields just the bare frame.
  engine::Content::Template(name, [look, wire](engine::TemplateBuilder& t) {
    Parts p = BuildFrame(t, look);
    if (wire) wire(p);
  });
}

}  // namespace content::msgwin
