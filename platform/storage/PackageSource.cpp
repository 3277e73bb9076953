/*
 * Opens a content package from a folder or from one packed file and serves its files by name
 * through a common read interface. Opening parses the manifest and returns a source that answers
 * later reads: the folder kind goes to disk each time, the packed kind extracts entries from bytes
 * it holds in memory. The caller's manifest is assigned only after the checks have passed.
 */
#include "platform/storage/PackageSource.h"

#include "platform/storage/Files.h"

namespace engine {
namespace fs = std::filesystem;

namespace {
constexpr size_t kMaxPackage = size_t(1) << 30;
// Limits a single file read from a folder, the manifest included; a packed file as a whole may
// have 1 GiB.
constexpr size_t kMaxEntry = size_t(256) << 20;

class FolderSource : public PackageSource {
 public:
  explicit FolderSource(fs::path dir) : m_dir(std::move(dir)) {}
  // Manifest paths passed names::AssetPath, so they stay inside the folder.
  std::optional<crypto::Bytes> Read(const std::string& file) const override {
    return files::ReadAll(m_dir / file, kMaxEntry);
  }

 private:
  fs::path m_dir;
};

class PackedSource : public PackageSource {
 public:
  PackedSource(crypto::Bytes data, pack::Layout layout) : m_data(std::move(data)), m_layout(std::move(layout)) {}
  std::optional<crypto::Bytes> Read(const std::string& file) const override {
    const pack::Entry* e = m_layout.Find(file);
    return e ? pack::Extract(m_data, m_layout, *e) : std::nullopt;
  }

 private:
  crypto::Bytes m_data;
  pack::Layout m_layout;
};
}  // namespace

std::unique_ptr<PackageSource> PackageSource::OpenFolder(const fs::path& dir, Manifest& manifest, std::string& error) {
  auto text = files::ReadAll(dir / "manifest.json", kMaxEntry);
  if (!text) {
    error = "no readable manifest.json";
    return nullptr;
  }
  auto m = Manifest::Parse(crypto::ToString(*text), error);
  if (!m) return nullptr;
  manifest = std::move(*m);
  return std::make_unique<FolderSource>(dir);
}

std::unique_ptr<PackageSource> PackageSource::OpenPacked(const fs::path& file, Manifest& manifest, std::string& error) {
  auto data = files::ReadAll(file, kMaxPackage);
  if (!data) {
    error = "cannot read the file";
    return nullptr;
  }
  auto layout = pack::Read(*data, error);
  if (!layout) return nullptr;
  auto m = Manifest::Parse(layout->manifest, error);
  if (!m) return nullptr;
  // Every listed asset is looked up now, so an incomplete packed file fails at opening and not at
  // a later read. The folder kind makes no such check.
  for (const auto& a : m->assets) {
    if (!layout->Find(a.file)) {
      error = "the manifest lists '" + a.file + "' but the file has no such entry";
      return nullptr;
    }
  }
  manifest = std::move(*m);
  return std::make_unique<PackedSource>(std::move(*data), std::move(*layout));
}

}  // namespace engine
