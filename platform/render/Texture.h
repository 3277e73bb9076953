#pragma once
// Textures: a name, a size and RGBA pixels. The backend uploads them on first draw and
// again whenever the pixels change (Version). A render target lives on the backend only.
// Pixels may be drawn on another thread (stand-ins) and may be shared read-only with a
// cache of drawn pixels: a texture takes them in on first use and copies them only
// before a change.
#include <cstdint>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "platform/crypto/Bytes.h"
#include "platform/math/Color.h"
#include "platform/math/Vec.h"
#include "platform/storage/Asset.h"

namespace engine::render {

using SharedPixels = std::shared_ptr<const std::vector<uint8_t>>;

class Texture : public Asset {
 public:
  static constexpr std::string_view kKind = "texture";

  // Transparent black pixels.
  Texture(std::string name, int width, int height);
  // rgba holds width * height * 4 bytes, rows top to bottom as in an image file;
  // a buffer of another size is replaced by transparent black.
  Texture(std::string name, int width, int height, std::vector<uint8_t> rgba);
  // Pixels that are (or will be) ready elsewhere, width * height * 4 bytes; null, another
  // size or a failed drawing gives transparent black.
  Texture(std::string name, int width, int height, std::shared_future<SharedPixels> pixels);

  // PNG or JPEG bytes (SDL2_image); null when they cannot be read.
  static std::shared_ptr<Texture> Decode(std::string name, crypto::ByteView bytes);
  // A texture a camera draws into; its pixels stay on the backend.
  static std::shared_ptr<Texture> CreateRenderTarget(std::string name, int width, int height);

  int Width() const { return m_width; }
  int Height() const { return m_height; }
  Vec2 Size() const { return {float(m_width), float(m_height)}; }

  // Rows top to bottom, 4 bytes per pixel (R, G, B, A); waits for pixels drawn elsewhere.
  const std::vector<uint8_t>& Pixels() const;
  // False while the pixels are still being drawn elsewhere.
  bool PixelsReady() const;
  void SetPixels(std::vector<uint8_t> rgba);  // ignored when the size does not match
  // x from the left, y from the bottom (screen convention); outside gives transparent.
  Rgba8 GetPixel(int x, int y) const;
  void SetPixel(int x, int y, Rgba8 c);

  // Bumped on every pixel change so the backend knows to upload again.
  uint64_t Version() const { return m_version; }
  bool IsRenderTarget() const { return m_target; }
  // Generated for a name that has no file.
  bool IsPlaceholder() const { return m_placeholder; }
  void MarkPlaceholder() { m_placeholder = true; }

  void Release() override;

 private:
  size_t ByteSize() const { return size_t(m_width) * size_t(m_height) * 4; }
  // Takes in pixels drawn elsewhere once they are asked for.
  void Settle() const;
  // Owns its pixels again (a copy of shared ones) before they change.
  void Own();

  int m_width = 0;
  int m_height = 0;
  mutable std::vector<uint8_t> m_pixels;
  mutable SharedPixels m_shared;  // read-only pixels in place of m_pixels
  mutable std::shared_future<SharedPixels> m_pending;
  uint64_t m_version = 1;
  bool m_target = false;
  bool m_placeholder = false;
};

}  // namespace engine::render
