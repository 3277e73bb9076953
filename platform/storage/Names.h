#pragma once
// The checks that stand between outside text and a file path.
#include <optional>
#include <string>
#include <string_view>

namespace engine::names {

constexpr size_t kMaxPackageName = 128;
constexpr size_t kMaxAssetPath = 512;

// [A-Za-z0-9_]+, at most kMaxPackageName characters: never a path separator or a dot.
bool IsPackageName(std::string_view name);

// 32 hex digits (a 128-bit version hash) in lower case, or nullopt.
std::optional<std::string> VersionHash(std::string_view hash);

// A "/" path below a root: one leading "/" is dropped; refused (nullopt) when empty,
// too long, with characters outside [A-Za-z0-9_./-], a ".." anywhere, an empty or "."
// segment, or a trailing "/". Drives, schemes and backslashes fail the character rule.
std::optional<std::string> AssetPath(std::string_view path);

}  // namespace engine::names
