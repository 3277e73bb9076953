#pragma once
// Packaged resources under the assets folder, loaded by "/" path without extension.
// Paths are checked by names::AssetPath before they touch the file system.
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/storage/AssetKinds.h"
#include "platform/storage/Loading.h"

namespace engine {

class Assets {
 public:
  // The app sets the folder; until then $WF_ASSETS, else "assets" in the working folder.
  static void SetRoot(std::filesystem::path root);
  static void ResetRoot();
  static std::filesystem::path Root();
  // Where content packages are looked for first.
  static std::filesystem::path StreamingFolder() { return Root() / "StreamingAssets"; }

  // The file a path resolves to: the first extension of the kind that exists.
  static std::optional<std::filesystem::path> Locate(std::string_view kind, std::string_view path);

  // Null when refused (Warning), missing, or unreadable; a kind with a placeholder
  // gives that instead of null for a missing asset. A live asset is shared, not reloaded.
  static std::shared_ptr<Asset> Load(std::string_view kind, std::string_view path);
  template <typename T>
  static std::shared_ptr<T> Load(std::string_view path) {
    return std::dynamic_pointer_cast<T>(Load(T::kKind, path));
  }
  static std::shared_ptr<TextAsset> LoadText(std::string_view path) { return Load<TextAsset>(path); }

  // Every asset of the kind under a folder ("" for all), sorted by path.
  static std::vector<std::shared_ptr<Asset>> LoadAll(std::string_view kind, std::string_view folder);

  // Completes in the next frame's phase 3 with the same result as Load.
  static std::shared_ptr<AssetLoadOperation> LoadAsync(std::string_view kind, std::string_view path);
};

}  // namespace engine
