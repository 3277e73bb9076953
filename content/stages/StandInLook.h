#pragma once
// What a stand-in stage piece looks like: a box (or flat panel) in a palette colour, with
// the piece's picture from the picture table on a quad facing the camera.
//   LookBox(door, {0.8f, 1.5f, 0.3f}, kWood, "spr_03_00_StandIn_Door");
// The look hangs on a child "Look" behind the piece's own plane, so a sprite the game
// sets on the piece still shows in front of it, and the piece's collider stays its own.
#include <string>

#include "platform/core/Component.h"
#include "platform/math/Color.h"
#include "platform/render/Sprite.h"
#include "platform/scene/SceneBuilder.h"

namespace content::standin {

namespace look {
inline constexpr engine::Color kWood{0.62f, 0.42f, 0.25f, 1.0f};
inline constexpr engine::Color kStone{0.58f, 0.6f, 0.64f, 1.0f};
inline constexpr engine::Color kGrass{0.55f, 0.76f, 0.42f, 1.0f};
inline constexpr engine::Color kCream{0.98f, 0.95f, 0.86f, 1.0f};
inline constexpr engine::Color kTeal{0.3f, 0.68f, 0.64f, 1.0f};
inline constexpr engine::Color kClay{0.8f, 0.48f, 0.36f, 1.0f};
inline constexpr engine::Color kSky{0.66f, 0.84f, 0.96f, 1.0f};
inline constexpr engine::Color kGold{0.96f, 0.8f, 0.3f, 1.0f};
}  // namespace look

// The picture of a sprite name as the picture table draws it, at pixels per unit 128.
std::shared_ptr<engine::render::Sprite> PictureSprite(const std::string& name, engine::Vec2 size);

// A box of the piece's size; the picture (if named) on its front, fitted to the face.
engine::NodeBuilder LookBox(engine::NodeBuilder piece, engine::Vec3 size, engine::Color colour,
                            const std::string& picture = {});
// A picture on a quad facing the camera, centred on the node: billboards and flat pieces.
engine::NodeBuilder LookQuad(engine::NodeBuilder n, engine::Vec2 size, const std::string& picture);

// Keeps its node turned as the main camera is, so the picture on it faces the player
// whichever way the model it hangs on turns.
class StandInBillboard : public engine::Component {
 protected:
  void OnStart() override { Face(); }
  void OnAfterFrame() override { Face(); }

 private:
  void Face();
};

// A billboard of the picture, centred at `centre` of the parent, in front of what the
// parent draws there.
engine::NodeBuilder Billboard(engine::NodeBuilder parent, engine::Vec3 centre, engine::Vec2 size,
                              const std::string& picture, float inFront);

}  // namespace content::standin
