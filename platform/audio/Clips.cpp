/*
 * Connects clips to the asset layer and supplies generated tones for names without a usable file.
 * Each load and package call runs RegisterKind first, which hands the asset layer LoadClip for
 * file bytes and Tone as the maker of a substitute. Tones are shared by name through ToneCache,
 * which holds weak pointers and so keeps no clip alive.
 */
#include "platform/audio/Clips.h"

#include <map>

#include "platform/core/Statics.h"
#include "platform/storage/AssetKinds.h"
#include "platform/storage/Assets.h"

namespace engine::audio {
namespace {
std::map<std::string, std::weak_ptr<Clip>, std::less<>>& ToneCache() {
  static std::map<std::string, std::weak_ptr<Clip>, std::less<>> cache;
  return cache;
}
ENGINE_STATICS_RESET([] { ToneCache().clear(); });

// A pitch of its own per name, so placeholder sounds can be told apart by ear.
float ToneHz(std::string_view name) {
  uint32_t h = 2166136261u;
  for (unsigned char c : name) h = (h ^ c) * 16777619u;
  // The remainder is 0 to 659, so pitches run from 330 to 989 Hz. The hash depends on the name
  // alone: a name keeps its pitch in every run, though two names can share one.
  return 330.0f + float(h % 660u);
}

std::shared_ptr<Asset> LoadClip(AssetSource& src) {
  // The format must be read before the bytes are moved into the clip below.
  auto format = ReadFormat(src.bytes);
  if (!format) return nullptr;
  return std::make_shared<Clip>(src.name, std::move(src.bytes), *format);
}
}  // namespace

void Clips::RegisterKind() {
  if (AssetKinds::Find(Clip::kKind)) return;
  AssetKinds::Register({std::string(Clip::kKind), {".wav", ".ogg"}, &LoadClip,
                        [](const std::string& name) -> std::shared_ptr<Asset> { return Tone(name); }});
}

std::shared_ptr<Clip> Clips::Tone(std::string_view name) {
  auto& cache = ToneCache();
  if (auto it = cache.find(name); it != cache.end()) {
    // A clip can still be held somewhere after its Release, so a successful lock is not enough; a
    // clip that is no longer alive is replaced.
    if (auto live = it->second.lock(); live && live->IsAlive()) return live;
  }
  ClipFormat f{kToneSeconds, 1, kToneRate};
  auto clip = Clip::Tone(std::string(name), f, ToneHz(name), true);
  // Overwrites an expired or released entry under the same name, which a plain insert would leave
  // in place.
  cache.insert_or_assign(std::string(name), clip);
  return clip;
}

std::shared_ptr<Clip> Clips::Load(std::string_view path) {
  RegisterKind();
  return Assets::Load<Clip>(path);
}

std::shared_ptr<AssetLoadOperation> Clips::LoadAsync(std::string_view path) {
  RegisterKind();
  return Assets::LoadAsync(Clip::kKind, path);
}

std::vector<std::shared_ptr<Clip>> Clips::LoadAll(std::string_view folder) {
  RegisterKind();
  std::vector<std::shared_ptr<Clip>> out;
  for (auto& a : Assets::LoadAll(Clip::kKind, folder)) {
    // The asset layer returns base pointers; entries that are null or not a Clip are left out, and
    // the order is kept.
    if (auto c = std::dynamic_pointer_cast<Clip>(a)) out.push_back(std::move(c));
  }
  return out;
}

std::shared_ptr<Clip> Clips::FromPackage(Package& p, std::string_view name) {
  RegisterKind();
  return p.Get<Clip>(name);
}

std::vector<std::shared_ptr<Clip>> Clips::AllFromPackage(Package& p) {
  RegisterKind();
  std::vector<std::shared_ptr<Clip>> out;
  for (auto& a : p.GetAll(Clip::kKind)) {
    if (auto c = std::dynamic_pointer_cast<Clip>(a)) out.push_back(std::move(c));
  }
  return out;
}

std::shared_ptr<PackageAssetsOperation> Clips::AllFromPackageAsync(Package& p) {
  RegisterKind();
  return p.GetAllAsync(Clip::kKind);
}

}  // namespace engine::audio
