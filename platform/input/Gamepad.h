#pragma once
// The pad facade: the game never reads a pad, whatever is connected, so every button
// answers "not pressed" and both sticks rest at zero.
#include <string_view>

#include "platform/math/Vec.h"

namespace engine {

enum class PadButton : int {
  South = 0, East, West, North, LeftShoulder, RightShoulder, LeftTrigger, RightTrigger,
  Select, Start, LeftStickPress, RightStickPress, DpadUp, DpadDown, DpadLeft, DpadRight
};

struct Gamepad {
  static int Count() { return 0; }
  static bool Connected(int /*pad*/ = 0) { return false; }
  static bool Held(PadButton, int /*pad*/ = 0) { return false; }
  static bool Pressed(PadButton, int /*pad*/ = 0) { return false; }   // this frame
  static bool Released(PadButton, int /*pad*/ = 0) { return false; }  // this frame
  static bool Held(std::string_view /*buttonName*/) { return false; }
  static bool AnyHeld() { return false; }
  static Vec2 LeftStick(int /*pad*/ = 0) { return Vec2(0.0f); }
  static Vec2 RightStick(int /*pad*/ = 0) { return Vec2(0.0f); }
  static float Axis(std::string_view /*axisName*/) { return 0.0f; }
};

}  // namespace engine
