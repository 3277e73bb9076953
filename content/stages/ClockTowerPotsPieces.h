#pragma once
// What the entrance's pot pieces share: where the pots hang and the small builders of
// pictures, sounds and sequences.
#include <string>
#include <utility>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vec.h"
#include "platform/scene/SceneBuilder.h"

namespace engine {
class Node;
}
class scr_03_00_FieldAudioClipData;

namespace content::standin::clocktower {

// The pots hang in front of the walkable ground from pulleys at the view's top, half a
// unit lower per step, so both pots' steps stay above the HUD.
inline constexpr float kPulleyY = 4.9f;
inline constexpr float kStepY = 0.5f;
inline constexpr float kPotTopY = kPulleyY - kStepY;
inline constexpr float kPotZ = -1.5f;
inline constexpr float kPotX = 3.4f;      // pot L at -kPotX, pot R at +kPotX
inline constexpr float kCounterX = 4.3f;  // their counter pots, further out
inline constexpr int kStepsL = 4;
inline constexpr int kStepsR = 6;

// A picture on a plain panel the pointer passes through.
engine::NodeBuilder Picture(engine::NodeBuilder n, engine::Vec2 size, engine::Color colour, const std::string& picture);
// A panel with the pointer's 2D box and the picture on it.
engine::NodeBuilder TapPanel(engine::NodeBuilder n, engine::Vec2 size, engine::Color colour, const std::string& picture);
// A field sound with a generated tone on a node of its own below parent.
scr_03_00_FieldAudioClipData* Sound(engine::NodeBuilder parent, const std::string& name);

// A sequence under the scene's "Sequence" root: each node shown for the whole sequence
// and then left on or off, and optionally one node moved from one place to another.
struct Shown {
  engine::Node* node;
  bool after;
};
struct Move {
  engine::Node* node = nullptr;
  engine::Vec3 from{0.0f}, to{0.0f};
};
engine::Node* Sequence(engine::SceneBuilder& b, const std::string& name, double seconds,
                       const std::vector<Shown>& shown, const Move& move = {});

void AddPotBalloon(engine::SceneBuilder& b);
// After the pots: their key-drop sequences for the balloon's top layout.
void AddPotKeyDrops(engine::SceneBuilder& b);
void AddPotItems(engine::SceneBuilder& b);

}  // namespace content::standin::clocktower
