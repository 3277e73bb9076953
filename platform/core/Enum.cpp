/*
 * Builds name and value pairs from the text of an enum's member list, counting as the language
 * does: "Red, Green = 4, Blue" gives 0, 4 and 5.
 */
#include "platform/core/Enum.h"

#include <cstdlib>

#include "platform/core/Log.h"
#include "platform/core/Text.h"

namespace engine {

EnumTable::EnumTable(std::string_view declaration) {
  int next = 0;
  for (const std::string& part : text::Split(declaration, ',')) {
    std::string item = text::Trim(part);
    if (item.empty()) continue;
    int value = next;
    auto eq = item.find('=');
    std::string name = text::Trim(item.substr(0, eq));
    if (eq != std::string::npos) {
      std::string rhs = text::Trim(item.substr(eq + 1));
      char* end = nullptr;
      // Base 0 reads hex and octal literals too; a text not used up to its end is tried as a
      // member name instead.
      long v = std::strtol(rhs.c_str(), &end, 0);
      if (end && *end == '\0' && !rhs.empty()) {
        value = static_cast<int>(v);
      } else if (auto ref = Value(rhs)) {
        value = *ref;  // "B = A": an earlier member
      } else {
        Log::Error("enum table: cannot read value of '{}'", item);
      }
    }
    m_members.emplace_back(name, value);
    next = value + 1;
  }
}

std::string_view EnumTable::Name(int value) const {
  for (auto& [n, v] : m_members) {
    // Of several members with one value, the first declared gives the name.
    if (v == value) return n;
  }
  return {};
}

std::optional<int> EnumTable::Value(std::string_view name) const {
  for (auto& [n, v] : m_members) {
    if (n == name) return v;
  }
  return std::nullopt;
}

}  // namespace engine
