#pragma once
// A captured frame: RGB24, rows top to bottom as in an image file.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "platform/crypto/Bytes.h"
#include "platform/math/Color.h"

namespace engine::render {

struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgb;

  bool Empty() const { return width <= 0 || height <= 0 || rgb.size() != size_t(width) * size_t(height) * 3; }
  // x from the left, y from the bottom (screen convention); alpha is always 255 and a
  // point outside gives transparent black.
  Rgba8 At(int x, int y) const;
};

// PNG through SDL2_image; empty bytes when the image is empty or encoding fails.
crypto::Bytes EncodePng(const Image& image);
// Writes the PNG through files::WriteAtomic: after a crash the file is whole or absent
// (or the one it replaced).
bool WritePng(const Image& image, const std::filesystem::path& path);
// PNG or JPEG bytes back into RGB24 (tests, comparisons).
std::optional<Image> DecodeImage(crypto::ByteView bytes);

}  // namespace engine::render
