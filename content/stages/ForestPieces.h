#pragma once
// Pieces stage id 5's content files share (the forest, sub-stage 1, and the plaza,
// sub-stage 0): places on the ground, pictures, sequences, icons and their trigger areas,
// the choices of multi-process balloons.
#include <string>
#include <utility>
#include <vector>

#include "content/animators/FieldAnimators.h"
#include "field/interaction/scr_03_95_TouchEventBaseCtrl.h"
#include "platform/anim/Animator.h"
#include "platform/anim/Controllers.h"
#include "platform/math/Vec.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteView.h"
#include "platform/scene/SceneBuilder.h"

namespace content::forest {

inline constexpr float kGateX[3] = {-4.0f, 0.0f, 4.0f};
inline constexpr float kGateZ = 7.2f;     // the gates stand at the back
inline constexpr float kPassageZ = 7.6f;  // their passages behind the arches
inline constexpr float kArriveZ = 5.3f;   // where the character stands after coming through
inline constexpr const char* kGateNames[3] = {"L", "C", "R"};

// A point on the ground at x and depth z, lifted.
engine::Vec3 Ground(float x, float z, float lift = 0.0f);
// "Sprites/Field/<name>", drawn by the picture table.
std::shared_ptr<engine::render::Sprite> Pic(const std::string& name);
// A flat picture of the given size on the node (a sprite view the maze may re-picture).
engine::Ref<engine::render::SpriteView> Picture(engine::NodeBuilder n, engine::Vec2 size, const std::string& name);
// The same with a 2D box the pointer hits.
engine::Ref<engine::render::SpriteView> TapPicture(engine::NodeBuilder n, engine::Vec2 size, const std::string& name);
// A child picture named `name` at `at`, active or not, for the maze to show and hide.
engine::Ref<engine::Node> Piece(engine::NodeBuilder parent, const std::string& name, engine::Vec3 at, engine::Vec2 size,
                                const std::string& pic, bool active = true);
// A forest icon of quest 2 at every step, shown from its area.
template <typename T>
void ForestIcon(T& c, engine::Node* area, float disableMultiple = 1.3f) {
  c.MainQueType = T::MAIN_Q_TYPE::NO_3;
  c.Enable_MainQueStep = T::MAIN_Q_STEP::STEP_00;
  c.Disable_MainQueStep = T::MAIN_Q_STEP::nMAX;
  c.EnableArea_Object = area;
  c.DisableArea_Multiple = disableMultiple;
}
// A sequence of that length under the scene's "Sequence" root; each (node, from, to)
// is active from `from` to `to` seconds and keeps the state `after` when it ends.
struct Shown {
  engine::Node* node = nullptr;
  double from = 0.0, to = 0.0;
  bool activeAfter = true;
};
engine::Node* Sequence(engine::SceneBuilder& b, const std::string& name, double seconds,
                       const std::vector<Shown>& shown = {});
// A trigger box the character's "Field_Chara" collider is seen in, left out of the
// pointer's raycast.
engine::NodeBuilder TriggerBox(engine::NodeBuilder parent, const std::string& name, engine::Vec3 at, engine::Vec3 size);
// An action icon node over its object with its picture, 2D box and the icon animator.
template <typename T, typename Fn>
engine::NodeBuilder Icon(engine::NodeBuilder parent, const std::string& name, engine::Vec3 at, const std::string& pic,
                         Fn&& setUp) {
  auto icon = parent.Child(name).Pos(at);
  TapPicture(icon, {0.55f, 0.55f}, pic);
  icon.Add<engine::anim::Animator>(
      [](engine::anim::Animator& a) { a.SetController(engine::anim::Controllers::Load(kActionIconAnimator)); });
  icon.Add<T>(std::forward<Fn>(setUp));
  return icon;
}

// A choice button in a multi-process balloon, with its touch event and action.
template <typename T, typename Fn>
T* Choice(engine::NodeBuilder bln, const std::string& name, engine::Vec3 at, const std::string& pic, Fn&& setUp) {
  auto btn = bln.Child(name).Pos(at);
  TapPicture(btn, {0.4f, 0.4f}, pic);
  auto ev = btn.Add<scr_03_95_TouchEventCtrl>();
  T* action = btn.Add<T>(std::forward<Fn>(setUp)).Get();
  action->TouchObject = ev.Get();
  return action;
}

}  // namespace content::forest
