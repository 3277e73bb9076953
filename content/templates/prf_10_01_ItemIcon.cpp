// The carousel's icon template.
#include "content/animators/HudAnimators.h"
#include "content/templates/ItemIconTemplate.h"
#include "field/interaction/scr_03_00_FieldCmn_UIExIcnCtrl.h"
#include "platform/anim/Animator.h"
#include "platform/anim/Controllers.h"
#include "platform/scene/Content.h"
#include "platform/scene/SceneBuilder.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiBuilder.h"

namespace content {
namespace {
namespace ub = engine::ui::build;
using engine::ui::Anchors;

// Builds one carousel icon: a clickable picture with a larger, initially hidden highlight that has
// its own animator. The registration passes this function directly as the template's builder.
void BuildItemIcon(engine::TemplateBuilder& t) {
  auto root = t.Root().Name("ItemIcon").With(ub::Rect(Anchors::Center, {0, 0}, {180, 180}));
  root.Child("IcnImage").With(ub::Rect(Anchors::Center, {0, 0}, {160, 160})).With(ub::Image()).Add<scr_03_00_FieldCmn_UIExIcnCtrl>(
      [](scr_03_00_FieldCmn_UIExIcnCtrl& c) { c.TouchPoint = scr_03_95_TouchEventBaseCtrl::eTOUCH_REF_POINT::ON_CLICK; });
  // At 190 units against the picture's 160, the half-transparent yellow sticks out 15 units on
  // each side.
  auto eff = root.Child("EffImage").With(ub::Rect(Anchors::Center, {0, 0}, {190, 190})).With(ub::Image({}, engine::Color(1, 1, 0.6f, 0.5f)));
  eff.Add<engine::anim::Animator>(
      [](engine::anim::Animator& a) { a.SetController(engine::anim::Controllers::Load(kHudHighlightAnimator)); });
  // Switched off last, after its animator is configured; the highlight shows only once something
  // activates the node.
  eff.Active(false);
}
}  // namespace

void RegisterItemIconTemplate() { engine::Content::Template(kItemIconTemplate, BuildItemIcon); }

}  // namespace content
