// The result scenes: a backdrop, the display canvas the control fills, the timeline
// templates the displays copy, the count sound; the stage-9 scene adds its rare display,
// the mini-game scene the item picture with its animator, the score and its own rare
// timelines (used once, by the one rare display).
#include <string>

#include "content/scenes/ResultScenes.h"
#include "content/templates/NumberDisplay.h"
#include "platform/anim/AnimatorSetup.h"
#include "platform/anim/ClipBuilder.h"
#include "platform/anim/ControllerBuilder.h"
#include "platform/anim/Controllers.h"
#include "platform/anim/timeline/Timelines.h"
#include "platform/audio/SourceSetup.h"
#include "platform/render/Sprites.h"
#include "platform/scene/Content.h"
#include "platform/scene/SceneBuilder.h"
#include "platform/ui/UiBuilder.h"
#include "screens/scr_10_12_PigmentData.h"
#include "screens/scr_10_12_ResultBoot.h"
#include "screens/scr_10_12_ResultCommon.h"
#include "screens/scr_10_12_ResultStageClearControl.h"

namespace content {
namespace {
namespace ub = engine::ui::build;
using engine::Color;
using engine::NodeBuilder;
using engine::Vec2;
using engine::ui::Anchors;
using Ctl = scr_10_12_ResultStageClearControl;
using Display = scr_10_12_PigmentData;

// Registers the display templates, two counting timelines, the item animator and four scenes: a
// boot scene with a single component and three result scenes. The result scenes share one builder,
// which makes the frame and the control and returns its parts, so that the stage-9 and mini-game
// builders can add their own nodes and fill further fields of the control. Displays and timelines
// reach the control as templates, and the "Displays" node is left empty for it. Template names end
// in the pigment number, so registration and use must count alike.
constexpr int kPigments = 9;
constexpr int kCanvasOrder = 20;
constexpr float kDisplayStep = 210.0f;  // x spacing of the nine pigment displays
constexpr Color kBack{0.16f, 0.22f, 0.30f, 1.0f};
constexpr Color kEffect{1.0f, 0.95f, 0.55f, 0.8f};
constexpr const char* kCountSe = "Sounds/snd_10_12_Se_CountUp";
constexpr const char* kItemSprites = "Sprites/Img/spr_10_12_Img_MgItem";
constexpr const char* kEffectSprite = "Sprites/Img/spr_10_12_Img_Eff_Star";

// Nine displays 210 apart are centred on the canvas: pigment 0 is at -840, pigment 4 at -840 + 840
// = 0 and pigment 8 at 840. Another count or step needs another start value.
float DisplayX(int pigment) { return -840.0f + kDisplayStep * float(pigment); }

// A display: the moving picture, the two effects and the number.
void BuildDisplay(engine::TemplateBuilder& t, Vec2 pos, const std::string& picture) {
  auto root = t.Root().With(ub::Rect(Anchors::Center, pos, {200, 320}));
  auto pig = root.Child("Img_Pig").With(ub::Rect(Anchors::Center, {0, 40}, {160, 160})).With(ub::Image(picture));
  // Both effects are built inactive, so a new display shows only its picture and number until
  // something turns them on.
  auto countFx = root.Child("Eff_Count").With(ub::Rect(Anchors::Center, {0, 40}, {220, 220}))
                     .With(ub::Image("", kEffect)).Active(false);
  auto countupFx = root.Child("Eff_Countup").With(ub::Rect(Anchors::Center, {0, 40}, {190, 190}))
                       .With(ub::Image("", kEffect)).Active(false);
  DigitNumber(root, "Num", {0, -110}, 64.0f);
  // The display component is the way in for whoever holds a copy: it keeps the three nodes, so
  // they need not be looked up by name.
  root.Add<Display>([&](Display& d) {
    d.m_PigObj = pig.node();
    d.m_EffectCountObj = countFx.node();
    d.m_EffectCountupObj = countupFx.node();
  });
}

void RegisterDisplayTemplates() {
  for (int p = 0; p < kPigments; ++p) {
    // The number is captured by value because the builder can run after the loop has ended, when a
    // reference to the counter would be dangling.
    engine::Content::Template(kResultPigTemplate + std::to_string(p), [p](engine::TemplateBuilder& t) {
      BuildDisplay(t, {DisplayX(p), 60}, "Sprites/Img/spr_10_12_Img_Pig_" + std::to_string(p));
    });
  }
  // The model display uses the place of pigment 3, x = -840 + 630 = -210, with a picture of its
  // own.
  engine::Content::Template(kResultModelTemplate, [](engine::TemplateBuilder& t) {
    BuildDisplay(t, {DisplayX(3), 60}, "Sprites/Img/spr_10_12_Img_Cloth");
  });
}

std::shared_ptr<engine::anim::Clip> Pulse(const char* name, float seconds, float peak) {
  using engine::anim::Curve3;
  engine::anim::ClipBuilder k(seconds, false);
  k.Scale("", Curve3::Linear(0.0f, engine::Vec3(peak), seconds, engine::Vec3(1.0f)));
  return k.Build(name);
}

// The track names are the keys by which objects are bound to these timelines. The templates below
// bind none, so whoever copies one has to bind its tracks under the same names.
void RegisterResultTimelines() {
  engine::Content::Timeline(kResultCountSeq, [](engine::timeline::TimelineBuilder& t) {
    t.Duration(kResultCountSeconds);
    t.Animation("PigmentObj").Clip(0.0, kResultCountSeconds, Pulse("mot_10_12_Pig_Step", float(kResultCountSeconds), 1.15f));
    // Activation clips end before their timeline, so the effects are off when it holds its end.
    t.Activation("Effect").Clip(0.0, kResultCountSeconds * 0.6).After(engine::timeline::AfterPlay::Inactive);
  });
  engine::Content::Timeline(kResultCountEndSeq, [](engine::timeline::TimelineBuilder& t) {
    using engine::timeline::AfterPlay;
    t.Duration(kResultCountEndSeconds);
    t.Animation("PigmentObj").Clip(0.0, 0.3, Pulse("mot_10_12_Pig_End", 0.3f, 1.3f));
    t.Activation("Effect").Clip(0.0, 0.3).After(AfterPlay::Inactive);
    // This pulse runs for the whole timeline, while the picture's own pulse is over after 0.3
    // seconds. When the activation clip below ends at 80 percent, the scale has come down from 1.6
    // to 1.6 - 0.6 * 0.8 = 1.12.
    t.Animation("EffectAnim").Clip(0.0, kResultCountEndSeconds, Pulse("mot_10_12_Eff_End", float(kResultCountEndSeconds), 1.6f));
    t.Activation("Activation Track").Clip(0.0, kResultCountEndSeconds * 0.8).After(AfterPlay::Inactive);
  });
}

// A timeline template: a holder node with the director on its child, so removing a display's
// timeline removes the holder.
engine::Ref<engine::Node> TimelineTemplate(NodeBuilder parent, const std::string& name, const char* timeline) {
  // The holder is inactive, so the template does not show or run in the scene itself; it is there
  // to be copied.
  auto holder = parent.Child(name).Active(false);
  holder.Child("PD").With(engine::timeline::DirectorSetup(timeline));
  return holder.node();
}

// What the shared builder hands back, so that a scene's own builder can place more nodes and reach
// the control after it was set up.
struct ResultParts {
  NodeBuilder root, canvas, displays, effect;
  engine::Ref<Ctl> ctl;
};

// Builds what the three result scenes have in common. The flag only decides whether the rare
// timeline templates are made; the mini game's item and score are added by its own builder
// afterwards.
ResultParts BuildResult(engine::SceneBuilder& b, const std::string& name, bool miniGame) {
  ResultParts p;
  p.root = b.Root(name);
  p.canvas = p.root.Child("Canvas").With(ub::Canvas(engine::ui::CanvasMode::Overlay, kCanvasOrder)).With(ub::Fit(2048, 1152));
  p.canvas.Child("Back").With(ub::Rect(Anchors::Stretch, {0, 0}, {0, 0})).With(ub::Image("", kBack));
  auto title = p.canvas.Child("Txt_Title").With(ub::Rect(Anchors::Center, {0, 430}, {1200, 140}))
                   .With(ub::Text("RESULT", 96));
  p.displays = p.canvas.Child("Displays").With(ub::Rect(Anchors::Stretch, {0, 0}, {0, 0}));
  p.effect = p.canvas.Child("Eff_Item").With(ub::Rect(Anchors::Center, {0, -320}, {200, 200}));
  p.effect.Child("Img_0").With(ub::Rect(Anchors::Center, {-60, 0}, {80, 80})).With(ub::Image(kEffectSprite));
  p.effect.Child("Img_1").With(ub::Rect(Anchors::Center, {60, 0}, {80, 80})).With(ub::Image(kEffectSprite));
  // Hidden from the start; the control gets the node as its mini-game effect. It is built in every
  // result scene, not just in the mini game's.
  p.effect.Active(false);
  auto templates = p.root.Child("Templates");
  auto count = TimelineTemplate(templates, "tmpl_Count", kResultCountSeq);
  auto countEnd = TimelineTemplate(templates, "tmpl_CountEnd", kResultCountEndSeq);
  // Both stay empty references unless this is the mini game, and are passed to the control in that
  // state.
  engine::Ref<engine::Node> rare, rareEnd;
  if (miniGame) {
    // The rare templates play the same two timelines as the normal ones but have holders of their
    // own, so using one up leaves the normal templates untouched.
    rare = TimelineTemplate(templates, "tmpl_RareCount", kResultCountSeq);
    rareEnd = TimelineTemplate(templates, "tmpl_RareCountEnd", kResultCountEndSeq);
  }
  auto se = p.root.Child("SE_CountUp").With(engine::audio::SourceSetup{kCountSe});
  p.root.Add<scr_10_12_ResultCommon>([](scr_10_12_ResultCommon& c) {
    // The order matters: the list index is the pigment number, and entry i names the template
    // registered for pigment i.
    for (int i = 0; i < kPigments; ++i) c.m_PigTemplateList.push_back({kResultPigTemplate + std::to_string(i)});
    c.m_ModelTemplate = {kResultModelTemplate};
  });
  auto displays = p.displays.node();
  auto effect = p.effect.node();
  auto titleNode = title.node();
  p.ctl = p.root.Add<Ctl>([&](Ctl& c) {
    c.m_Canvas = displays;
    c.m_MiniGameEffect = effect;
    c.m_DelObj = {titleNode};
    c.m_CountSeqTemplate = count;
    c.m_CountEndSeqTemplate = countEnd;
    c.m_RareCountSeqTemplate = rare;
    c.m_RareCountEndSeqTemplate = rareEnd;
    c.m_AtachAC_CountUpSE = se.Get<engine::audio::Source>();
  });
  return p;
}

void BuildStgClear9(engine::SceneBuilder& b) {
  ResultParts p = BuildResult(b, "scn_10_12_Result_StgClear_st9", false);
  // Placed straight on the canvas, not under "Displays". The position comes from the template, so
  // it stands where the pigment numbered kRare has its place in the row.
  auto rare = p.canvas.Place(kResultPigTemplate + std::to_string(Ctl::kRare)).Name("St9Rare");
  // A missing node or component gives null, which is then stored in the control as it is.
  Display* d = rare.node() ? rare.node()->Get<Display>() : nullptr;
  if (Ctl* c = p.ctl.Get()) c->m_St9RareObj = d;
}

void BuildMGameClear(engine::SceneBuilder& b) {
  ResultParts p = BuildResult(b, "scn_10_12_Result_MGameClear", true);
  auto item = p.canvas.Child("Img_MgItem").With(ub::Rect(Anchors::Center, {-500, -330}, {180, 180}))
                  .With(ub::Image(std::string(kItemSprites) + "_0"))
                  .With(engine::anim::AnimatorSetup{kResultItemAnimator});
  auto score = DigitNumber(p.canvas, "Num_Score", {-200, -330}, 90.0f, 5);
  if (Ctl* c = p.ctl.Get()) {
    c->m_MiniGameItem = item.node();
    c->m_MiniGameNumCtrl = score;
    // The list index equals the picture's suffix, so entry 0 is the picture the item already shows
    // when the scene opens.
    for (int g = 0; g < 3; ++g) {
      c->m_MiniGameSpriteList.push_back(engine::render::Sprites::Load(std::string(kItemSprites) + "_" + std::to_string(g)));
    }
  }
}

void RegisterItemAnimator() {
  engine::Content::Controller(kResultItemAnimator, [](engine::anim::ControllerBuilder& c) {
    c.Trigger("Count");
    auto& base = c.Layer("Base Layer");
    base.State("Idle").Default();
    base.State("Count");
    // One trigger leads both ways: the first "Count" goes from Idle to Count, the next one back to
    // Idle. Each trigger therefore changes the state, whichever of the two is current.
    base.Transition("Idle", "Count").When("Count");
    base.Transition("Count", "Idle").When("Count");
  });
}
}  // namespace

void RegisterResultScenes() {
  RegisterDisplayTemplates();
  RegisterResultTimelines();
  RegisterItemAnimator();
  engine::Content::Scene("scn_10_12_Result_Boot", [](engine::SceneBuilder& b) {
    b.Root("scn_10_12_Result_Boot").Add<scr_10_12_ResultBoot>();
  });
  engine::Content::Scene("scn_10_12_Result_StgClear", [](engine::SceneBuilder& b) {
    BuildResult(b, "scn_10_12_Result_StgClear", false);
  });
  engine::Content::Scene("scn_10_12_Result_StgClear_st9", BuildStgClear9);
  engine::Content::Scene("scn_10_12_Result_MGameClear", BuildMGameClear);
  Ctl::InstallLinks();
}

}  // namespace content
