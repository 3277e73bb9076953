#pragma once
// Where a package's files come from: a folder on disk or a packed file in memory.
#include <filesystem>
#include <memory>
#include <optional>

#include "platform/storage/Manifest.h"
#include "platform/storage/PackFile.h"

namespace engine {

class PackageSource {
 public:
  virtual ~PackageSource() = default;
  virtual std::optional<crypto::Bytes> Read(const std::string& file) const = 0;

  // The manifest and a source for the folder "<dir>/" or the packed file; nullopt and
  // a reason when either is unusable.
  static std::unique_ptr<PackageSource> OpenFolder(const std::filesystem::path& dir, Manifest& manifest,
                                                   std::string& error);
  static std::unique_ptr<PackageSource> OpenPacked(const std::filesystem::path& file, Manifest& manifest,
                                                   std::string& error);
};

}  // namespace engine
