#pragma once
// Idle settings as a record; the character keeps its own copies of the four timers.
#include <vector>

struct scr_03_92_FieldCharaIdlingInfo {
  std::vector<int> IdolingMotion_Frequency;
  float BootIdolingMotion_Min = 10.0f;
  float BootIdolingMotion_Max = 20.0f;
  float BootBlinkMotion_Min = 5.0f;
  float BootBlinkMotion_Max = 10.0f;
};
