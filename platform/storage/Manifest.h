#pragma once
// manifest.json of a content package: its assets by name (kind and file) and the
// scene names it carries (recorded only).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct ManifestEntry {
  std::string name;
  std::string kind;  // an AssetKinds name: "text" is built in
  std::string file;  // relative to the package, extension included
  bool operator==(const ManifestEntry&) const = default;
};

struct Manifest {
  std::vector<ManifestEntry> assets;
  std::vector<std::string> scenes;

  const ManifestEntry* Find(std::string_view name) const;

  // {"assets":[{"name":..,"kind":..,"file":..}],"scenes":[..]}. Strict: a malformed
  // entry, a file path that fails names::AssetPath or a repeated name fails the whole
  // manifest, with the reason in `error`.
  static std::optional<Manifest> Parse(std::string_view json, std::string& error);
  std::string ToJson() const;
};

}  // namespace engine
