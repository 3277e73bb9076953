#pragma once
// A loaded content package. Objects taken from it are shared: a second Get of a name
// returns the same object while it lives. Close(false) leaves taken objects valid;
// Close(true) releases them too.
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/storage/AssetKinds.h"
#include "platform/storage/Loading.h"
#include "platform/storage/Manifest.h"
#include "platform/storage/PackageSource.h"

namespace engine {

class PackageAssetsOperation : public AsyncOperation {
 public:
  std::vector<std::shared_ptr<Asset>> assets;
};

class Package : public Object {
 public:
  Package(std::string name, std::filesystem::path path, Manifest manifest, std::unique_ptr<PackageSource> source);

  const std::string& Name() const { return m_name; }
  const std::filesystem::path& Path() const { return m_path; }
  bool IsOpen() const { return m_source != nullptr; }

  // Asset names in manifest order (empty once closed).
  std::vector<std::string> Names() const;
  const std::vector<std::string>& SceneNames() const { return m_manifest.scenes; }
  std::optional<std::string> KindOf(std::string_view name) const;

  // The raw bytes of any entry.
  std::optional<crypto::Bytes> GetBytes(std::string_view name) const;
  // An entry of kind "text".
  std::shared_ptr<TextAsset> GetText(std::string_view name) { return Get<TextAsset>(name); }
  // The hook for other modules: an entry of the given kind through its registered loader.
  std::shared_ptr<Asset> Get(std::string_view kind, std::string_view name);
  template <typename T>
  std::shared_ptr<T> Get(std::string_view name) {
    return std::dynamic_pointer_cast<T>(Get(T::kKind, name));
  }
  std::vector<std::shared_ptr<Asset>> GetAll(std::string_view kind);
  // Completes in the next frame's phase 3 with GetAll's result.
  std::shared_ptr<PackageAssetsOperation> GetAllAsync(std::string_view kind);

  void Close(bool alsoTakenObjects);

 private:
  std::string m_name;
  std::filesystem::path m_path;
  Manifest m_manifest;
  std::unique_ptr<PackageSource> m_source;
  std::map<std::string, std::weak_ptr<Asset>, std::less<>> m_taken;
};

}  // namespace engine
