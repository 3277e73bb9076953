#pragma once
// The three kinds of preference values and their text form (for --dump-prefs).
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace engine {

enum class PrefKind : int { Int = 0, Float = 1, String = 2 };

using PrefValue = std::variant<int32_t, float, std::string>;

inline PrefKind KindOf(const PrefValue& v) { return static_cast<PrefKind>(v.index()); }
const char* PrefKindName(PrefKind k);  // "int", "float", "string"
std::optional<PrefKind> PrefKindFromCode(int64_t code);

// Ints in decimal, floats in the shortest text that reads back to the same float,
// strings as they are.
std::string PrefValueText(const PrefValue& v);

struct PrefEntry {
  std::string key;
  PrefKind kind;
  std::string value;
  bool operator==(const PrefEntry&) const = default;
};

// "key<TAB>kind<TAB>value" with backslash, tab, line breaks and other control
// characters escaped (\\, \t, \n, \r, \xHH), so one entry is always one line.
std::string DumpLine(const PrefEntry& e);

}  // namespace engine
