/*
 * Hands out the assets of an open package by name. The manifest gives a name's kind and file, the
 * source reads that file, and the loader registered for the kind turns the bytes into an object.
 * m_source doubles as the open flag: once Close resets it, asset lookups come back empty. m_taken
 * remembers loaded objects weakly, so Get can share one that is still held elsewhere without the
 * package keeping it alive.
 */
#include "platform/storage/Package.h"

#include "platform/core/Log.h"
#include "platform/storage/Packages.h"

namespace engine {

Package::Package(std::string name, std::filesystem::path path, Manifest manifest,
                 std::unique_ptr<PackageSource> source)
    : m_name(std::move(name)), m_path(std::move(path)), m_manifest(std::move(manifest)), m_source(std::move(source)) {}

std::vector<std::string> Package::Names() const {
  std::vector<std::string> out;
  if (!IsOpen()) return out;
  for (const auto& a : m_manifest.assets) out.push_back(a.name);
  return out;
}

std::optional<std::string> Package::KindOf(std::string_view name) const {
  const ManifestEntry* e = IsOpen() ? m_manifest.Find(name) : nullptr;
  return e ? std::optional<std::string>(e->kind) : std::nullopt;
}

// An unknown name or a closed package gives nullopt silently; only a failed read is logged.
// Nothing is kept, so a repeated call reads the source again.
std::optional<crypto::Bytes> Package::GetBytes(std::string_view name) const {
  const ManifestEntry* e = IsOpen() ? m_manifest.Find(name) : nullptr;
  if (!e) return std::nullopt;
  auto bytes = m_source->Read(e->file);
  if (!bytes) Log::Error("Package {}: the entry '{}' is unreadable or damaged", m_name, e->name);
  return bytes;
}

std::shared_ptr<Asset> Package::Get(std::string_view kind, std::string_view name) {
  if (!IsOpen()) return nullptr;
  const ManifestEntry* e = m_manifest.Find(name);
  if (!e || e->kind != kind) return nullptr;
  if (auto it = m_taken.find(name); it != m_taken.end()) {
    // Locking is not enough: an asset can still be referenced but no longer alive. It is then
    // loaded afresh and its record replaced below.
    if (auto live = it->second.lock(); live && live->IsAlive()) return live;
  }
  const AssetKind* k = AssetKinds::Find(kind);
  if (!k) {
    Log::Warning("Package {}: no loader for the kind '{}'", m_name, kind);
    return nullptr;
  }
  auto bytes = GetBytes(name);
  if (!bytes) return nullptr;
  AssetSource src;
  src.name = e->name;
  src.extension = std::filesystem::path(e->file).extension().string();
  src.bytes = std::move(*bytes);
  // Companions are other entries of the package named "<file without extension><suffix>".
  const std::string stem = std::filesystem::path(e->file).replace_extension().generic_string();
  // For the file "maps/rock.obj" the suffix ".mtl" reads "maps/rock.mtl", straight from the source
  // without a manifest lookup.
  src.companion = [this, stem](std::string_view suffix) -> std::optional<crypto::Bytes> {
    return m_source ? m_source->Read(stem + std::string(suffix)) : std::nullopt;
  };
  auto asset = k->load(src);
  src.companion = nullptr;
  if (!asset) {
    Log::Warning("Package {}: the entry '{}' is not a readable {} asset", m_name, e->name, kind);
    return nullptr;
  }
  m_taken.insert_or_assign(e->name, asset);
  return asset;
}

std::vector<std::shared_ptr<Asset>> Package::GetAll(std::string_view kind) {
  std::vector<std::shared_ptr<Asset>> out;
  if (!IsOpen()) return out;
  for (const auto& a : m_manifest.assets) {
    if (a.kind != kind) continue;
    // An asset that fails to load is left out, so the result can be shorter than the manifest's
    // list for this kind.
    if (auto asset = Get(kind, a.name)) out.push_back(std::move(asset));
  }
  return out;
}

// The operation owns a package reference and a copy of the kind, since the caller's view may be
// gone by Advance. A package closed in the meantime yields an empty list.
std::shared_ptr<PackageAssetsOperation> Package::GetAllAsync(std::string_view kind) {
  class Op : public PackageAssetsOperation {
   public:
    Op(std::shared_ptr<Package> p, std::string kind) : m_package(std::move(p)), m_kind(std::move(kind)) {}
    bool Advance() override {
      if (m_package) assets = m_package->GetAll(m_kind);
      m_package.reset();
      return true;
    }

   private:
    std::shared_ptr<Package> m_package;
    std::string m_kind;
  };
  auto op = std::make_shared<Op>(std::static_pointer_cast<Package>(SharedFromThis()), std::string(kind));
  storage_detail::Launch(op);
  return op;
}

void Package::Close(bool alsoTakenObjects) {
  if (!IsOpen()) return;
  auto self = SharedFromThis();  // the table may hold the last reference
  Packages::Forget(this);
  m_source.reset();
  // Moved to a local so that nothing Release sets off can change the map during the loop.
  auto taken = std::move(m_taken);
  m_taken.clear();
  if (alsoTakenObjects) {
    for (auto& [name, weak] : taken) {
      if (auto a = weak.lock(); a && a->IsAlive()) a->Release();
    }
  }
  Invalidate();
}

}  // namespace engine
