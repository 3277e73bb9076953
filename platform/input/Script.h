#pragma once
// Input scripts for demos and tests: one command per line, '#' starts a comment line.
//   wait N                     let N frames pass
//   tap X Y                    press in one frame, release in the next
//   drag X1 Y1 X2 Y2 N         press at 1, N frames moving evenly to 2, release at 2
//   hold X Y N                 press, N frames held still on the point, release
//   tap-node PATH              tap the screen centre of the first active node at PATH
//   wait-node PATH N           wait until an active node at PATH exists; after N frames
//                              without one the script stops with an error
//   background S               the application goes to the background for S seconds
//   screenshot FILE.png        a capture of this frame's picture
//   quit                       ends the run
// Coordinates are design-canvas units (2048 x 1152, bottom-left origin, y up) mapped to
// the screen as the design canvas is: scale min(W / 2048, H / 1152), centred.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Vec.h"

namespace engine::input {

inline constexpr Vec2 kDesignCanvas{2048.0f, 1152.0f};

// Design units to screen pixels.
Vec2 DesignToScreen(Vec2 design, Vec2 screenSize);

enum class ScriptOp : int { Wait = 0, Tap, Drag, TapNode, Background, Screenshot, Quit, WaitNode };

struct ScriptCommand {
  ScriptOp op = ScriptOp::Wait;
  int line = 0;              // 1-based line of the file
  int frames = 0;            // wait, drag, wait-node
  Vec2 from{0.0f}, to{0.0f};  // tap (from), drag
  float seconds = 0.0f;      // background
  std::string text;          // tap-node and wait-node path, screenshot file
};

struct Script {
  std::string source;  // file name or label, for messages
  std::vector<ScriptCommand> commands;
};

struct ScriptParse {
  std::optional<Script> script;
  std::string error;  // "<source>:<line>: <what>: <line text>" when script is empty
};

ScriptParse ParseScript(std::string_view text, std::string_view source = "script");
ScriptParse LoadScript(const std::filesystem::path& file);

}  // namespace engine::input
