// Stage id 6, the clock tower: its four sub-stage scenes, each the stand-in stage of its
// sub-stage with the stage-change icons between them (walk to the icon at an end of the
// ground: right leads up the tower, left back down) and one call for its own pieces:
//   "scn_03_07_00_ClockTower_Ent"  the pots (content/stages/ClockTower.h)
//   "scn_03_07_01_ClockTower_Tw1"  the gear machine
//   "scn_03_07_02_ClockTower_Tw2"  the tilting floor, its buttons and the window
//   "scn_03_07_03_ClockTower_Obs"  (none yet)
#include <string>

#include "content/animators/FieldAnimators.h"
#include "content/scenes/Scenes.h"
#include "content/stages/ClockTower.h"
#include "content/stages/FieldStageStandIn.h"
#include "content/stages/StagePieces.h"
#include "content/stages/StandInLook.h"
#include "field/interaction/scr_03_95_TEC_ActionIconKinds.h"
#include "field/interaction/scr_03_96_StageManagerCtrl.h"
#include "platform/anim/Animator.h"
#include "platform/anim/Controllers.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics3d/Collider3D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteView.h"
#include "platform/scene/Content.h"

namespace content {
namespace {
using Stage = scr_03_96_StageManagerCtrl;
using Sub = Stage::eSUB_STAGE;

constexpr int kClockTower = 6;
constexpr int kIgnoreRaycastLayer = 2;
constexpr float kChangeX = 5.8f;
constexpr float kChangeZ = 6.0f;  // a tap there lands above the HUD
// Arrival markers of the stand-in stage: 0 at the left end, 1 at the right.
constexpr int kArriveLeft = 0;
constexpr int kArriveRight = 1;

// The icon at one end that changes to the neighbouring sub-stage; the walk-to marker
// "mk_<name>" in front of it.
void ChangeIcon(engine::SceneBuilder& b, const std::string& name, float side, Sub to, int arrive) {
  const float x = side * kChangeX;
  auto obj = standin::RootNamed(b, "Obj").Child(name).Pos(standin::OnRamp(x, kChangeZ, 0.0f));
  auto sign = obj.Child("Sign").Pos({0.0f, 0.5f, 0.0f});
  sign.Add<engine::render::SpriteView>([&](engine::render::SpriteView& v) {
    v.SetSize({0.6f, 1.0f});
    v.SetSprite(standin::PictureSprite(side > 0 ? "spr_03_07_Obj_StairsUp" : "spr_03_07_Obj_StairsDown", {0.6f, 1.0f}));
  });
  auto area = obj.Child("area_" + name).Pos({0.0f, 0.5f, 0.0f}).Layer(kIgnoreRaycastLayer);
  area.Add<engine::physics3d::BoxCollider3D>([](engine::physics3d::BoxCollider3D& c) { c.SetTrigger(true); });
  auto icon = obj.Child("icn_" + name).Pos({0.0f, 1.4f, -0.3f});
  icon.Add<engine::render::SpriteView>([](engine::render::SpriteView& v) {
    v.SetSize({0.5f, 0.5f});
    v.SetSprite(standin::PictureSprite("spr_03_07_Icn_StageChange", {0.5f, 0.5f}));
  });
  icon.Add<engine::physics2d::BoxCollider2D>();
  icon.Add<engine::anim::Animator>(
      [](engine::anim::Animator& a) { a.SetController(engine::anim::Controllers::Load(kActionIconAnimator)); });
  icon.Add<scr_03_95_TEC_ActionIconStgChgCtrl>([&](scr_03_95_TEC_ActionIconStgChgCtrl& c) {
    c.EnableArea_Object = area.node();
    c.StageChange.SubStageSceneIndex = to;
    c.StageChange.CharTransformIndex = arrive;
    c.StageChange.FadeOutTime = 0.3f;
    c.StageChange.FadeInTime = 0.3f;
  });
  standin::RootNamed(b, "Markers").Child("mk_" + name).Pos(standin::OnRamp(x, kChangeZ, 0.0f));
}


void BuildSub(engine::SceneBuilder& b, int sub) {
  standin::BuildStandInStageScene(b, kClockTower, sub, false);
  if (auto cam = b.Node("Main Camera").Get<engine::render::Camera>()) cam->SetRaycasts2D(true);
  const Sub up = static_cast<Sub>(sub + 1), down = static_cast<Sub>(sub - 1);
  if (sub < 3) ChangeIcon(b, "ToUp", 1.0f, up, kArriveLeft);
  if (sub > 0) ChangeIcon(b, "ToDown", -1.0f, down, kArriveRight);
}
}  // namespace

void RegisterClockTowerScenes() {
  engine::Content::Scene("scn_03_07_00_ClockTower_Ent", [](engine::SceneBuilder& b) {
    BuildSub(b, 0);
    standin::AddClockTowerPots(b);
  });
  engine::Content::Scene("scn_03_07_01_ClockTower_Tw1", [](engine::SceneBuilder& b) {
    BuildSub(b, 1);
    standin::AddClockTowerGears(b);
  });
  engine::Content::Scene("scn_03_07_02_ClockTower_Tw2", [](engine::SceneBuilder& b) {
    BuildSub(b, 2);
    standin::AddClockTowerFloor(b);
  });
  engine::Content::Scene("scn_03_07_03_ClockTower_Obs", [](engine::SceneBuilder& b) { BuildSub(b, 3); });
}

}  // namespace content
