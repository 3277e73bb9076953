// The empty slot's dark disc is drawn here rather than shipped, so the carousel shows a
// real black icon where a missing file would give a named placeholder panel.
#include "content/scenes/field/FieldHudAssets.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "field/interaction/scr_03_00_FieldAudioClipManager.h"
#include "platform/audio/Clips.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/scene/SceneBuilder.h"

namespace content {
namespace {
constexpr int kSide = 128;
constexpr float kRadius = 56.0f;
// The rim lies inside kRadius: a pixel is fully covered up to 53 pixels from the centre and clear
// from 56 on.
constexpr float kEdge = 3.0f;  // soft rim in pixels
constexpr uint8_t kAlpha = 170;

std::shared_ptr<engine::render::Sprite> MakeBlackIcon() {
  std::vector<uint8_t> rgba(static_cast<size_t>(kSide * kSide * 4), 0);
  // Pixel indices run from 0 to 127, so the centre is 63.5 and the disc comes out symmetric.
  const float c = (kSide - 1) / 2.0f;
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const float d = std::hypot(static_cast<float>(x) - c, static_cast<float>(y) - c);
      // At a distance of 54.5 the cover is (56 - 54.5) / 3 = 0.5, which gives an alpha of 85. The
      // colour is written for clear pixels too, so filtering at the rim blends in no other colour.
      const float cover = std::clamp((kRadius - d) / kEdge, 0.0f, 1.0f);
      uint8_t* p = &rgba[static_cast<size_t>((y * kSide + x) * 4)];
      p[0] = p[1] = 12;
      p[2] = 18;
      p[3] = static_cast<uint8_t>(std::lround(cover * kAlpha));
    }
  }
  auto tex = std::make_shared<engine::render::Texture>("spr_10_01_Icn_Black", kSide, kSide, std::move(rgba));
  return engine::render::Sprite::Whole("spr_10_01_Icn_Black", std::move(tex));
}
}  // namespace

std::shared_ptr<engine::render::Sprite> BlackIconSprite() {
  // The weak pointer shares the sprite without keeping it alive: once the last holder lets go, the
  // next call draws a new one.
  static std::weak_ptr<engine::render::Sprite> cached;
  if (auto s = cached.lock()) return s;
  auto s = MakeBlackIcon();
  cached = s;
  return s;
}

void AddHudSounds(const engine::NodeBuilder& root) {
  for (auto [name, path] : {std::pair{"SEData_UseItem", kHudUseItemSound}, std::pair{"SEData_SelectItem", kHudSelectItemSound}}) {
    // The path is copied into the lambda by name because a plain capture of a structured binding
    // is not allowed before C++20.
    root.Child(name).Add<scr_03_00_FieldAudioClipData>(
        [path = path](scr_03_00_FieldAudioClipData& d) { d.AudioClipData = engine::audio::Clips::Load(path); });
  }
}

}  // namespace content
