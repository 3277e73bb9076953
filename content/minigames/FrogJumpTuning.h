#pragma once
// The frog jump's tuning, read from assets/minigames/FrogJump.json so it can be changed
// without code: time limit, rain and fever-item delays, leaf interval, speed and crossing
// time, each item type's value and draw weight, and the three trophy thresholds. A value
// the file lacks or gives wrongly keeps its default, with one Warning naming it.
#include <array>

namespace content {

struct FrogJumpTuning {
  static constexpr const char* kPath = "minigames/FrogJump";
  static constexpr int kTypes = 7;  // NONE to FEVER

  float maxTime = 60.0f;
  float rainInitTime = 8.0f;
  float rainNextTime = 9.0f;
  float createFeverItemTime = 18.0f;
  float leafNextTime = 1.0f;
  float leafSpeed = 1.0f;
  float leafCrossSeconds = 9.0f;
  std::array<int, kTypes> score{2, 10, 1, 5, 30, 0, 0};
  std::array<int, kTypes> weight{28, 40, 4, 6, 12, 6, 0};
  std::array<int, 3> trophy{250, 500, 800};

  // The file's values over the defaults, read at each call (builders run rarely).
  static FrogJumpTuning Load();
  // Parses one text (tests); `source` names it in the Warnings.
  static FrogJumpTuning Parse(const char* text, const char* source);
};

}  // namespace content
