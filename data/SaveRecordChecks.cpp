/*
 * Brings seal counts into range and judges stored gifts, logging a Warning with the key and the
 * offending values; results are returned, and neither function writes to the record itself.
 */
#include "data/SaveRecordChecks.h"

#include <algorithm>

#include "data/scr_GiftInfo_OneGiftDATA_I.h"
#include "platform/core/Log.h"

namespace savecheck {

scr_GameDataInfo::SealHaveUsedInfo SealCountsClamped(std::string_view key, int32_t have, int32_t used) {
  // Each count is clamped by itself: 12 held and -1 used become 9 and 0, while 3 held with 5 used
  // comes back unchanged.
  const int32_t h = std::clamp(have, 0, kSealCountMax), u = std::clamp(used, 0, kSealCountMax);
  if (h != have || u != used) {
    engine::Log::Warning("{}: held {} and used {} brought into 0 to {} as {} and {}", key, have, used, kSealCountMax, h, u);
  }
  return {h, u};
}

bool GiftTakeable(std::string_view key, const scr_GiftInfo::OneGiftDATA_I& gift) {
  using Info = scr_GameDataInfo;
  const bool ok = gift.m_GiftItemTYPE == Info::eItemTYPE::Pigment && gift.m_GiftItemID >= 0 &&
                  gift.m_GiftItemID < Info::kPigmentCount && gift.m_GiftItemNUM >= 1 &&
                  gift.m_GiftItemNUM <= Info::kPigmentMax;
  if (!ok) {
    engine::Log::Warning("{}: gift of type {} id {} count {} refused (only pigments 0 to {}, 1 to {} of them)", key,
                         static_cast<int>(gift.m_GiftItemTYPE), gift.m_GiftItemID, gift.m_GiftItemNUM,
                         Info::kPigmentCount - 1, Info::kPigmentMax);
  }
  return ok;
}

}  // namespace savecheck
