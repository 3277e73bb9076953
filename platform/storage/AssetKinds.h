#pragma once
// Registry of asset kinds: a kind name, the file extensions tried in order, and the
// loader that turns bytes into an Asset. Render and audio register theirs at start-up;
// "text" is built in.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/storage/Asset.h"

namespace engine {

struct AssetSource {
  std::string name;       // asset path or package entry name, without extension
  std::string extension;  // with the dot, e.g. ".png"
  crypto::Bytes bytes;
  // Reads a companion next to the file by suffix (".sheet.json"); nullopt if absent.
  // Callable only during the load call.
  std::function<std::optional<crypto::Bytes>(std::string_view suffix)> companion;
};

struct AssetKind {
  std::string name;
  std::vector<std::string> extensions;
  // Returns null for content it cannot read.
  std::function<std::shared_ptr<Asset>(AssetSource&)> load;
  // Optional stand-in for a missing asset (placeholder textures, silent clips).
  std::function<std::shared_ptr<Asset>(const std::string& name)> placeholder;
};

class AssetKinds {
 public:
  // Replaces a kind of the same name.
  static void Register(AssetKind kind);
  static const AssetKind* Find(std::string_view name);
  // Back to the built-in kinds only (tests).
  static void Reset();
};

}  // namespace engine
