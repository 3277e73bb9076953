/*
 * Decides which outside strings may become part of a file path, by listing allowed characters
 * instead of forbidden ones. The two checks that return text give the normalised form, which
 * callers should use in place of their input.
 */
#include "platform/storage/Names.h"

namespace engine::names {
namespace {
// Spelled out so that the locale has no say and non-ASCII bytes fail.
bool IsAlnum(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }
}  // namespace

bool IsPackageName(std::string_view name) {
  if (name.empty() || name.size() > kMaxPackageName) return false;
  for (char c : name) {
    if (!IsAlnum(c) && c != '_') return false;
  }
  return true;
}

std::optional<std::string> VersionHash(std::string_view hash) {
  if (hash.size() != 32) return std::nullopt;
  std::string out(hash);
  for (char& c : out) {
    if (c >= 'A' && c <= 'F') c = static_cast<char>(c - 'A' + 'a');
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return std::nullopt;
  }
  return out;
}

std::optional<std::string> AssetPath(std::string_view path) {
  // Drops one slash: "//a" leaves "/a", whose first segment is empty and refused.
  if (!path.empty() && path.front() == '/') path.remove_prefix(1);
  if (path.empty() || path.size() > kMaxAssetPath) return std::nullopt;
  if (path.find("..") != std::string_view::npos) return std::nullopt;
  for (char c : path) {
    if (!IsAlnum(c) && c != '_' && c != '.' && c != '/' && c != '-') return std::nullopt;
  }
  size_t start = 0;
  for (;;) {
    size_t end = path.find('/', start);
    std::string_view seg = path.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    // Also catches a trailing slash: after "a/" the next segment starts at the end and is empty.
    if (seg.empty() || seg == ".") return std::nullopt;
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return std::string(path);
}

}  // namespace engine::names
