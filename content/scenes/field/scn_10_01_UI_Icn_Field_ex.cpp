// "scn_10_01_UI_Icn_Field_ex": the field HUD with the item and paint carousel, laid out on
// a 2048 x 1152 design canvas at the bottom left: five anchors (main place, then four sub
// places), the drag area below and around them, the selection frame and the click effect.
#include "content/scenes/field/scn_10_01_UI_Icn_Field_ex.h"

#include <string>

#include "field/interaction/scr_03_00_FieldCmn_UIExMngCtrl.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ClipBuilder.h"
#include "platform/anim/ControllerBuilder.h"
#include "platform/render/Sprites.h"
#include "platform/scene/Content.h"
#include "platform/scene/SceneBuilder.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiBuilder.h"

namespace content {
namespace {
namespace ub = engine::ui::build;
using engine::ui::Anchors;
using M = scr_03_00_FieldCmn_UIExMngCtrl;

constexpr const char* kItemIconTemplate = "tpl_10_01_ItemIcon";
constexpr float kMainX = -780.0f;  // from the canvas centre, design units
constexpr float kRowY = -440.0f;
constexpr float kMainSpacing = 220.0f;
constexpr float kSubSpacing = 160.0f;

// A one-shot of 0.5 s that grows the effect and stays on its last frame; the carousel
// hides the effect once it has played.
std::shared_ptr<engine::anim::Controller> EffectController() {
  namespace anim = engine::anim;
  static const std::shared_ptr<anim::Controller> controller = [] {
    auto clip = anim::ClipBuilder(0.5f, false)
                    .Scale("", anim::Curve3::EaseInOut(0.0f, engine::Vec3(0.6f), 0.5f, engine::Vec3(1.2f)))
                    .Build("ani_10_01_Icn_Eff_Play");
    anim::ControllerBuilder c;
    c.Layer("Base Layer").State("Play", clip).Default();
    return c.Build("UI/Animators/CarouselEffect");
  }();
  return controller;
}

void AddEffect(engine::NodeBuilder parent, const std::string& name, engine::Vec2 pos, engine::Color color) {
  auto eff = parent.Child(name).With(ub::Rect(Anchors::Center, pos, {220, 220})).With(ub::Image({}, color));
  eff.Add<engine::anim::Animator>([](engine::anim::Animator& a) { a.SetController(EffectController()); });
  eff.Active(false);
}

void BuildItemIcon(engine::TemplateBuilder& t) {
  auto root = t.Root().Name("ItemIcon").With(ub::Rect(Anchors::Center, {0, 0}, {180, 180}));
  root.Child("IcnImage").With(ub::Rect(Anchors::Center, {0, 0}, {160, 160})).With(ub::Image()).Add<scr_03_00_FieldCmn_UIExIcnCtrl>(
      [](scr_03_00_FieldCmn_UIExIcnCtrl& c) { c.TouchPoint = scr_03_95_TouchEventBaseCtrl::eTOUCH_REF_POINT::ON_CLICK; });
  root.Child("EffImage").With(ub::Rect(Anchors::Center, {0, 0}, {190, 190})).With(ub::Image({}, engine::Color(1, 1, 0.6f, 0.5f))).Active(false);
}
}  // namespace

void BuildFieldItemHud(engine::SceneBuilder& b) {
  auto canvas = b.Root("Canvas_UI").With(ub::Canvas(engine::ui::CanvasMode::Overlay, 20)).With(ub::Fit(2048, 1152));
  auto mask = canvas.Child("RectMask").With(ub::Rect(Anchors::Stretch, {0, 0}, {0, 0}));
  auto list = mask.Child("UI_Field_ItemList").With(ub::Rect(Anchors::Stretch, {0, 0}, {0, 0}));
  // The drag area spans the row and a band below it, so a drag can start off the icons.
  list.Child("SwipeArea")
      .With(ub::Rect(Anchors::Center, {kMainX + 360, kRowY - 40}, {1000, 300}))
      .With(ub::Image({}, engine::Color(0, 0, 0, 0.15f)))
      .Add<scr_03_00_FieldCmn_UIExSwipeCtrl>([](scr_03_00_FieldCmn_UIExSwipeCtrl& s) {
        s.TouchPoint = scr_03_95_TouchEventBaseCtrl::eTOUCH_REF_POINT::ON_CLICK;
      });
  for (int i = 0; i < M::ANCHOR_CNT; ++i) {
    const float x = i == 0 ? kMainX : kMainX + kMainSpacing + kSubSpacing * static_cast<float>(i - 1);
    list.Child("ItemPlace_0" + std::to_string(i))
        .With(ub::Rect(Anchors::Center, {x, kRowY}, {180, 180}))
        .Scale(i == 0 ? 1.0f : 0.75f)
        .Child("Placeholder");
  }
  list.Child("SelectFrame").With(ub::Rect(Anchors::Center, {kMainX, kRowY}, {200, 200})).With(ub::Image({}, engine::Color(1, 0.9f, 0.3f, 0.6f)));
  list.Child("IconClickEffect").With(ub::Rect(Anchors::Center, {kMainX, kRowY}, {200, 200})).With(ub::Image({}, engine::Color(1, 1, 1, 0.4f))).Active(false);
  AddEffect(list, "GetPaintEffect", {kMainX, kRowY}, engine::Color(0.6f, 0.8f, 1, 0.6f));
  AddEffect(list, "UseItemEffect_00", {kMainX, kRowY}, engine::Color(1, 1, 1, 0.6f));
  AddEffect(list, "UseItemEffect_01", {kMainX, kRowY + 120}, engine::Color(1, 0.9f, 0.5f, 0.5f));
  auto getItem = mask.Child("Get_Item").With(ub::Rect(Anchors::Center, {0, 0}, {400, 400})).Active(false);
  getItem.Child("spr_03_01_Itm").With(ub::Rect(Anchors::Center, {0, 0}, {300, 300})).With(ub::Image());

  b.Root("UI_Icn_Field_ex").Add<M>([list](M& m) {
    for (int i = 0; i < M::ANCHOR_CNT; ++i) m.ArrayItemPlaceAnchor[static_cast<size_t>(i)] = list.Path("ItemPlace_0" + std::to_string(i)).node();
    m.Template_ItemIcon = {kItemIconTemplate};
    m.SwipeCtrl = list.Path("SwipeArea").node()->Get<scr_03_00_FieldCmn_UIExSwipeCtrl>();
    m.SelectEffectObject = list.Path("SelectFrame").node();
    m.IconClickEffectObject = list.Path("IconClickEffect").node();
    m.GetPaintEffObj = list.Path("GetPaintEffect").node();
    m.ArrayUseItemEffObjList = {list.Path("UseItemEffect_00").node(), list.Path("UseItemEffect_01").node()};
    m.BlackIconSprite = engine::render::Sprites::Load("Sprites/Img/spr_10_01_Icn_Black");
  });
}

void RegisterFieldItemHudTemplates() { engine::Content::Template(kItemIconTemplate, BuildItemIcon); }
}  // namespace content
