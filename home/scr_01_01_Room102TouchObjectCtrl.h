#pragma once
// A piece of the hub room's furniture the player taps: it opens its screen (world map,
// gallery, closet, gift box, sketch book) and plays its sound.
#include <memory>

#include "framework/zorvTouchPushActObject_Kinds.h"
#include "platform/core/Enum.h"

namespace engine::audio {
class Clip;
}

class scr_01_01_Room102TouchObjectCtrl : public zorvTouchPushActObject_RenderSprite {
 public:
  ENGINE_NESTED_ENUM(eR102TouchObjectID, Unknow = 0, Canvas = 1, Gallery = 2, Closet = 3, Gift = 4, SketchBook = 5,
                     Gramophone = 6)

  eR102TouchObjectID m_TouchObjectID = eR102TouchObjectID::Unknow;
  std::shared_ptr<engine::audio::Clip> m_AudioClip_Touch;

  // A fade on screen or a scene load under way; the record player's click is refused then.
  static bool IsFadeOrLoad();
  // Also while the hub room changes its record.
  static bool IsTouchBlocked();
  void OnClickTouchObject();

 protected:
  // Once, before any start, so the room's own handlers (the record player's) come after.
  void OnCreate() override;
};
