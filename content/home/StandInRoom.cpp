#include "content/home/StandInRoom.h"

#include "home/scr_01_01_RoomCmnCtrl.h"
#include "platform/render/SpriteView.h"
#include "platform/render/Sprites.h"
#include "platform/scene/Content.h"
#include "platform/scene/SceneBuilder.h"

namespace content {
namespace {
// Over the hint areas of 11 by 11 cells from row 7 up (column 0 on, and column 25 on),
// a little smaller so that they stay clear of the black bars.
constexpr engine::Vec3 kHint0Pos{-3.125f, 1.3f, -0.5f};
constexpr engine::Vec3 kHint1Pos{3.125f, 1.3f, -0.5f};
constexpr engine::Vec2 kHintSize{240.0f, 240.0f};
// The answer sits over the room's middle, in front of every layer.
constexpr engine::Vec3 kAnswerPos{0.0f, 0.5f, -8.0f};
constexpr engine::Vec2 kAnswerSize{300.0f, 200.0f};

engine::NodeBuilder Picture(engine::NodeBuilder parent, const char* name, const char* path, engine::Vec3 pos) {
  return parent.Child(name).Pos(pos).With([path](engine::NodeBuilder& n) {
    n.Add<engine::render::SpriteView>(
        [path](engine::render::SpriteView& v) { v.SetSprite(engine::render::Sprites::Load(path)); });
  });
}
}  // namespace

void BuildStandInRoom(engine::NodeBuilder root, scr_01_00_HomeBaseControl_eROOMID room) {
  engine::render::Placeholders::Declare(kRoomHintPicture0, kHintSize);
  engine::render::Placeholders::Declare(kRoomHintPicture1, kHintSize);
  engine::render::Placeholders::Declare(kRoomAnswerPicture, kAnswerSize);
  root.Child("Interior");
  const engine::NodeBuilder hint0 = Picture(root, "QHint_00", kRoomHintPicture0, kHint0Pos);
  const engine::NodeBuilder hint1 = Picture(root, "QHint_01", kRoomHintPicture1, kHint1Pos);
  const engine::NodeBuilder answer = Picture(root, "QAnswer", kRoomAnswerPicture, kAnswerPos).Active(false);
  root.Add<scr_01_01_RoomCmnCtrl>([&](scr_01_01_RoomCmnCtrl& r) {
    r.m_AtachRoomID = room;
    r.m_HintList = {hint0.node(), hint1.node()};
    r.m_AnsSeal = answer.node();
  });
}

void RegisterStandInRoomScene(scr_01_00_HomeBaseControl_eROOMID room) {
  engine::Content::Scene(kStandInRoomScene,
                         [room](engine::SceneBuilder& b) { BuildStandInRoom(b.Root("RoomStandIn"), room); });
}

}  // namespace content
