// The options pop-up: the music and sound-effect sliders on the left (the music track
// runs from x 700 to 1300 at y 700 of the design canvas, so a script can drag it to a
// known value), the privacy-policy button and the hidden take-over and cache rows on the
// right, the contact, news and delete buttons below and the version at the bottom.
#include "content/scenes/PopupFrame.h"
#include "content/scenes/MenuPopups.h"
#include "content/scenes/Scenes.h"
#include "content/templates/NumberDisplay.h"
#include "home/scr_01_02_OptionTouchObjectCtrl.h"
#include "platform/scene/Content.h"
#include "platform/scene/SceneBuilder.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiBuilder.h"
#include "screens/scr_10_02_OptionController.h"

namespace content {
namespace {
namespace ub = engine::ui::build;
using engine::Color;
using engine::NodeBuilder;
using engine::Vec2;
using engine::ui::Anchors;
using Msg = LanguageCommonData::eMSG_LIST;
using Ctl = scr_10_02_OptionController;

constexpr const char* kScene = "scn_10_02_Option";
constexpr Color kFrame{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kTrack{0.72f, 0.64f, 0.55f, 1.0f};
constexpr Color kFill{0.36f, 0.62f, 0.42f, 1.0f};
constexpr Color kHandle{0.95f, 0.80f, 0.35f, 1.0f};
constexpr Color kButton{0.42f, 0.60f, 0.78f, 1.0f};
constexpr Color kDelete{0.80f, 0.40f, 0.36f, 1.0f};
constexpr Color kLabel{0.25f, 0.20f, 0.18f, 1.0f};
constexpr float kLeftX = -24.0f;  // the tracks' centre: x 1000 of the design canvas
// Buttons 420 wide around this centre reach from 350 to 770, inside the frame's half width of 810.
constexpr float kRightX = 560.0f;

// What a volume row hands back to Build, which passes each part on to the matching controller
// field. The struct holds references only; the nodes belong to the scene.
struct Volume {
  engine::Ref<engine::ui::Slider> slider;
  engine::Ref<engine::ui::Image> frame;
  engine::Ref<scr_01_02_OptionTouchObjectCtrl> touch;
};

// Builds caption, frame, track, fill and handle from one name, which also becomes part of the node
// names. The track lies inside the frame, so its own position is zero and the row is placed by the
// frame alone; moving kLeftX or y shifts the dragging range on screen.
Volume VolumeRow(NodeBuilder body, const char* name, Msg label, float y) {
  auto caption = body.Child(std::string(name) + "_Label").With(ub::Rect(Anchors::Center, {-560, y}, {300, 90}));
  MessageLabel(caption, label, 44);
  // The frame is larger than the track of 600 by 60, which leaves a border of 40 at the sides and
  // 25 above and below it.
  auto frame = body.Child(std::string("Frame_") + name).With(ub::Rect(Anchors::Center, {kLeftX, y}, {680, 110}))
                   .With(ub::Image("", kFrame));
  Volume v;
  v.frame = frame.Get<engine::ui::Image>();
  // The touch object is told which slider it belongs to by the same name as the track node, "BGM"
  // or "SE".
  v.touch = frame.Add<scr_01_02_OptionTouchObjectCtrl>([&](scr_01_02_OptionTouchObjectCtrl& t) { t.m_CtrlName = name; });
  auto track = frame.Child(name).With(ub::Rect(Anchors::Center, {0, 0}, {600, 60})).With(ub::Image("", kTrack))
                   .With(ub::Slider(0.0f, 1.0f));
  auto fill = track.Child("Fill").With(ub::Rect(Anchors::Stretch, {0, 0}, {0, 0})).With(ub::Image("", kFill));
  auto handle = track.Child("Handle").With(ub::Rect(Anchors::Center, {0, 0}, {50, 90})).With(ub::Image("", kHandle));
  v.slider = track.Get<engine::ui::Slider>();
  // The slider has to be told which children are its fill and its handle; they are not found by
  // their node names. Both must therefore be created before this step.
  if (engine::ui::Slider* s = v.slider.Get()) {
    s->SetFill(fill.Get<engine::ui::RectLayout>().Get());
    s->SetHandle(handle.Get<engine::ui::RectLayout>().Get());
  }
  return v;
}

// The label is put under the button node, so hiding or moving the button takes its text along.
engine::Ref<engine::ui::Button> TextButton(NodeBuilder parent, const char* name, Msg label, Vec2 pos, Color color) {
  auto b = parent.Child(name).With(ub::Rect(Anchors::Center, pos, {420, 110})).With(ub::Image("", color))
               .With(ub::Button());
  MessageLabel(b, label, 40);
  return b.Get<engine::ui::Button>();
}

// A row parent of its own, so the controller can hide the whole row.
engine::Ref<engine::ui::Button> RowButton(NodeBuilder body, const char* name, Msg label, float y) {
  auto row = body.Child(std::string("Row_") + name).With(ub::Rect(Anchors::Center, {kRightX, y}, {420, 110}));
  // The button sits at the centre of its row, which carries the position. The caller gets the
  // button and not the row, so the row is reached as the button's parent.
  return TextButton(row, name, label, {0, 0}, kButton);
}

// Builds all rows and buttons on the pop-up's body and adds the controller last, because its
// fields are filled from the references collected on the way.
void Build(engine::SceneBuilder& b) {
  PopupFrame f = BuildPopupFrame(b, kScene, {1620, 940});
  NodeBuilder body = f.body;
  // Rows on both sides share the heights 124, -16 and -156. The step of 140 leaves 30 between rows
  // that are 110 high.
  Volume bgm = VolumeRow(body, "BGM", Msg::SYSTEM_BGM, 124);
  Volume se = VolumeRow(body, "SE", Msg::SYSTEM_SE, -16);
  auto privacy = RowButton(body, "PriPolicy", Msg::OPTION_PRIVACY_POLICY, 124);
  auto takeOver = RowButton(body, "TakeOver", Msg::OPTION_TAKE_OVER_SETTING, -16);
  auto cache = RowButton(body, "CacheClear", Msg::OPTION_CACHE_CLEAR, -156);
  // The lower buttons are centred at -520, -40 and 440. The step of 480 leaves 60 between buttons
  // 420 wide.
  auto contact = TextButton(body, "Contact", Msg::OPTION_CONTACT, {-520, -290}, kButton);
  auto twitter = TextButton(body, "Twitter", Msg::OPTION_TWITTER, {-40, -290}, kButton);
  auto del = TextButton(body, "DelUserData", Msg::OPTION_DEL_USEDATA, {440, -290}, kDelete);
  auto version = body.Child("Version").With(ub::Rect(Anchors::Center, {380, -400}, {640, 80}));
  version.Child("Ver").With(ub::Rect(Anchors::Center, {-250, 0}, {120, 80})).With(ub::Text("Ver.", 40))
      .Get<engine::ui::Text>()->SetColor(kLabel);
  auto v0 = DigitNumber(version, "Num_Ver00", {-110, 0}, 56.0f, 3);
  auto v1 = DigitNumber(version, "Num_Ver01", {50, 0}, 56.0f, 3);
  auto v2 = DigitNumber(version, "Num_Ver02", {210, 0}, 56.0f, 3);
  // Each dot stands midway between two numbers: (-110 + 50) / 2 is -30 and (50 + 210) / 2 is 130.
  // Moving a number means moving its dot too.
  for (float x : {-30.0f, 130.0f}) {
    version.Child("Dot").With(ub::Rect(Anchors::Center, {x, -10}, {30, 60})).With(ub::Text(".", 56))
        .Get<engine::ui::Text>()->SetColor(kLabel);
  }
  // The lambda reads the locals of Build by reference, so it must run before Build returns.
  f.root.Add<Ctl>([&](Ctl& c) {
    c.m_PopupWindowID = Ctl::ePOPUPWINDOWID::OPTION;
    f.Wire(c);
    c.m_AtachSliderBGM = bgm.slider;
    c.m_AtachSliderSE = se.slider;
    c.m_AtachImg_BGM = bgm.frame;
    c.m_AtachImg_SE = se.frame;
    c.m_AtachObj_BGM = bgm.touch;
    c.m_AtachObj_SE = se.touch;
    c.m_AtachButton_Contact = contact;
    c.m_AtachButton_Privacy = privacy;
    c.m_AtachButton_Twitter = twitter;
    c.m_AtachButton_DelUserData = del;
    c.m_AtachButton_CacheClear = cache;
    c.m_AtachButton_TakeOver = takeOver;
    c.m_AtachCmnNum_Ver00 = v0;
    c.m_AtachCmnNum_Ver01 = v1;
    c.m_AtachCmnNum_Ver02 = v2;
  });
}
}  // namespace

// The same kScene constant names the scene here and in the pop-up frame, so the two cannot drift
// apart.
void RegisterOptionScene() { engine::Content::Scene(kScene, Build); }

}  // namespace content
