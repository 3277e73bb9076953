#pragma once
// The sweets catch's tuning, read from assets/minigames/SweetsCatch.json: time limit, the
// first fever item's delay, the catcher's step and growth sizes, the seven thrown entries
// (type, points, weight, rest in the door) and the three trophy thresholds. Entry 0 is the
// plain sweet, 4 the time item, 6 the fever item, whatever the file says.
#include <array>

#include "minigames/Mg02FallObjBase.h"

namespace content {

struct SweetsCatchTuning {
  static constexpr const char* kPath = "minigames/SweetsCatch";
  static constexpr int kEntries = 7;
  using Type = Mg02FallObjBase::eTYPE_LIST;

  struct Entry {
    Type type;
    int point;
    int weight;
    float idle;
  };

  float maxTime = 60.0f;
  float createFeverItemTime = 20.0f;
  float moveSize = 0.14f;
  float scaleSize = 0.3f;
  float maxScaleSize = 1.6f;
  std::array<Entry, kEntries> sweets{{{Type::SWEETS, 10, 50, 0.3f},
                                      {Type::SWEETS, 20, 20, 0.3f},
                                      {Type::SWEETS_BIG, 30, 8, 0.4f},
                                      {Type::RARE, 1, 4, 0.3f},
                                      {Type::TIME, 5, 6, 0.3f},
                                      {Type::POWUP, 0, 4, 0.3f},
                                      {Type::FEVER, 0, 0, 0.3f}}};
  std::array<int, 3> trophy{200, 400, 700};

  static SweetsCatchTuning Load();
  static SweetsCatchTuning Parse(const char* text, const char* source);
};

}  // namespace content
