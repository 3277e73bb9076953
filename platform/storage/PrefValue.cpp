/*
 * Names, decodes and prints preference values for a line-based dump. Escaping works byte by byte
 * and lets UTF-8 text pass unchanged.
 */
#include "platform/storage/PrefValue.h"

#include <charconv>
#include <string_view>

namespace engine {

const char* PrefKindName(PrefKind k) {
  switch (k) {
    case PrefKind::Int: return "int";
    case PrefKind::Float: return "float";
    case PrefKind::String: return "string";
  }
  return "?";
}

std::optional<PrefKind> PrefKindFromCode(int64_t code) {
  // The bounds come first, since the cast would accept other numbers too.
  if (code < 0 || code > 2) return std::nullopt;
  return static_cast<PrefKind>(code);
}

std::string PrefValueText(const PrefValue& v) {
  if (auto* i = std::get_if<int32_t>(&v)) return std::to_string(*i);
  if (auto* f = std::get_if<float>(&v)) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, *f);
    // to_chars writes no terminating NUL, so the end comes from r.ptr.
    return std::string(buf, r.ptr);
  }
  return std::get<std::string>(v);
}

namespace {
void AppendEscaped(std::string& out, std::string_view s) {
  static constexpr char kHex[] = "0123456789abcdef";
  // Unsigned, or bytes from 0x80 up could turn negative and be taken for control characters.
  for (unsigned char c : s) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      default:
        if (c < 0x20 || c == 0x7f) {
          out += "\\x";
          // The byte 0x1b becomes \x1b: 0x1b >> 4 is 1, and 0x1b & 15 is 11, which is b.
          out += kHex[c >> 4];
          out += kHex[c & 15];
        } else {
          out += static_cast<char>(c);
        }
    }
  }
}
}  // namespace

std::string DumpLine(const PrefEntry& e) {
  std::string out;
  AppendEscaped(out, e.key);
  out += '\t';
  out += PrefKindName(e.kind);
  out += '\t';
  AppendEscaped(out, e.value);
  return out;
}

}  // namespace engine
