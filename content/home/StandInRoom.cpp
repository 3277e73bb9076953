#include <vector>

#include "content/home/StandInRoom.h"

#include "home/scr_01_01_RoomCmnCtrl.h"
#include "platform/render/SpriteView.h"
#include "platform/render/Sprites.h"
#include "platform/scene/Content.h"
#include "platform/scene/SceneBuilder.h"

namespace content {
namespace {
using RoomId = scr_01_00_HomeBaseControl_eROOMID;

// Over the question rule's hint areas, columns 0 to 10 and (upstairs) 25 to 35, from row 7
// up, a little smaller so that they stay clear of the black bars.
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
  std::vector<engine::Ref<engine::Node>> hints{Picture(root, "QHint_00", kRoomHintPicture0, kHint0Pos).node()};
  // The right-hand area is kept free only upstairs.
  if (room == RoomId::No301 || room == RoomId::No302 || room == RoomId::No303) {
    hints.push_back(Picture(root, "QHint_01", kRoomHintPicture1, kHint1Pos).node());
  }
  const engine::NodeBuilder answer = Picture(root, "QAnswer", kRoomAnswerPicture, kAnswerPos).Active(false);
  root.Add<scr_01_01_RoomCmnCtrl>([&](scr_01_01_RoomCmnCtrl& r) {
    r.m_AtachRoomID = room;
    r.m_HintList = hints;
    r.m_AnsSeal = answer.node();
  });
}

void RegisterStandInRoomScene(scr_01_00_HomeBaseControl_eROOMID room) {
  engine::Content::Scene(kStandInRoomScene,
                         [room](engine::SceneBuilder& b) { BuildStandInRoom(b.Root("RoomStandIn"), room); });
}

}  // namespace content
