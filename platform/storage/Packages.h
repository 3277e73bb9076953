#pragma once
// Opening content packages and the table of loaded ones. A package is the folder
// "<name>/" with manifest.json, or the packed file "<name>.pkg"; names must match
// [A-Za-z0-9_]+. Opening a name that is already loaded fails (Error, none).
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/storage/Package.h"

namespace engine {

class PackageOpenOperation : public AsyncOperation {
 public:
  std::shared_ptr<Package> package;
  std::string error;  // empty on success
};

class Packages {
 public:
  // `path` is the folder, the .pkg file, or the path without ".pkg".
  static std::shared_ptr<Package> Open(const std::filesystem::path& path);
  // Completes in the next frame's phase 3 with Open's result and the reason of a failure.
  static std::shared_ptr<PackageOpenOperation> OpenAsync(const std::filesystem::path& path);
  // Opens a packed file under an explicit package name (the download cache's files
  // are named by version). `error` gets the reason of a failure.
  static std::shared_ptr<Package> OpenFileAs(const std::filesystem::path& file, const std::string& name,
                                             std::string& error);

  static std::shared_ptr<Package> Find(std::string_view name);
  static bool IsLoaded(std::string_view name) { return Find(name) != nullptr; }
  static std::vector<std::shared_ptr<Package>> Loaded();
  static void CloseAll(bool alsoTakenObjects);

  // Called by Package::Close.
  static void Forget(const Package* p);
};

}  // namespace engine
