#pragma once
// Clip loading by "/" path without extension (".wav", then ".ogg") through the packaged
// resources: path rules, the root folder and the live cache are the asset layer's. A
// named clip with no file becomes a short generated tone, shared like a loaded one.
#include <memory>
#include <string_view>

#include "platform/audio/Clip.h"
#include "platform/storage/Loading.h"
#include "platform/storage/Package.h"

namespace engine::audio {

class Clips {
 public:
  // Null only when the path is refused; a missing or unreadable file gives a tone.
  static std::shared_ptr<Clip> Load(std::string_view path);
  // Completes in the next frame's phase 3; `asset` is the clip.
  static std::shared_ptr<AssetLoadOperation> LoadAsync(std::string_view path);
  // Every clip file under a folder, by path.
  static std::vector<std::shared_ptr<Clip>> LoadAll(std::string_view folder);
  // Clips of a content package: one by entry name, or all of them (at once, or in the
  // next frame's phase 3; `assets` are the clips).
  static std::shared_ptr<Clip> FromPackage(Package& p, std::string_view name);
  static std::vector<std::shared_ptr<Clip>> AllFromPackage(Package& p);
  static std::shared_ptr<PackageAssetsOperation> AllFromPackageAsync(Package& p);
  // The generated stand-in of a name (the same object while it lives).
  static std::shared_ptr<Clip> Tone(std::string_view name);
  // Registers the "audio" kind with the asset layer (done by every call above).
  static void RegisterKind();

  static constexpr float kToneSeconds = 0.25f;
  static constexpr int kToneRate = 22050;
};

}  // namespace engine::audio
