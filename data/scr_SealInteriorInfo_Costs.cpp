// The catalogue's making costs: the rows the catalogue fixes, and the others from the
// checked-in cost file assets/home/SealCosts.csv ("row,pigment,amount" per entry, after
// a header line; blank lines and lines starting with '#' are skipped).
#include <fmt/format.h>

#include <array>
#include <bitset>
#include <charconv>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/scr_SealInteriorInfo_Build.h"
#include "platform/formats/Lines.h"

namespace {
using Pig = scr_PigmetInfo::ePigmentID;
using Cost = std::vector<scr_SealInteriorInfo::UsePigNumI>;

// Limits for the lines of the cost file; Parse does not apply them to the fixed rows, though those
// keep to them too.
constexpr int kMaxEntries = 4, kMaxAmount = 90;
constexpr std::string_view kFile = "SealCosts.csv";

// A row listed here may not appear in the cost file, even when it is free.
struct FixedCost {
  int row;
  Cost cost;  // empty: free
};

const std::vector<FixedCost>& FixedCosts() {
  // Built on the first call, so the list is ready even when the catalogue is built during static
  // initialisation, before main.
  static const std::vector<FixedCost> rows = {
      {0, {{Pig::_00_Blu, 20}}},
      {1, {{Pig::_00_Blu, 40}}},
      {2, {{Pig::_00_Blu, 10}, {Pig::_01_Red, 5}}},
      {8, {{Pig::_00_Blu, 50}}},
      {12, {{Pig::_00_Blu, 10}}},
      {14, {{Pig::_00_Blu, 8}}},
      {96, {{Pig::_00_Blu, 20}, {Pig::_01_Red, 20}, {Pig::_02_Yel, 38}, {Pig::_03_Org, 20}}},
      {107, {{Pig::_02_Yel, 30}, {Pig::_03_Org, 60}}},
      {118, {{Pig::_03_Org, 90}}},
      {239, {{Pig::_01_Red, 4}, {Pig::_03_Org, 10}, {Pig::_05_LBl, 10}, {Pig::_07_Pur, 28}}},
      {284, {{Pig::_00_Blu, 1}, {Pig::_01_Red, 1}, {Pig::_02_Yel, 1}, {Pig::_08_Rar, 50}}},
      {296, {{Pig::_06_Wht, 1}, {Pig::_08_Rar, 14}}},
      {373, {}},
      {421, {}},
      {468, {{Pig::_02_Yel, 3}, {Pig::_03_Org, 7}}},
  };
  return rows;
}

bool IsFixed(int row) {
  static const std::bitset<scr_SealInteriorInfo::kRecordCount> fixed = [] {
    std::bitset<scr_SealInteriorInfo::kRecordCount> rows;
    // Each row must lie below kRecordCount, as set throws for a position outside the bitset.
    for (const FixedCost& f : FixedCosts()) rows.set(static_cast<std::size_t>(f.row));
    return rows;
  }();
  // Any int may be asked: a row outside the table is simply not fixed.
  return row >= 0 && static_cast<std::size_t>(row) < fixed.size() && fixed[static_cast<std::size_t>(row)];
}

// The line's fields between "," separators, as engine::SplitCsv splits them, in place;
// false unless there are exactly three (the table is parsed before main on every start).
bool ThreeFields(std::string_view line, std::array<std::string_view, 3>& f) {
  // Cuts off two fields, and what is left is the third. "5,0,20" gives 5, 0 and 20; "5,0" fails at
  // the second comma and "5,0,20,1" at the check after the loop. The views point into line, which
  // must outlive them.
  for (std::size_t i = 0; i < 2; ++i) {
    const std::size_t comma = line.find(',');
    if (comma == std::string_view::npos) return false;
    f[i] = line.substr(0, comma);
    line.remove_prefix(comma + 1);
  }
  if (line.find(',') != std::string_view::npos) return false;
  f[2] = line;
  return true;
}

// Reads a whole decimal number with spaces or tabs around it. Text such as "12x", an empty field
// or a value too large for int gives none. A minus sign is accepted here and left to the range
// checks of the caller.
std::optional<int> Int(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  int v = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || end != s.data() + s.size() || s.empty()) return std::nullopt;
  return v;
}

