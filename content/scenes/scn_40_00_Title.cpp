// The title screen: the title picture, a full-screen tap area that starts the game, the
// option button and the store button of the maker's other product.
#include "content/scenes/Scenes.h"
#include "framework/zorvTouchPushActGroup.h"
#include "platform/audio/Clips.h"
#include "platform/scene/Content.h"
#include "platform/scene/SceneBuilder.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/UiBuilder.h"
#include "screens/scr_40_00_TitleController.h"

namespace content {
namespace {
namespace ub = engine::ui::build;
using engine::ui::Anchors;

// Builds the title scene: the picture at the back, the tap area over it and the two labelled
// buttons on top. Clicks take two routes. The start and store buttons are connected here to
// methods of the controller, while the option button is only handed over to it, along with the
// touch group and the two sounds. The controller therefore has to be added before the clicks are
// connected.
constexpr engine::Color kSky{0.55f, 0.72f, 0.86f, 1.0f};
constexpr engine::Color kHill{0.42f, 0.62f, 0.38f, 1.0f};
constexpr engine::Color kButton{0.30f, 0.40f, 0.58f, 1.0f};
constexpr engine::Color kStore{0.86f, 0.74f, 0.46f, 1.0f};

// Returns the button's node, not the label's, so the caller can fetch the Button from it. The
// label is a child stretched over the button and follows its size.
engine::NodeBuilder LabelledButton(engine::NodeBuilder parent, const char* name, engine::Vec2 pos, engine::Vec2 size,
                                   engine::Color color, const char* label) {
  auto b = parent.Child(name).With(ub::Rect(Anchors::Center, pos, size)).With(ub::Image("", color)).With(ub::Button());
  b.Child("Text").With(ub::Rect(Anchors::Stretch, {0, 0}, {0, 0})).With(ub::Text(label, 44));
  return b;
}

void BuildTitle(engine::SceneBuilder& b) {
  auto root = b.Root("scn_40_00_Title");
  auto canvas = root.Child("Canvas").With(ub::Canvas(engine::ui::CanvasMode::Overlay, 0)).With(ub::Fit(2048, 1152));
  auto picture = canvas.Child("Img_Title").With(ub::Rect(Anchors::Stretch, {0, 0}, {0, 0})).With(ub::Image("", kSky));
  // Reaches from -420 - 160 = -580 to -260, just past the canvas's lower edge at -576, so no strip
  // of sky shows below the hill.
  picture.Child("Hill").With(ub::Rect(Anchors::Center, {0, -420}, {2048, 320})).With(ub::Image("", kHill));
  picture.Child("Logo").With(ub::Rect(Anchors::Center, {0, 220}, {1400, 300})).With(ub::Text("Wispfell", 180));
  picture.Child("TouchToStart").With(ub::Rect(Anchors::Center, {0, -200}, {1200, 100})).With(ub::Text("Tap to start", 64));
  // Under the buttons, so a tap on them is theirs.
  auto start = canvas.Child("Btn_TitleStart").With(ub::Rect(Anchors::Stretch, {0, 0}, {0, 0}))
                   .With(ub::Image("", engine::Color{0.0f, 0.0f, 0.0f, 0.01f})).With(ub::Button());
  auto option = LabelledButton(canvas, "Btn_Option", {740, 430}, {260, 110}, kButton, "Option");
  auto store = LabelledButton(canvas, "Btn_Brasswick", {-700, 430}, {400, 110}, kStore, "More games");
  // The group sits on a node of its own directly under the root, outside the canvas.
  auto group = root.Child("TitleTop").Add<zorvTouchPushActGroup>();

  root.Add<scr_40_00_TitleController>([&](scr_40_00_TitleController& c) {
    c.m_AtachTouchPushActGrp_TitleTop = group;
    c.m_Bgm = engine::audio::Clips::Load("Sounds/snd_40_00_Bgm_00_Title");
    c.m_AudioClip_Start = engine::audio::Clips::Load("Sounds/SE/snd_40_00_se_Start");
    c.m_priv_Button_Option = option.Get<engine::ui::Button>();
  });
  // The handlers capture this reference by value and ask it for the controller at each click, so a
  // click that comes when the controller is gone does nothing.
  engine::Ref<scr_40_00_TitleController> ctl = root.Get<scr_40_00_TitleController>();
  start.Get<engine::ui::Button>()->Clicked().Connect([ctl] {
    if (auto* c = ctl.Get()) c->_OnClick_Start();
  });
  store.Get<engine::ui::Button>()->Clicked().Connect([ctl] {
    if (auto* c = ctl.Get()) c->OnClickBrasswick();
  });
}
}  // namespace

void RegisterTitleScene() { engine::Content::Scene("scn_40_00_Title", BuildTitle); }
}  // namespace content
