// The next hint sub-step of a quest: the stage's hint rows read against the quest's mask.
#include <algorithm>
#include <string>

#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/core/scr_03_91_FieldQueStepMngCtrl.h"
#include "field/interaction/scr_03_96_StageManagerCtrl.h"
#include "platform/core/Log.h"
#include "platform/math/IntRules.h"

using Q = scr_03_91_FieldQueStepMngCtrl;
using Row = Q::HintRow;

namespace {
using Rows = std::vector<Row>;
// Filler that keeps later rows at their bit position; its number 0 makes the searches pass over
// it.
constexpr Row _{0, 0};

struct Entry {
  int stage;
  int quest;
  Rows rows;
};

// A row's position is its bit, so inserting or dropping a row shifts the meaning of those after
// it. For stage 3, quest 2, bit 4 is number 1 and bit 9 is number 2. The table is built once and
// stays, so row pointers handed out remain valid.
const std::vector<Entry>& Table() {
  static const std::vector<Entry> table = {
      {3, 1, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}},
      {3, 2, {_, _, _, _, {1, 1}, _, _, _, _, {2, 1}}},
      {3, 3, {_, {1, 1}, {2, 1}, _, {3, 1}, _, _, {6, 2}, {4, 1}, {5, 2}, _}},
      {4, 2, {{1, 1}, {2, 1}, {3, 1}}},
      {4, 4, {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}}},
      {6, 0, {{1, 1}, {2, 7}, {3, 2}, _, {4, 3}, {5, 4}, {6, 5}, {7, 6}, _, _}},
      {6, 1, {{2, 2}, {3, 2}, _, _, {5, 2}, _, _, _, {1, 2}, {4, 2}, {6, 2}, _}},
      {6, 3, {{1, 1}, {2, 2}, _, _}},
      {7, 3, {{1, 1}, _,       _,       {2, 2},  {3, 3},  {1, 4},  _,       _,       {2, 5},  {3, 6},
              {1, 7}, {2, 8},  {3, 9},  {4, 10}, {5, 11}, {6, 12}, _,       _,       {7, 13}, {8, 14},
              {1, 15}, {2, 16}, {3, 17}, {4, 18}, {5, 19}, _,      _,       _,       {6, 20}}},
      {8, 3, {_, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 8}, {9, 9}, {10, 10}, {11, 11}, _}},
      {8, 4, {{1, 1}, _, _, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 3}, {7, 4}, _}},
  };
  return table;
}

// The rows as the mask sees them: a bit beyond the list or above 31 has no row.
int RowCount(const Rows& rows) { return std::min(static_cast<int>(rows.size()), 32); }

// First looks for a chain that is begun but not finished and answers the number after its highest
// set row. If there is none, it picks the start of a chain not yet finished. Stage 3, quest 3 with
// mask 6 (bits 1 and 2, numbers 1 and 2) gives 3.
int NextSubStep(const Rows& rows, int32_t mask) {
  const int n = RowCount(rows);
  auto set = [&](int i) { return (mask & engine::Shl32(1, i)) != 0; };
  std::vector<int> completed;
  auto isCompleted = [&](int chain) { return std::find(completed.begin(), completed.end(), chain) != completed.end(); };

  int candidate = -1;
  for (int i = 0; i < n; ++i) {
    const Row& r = rows[static_cast<size_t>(i)];
    if (!set(i) || r.m_iNum == 0 || isCompleted(r.m_iChain)) continue;
    bool higherSet = false;
    bool topOfChain = true;
    // Runs over the whole list, not just n: a row beyond bit 31 cannot be set but still keeps its
    // chain from counting as finished.
    for (int j = 0; j < static_cast<int>(rows.size()); ++j) {
      const Row& o = rows[static_cast<size_t>(j)];
      if (o.m_iNum == 0 || o.m_iChain != r.m_iChain) continue;
      if (o.m_iNum > r.m_iNum) {
        topOfChain = false;
        if (j < n && set(j)) higherSet = true;
      }
    }
    if (higherSet) continue;
    // Setting the highest number finishes the chain even if lower rows were skipped.
    if (topOfChain) {
      completed.push_back(r.m_iChain);
    } else {
      // A later row replaces an earlier candidate. In stage 3, quest 3, mask 514 (bits 1 and 9,
      // numbers 1 and 5) answers 6, not 2.
      candidate = i;
    }
  }
  // The next number is not looked up, so numbers within a chain must run without gaps.
  if (candidate >= 0) return rows[static_cast<size_t>(candidate)].m_iNum + 1;

  for (int i = 0; i < n; ++i) {
    const Row& r = rows[static_cast<size_t>(i)];
    if (r.m_iNum == 0 || isCompleted(r.m_iChain) || set(i)) continue;
    // Bit order need not follow number order, so a row gives way to a later one with a lower
    // number in its chain. In stage 3, quest 3 with only bit 8 set, chain 1 is finished, number 6
    // at bit 7 gives way and 5 at bit 9 is the answer.
    bool undercut = false;
    for (int k = i + 1; k < n; ++k) {
      const Row& o = rows[static_cast<size_t>(k)];
      if (o.m_iNum != 0 && o.m_iChain == r.m_iChain && o.m_iNum < r.m_iNum) undercut = true;
    }
    if (!undercut) return r.m_iNum;
  }
  // Reached when no chain is left to start, for example with each of them finished.
  return 1;
}
}  // namespace

const std::vector<Row>* Q::GetHintRows(int stage, int quest) {
  for (const Entry& e : Table()) {
    if (e.stage == stage && e.quest == quest) return &e.rows;
  }
  return nullptr;
}

// Falls back to 1 without a stage manager, for a type outside the five quests and for a stage and
// quest the table does not list.
int Q::GetSubStep(MAIN_Q_TYPE type) const {
  const scr_03_96_StageManagerCtrl* stage = StageMng();
  const Rows* rows = stage && IsQuest(type) ? GetHintRows(static_cast<int>(stage->Stage), static_cast<int>(type)) : nullptr;
  const int result = rows ? NextSubStep(*rows, GetSubStepFlag(type)) : 1;
  engine::Log::Info("Hint Sub Step : {}", result);
  return result;
}
