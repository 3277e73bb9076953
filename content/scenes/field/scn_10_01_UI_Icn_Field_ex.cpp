// "scn_10_01_UI_Icn_Field_ex": the field HUD with the item and paint carousel, laid out on
// a 2048 x 1152 design canvas at the bottom left: five anchors (main place, then four sub
// places), the drag area below and around them, the selection frame and the click effect.
#include "content/scenes/field/scn_10_01_UI_Icn_Field_ex.h"

#include "content/scenes/field/FieldHudGetSequences.h"
#include "content/scenes/field/FieldHudOlder.h"

#include <string>

#include "content/animators/HudAnimators.h"
#include "content/scenes/field/FieldHudAssets.h"
#include "content/templates/ItemIconTemplate.h"
#include "field/interaction/scr_03_00_FieldAudioClipManager.h"
#include "field/interaction/scr_03_00_FieldCmn_UIExMngCtrl.h"
#include "platform/anim/Animator.h"
#include "platform/anim/Controllers.h"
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

constexpr float kMainX = -780.0f;  // from the canvas centre, design units
constexpr float kRowY = -380.0f;  // the main icon and its effects clear the bottom bar
constexpr float kSwipeY = -480.0f;  // the drag band reaches below the row
constexpr float kMainSpacing = 220.0f;
constexpr float kSubSpacing = 160.0f;

void AddAnimator(const engine::NodeBuilder& n, const char* controller) {
  n.Add<engine::anim::Animator>(
      [controller](engine::anim::Animator& a) { a.SetController(engine::anim::Controllers::Load(controller)); });
}

void AddEffect(engine::NodeBuilder parent, const std::string& name, engine::Vec2 pos, engine::Color color) {
  auto eff = parent.Child(name).With(ub::Rect(Anchors::Center, pos, {220, 220})).With(ub::Image({}, color));
  AddAnimator(eff, kHudOneShotEffectAnimator);
  eff.Active(false);
}

}  // namespace

void BuildFieldItemHud(engine::SceneBuilder& b) {
  auto canvas = b.Root("Canvas_UI").With(ub::Canvas(engine::ui::CanvasMode::Overlay, 20)).With(ub::Fit(2048, 1152));
  auto mask = canvas.Child("RectMask").With(ub::Rect(Anchors::Stretch, {0, 0}, {0, 0}));
  auto list = mask.Child("UI_Field_ItemList").With(ub::Rect(Anchors::Stretch, {0, 0}, {0, 0}));
  // The drag area spans the row and a band below it, so a drag can start off the icons;
  // it lies behind them, so a touch on an icon reaches the icon's tap area first.
  list.Child("SwipeArea")
      .With(ub::Rect(Anchors::Center, {kMainX + 360, kSwipeY}, {1000, 300}))
      .With(ub::Image({}, engine::Color(0, 0, 0, 0.15f)))
      .Add<scr_03_00_FieldCmn_UIExSwipeCtrl>([](scr_03_00_FieldCmn_UIExSwipeCtrl& s) {
        s.TouchPoint = scr_03_95_TouchEventBaseCtrl::eTOUCH_REF_POINT::ON_CLICK;
      });
  // The icons are spawned beside the anchors and ordered among them only.
  auto icons = list.Child("ItemIcons").With(ub::Rect(Anchors::Stretch, {0, 0}, {0, 0}));
  for (int i = 0; i < M::ANCHOR_CNT; ++i) {
    const float x = i == 0 ? kMainX : kMainX + kMainSpacing + kSubSpacing * static_cast<float>(i - 1);
    icons.Child("ItemPlace_0" + std::to_string(i))
        .With(ub::Rect(Anchors::Center, {x, kRowY}, {180, 180}))
        .Scale(i == 0 ? 1.0f : 0.75f)
        .Child("Placeholder");
  }
  AddAnimator(list.Child("SelectFrame").With(ub::Rect(Anchors::Center, {kMainX, kRowY}, {200, 200})).With(ub::Image({}, engine::Color(1, 0.9f, 0.3f, 0.6f))),
              kHudSelectFrameAnimator);
  auto click = list.Child("IconClickEffect").With(ub::Rect(Anchors::Center, {kMainX, kRowY}, {200, 200})).With(ub::Image({}, engine::Color(1, 1, 1, 0.4f)));
  AddAnimator(click, kHudHighlightAnimator);
  click.Active(false);
  AddEffect(list, "GetPaintEffect", {kMainX, kRowY}, engine::Color(0.6f, 0.8f, 1, 0.6f));
  AddEffect(list, "UseItemEffect_00", {kMainX, kRowY}, engine::Color(1, 1, 1, 0.6f));
  AddEffect(list, "UseItemEffect_01", {kMainX, kRowY + 120}, engine::Color(1, 0.9f, 0.5f, 0.5f));
  auto getItem = mask.Child("Get_Item").With(ub::Rect(Anchors::Center, {0, 0}, {400, 400})).Active(false);
  getItem.Child("spr_03_01_Itm").With(ub::Rect(Anchors::Center, {0, 0}, {300, 300})).With(ub::Image());

  auto hud = b.Root("UI_Icn_Field_ex");
  AddHudSounds(hud);
  hud.Add<M>([list, icons, hud](M& m) {
    for (int i = 0; i < M::ANCHOR_CNT; ++i) m.ArrayItemPlaceAnchor[static_cast<size_t>(i)] = icons.Path("ItemPlace_0" + std::to_string(i)).node();
    m.Template_ItemIcon = {kItemIconTemplate};
    m.SwipeCtrl = list.Path("SwipeArea").node()->Get<scr_03_00_FieldCmn_UIExSwipeCtrl>();
    m.SelectEffectObject = list.Path("SelectFrame").node();
    m.IconClickEffectObject = list.Path("IconClickEffect").node();
    m.GetPaintEffObj = list.Path("GetPaintEffect").node();
    m.ArrayUseItemEffObjList = {list.Path("UseItemEffect_00").node(), list.Path("UseItemEffect_01").node()};
    m.BlackIconSprite = BlackIconSprite();
    m.SEData_UseItem = hud.Path("SEData_UseItem").Get<scr_03_00_FieldAudioClipData>();
    m.SEData_SelectItem = hud.Path("SEData_SelectItem").Get<scr_03_00_FieldAudioClipData>();
  });
  AddFieldHudGetSequences(b);
  AddOlderFieldHud(b);
}

void RegisterFieldItemHudTemplates() {
  RegisterItemIconTemplate();
  RegisterHudAnimators();
}
}  // namespace content
