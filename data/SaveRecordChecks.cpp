#include "data/SaveRecordChecks.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace savecheck {

scr_GameDataInfo::SealHaveUsedInfo SealCounts(std::string_view key, int32_t have, int32_t used) {
  const int32_t h = std::clamp(have, 0, kSealCountMax), u = std::clamp(used, 0, kSealCountMax);
  if (h != have || u != used) {
    engine::Log::Warning("{}: held {} and used {} brought into 0 to {} as {} and {}", key, have, used, kSealCountMax, h, u);
  }
  return {h, u};
}

}  // namespace savecheck
