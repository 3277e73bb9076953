#pragma once
// Carries the gift-box record (completed in scr_GiftInfo_OneGiftDATA_I.h, since its item
// kind belongs to the save owner) and the sprites shown for gift items.
#include <memory>

#include "platform/core/Component.h"

namespace engine::render {
class Sprite;
}  // namespace engine::render

class scr_GiftInfo : public engine::Component {
 public:
  class OneGiftDATA_I;
  using SpritePtr = std::shared_ptr<engine::render::Sprite>;

  // Pigments show their own sprite (_IsMulti: a count goes with it); sheets and motions a
  // common picture; costumes their icon. None for an unknown kind or id, or without the
  // common resources. ItemType is scr_GameDataInfo::eItemTYPE, whose header includes this
  // one; only that instantiation exists.
  template <typename ItemType>
  static SpritePtr _GetImageSprite(ItemType _ItemTYPE, int _ItemID, bool& _IsMulti);
  template <typename ItemType>
  static SpritePtr _GetImageSprite(ItemType _ItemTYPE, int _ItemID) {
    bool multi = false;
    return _GetImageSprite(_ItemTYPE, _ItemID, multi);
  }
};
