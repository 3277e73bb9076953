/*
 * Shows a number through a row of sprite slots, with an optional character before and after it.
 * Init fixes the digit count and the largest value; SetNumber splits the clamped value into digits
 * and then fills the slots from the highest position down.
 */
#include "system/scr_10_00_CmnNumBaseControl.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/core/Node.h"

namespace {

// 10^n in 64 bits, so that ten or more digits cannot overflow.
int64_t Pow10(int n) {
  // Growth stops at 10^18, the largest power of ten that fits.
  int64_t p = 1;
  for (int i = 0; i < n && p <= std::numeric_limits<int64_t>::max() / 10; ++i) p *= 10;
  return p;
}

template <typename E>
const scr_10_00_CmnNumBaseControl::SpritePtr& SpriteAt(const std::vector<scr_10_00_CmnNumBaseControl::SpritePtr>& list,
                                                       E index) {
  // A lasting empty pointer, so a reference can be returned for an index outside the list.
  static const scr_10_00_CmnNumBaseControl::SpritePtr none;
  const int i = static_cast<int>(index);
  return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<size_t>(i)] : none;
}

}  // namespace

void scr_10_00_CmnNumBaseControl::Init() {
  // Runs once and empties the slot list, so slots have to be added after it.
  if (m_bIsInit) return;
  m_lstNumberCtrls.clear();
  // Three digits give 999; ten would give 9999999999, which is cut to the int limit of 2147483647.
  const int64_t max = NumOfDigits <= 0 ? 0 : Pow10(NumOfDigits) - 1;
  m_iNumberMax = static_cast<int>(std::min<int64_t>(max, std::numeric_limits<int>::max()));
  m_aryNumbers.assign(static_cast<size_t>(std::max(NumOfDigits, 0)), 0);
  m_bIsInit = true;
}

bool scr_10_00_CmnNumBaseControl::IsShown(const CmnNumberCtrl& slot) {
  engine::Node* n = slot.m_pObject.Get();
  return n && n->IsOwnActive();
}

void scr_10_00_CmnNumBaseControl::Show(CmnNumberCtrl& slot, const SpritePtr& sprite) {
  slot.DrawNumber(sprite);
  if (engine::Node* n = slot.m_pObject.Get()) n->Activate(true);
}

void scr_10_00_CmnNumBaseControl::SetNumber(int setNum) {
  Init();
  m_iNumber = std::clamp(setNum, 0, m_iNumberMax);
  // Lowest digit first: 305 becomes 5, 0, 3.
  for (size_t d = 0; d < m_aryNumbers.size(); ++d) {
    const int64_t low = Pow10(static_cast<int>(d));
    m_aryNumbers[d] = static_cast<int>((m_iNumber % (low * 10)) / low);
  }

  // The digit count of the set-up: a later SetNumDigit changes nothing.
  const int last = static_cast<int>(m_lstNumberCtrls.size()) - 1;
  int digit = static_cast<int>(m_aryNumbers.size()) - 1;
  bool seen = false;
  for (int pos = last; pos >= 0; --pos) {
    CmnNumberCtrl* slot = m_lstNumberCtrls[static_cast<size_t>(pos)].get();
    // A missing slot is skipped without using up a digit.
    if (!slot) continue;
    if (pos == last && BefChar != eBEF_CHAR::NONE) {
      Show(*slot, SpriteAt(ArrayBefCharSprite, BefChar));
    } else if (pos == 0 && AftChar != eAFT_CHAR::NONE) {
      Show(*slot, SpriteAt(ArrayAftCharSprite, AftChar));
    } else {
      const bool inRange = digit >= 0 && digit < static_cast<int>(m_aryNumbers.size());
      const int value = inRange ? m_aryNumbers[static_cast<size_t>(digit)] : 0;
      if (value > 0) seen = true;
      // Leading zeros are hidden unless filled, but the lowest digit always shows: 42 in three
      // digits leaves the top slot hidden, and 0 still shows one zero.
      if (inRange && (seen || digit == 0 || bIsFillZero)) {
        Show(*slot, SpriteAt(ArrayNumberSprite, value));
      } else if (engine::Node* n = slot->m_pObject.Get()) {
        n->Activate(false);
      }
      --digit;
    }
  }
  ReplaceNumbers();
}
