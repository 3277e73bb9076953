// The held items of a stage record given back to the item manager.
#include <algorithm>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "field/core/scr_03_91_FieldItemMngCtrl.h"
#include "platform/core/Log.h"

using M = scr_03_91_FieldItemMngCtrl;

// Walks the two lists in step, up to the end of the shorter one, and gives each accepted code back
// with CallOnGetItem followed by SetEnableUseCnt. A code is used directly as the index into
// m_lstItems, so 0, negative codes and codes past the list are refused. A refused or reduced entry
// never stops the walk; its text goes into left, and one Warning at the end names them all.
void M::RestoreHeldItems(const std::vector<int32_t>& codes, const std::vector<int32_t>& uses) {
  std::vector<bool> seen(m_lstItems.size(), false);
  std::vector<std::string> left;
  const std::size_t n = std::min(codes.size(), uses.size());
  for (std::size_t i = 0; i < n; ++i) {
    const int32_t code = codes[i];
    if (code <= 0 || code >= static_cast<int32_t>(m_lstItems.size())) {
      left.push_back(fmt::format("code {} (not an item)", code));
      continue;
    }
    const std::size_t at = static_cast<std::size_t>(code);
    // With codes {4, 4} and uses {0, 2}, the first entry is listed as not held and the second as
    // repeated, so item 4 is not given.
    if (seen[at]) {
      left.push_back(fmt::format("code {} (repeated)", code));
      continue;
    }
    seen[at] = true;  // the first entry of a code counts, held or not
    if (uses[i] <= 0) {
      left.push_back(fmt::format("code {} ({} uses: not held)", code, uses[i]));
      continue;
    }
    int count = uses[i];
    // A recorded count of 5 against an m_iUseCnt of 3 is listed and then restored as 3; against 0
    // it is listed and not given at all.
    if (count > m_lstItems[at].m_iUseCnt) {
      left.push_back(fmt::format("code {} ({} uses, capped at {})", code, count, m_lstItems[at].m_iUseCnt));
      count = m_lstItems[at].m_iUseCnt;
      if (count <= 0) continue;
    }
    CallOnGetItem(static_cast<ITEM_CODE>(code));
    SetEnableUseCnt(static_cast<ITEM_CODE>(code), count);
  }
  if (!left.empty()) {
    engine::Log::Warning("held items of the stage record left as they could not be held: {}", fmt::join(left, ", "));
  }
}
