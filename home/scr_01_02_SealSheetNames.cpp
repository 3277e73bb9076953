/*
 * Maps sheet ids to names and back by scanning one table, so both directions agree. The table is
 * built on first use and then stays unchanged, which keeps the views that NameOf returns valid.
 */
#include "home/scr_01_02_SealSheetNames.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

namespace sealsheet {
namespace {
// Every sheet with its name, in declaration order.
const std::vector<std::pair<eSealSheetGrpID, std::string>>& Table() {
  static const std::vector<std::pair<eSealSheetGrpID, std::string>> table = [] {
    std::vector<std::pair<eSealSheetGrpID, std::string>> t;
    // Ids and numbers advance together, so the ids in a block must be consecutive: the last call
    // pairs GrpS009 with "GrpS009" and, seven ids on, ends at "GrpS016".
    const auto block = [&t](int first, int count, int name0, const char* pattern) {
      for (int i = 0; i < count; ++i) {
        t.emplace_back(static_cast<eSealSheetGrpID>(first + i), fmt::format(fmt::runtime(pattern), name0 + i));
      }
    };
    block(static_cast<int>(eSealSheetGrpID::GrpS0000), 39, 0, "GrpS{:04}");
    block(static_cast<int>(eSealSheetGrpID::GrpS1000), 17, 1000, "GrpS{:04}");
    block(static_cast<int>(eSealSheetGrpID::GrpS2000), 9, 2000, "GrpS{:04}");
    block(static_cast<int>(eSealSheetGrpID::GrpS009), 8, 9, "GrpS{:03}");
    return t;
  }();
  return table;
}
}  // namespace

std::optional<eSealSheetGrpID> FromName(std::string_view name) {
  for (const auto& [id, n] : Table()) {
    if (n == name) return id;
  }
  return std::nullopt;
}

std::string_view NameOf(eSealSheetGrpID id) {
  for (const auto& [i, n] : Table()) {
    if (i == id) return n;
  }
  return {};
}
}  // namespace sealsheet
