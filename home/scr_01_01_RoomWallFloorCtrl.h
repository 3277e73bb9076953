#pragma once
// The wallpaper or the floor of a room: one object under the room's "BaseWall" or
// "BaseFloor" showing the seal's picture.
#include <memory>

#include "data/scr_SealInteriorInfo.h"
#include "platform/core/Component.h"

namespace engine {
class Node;
}

class scr_01_01_RoomWallFloorCtrl : public engine::Component {
 public:
  const scr_SealInteriorInfo::SealDataInfo* m_AtachSealDataInfo = nullptr;
  std::shared_ptr<engine::render::Sprite> m_AtachSprite;

  // Keeps record and picture, shows the picture and sits at the base's origin.
  void _CreateSetting(engine::Node* base, const scr_SealInteriorInfo::SealDataInfo* info,
                      std::shared_ptr<engine::render::Sprite> spr);
};
