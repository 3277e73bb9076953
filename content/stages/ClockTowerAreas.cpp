/*
 * Gives the clock tower's scenes their walk-in triggers and action icons. A caller makes an area
 * with WalkInArea, an icon node with ActionIconNode, adds its own icon control to that node and
 * ties the two together with ShowInArea.
 */
#include "content/stages/ClockTowerAreas.h"

#include "content/animators/FieldAnimators.h"
#include "content/stages/ClockTowerPotsPieces.h"
#include "content/stages/StagePieces.h"
#include "field/interaction/scr_03_95_TEC_ActionIconKinds.h"
#include "platform/anim/Animator.h"
#include "platform/anim/Controllers.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics3d/Collider3D.h"

namespace content::standin::clocktower {
namespace {
constexpr int kIgnoreRaycastLayer = 2;
constexpr engine::Vec2 kIconSize{0.45f, 0.45f};
}  // namespace

// The trigger is 1.2 wide and deep, so it reaches 0.6 to each side of (x, z). The marker shares
// that x and z but lies on the ground, so walking to it ends inside the area.
engine::Node* WalkInArea(engine::SceneBuilder& b, engine::NodeBuilder parent, const std::string& name, float x,
                         float z) {
  auto area = parent.Child("area_" + name).Pos(OnRamp(x, z, 0.5f)).Layer(kIgnoreRaycastLayer);
  area.Add<engine::physics3d::BoxCollider3D>([](engine::physics3d::BoxCollider3D& c) {
    c.SetSize({1.2f, 2.0f, 1.2f});
    c.SetTrigger(true);
  });
  RootNamed(b, "Markers").Child("mk_" + name).Pos(OnRamp(x, z, 0.0f));
  return area.node();
}

engine::NodeBuilder ActionIconNode(engine::NodeBuilder parent, const std::string& name, engine::Vec3 at,
                                   const std::string& picture) {
  auto icon = parent.Child(name).Pos(at);
  Picture(icon, kIconSize, {1.0f, 1.0f, 1.0f, 1.0f}, picture);
  // Half the icon's width, 0.225, so the circle just touches the picture's edges.
  icon.Add<engine::physics2d::CircleCollider2D>(
      [](engine::physics2d::CircleCollider2D& c) { c.SetRadius(kIconSize.x * 0.5f); });
  icon.Add<engine::anim::Animator>(
      [](engine::anim::Animator& a) { a.SetController(engine::anim::Controllers::Load(kActionIconAnimator)); });
  return icon;
}

void ShowInArea(scr_03_95_TEC_ActionIconMQCtrl& icon, scr_03_91_FieldQueStepMngCtrl::MAIN_Q_TYPE quest,
                engine::Node* area) {
  using Step = scr_03_91_FieldQueStepMngCtrl::MAIN_Q_STEP;
  icon.MainQueType = quest;
  // Steps 00 and 10 bracket the quest, which leaves the area to decide when the icon shows.
  icon.Enable_MainQueStep = Step::STEP_00;
  icon.Disable_MainQueStep = Step::STEP_10;
  icon.EnableArea_Object = area;
  icon.DisableArea_Multiple = 1.5f;
}

}  // namespace content::standin::clocktower
