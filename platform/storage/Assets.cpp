/*
 * Turns a kind and a "/" path into a shared asset: the path is checked, the kind looked up, its
 * extensions probed under the root, and the bytes handed to the kind's loader. The folder and
 * asynchronous forms both end in that same single load, so caching and placeholders behave alike
 * in all three. The root setting and the cache of weak pointers are shared state with no lock
 * around them, so callers must not use them from several threads at once.
 */
#include "platform/storage/Assets.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <map>

#include "platform/core/Log.h"
#include "platform/core/Statics.h"
#include "platform/storage/Files.h"
#include "platform/storage/Names.h"

namespace engine {
namespace fs = std::filesystem;

namespace {
// 256 << 20 is 268,435,456 bytes; the limit applies to the asset and to each companion separately.
constexpr size_t kMaxAssetBytes = size_t(256) << 20;

std::optional<fs::path>& RootSetting() {
  static std::optional<fs::path> root;
  return root;
}

// Live assets by kind and path, so a second load shares the first object.
std::map<std::pair<std::string, std::string>, std::weak_ptr<Asset>>& LiveCache() {
  static std::map<std::pair<std::string, std::string>, std::weak_ptr<Asset>> cache;
  return cache;
}
ENGINE_STATICS_RESET([] { LiveCache().clear(); });

std::optional<std::string> CheckedPath(std::string_view path) {
  auto p = names::AssetPath(path);
  if (!p) Log::Warning("Assets: refused the path '{}'", path);
  return p;
}

const AssetKind* CheckedKind(std::string_view kind) {
  const AssetKind* k = AssetKinds::Find(kind);
  if (!k) Log::Warning("Assets: no loader for the kind '{}'", kind);
  return k;
}

// `path` must have passed CheckedPath, as it is joined to the root as it stands. The extension is
// appended, not substituted: "ui/a.b" with ".png" probes "ui/a.b.png".
std::optional<fs::path> LocateChecked(const AssetKind& kind, const std::string& path) {
  const fs::path root = Assets::Root();
  for (const auto& ext : kind.extensions) {
    fs::path f = root / (path + ext);
    std::error_code ec;
    if (fs::is_regular_file(f, ec)) return f;
  }
  return std::nullopt;
}

// Does the whole load in one Advance. It owns its strings because the caller's views may be gone
// by the frame that runs it.
class AssetLoad : public AssetLoadOperation {
 public:
  AssetLoad(std::string kind, std::string path) : m_kind(std::move(kind)), m_path(std::move(path)) {}
  bool Advance() override {
    asset = Assets::Load(m_kind, m_path);
    return true;
  }

 private:
  std::string m_kind, m_path;
};
}  // namespace

void Assets::SetRoot(fs::path root) {
  RootSetting() = std::move(root);
  // Keys hold kind and path but not the root, so entries kept here would answer for files of the
  // old folder.
  LiveCache().clear();
}

void Assets::ResetRoot() {
  RootSetting().reset();
  LiveCache().clear();
}

fs::path Assets::Root() {
  if (RootSetting()) return *RootSetting();
  if (const char* env = std::getenv("WF_ASSETS"); env && *env) return env;
  return "assets";
}

std::optional<fs::path> Assets::Locate(std::string_view kind, std::string_view path) {
  auto p = CheckedPath(path);
  // A refused path skips the kind lookup, so one bad call logs one warning.
  const AssetKind* k = p ? CheckedKind(kind) : nullptr;
  return k ? LocateChecked(*k, *p) : std::nullopt;
}

std::shared_ptr<Asset> Assets::Load(std::string_view kind, std::string_view path) {
  auto p = CheckedPath(path);
  if (!p) return nullptr;
  const AssetKind* k = CheckedKind(kind);
  if (!k) return nullptr;
  // Built from the checked path, so "/ui/a" and "ui/a" share one entry.
  auto key = std::make_pair(std::string(kind), *p);
  auto& cache = LiveCache();
  if (auto it = cache.find(key); it != cache.end()) {
    // An object can still be held somewhere yet report itself not alive; its entry is dropped and
    // the file is loaded afresh.
    if (auto live = it->second.lock(); live && live->IsAlive()) return live;
    cache.erase(it);
  }
  auto file = LocateChecked(*k, *p);
  auto bytes = file ? files::ReadAll(*file, kMaxAssetBytes) : std::nullopt;
  if (!bytes) {
    // A file that was not found stays silent here; one that was found but could not be read is
    // logged with the errno ReadAll left.
    if (file) {
      Log::Error("Assets: cannot read {}: {}", file->string(), std::strerror(errno));
    }
    return k->placeholder ? k->placeholder(*p) : nullptr;
  }
  AssetSource src;
  src.name = *p;
  src.extension = file->extension().string();
  src.bytes = std::move(*bytes);
  // Has no extension, so "ui/hero" with the suffix ".sheet.json" reads "ui/hero.sheet.json".
  const fs::path base = Root() / *p;
  src.companion = [base](std::string_view suffix) -> std::optional<crypto::Bytes> {
    // The 'x' stands for the name the suffix will follow: ".sheet.json" is tested as
    // "x.sheet.json", and a suffix containing ".." is refused.
    std::string probe(1, 'x');
    probe.append(suffix);
    if (!names::AssetPath(probe)) return std::nullopt;
    fs::path f = base;
    f += std::string(suffix);
    return files::ReadAll(f, kMaxAssetBytes);
  };
  auto asset = k->load(src);
  if (!asset) {
    Log::Warning("Assets: {} is not a readable {} asset", file->string(), kind);
    return k->placeholder ? k->placeholder(*p) : nullptr;
  }
  // Placeholders return earlier and are not cached, so a file that appears later is picked up by
  // the next load.
  cache[key] = asset;
  return asset;
}

std::vector<std::shared_ptr<Asset>> Assets::LoadAll(std::string_view kind, std::string_view folder) {
  std::string prefix;
  // AssetPath refuses both spellings of the root as empty, so they bypass it.
  if (!folder.empty() && folder != "/") {
    auto p = CheckedPath(folder);
    if (!p) return {};
    prefix = *p;
  }
  const AssetKind* k = CheckedKind(kind);
  if (!k) return {};
  const fs::path root = Root();
  std::vector<std::string> paths;
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(root / prefix, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    const std::string ext = it->path().extension().string();
    if (std::find(k->extensions.begin(), k->extensions.end(), ext) == k->extensions.end()) continue;
    // Relative to the root, not to `folder`, because Load takes it in that form. The last
    // extension goes: "ui/a.b.png" becomes "ui/a.b".
    std::string rel = it->path().lexically_relative(root).replace_extension().generic_string();
    if (names::AssetPath(rel)) paths.push_back(std::move(rel));
  }
  std::sort(paths.begin(), paths.end());
  // "a.png" and "a.jpg" both reduce to "a" when the kind lists both extensions; Load then picks
  // one by extension order.
  paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
  std::vector<std::shared_ptr<Asset>> out;
  for (const auto& p : paths) {
    if (auto a = Load(kind, p)) out.push_back(std::move(a));
  }
  return out;
}

std::shared_ptr<AssetLoadOperation> Assets::LoadAsync(std::string_view kind, std::string_view path) {
  auto op = std::make_shared<AssetLoad>(std::string(kind), std::string(path));
  storage_detail::Launch(op);
  return op;
}

}  // namespace engine
