// The character scene "03_92_FieldChar": "obj_Char" (tag "Field_Chara") with the
// character, its agent and its two colliders, both above the ground so that walking up
// the ramp never catches on it; the shadow's and the model's places; and the root of the
// tap markers, a ring of 32 copies of "prf_03_92_MoveTarget" that stay where they were
// put while the character walks on.
#include "content/scenes/Scenes.h"
#include "field/core/scr_03_92_FieldCharaCtrl.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ClipBuilder.h"
#include "platform/anim/ControllerBuilder.h"
#include "platform/nav/Agent.h"
#include "platform/physics3d/Collider3D.h"
#include "platform/scene/Content.h"
#include "platform/scene/SceneBuilder.h"

namespace content {
namespace {

constexpr float kMarkerPlaySec = 0.3f;

// "Idle" until "triEnable", then a short pop that ends back in "Idle".
std::shared_ptr<engine::anim::Controller> MarkerController() {
  namespace anim = engine::anim;
  static const std::shared_ptr<anim::Controller> controller = [] {
    auto pop = anim::ClipBuilder(kMarkerPlaySec, false)
                   .Scale("", anim::Curve3::EaseInOut(0.0f, engine::Vec3(0.2f), kMarkerPlaySec, engine::Vec3(1.0f)))
                   .Build("ani_03_92_MoveTarget_Play");
    anim::ControllerBuilder c;
    c.Trigger("triEnable");
    auto& base = c.Layer("Base Layer");
    base.State("Idle").Default();
    base.State("Play", pop);
    base.Transition("Idle", "Play").When("triEnable");
    base.Transition("Play", "Idle").ExitTime(1.0f);
    return c.Build("Field/Animators/MoveTarget");
  }();
  return controller;
}

void BuildFieldChar(engine::SceneBuilder& b) {
  auto chara = b.Root("obj_Char").Tag("Field_Chara").Layer(kPlayerLayer);
  auto markers = b.Root("obj_CharMoveTarget");
  chara.Child("mdl_10_00_Chr_Mdl_00_Def");
  chara.Path("prf_10_10_Eff_shadow/particle ef_shadow");
  chara.Add<engine::nav::Agent>([](engine::nav::Agent& a) {
    a.SetRadius(kStandInAgentRadius);
    a.SetHeight(1.0f);
  });
  chara.Add<engine::physics3d::SphereCollider3D>([](engine::physics3d::SphereCollider3D& s) {
    s.SetRadius(0.25f);
    s.SetCenter({0.0f, 0.6f, 0.0f});
  });
  chara.Add<engine::physics3d::CapsuleCollider3D>([](engine::physics3d::CapsuleCollider3D& c) {
    c.SetRadius(0.25f);
    c.SetHeight(1.2f);
    c.SetCenter({0.0f, 0.95f, 0.0f});
  });
  auto markerRoot = markers.node();
  chara.Add<scr_03_92_FieldCharaCtrl>([markerRoot](scr_03_92_FieldCharaCtrl& c) {
    c.MoveTargetObject = markerRoot;
    c.MoveTargetTemplate = engine::TemplateRef{kMoveTargetTemplate};
  });
}

}  // namespace

void RegisterFieldCharScene() {
  engine::Layers::Register(kPlayerLayer, "Player");
  engine::Layers::Register(kFieldStageLayer, "FieldStage");
  engine::Content::Template(kMoveTargetTemplate, [](engine::TemplateBuilder& t) {
    t.Root().Add<engine::anim::Animator>([](engine::anim::Animator& a) { a.SetController(MarkerController()); });
  });
  engine::Content::Scene("03_92_FieldChar", BuildFieldChar);
}

}  // namespace content
