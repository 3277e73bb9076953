// The clear-step file's reader.
#include "field/core/scr_03_91_FieldQueStepMngCtrl_ClearStep.h"

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/formats/Lines.h"
#include "platform/formats/Numbers.h"
#include "platform/storage/Asset.h"

using C = scr_03_91_FieldQueStageClearStepI;

// Filled before any load, so whatever the reader skips stays unreachable without further handling.
C::scr_03_91_FieldQueStageClearStepI() {
  for (auto& row : m_aryClerQueStep) row.fill(kUnreachable);
}

// Lines map to entries by position: index 17 is stage 17 / 5 = 3, quest 17 % 5 = 2. A null asset
// reads as an empty file. With 40 lines, the five quests of stage 8 stay unreachable.
void C::LoadFromTextAsset(const engine::TextAsset* asset) {
  constexpr int kLines = kStages * kQuests;
  const std::vector<std::string> lines = asset ? engine::ReadLines(asset->text()) : std::vector<std::string>{};
  if (static_cast<int>(lines.size()) < kLines) {
    // One report for the whole missing tail: its first line names it.
    engine::Log::Error("quest clear-step file: line {} missing ({} of {} lines), the rest never clears",
                       lines.size() + 1, lines.size(), kLines);
  }
  // Bounded both ways: a short file ends the loop early, and lines past the 45th are ignored.
  for (int i = 0; i < kLines && i < static_cast<int>(lines.size()); ++i) {
    const std::optional<int32_t> v = engine::ParseInt(lines[static_cast<size_t>(i)]);
    if (!v || *v < static_cast<int>(MAIN_Q_STEP::NONE) || *v > static_cast<int>(MAIN_Q_STEP::STEP_32)) {
      engine::Log::Error("quest clear-step file: line {} \"{}\" is not a step from -1 to 32, that quest never clears",
                         i + 1, lines[static_cast<size_t>(i)]);
      // A bad line still uses up its position, so the lines after it keep their stage and quest.
      continue;
    }
    m_aryClerQueStep[static_cast<size_t>(i / kQuests)][static_cast<size_t>(i % kQuests)] =
        static_cast<MAIN_Q_STEP>(*v);
  }
}

// Out-of-range arguments get the same answer as a missing entry, so a comparison against it does
// not come out as cleared.
C::MAIN_Q_STEP C::Get(int stage, int quest) const {
  if (stage < 0 || stage >= kStages || quest < 0 || quest >= kQuests) return kUnreachable;
  return m_aryClerQueStep[static_cast<size_t>(stage)][static_cast<size_t>(quest)];
}
