#pragma once
// The pad facade: the game reads no device pad, whatever is connected, so without
// injected input every button answers "not pressed" and both sticks rest at zero.
// Injected pad input (tests) is applied in phase 2, where device input is applied.
#include <cstdint>
#include <string_view>

#include "platform/math/Vec.h"

namespace engine {

enum class PadButton : int {
  South = 0, East, West, North, LeftShoulder, RightShoulder, LeftTrigger, RightTrigger,
  Select, Start, LeftStickPress, RightStickPress, DpadUp, DpadDown, DpadLeft, DpadRight
};

// One pad as one frame sees it.
struct PadState {
  uint32_t held = 0;  // bit n: PadButton n is down
  Vec2 leftStick{0.0f};
  Vec2 rightStick{0.0f};

  PadState& Hold(PadButton b, bool down = true) {
    const uint32_t bit = 1u << static_cast<int>(b);
    held = down ? (held | bit) : (held & ~bit);
    return *this;
  }
  bool IsHeld(PadButton b) const { return (held >> static_cast<int>(b)) & 1u; }
};

struct Gamepad {
  // Pad 0 is in this state from the next phase 2 on; presses and releases are the
  // changes between two frames.
  static void Inject(const PadState& state);

  static int Count();  // 1 once input was injected, else 0
  static bool Connected(int pad = 0);
  static bool Held(PadButton b, int pad = 0);
  static bool Pressed(PadButton b, int pad = 0);   // this frame
  static bool Released(PadButton b, int pad = 0);  // this frame
  static bool Held(std::string_view /*buttonName*/) { return false; }
  static bool AnyHeld();
  static Vec2 LeftStick(int pad = 0);
  static Vec2 RightStick(int pad = 0);
  static float Axis(std::string_view /*axisName*/) { return 0.0f; }
};

}  // namespace engine
