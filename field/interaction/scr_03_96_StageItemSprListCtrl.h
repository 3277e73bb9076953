#pragma once
// The on-screen item sprites of a stage, indexed by item code.
#include <memory>
#include <vector>

#include "platform/core/Component.h"

namespace engine::render {
class Sprite;
}

class scr_03_96_StageItemSprListCtrl : public engine::Component {
 public:
  // None past the end of the list.
  std::shared_ptr<engine::render::Sprite> GetUIImageSprite(int itemCode) const {
    if (itemCode < 0 || static_cast<size_t>(itemCode) >= ArraySpriteList.size()) return nullptr;
    return ArraySpriteList[static_cast<size_t>(itemCode)];
  }

  std::vector<std::shared_ptr<engine::render::Sprite>> ArraySpriteList;
};
