#pragma once
// The clear step of every field stage and quest, read from the clear-step text asset:
// line 5 x stage + quest holds it, 45 lines are read.
#include <array>
#include <memory>

#include "data/FieldStageSaveData.h"

namespace engine {
class TextAsset;
}

class scr_03_91_FieldQueStageClearStepI {
 public:
  using MAIN_Q_STEP = scr_03_91_FieldQueStepMngCtrl_MAIN_Q_STEP;
  static constexpr int kStages = 9;
  static constexpr int kQuests = 5;
  // An entry the file did not give usably: no step reaches it, so that quest never
  // counts as cleared instead of counting as cleared at once.
  static constexpr MAIN_Q_STEP kUnreachable = MAIN_Q_STEP::nMAX;

  scr_03_91_FieldQueStageClearStepI();

  // Entries of missing lines, of lines that are not integers and of values outside
  // -1..32 stay unreachable, each with one Error naming its line.
  void LoadFromTextAsset(const engine::TextAsset* asset);

  // The entry of field stage 0..8 and quest 0..4 (unreachable outside them).
  MAIN_Q_STEP Get(int stage, int quest) const;

  std::array<std::array<MAIN_Q_STEP, kQuests>, kStages> m_aryClerQueStep;
};
