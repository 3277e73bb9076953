#pragma once
// What the field HUD's carousel draws and plays besides its scene objects: the picture
// of an empty slot and its two sounds.
#include <memory>

namespace engine {
class NodeBuilder;
namespace render {
class Sprite;
}
}  // namespace engine

namespace content {

inline constexpr const char* kHudSelectItemSound = "Sounds/SE/snd_10_01_Se_Itm_Select";
inline constexpr const char* kHudUseItemSound = "Sounds/SE/snd_10_01_Se_Itm_Use";

// A dark disc, the same object while it lives.
std::shared_ptr<engine::render::Sprite> BlackIconSprite();
// Children "SEData_UseItem" and "SEData_SelectItem" of root, each a sound description
// the field sound plays.
void AddHudSounds(const engine::NodeBuilder& root);

}  // namespace content
