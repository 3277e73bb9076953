// The common scene "Mg_Common": the head-up display (score, rare and timer displays with
// their frames, the pause button, the debug timer button), the pause dialog and the
// how-to panel over the menu bar's black board, the pigment chooser, and MgCommon with
// its lists, clips and templates.
//
// Node paths the flow and the demo use: "Mg_Common/Canvas/Btn_Pause",
// "Mg_Common/Canvas/Button_Timmer", "Mg_Common/Canvas_Front/Dialog/Btn_Continue" (also
// Btn_Retry, Btn_HowTo, Btn_Abort), "Mg_Common/Canvas_Front/HowToPlay",
// "Mg_Common/Canvas/SelPigment/Slot_1" .. "Slot_3" (each with "Select" and "Pigment"),
// "Mg_Common/Canvas/SelPigment/Btn_Start".
#include <functional>
#include <optional>
#include <string>

#include "content/minigames/MgScenes.h"
#include "content/templates/NumberDisplay.h"
#include "data/LanguageCommonData.h"
#include "data/ChangeLanguageCommonText.h"
#include "minigames/MgBootMain.h"
#include "minigames/MgCommon.h"
#include "minigames/MgSelectPigment.h"
#include "platform/anim/AnimatorSetup.h"
#include "platform/anim/ClipBuilder.h"
#include "platform/anim/ControllerBuilder.h"
#include "platform/anim/Controllers.h"
#include "platform/anim/timeline/Timelines.h"
#include "platform/audio/Clips.h"
#include "platform/render/Sprites.h"
#include "platform/scene/Content.h"
#include "platform/scene/SceneBuilder.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiBuilder.h"

