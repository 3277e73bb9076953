// The character scene "03_92_FieldChar": "obj_Char" (tag "Field_Chara") with the
// character, its agent and its two colliders, both above the ground so that walking up
// the ramp never catches on it; the default costume model, the shadow, the feet trigger
// and the door balloon; the root of the tap markers, a ring of 32 copies of
// "prf_03_92_MoveTarget" that stay where they were put while the character walks on;
// and "Sequence" with the sequence of the door that cannot be opened yet.
#include "content/models/CharaModels.h"
#include "content/scenes/Scenes.h"
#include "field/core/scr_03_92_FieldCharaCtrl.h"
#include "field/core/scr_03_92_FieldCharaFootCtrl.h"
#include "field/core/scr_03_92_FieldCharaModelCtrl.h"
#include "field/core/scr_03_94_PDB_CharCtrl.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ClipBuilder.h"
#include "platform/anim/ControllerBuilder.h"
#include "platform/anim/timeline/Director.h"
#include "platform/anim/timeline/TimelineBuilder.h"
#include "platform/nav/Agent.h"
#include "platform/physics3d/Collider3D.h"
#include "platform/render/MeshView.h"
#include "platform/render/SpriteView.h"
#include "platform/render/Sprites.h"
#include "platform/scene/Content.h"
#include "platform/scene/SceneBuilder.h"
#include "platform/storage/Assets.h"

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

constexpr const char* kBrushTemplate = "prf_03_92_Brush";
constexpr const char* kDoorSeq = "seq_03_00_Que_Tre_Dor_NoCat_00";
constexpr const char* kDoorBalloon = "bln_03_00_Que_Catdoor";

// The balloon over the character while the door sequence plays.
std::shared_ptr<engine::timeline::TimelineAsset> DoorTimeline() {
  engine::timeline::TimelineBuilder t(1.5);
  t.Activation("Balloon").Clip(0.0, 1.5).After(engine::timeline::AfterPlay::Inactive);
  return t.Build(std::string("Sequence/") + kDoorSeq);
}

void BuildFieldChar(engine::SceneBuilder& b) {
  auto chara = b.Root("obj_Char").Tag("Field_Chara").Layer(kPlayerLayer);
  auto markers = b.Root("obj_CharMoveTarget");
  auto model = chara.Place("Models/mdl_10_00_Chr_Mdl_00_Def");
  model.Add<scr_03_92_FieldCharaModelCtrl>();
  auto shadow = chara.Path("prf_10_10_Eff_shadow/particle ef_shadow").Pos({0, 0.02f, 0}).Rot({90, 0, 0});
  shadow.Add<engine::render::SpriteView>(
      [](engine::render::SpriteView& v) { v.SetSprite(engine::render::Sprites::Load("Sprites/Field/spr_10_10_Eff_shadow")); });
  // The feet: a small trigger at the soles that meets the ground and what lies on it.
  chara.Child("obj_CharFoot").Pos({0, 0.05f, 0}).With([](engine::NodeBuilder& f) {
    f.Add<engine::physics3d::SphereCollider3D>([](engine::physics3d::SphereCollider3D& s) {
      s.SetRadius(0.15f);
      s.SetTrigger(true);
    });
    f.Add<scr_03_92_FieldCharaFootCtrl>();
  });
  auto balloon = chara.Child(kDoorBalloon).Pos({0, 2.3f, 0}).Active(false);
  balloon.Add<engine::render::SpriteView>();
  auto door = b.Root("Sequence").Child(kDoorSeq);
  door.Add<scr_03_94_PDB_CharCtrl>();
  auto balloonNode = balloon.node();
  door.Add<engine::timeline::Director>([balloonNode](engine::timeline::Director& d) {
    d.SetAsset(DoorTimeline());
    d.SetBinding("Balloon", balloonNode);
  });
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
  auto modelNode = model.node();
  chara.Add<scr_03_92_FieldCharaCtrl>([markerRoot, modelNode](scr_03_92_FieldCharaCtrl& c) {
    c.MoveTargetObject = markerRoot;
    c.MoveTargetTemplate = engine::TemplateRef{kMoveTargetTemplate};
    c.ModelObject = modelNode;
    c.TransRightHand = modelNode->FindPath(kCharaRightHand);
    c.SequencMotionList = engine::Assets::LoadText(kFieldCharSeqMotionList);
    c.IdolingMotionList = engine::Assets::LoadText(kFieldCharIdlingMotionList);
    c.ModelObject_Brush = engine::TemplateRef{kBrushTemplate};
  });
}

}  // namespace

void RegisterFieldCharScene() {
  engine::Layers::Register(kPlayerLayer, "Player");
  engine::Layers::Register(kFieldStageLayer, "FieldStage");
  engine::Content::Template(kMoveTargetTemplate, [](engine::TemplateBuilder& t) {
    t.Root().Add<engine::anim::Animator>([](engine::anim::Animator& a) { a.SetController(MarkerController()); });
  });
  engine::Content::Template(kBrushTemplate, [](engine::TemplateBuilder& t) {
    t.Root().Name("mdl_03_92_Brush").Pos({0, -0.2f, 0}).Add<engine::render::MeshView>(
        [](engine::render::MeshView& v) { v.SetBox({0.05f, 0.4f, 0.05f}); });
  });
  engine::Content::Scene("03_92_FieldChar", BuildFieldChar);
}

}  // namespace content