// The file's rows, or why not, naming the line.
std::string Parse(std::string_view text, std::map<int, Cost>& out) {
  // Stays true until the first line that is neither empty nor a comment, so comments may stand
  // above the header.
  bool header = true;
  int lastRow = -1;
  const std::vector<std::string> lines = engine::ReadLines(text);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // Counted from 1 over all lines, skipped ones included, so that a message matches what an
    // editor shows.
    const int lineNo = static_cast<int>(i) + 1;
    const std::string& line = lines[i];
    if (line.empty() || line.front() == '#') continue;
    if (header) {
      header = false;
      if (line == "row,pigment,amount") continue;
      return fmt::format("{} line {}: the first line must be \"row,pigment,amount\"", kFile, lineNo);
    }
    std::array<std::string_view, 3> f;
    if (!ThreeFields(line, f)) return fmt::format("{} line {}: needs row,pigment,amount", kFile, lineNo);
    const auto row = Int(f[0]), pig = Int(f[1]), amount = Int(f[2]);
    if (!row || !pig || !amount) return fmt::format("{} line {}: row, pigment and amount must be whole numbers", kFile, lineNo);
    if (*row < 0 || *row >= static_cast<int>(scr_SealInteriorInfo::kRecordCount)) {
      return fmt::format("{} line {}: row {} is not a catalogue row", kFile, lineNo, *row);
    }
    if (IsFixed(*row)) return fmt::format("{} line {}: row {} has its cost in the catalogue", kFile, lineNo, *row);
    if (*pig < 0 || *pig > static_cast<int>(Pig::_08_Rar)) {
      return fmt::format("{} line {}: pigment {} is not 0 to 8", kFile, lineNo, *pig);
    }
    if (*amount < 1 || *amount > kMaxAmount) {
      return fmt::format("{} line {}: amount {} is not 1 to {}", kFile, lineNo, *amount, kMaxAmount);
    }
    // Creates an empty entry for a new row, so an empty cost below means that this is the row's
    // first line.
    Cost& cost = out[*row];
    // The lines of one row must stand together: rows 3, 4, 3 are refused at the third line.
    if (*row != lastRow && !cost.empty()) {
      return fmt::format("{} line {}: row {} appears again after other rows", kFile, lineNo, *row);
    }
    // The >= also refuses the same pigment twice, so a row holds at most one amount for each
    // pigment.
    if (!cost.empty() && static_cast<int>(cost.back().m_id) >= *pig) {
      return fmt::format("{} line {}: row {} lists its pigments out of ascending order", kFile, lineNo, *row);
    }
    // Tested before adding: four entries are fine, a fifth line for the row is refused.
    if (static_cast<int>(cost.size()) == kMaxEntries) {
      return fmt::format("{} line {}: row {} has more than {} entries", kFile, lineNo, *row, kMaxEntries);
    }
    cost.emplace_back(static_cast<Pig>(*pig), *amount);
    lastRow = *row;
  }
  // Every row needs a decision, so a forgotten one is an error and not a free seal. A text without
  // any lines ends here with row 3, the first that is not fixed.
  for (int r = 0; r < static_cast<int>(scr_SealInteriorInfo::kRecordCount); ++r) {
    if (!IsFixed(r) && out.find(r) == out.end()) return fmt::format("{}: row {} has no cost line", kFile, r);
  }
  return {};
}
}  // namespace

namespace sealinfo {

// Collects into a map of its own first, so an error at the last line still leaves t untouched.
std::string ParseCostText(std::string_view text, Table& t) {
  std::map<int, Cost> rows;
  std::string error = Parse(text, rows);
  if (!error.empty()) return error;
  // Parse has checked each row against the table size, so the index needs no further test.
  for (auto& [row, cost] : rows) t[static_cast<std::size_t>(row)].m_UsePigList = std::move(cost);
  return {};
}

std::string ApplyCosts(Table& t) {
  for (const FixedCost& f : FixedCosts()) {
    // A free row keeps an unset list instead of an empty one, which is how the record marks a seal
    // without cost.
    if (!f.cost.empty()) t[static_cast<std::size_t>(f.row)].m_UsePigList = f.cost;
  }
  // Runs after the fixed costs, which therefore stay in place even when the file is refused.
  return ParseCostText(CheckedInCostText(), t);
}

}  // namespace sealinfo