namespace content {
namespace {
namespace ub = engine::ui::build;
using engine::Color;
using engine::NodeBuilder;
using engine::Vec2;
using engine::Vec3;
using engine::ui::Anchors;
using Msg = LanguageCommonData::eMSG_LIST;
using Sprites = engine::render::Sprites;
using Clips = engine::audio::Clips;

constexpr int kHudOrder = 30;     // over the game, under the menu bar (120)
constexpr int kFrontOrder = 130;  // over the menu bar's black board
constexpr const char* kTimeEffectAnimator = "Mg/Animators/ant_Mg_TimeEffect";
constexpr const char* kClosing = "tl_Mg_SelPigmentClose";
constexpr double kClosingSeconds = 0.4;
constexpr Color kFrame{0.98f, 0.95f, 0.86f, 0.92f};
constexpr Color kPanel{0.99f, 0.97f, 0.90f, 1.0f};
constexpr Color kButton{0.95f, 0.72f, 0.35f, 1.0f};
constexpr Color kInk{0.25f, 0.18f, 0.12f, 1.0f};
constexpr Color kMarker{1.0f, 0.85f, 0.2f, 1.0f};
constexpr const char* kPigmentSprite = "Sprites/Mg/spr_04_00_Img_Pig_";  // by pigment id
constexpr const char* kRareSprite = "Sprites/Img/spr_10_12_Img_Pig_8";  // the result's rare pigment

// A label that takes its message in the current language when it starts (`msg`), or
// the fixed text.
NodeBuilder Label(NodeBuilder parent, const std::string& text, float size, std::optional<Msg> msg = std::nullopt,
                  Vec2 pos = {0, 0}, Vec2 box = {0, 0}) {
  // The child is named "Text"; callers needing another name rename the returned node, as with
  // "Txt_Sub" and "Txt_Title".
  auto l = parent.Child("Text");
  // A box without width means fill the parent, and `pos` is then ignored; button labels rely on
  // this default.
  if (box.x == 0.0f) {
    l.With(ub::Rect(Anchors::Stretch, {0, 0}, {0, 0}));
  } else {
    l.With(ub::Rect(Anchors::Center, pos, box));
  }
  l.With(ub::Text(text, size));
  // Hits are turned off so that a press on the words reaches the button under them.
  if (auto* t = l.Get<engine::ui::Text>().Get()) {
    t->SetColor(kInk);
    t->SetHitTarget(false);
  }
  if (msg) l.Add<ChangeLanguageCommonText>([&](ChangeLanguageCommonText& c) { c.m_eMsg = *msg; });
  return l;
}

// Builds a centred button whose label covers it. With a `msg` the label takes its words from the
// language data and `fixed` is only the starting text; without one `fixed` stays. The handler is
// moved into the click signal, and the node is returned so the caller can adjust it.
NodeBuilder TextButton(NodeBuilder parent, const std::string& name, Vec2 pos, Vec2 size, std::optional<Msg> msg,
                       const std::string& fixed, std::function<void()> onClick) {
  auto b = parent.Child(name).With(ub::Rect(Anchors::Center, pos, size)).With(ub::Image("Sprites/Mg/spr_04_00_Btn_Base", kButton))
               .With(ub::Button());
  Label(b, fixed, 40, msg);
  b.Get<engine::ui::Button>()->Clicked().Connect(std::move(onClick));
  return b;
}

using FlowRef = std::shared_ptr<engine::Ref<MgCommon>>;

// A flow call; the flow's handle is filled once the component exists.
std::function<void()> Call(const FlowRef& flow, void (MgCommon::*m)()) {
  // The lambda holds its own share of the handle's holder and looks inside it at the press, not
  // when it is connected. That lets buttons be connected before BuildCommon has added MgCommon,
  // and keeps the holder alive after BuildCommon returns. A handle that gives null makes the press
  // do nothing.
  return [flow, m] {
    if (MgCommon* c = flow->Get()) (c->*m)();
  };
}

// Shrinks from 1.6 to full size over the whole 0.6 s, then switches the node off, the same
// inactive state BuildHud leaves the effects in.
std::shared_ptr<engine::anim::Clip> Pulse(const std::string& name) {
  engine::anim::ClipBuilder k(0.6f, false);
  k.Scale("", engine::anim::Curve3::EaseInOut(0.0f, Vec3(1.6f), 0.6f, Vec3(1.0f)));
  k.Active("", {{0.0f, true}, {0.6f, false}});
  return k.Build(name);
}

void RegisterHudAnimation() {
  // The timer's effects of added time: idle until played, each hides itself at its end.
  engine::Content::Controller(kTimeEffectAnimator, [](engine::anim::ControllerBuilder& c) {
    auto& base = c.Layer("Base Layer");
    // The default state has no clip, so making an effect's node active does not start a pulse; a
    // state has to be played by name.
    base.State("Idle").Default();
    base.State("Mg_Eff_Timmer", Pulse("mot_Mg_Eff_Timmer"));
    base.State("Mg_Eff_time", Pulse("mot_Mg_Eff_time"));
  });
  // Shrinks the chooser to a fifth of its size across the full 0.4 s. The track name "SelPigment"
  // must match the one BuildChooser binds.
  engine::Content::Timeline(kClosing, [](engine::timeline::TimelineBuilder& t) {
    t.Duration(kClosingSeconds);
    engine::anim::ClipBuilder k(static_cast<float>(kClosingSeconds), false);
    k.Scale("", engine::anim::Curve3::EaseInOut(0.0f, Vec3(1.0f), static_cast<float>(kClosingSeconds), Vec3(0.2f)));
    t.Animation("SelPigment").Clip(0.0, kClosingSeconds, k.Build("mot_Mg_SelPigmentClose"));
  });
}

// Handles that BuildHud collects so BuildCommon can pass them to MgCommon, which is added only
// after the display is built.
struct Hud {
  engine::Ref<engine::ui::Canvas> canvas;
  engine::Ref<engine::ui::Image> scoreIcon;
  engine::Ref<scr_10_00_CmnNumImageControl> score, rare, time;
  std::vector<engine::Ref<engine::ui::Image>> timerFrames;
  engine::Ref<engine::anim::Animator> effect, effectTime;
};

// Frame positions are offsets from the centre of the 2048 x 1152 canvas, so x runs from -1024 to
// 1024: the score frame at -700, 420 wide, spans -910 to -490. `flow` still holds no component
// here; it is only copied into the button handlers.
Hud BuildHud(NodeBuilder canvas, const FlowRef& flow) {
  Hud h;
  h.canvas = canvas.Get<engine::ui::Canvas>();
  auto scoreFrame = canvas.Child("Frame_Score").With(ub::Rect(Anchors::Center, {-700, 420}, {420, 120}))
                        .With(ub::Image("Sprites/Mg/spr_04_00_Img_Frame_Score", kFrame));
  // Left without a picture; the handle goes to MgCommon as m_ImageScore. The rare icon below has a
  // fixed picture, so no handle to it is kept.
  h.scoreIcon = scoreFrame.Child("Img_Score").With(ub::Rect(Anchors::Center, {-140, 0}, {100, 100})).With(ub::Image())
                    .Get<engine::ui::Image>();
  h.score = DigitNumber(scoreFrame, "Num_Score", {60, 0}, 80.0f, 4);
  auto rareFrame = canvas.Child("Frame_Rare").With(ub::Rect(Anchors::Center, {-700, 290}, {420, 110}))
                       .With(ub::Image("Sprites/Mg/spr_04_00_Img_Frame_Rare", kFrame));
  rareFrame.Child("Img_Rare").With(ub::Rect(Anchors::Center, {-140, 0}, {90, 90})).With(ub::Image(kRareSprite));
  h.rare = DigitNumber(rareFrame, "Num_Rare", {60, 0}, 70.0f, 2);
  auto timerFrame = canvas.Child("Frame_Timmer").With(ub::Rect(Anchors::Center, {0, 420}, {320, 130}))
                        .With(ub::Image("Sprites/Mg/spr_04_00_Img_Frame_Timmer", kFrame));
  auto clock = timerFrame.Child("Img_Clock").With(ub::Rect(Anchors::Center, {-105, 0}, {90, 90}))
                   .With(ub::Image("Sprites/Mg/spr_04_00_Img_Clock"));
  h.timerFrames = {timerFrame.Get<engine::ui::Image>(), clock.Get<engine::ui::Image>()};
  h.time = DigitNumber(timerFrame, "Num_Timmer", {40, 0}, 90.0f, 3);
  auto eff = timerFrame.Child("Mg_Eff_Timmer").With(ub::Rect(Anchors::Center, {0, 0}, {340, 150}))
                 .With(ub::Image("Sprites/Mg/spr_04_00_Img_Eff_Timmer", Color{1, 1, 0.6f, 0.6f}))
                 .With(engine::anim::AnimatorSetup{kTimeEffectAnimator});
  eff.Get<engine::ui::Image>()->SetHitTarget(false);
  auto effTime = timerFrame.Child("Mg_Eff_time").With(ub::Rect(Anchors::Center, {60, -110}, {160, 70}))
                     .With(ub::Image("Sprites/Mg/spr_04_00_Img_Eff_AddTime"))
                     .With(engine::anim::AnimatorSetup{kTimeEffectAnimator});
  effTime.Get<engine::ui::Image>()->SetHitTarget(false);
  h.effect = eff.Get<engine::anim::Animator>();
  h.effectTime = effTime.Get<engine::anim::Animator>();
  // Both effects must start hidden here, since their idle state has no clip that would hide them.
  eff.Active(false);
  effTime.Active(false);
  auto pause = canvas.Child("Btn_Pause").With(ub::Rect(Anchors::Center, {830, -390}, {150, 150}))
                   .With(ub::Image("Sprites/Mg/spr_04_00_Btn_Pause")).With(ub::Button());
  pause.Get<engine::ui::Button>()->Clicked().Connect(Call(flow, &MgCommon::ClickPause));
  auto timmer = TextButton(canvas, "Button_Timmer", {-740, -430}, {300, 80}, std::nullopt, "タイマー動作中",
                           Call(flow, &MgCommon::ClickTimmer));
  if (auto* t = timmer.node()->FindInSubtree<engine::ui::Text>()) t->SetSize(28);
  return h;
}

// Builds the hidden pigment chooser and returns its component. The order matters: the animator is
// added first because the director binds it, the director comes next because MgSelectPigment takes
// its handle, and the clicks are connected last because they capture that component.
engine::Ref<MgSelectPigment> BuildChooser(NodeBuilder canvas) {
  auto root = canvas.Child("SelPigment").With(ub::Rect(Anchors::Center, {0, -20}, {1400, 780}))
                  .With(ub::Image("Sprites/Mg/spr_04_00_Img_SelPig_Back", kPanel));
  root.Add<engine::anim::Animator>();
  auto title = root.Child("Txt_Title").With(ub::Rect(Anchors::Center, {0, 300}, {1200, 110})).With(ub::Text("", 64));
  title.Get<engine::ui::Text>()->SetColor(kInk);
  Label(root, "", 40, Msg::MINIGAME_SEL_PIG, {0, 200}, {1300, 80}).Name("Txt_Sub");
  std::vector<engine::Ref<engine::Node>> slots, dots;
  std::vector<NodeBuilder> slotNodes;
  for (int i = 0; i < 3; ++i) {
    // Slots stand at x -420, 0 and 420. From the second on, a dot goes halfway to the previous
    // slot, at -210 and 210, which gives two dots for three slots.
    const float x = -420.0f + 420.0f * float(i);
    if (i > 0) {
      auto dot = root.Child("Dot_" + std::to_string(i)).With(ub::Rect(Anchors::Center, {x - 210.0f, -20}, {40, 40}))
                     .With(ub::Image("Sprites/Mg/spr_04_00_Img_Dot", kInk));
      dots.push_back(dot.node());
    }
    auto slot = root.Child("Slot_" + std::to_string(i + 1)).With(ub::Rect(Anchors::Center, {x, -20}, {300, 300}))
                    .With(ub::Image("Sprites/Mg/spr_04_00_Img_Slot", kFrame)).With(ub::Button());
    // The child names come from MgSelPigData, so the builder and that class share one spelling.
    // The marker is 330 wide on a 300 slot, leaving a rim of 15 units, and starts hidden; the
    // pigment image has no picture yet.
    slot.Child(MgSelPigData::kSelectChild).With(ub::Rect(Anchors::Center, {0, 0}, {330, 330}))
        .With(ub::Image("Sprites/Mg/spr_04_00_Img_Select", kMarker)).Active(false);
    slot.Child(MgSelPigData::kPigmentChild).With(ub::Rect(Anchors::Center, {0, 0}, {220, 220})).With(ub::Image());
    slots.push_back(slot.node());
    slotNodes.push_back(slot);
  }
  auto start = root.Child("Btn_Start").With(ub::Rect(Anchors::Center, {0, -290}, {440, 120}))
                   .With(ub::Image("Sprites/Mg/spr_04_00_Btn_Base", kButton)).With(ub::Button());
  Label(start, "", 48, Msg::MINIGAME_NEXT);
  root.With(engine::timeline::DirectorSetup(kClosing).Bind("SelPigment", root.Get<engine::anim::Animator>().Get()));
  auto ctl = root.Add<MgSelectPigment>([&](MgSelectPigment& s) {
    s.m_PigDataList = slots;
    s.m_DotObjList = dots;
    // Sprites go in by rising id, so an id from 0 to 7 is also its index.
    for (int p = 0; p < 8; ++p) s.m_PigSpriteList.push_back(Sprites::Load(kPigmentSprite + std::to_string(p)));
    s.m_EndPlaybleDirector = root.Get<engine::timeline::Director>();
    s.m_TitleText = title.Get<engine::ui::Text>();
    s.m_SE_PigSelect = Clips::Load("Sounds/SE/snd_04_00_se_PigSelect");
  });
  using Click = void (MgSelectPigment::*)();
  // Same order as the slots: entry 0 serves "Slot_1". The loop indexes this array by slot, so a
  // further slot needs a further method here.
  const Click clicks[] = {&MgSelectPigment::ClickPigment1, &MgSelectPigment::ClickPigment2, &MgSelectPigment::ClickPigment3};
  for (std::size_t i = 0; i < slotNodes.size(); ++i) {
    // The method pointer is copied into the lambda because the array ends with this function; the
    // component's handle is checked at each press.
    slotNodes[i].Get<engine::ui::Button>()->Clicked().Connect([ctl, c = clicks[i]] {
      if (MgSelectPigment* s = ctl.Get()) (s->*c)();
    });
  }
  start.Get<engine::ui::Button>()->Clicked().Connect([ctl] {
    if (MgSelectPigment* s = ctl.Get()) s->ClickStart();
  });
  root.Active(false);
  return ctl;
}

// Assembles the scene in the order its wiring needs: first an empty handle holder, then the
// display, chooser and panels, and last MgCommon, whose handle fills the holder. The front canvas
// draws at 130, above the menu bar at 120, while the display at 30 stays below it.
void BuildCommon(engine::SceneBuilder& b) {
  auto root = b.Root(MgCommon::kCommonScene);
  auto flow = std::make_shared<engine::Ref<MgCommon>>();
  auto canvas = root.Child("Canvas").With(ub::Canvas(engine::ui::CanvasMode::Overlay, kHudOrder)).With(ub::Fit(2048, 1152));
  Hud hud = BuildHud(canvas, flow);
  engine::Ref<MgSelectPigment> chooser = BuildChooser(canvas);
  auto front = root.Child("Canvas_Front").With(ub::Canvas(engine::ui::CanvasMode::Overlay, kFrontOrder))
                   .With(ub::Fit(2048, 1152));
  auto dialog = front.Child("Dialog").With(ub::Rect(Anchors::Center, {0, 0}, {760, 700}))
                    .With(ub::Image("Sprites/Mg/spr_04_00_Img_Dialog", kPanel));
  // Four buttons 120 high at steps of 150 leave gaps of 30; the outer ones end 285 from the
  // centre, inside the panel's 350.
  TextButton(dialog, "Btn_Continue", {0, 225}, {600, 120}, Msg::POPUP_WORLDMAP_PLAY_CONTINUE, "", Call(flow, &MgCommon::ClickContinue));
  TextButton(dialog, "Btn_Retry", {0, 75}, {600, 120}, Msg::POPUP_NETWORK_ERROR_RETRY, "", Call(flow, &MgCommon::ClickRetry));
  TextButton(dialog, "Btn_HowTo", {0, -75}, {600, 120}, Msg::MINIGAME_HOWTO, "", Call(flow, &MgCommon::ClickDescription));
  TextButton(dialog, "Btn_Abort", {0, -225}, {600, 120}, Msg::MINIGAME_ABORT, "", Call(flow, &MgCommon::ClickAbort));
  dialog.Active(false);
  auto howTo = front.Child("HowToPlay").With(ub::Rect(Anchors::Center, {0, 0}, {1600, 960}))
                   .With(ub::Image("Sprites/Mg/spr_04_00_Img_HowTo_Back", kPanel));
  Label(howTo, "", 60, Msg::MINIGAME_HOWTO, {0, 400}, {1400, 100}).Name("Txt_Title");
  auto howToImage = howTo.Child("Img_HowTo").With(ub::Rect(Anchors::Center, {0, -40}, {1400, 760})).With(ub::Image());
  howTo.Active(false);
  *flow = root.Add<MgCommon>([&](MgCommon& c) {
    // Hands the new component the nodes built above. Once Add returns, its handle goes into the
    // holder, and the buttons connected earlier can reach MgCommon.
    c.m_Canvas = hud.canvas;
    c.m_Dialog = dialog.node();
    c.m_ImageScore = hud.scoreIcon;
    c.m_ScoreNum = hud.score;
    c.m_RareNum = hud.rare;
    c.m_TimeNum = hud.time;
    c.m_TimmerImageList = hud.timerFrames;
    // The three lists are filled together, so the stage number is the index in each and their
    // lengths are equal.
    for (int s = 0; s < MgCommon::kStages; ++s) {
      c.m_FinishSpriteList.push_back(Sprites::Load("Sprites/Mg/spr_04_00_Img_Finish_" + std::to_string(s)));
      c.m_HowToSpriteList.push_back(Sprites::Load("Sprites/Mg/spr_04_00_Img_HowTo_" + std::to_string(s)));
      c.m_EnviromentList.push_back(Clips::Load("Sounds/snd_04_00_env_" + std::to_string(s)));
    }
    c.m_HowToPlay = howTo.node();
    c.m_HowToPlayImage = howToImage.Get<engine::ui::Image>();
    c.m_SelPigment = chooser;
    c.m_StartTemplate = {kMgStartTemplate};
    c.m_EndTemplate = {kMgFinishTemplate};
    c.m_SoundManagerTemplate = {kMgSoundManagerTemplate};
    c.m_SeStart = Clips::Load("Sounds/SE/snd_04_00_se_Start");
    c.m_SeCounter = Clips::Load("Sounds/SE/snd_04_00_se_Counter");
    c.m_SeItemGet = Clips::Load("Sounds/SE/snd_04_00_se_ItemGet");
    c.m_SeTime = Clips::Load("Sounds/SE/snd_04_00_se_Time");
    c.m_SeRare = Clips::Load("Sounds/SE/snd_04_00_se_Rare");
    c.m_HurryUpBgm = Clips::Load("Sounds/snd_04_00_Bgm_HurryUp");
    c.m_FeverBgm = Clips::Load("Sounds/snd_04_00_Bgm_Fever");
    c.m_TimmerEffectAnim = hud.effect;
    c.m_TimmerEffectTimeAnim = hud.effectTime;
  });
}
}  // namespace

// Registers the animator and timeline that BuildHud and BuildChooser refer to by name, then both
// scenes. The boot scene is a single node with MgBootMain; the common scene is built by
// BuildCommon.
void RegisterMgCommonScene() {
  RegisterHudAnimation();
  engine::Content::Scene(MgCommon::kBootScene, [](engine::SceneBuilder& b) {
    b.Root(MgCommon::kBootScene).Add<MgBootMain>();
  });
  engine::Content::Scene(MgCommon::kCommonScene, BuildCommon);
}

}  // namespace content
