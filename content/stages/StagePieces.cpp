/*
 * Gives the stages shared building steps: placing points on the sloping ground, finding or making
 * a root, hanging a balloon on an object, and filling the item sprite list. Each works on the
 * builder or node passed in and keeps no state of its own, so callers may use them in whatever
 * order their nodes allow.
 */
#include "content/stages/StagePieces.h"

#include "content/stages/FieldStageStandIn.h"
#include "content/stages/ParkPuzzles.h"
#include "content/stages/StandInLook.h"
#include "field/core/scr_03_93_FieldCameraCtrl.h"
#include "field/interaction/scr_03_96_StageItemSprListCtrl.h"
#include "platform/core/Scene.h"
#include "platform/render/Sprites.h"

namespace content::standin {
namespace {
constexpr engine::Vec2 kObjectSize{0.6f, 0.5f};
constexpr engine::Vec2 kBalloonSize{1.0f, 0.6f};
constexpr float kBalloonLift = 0.8f;
}  // namespace

engine::Vec3 OnRamp(float x, float z, float lift) { return {x, GroundHeight(StageLayout{}, z) + lift, z}; }

engine::NodeBuilder RootNamed(engine::SceneBuilder& b, const std::string& name) {
  // Looking first lets separate builders add children under one root instead of making two of the
  // same name.
  for (engine::Node* n : b.scene()->RootNodes())
    if (n->Name() == name) return engine::NodeBuilder(n, &b.context());
  return b.Root(name);
}

engine::NodeBuilder BalloonOn(engine::NodeBuilder obj, engine::NodeBuilder seqs, const std::string& name,
                              engine::Vec3 at, engine::Color colour, const std::string& picture) {
  auto o = obj.Child(name).Pos(at);
  parkpzl::Panel(o, kObjectSize, colour);
  LookQuad(o, kObjectSize, picture);
  auto bln = parkpzl::Panel(o.Child("bln_" + name).Pos({0.0f, kBalloonLift, -0.1f}), kBalloonSize, look::kCream);
  LookQuad(bln, kBalloonSize, picture);
  parkpzl::AddBalloonOpener(o, seqs, name, bln.node());
  return bln;
}

void HoldViewAcross(engine::SceneBuilder& b) {
  // A scene whose main camera lacks the field control is left as it is.
  if (auto cam = b.Node("Main Camera").Get<scr_03_93_FieldCameraCtrl>()) {
    cam->EnbaleMove_LeftUp.x = 0.0f;
    cam->EnbaleMove_RightDown.x = 0.0f;
  }
}

void AddItemSprites(engine::NodeBuilder stageMng, const std::vector<std::pair<int, std::string>>& items) {
  stageMng.Add<scr_03_96_StageItemSprListCtrl>([&](scr_03_96_StageItemSprListCtrl& l) {
    for (const auto& [code, name] : items) {
      if (code < 0) continue;
      // The list is indexed by code and grows only when needed: code 49 makes 50 slots, 51 makes
      // 52, and 50 then fits. Negative codes are skipped, and a repeated code keeps the last
      // sprite.
      if (l.ArraySpriteList.size() <= static_cast<size_t>(code)) l.ArraySpriteList.resize(static_cast<size_t>(code) + 1);
      l.ArraySpriteList[static_cast<size_t>(code)] = engine::render::Sprites::Load("Sprites/Field/" + name);
    }
  });
}

}  // namespace content::standin
