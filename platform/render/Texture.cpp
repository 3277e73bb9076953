/*
 * Holds a texture's pixels in one of three places: owned in m_pixels, shared read-only in
 * m_shared, or still awaited in m_pending. Reads go through Pixels, which settles an awaited
 * result first; SetPixel goes through Own, which also replaces a shared buffer with a private
 * copy. SetPixels and Release discard whatever was awaited or shared. Changes to the pixels raise
 * m_version, while settling leaves it alone because the constructor has already counted those
 * pixels.
 */
#include "platform/render/Texture.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstring>

#include "platform/render/ImageLibrary.h"

namespace engine::render {
namespace {
// At this limit a texture takes 16384 * 16384 * 4 bytes, which is 1 GiB.
constexpr int kMaxSide = 16384;

int ClampSide(int v) { return std::clamp(v, 0, kMaxSide); }
}  // namespace

Texture::Texture(std::string name, int width, int height)
    : Asset(std::move(name)), m_width(ClampSide(width)), m_height(ClampSide(height)) {
  m_pixels.assign(size_t(m_width) * size_t(m_height) * 4, 0);
}

Texture::Texture(std::string name, int width, int height, std::vector<uint8_t> rgba)
    : Asset(std::move(name)), m_width(ClampSide(width)), m_height(ClampSide(height)) {
  // Compared with the clamped size: a width of 20000 becomes 16384, so a buffer made for 20000 no
  // longer matches and is replaced.
  if (rgba.size() == ByteSize()) {
    m_pixels = std::move(rgba);
    ++m_version;
  } else {
    m_pixels.assign(ByteSize(), 0);
  }
}

Texture::Texture(std::string name, int width, int height, std::shared_future<SharedPixels> pixels)
    : Asset(std::move(name)), m_width(ClampSide(width)), m_height(ClampSide(height)), m_pending(std::move(pixels)) {
  if (m_pending.valid()) {
    ++m_version;  // as for pixels given at once
  } else {
    m_pixels.assign(ByteSize(), 0);
  }
}

const std::vector<uint8_t>& Texture::Pixels() const {
  Settle();
  return m_shared ? *m_shared : m_pixels;
}

bool Texture::PixelsReady() const {
  return !m_pending.valid() || m_pending.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void Texture::Settle() const {
  if (!m_pending.valid()) return;
  SharedPixels px;
  try {
    // get() rethrows what the drawing job threw, or a broken promise if the job was dropped before
    // it ran.
    px = m_pending.get();
  } catch (...) {
    px = nullptr;  // a drawing that failed leaves the texture transparent
  }
  m_pending = {};
  if (px && px->size() == ByteSize()) {
    m_shared = std::move(px);
  } else {
    m_pixels.assign(ByteSize(), 0);
  }
}

void Texture::Own() {
  Settle();
  if (!m_shared) return;
  m_pixels = *m_shared;
  m_shared.reset();
}

std::shared_ptr<Texture> Texture::Decode(std::string name, crypto::ByteView bytes) {
  const ImageLibrary* img = Images();
  // SDL takes the length as an int, hence the upper bound.
  if (bytes.empty() || bytes.size() > size_t(INT32_MAX) || !img) return nullptr;
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
  if (!rw) return nullptr;
  // The 1 hands rw to the loader, which closes it even when loading fails.
  SDL_Surface* loaded = img->Load_RW(rw, 1);
  if (!loaded) return nullptr;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) return nullptr;
  std::shared_ptr<Texture> tex;
  if (rgba->w > 0 && rgba->h > 0 && rgba->w <= kMaxSide && rgba->h <= kMaxSide) {
    std::vector<uint8_t> px(size_t(rgba->w) * size_t(rgba->h) * 4);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
      // Copied row by row because a surface's pitch may be larger than width * 4.
      std::memcpy(px.data() + size_t(y) * size_t(rgba->w) * 4,
                  static_cast<const uint8_t*>(rgba->pixels) + size_t(y) * size_t(rgba->pitch), size_t(rgba->w) * 4);
    }
    SDL_UnlockSurface(rgba);
    tex = std::make_shared<Texture>(std::move(name), rgba->w, rgba->h, std::move(px));
  }
  SDL_FreeSurface(rgba);
  return tex;
}

std::shared_ptr<Texture> Texture::CreateRenderTarget(std::string name, int width, int height) {
  auto t = std::make_shared<Texture>(std::move(name), std::max(1, width), std::max(1, height));
  t->m_target = true;
  // The constructor filled in pixels that a target does not use. GetPixel and SetPixel check for
  // this empty buffer before indexing.
  t->m_pixels.clear();
  t->m_pixels.shrink_to_fit();
  return t;
}

void Texture::SetPixels(std::vector<uint8_t> rgba) {
  if (rgba.size() != ByteSize()) return;
  // A result still awaited must go, or the next Settle would put it in place of these pixels.
  m_pending = {};
  m_shared.reset();
  m_pixels = std::move(rgba);
  ++m_version;
}

Rgba8 Texture::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= m_width || y >= m_height) return {0, 0, 0, 0};
  const std::vector<uint8_t>& px = Pixels();
  if (px.empty()) return {0, 0, 0, 0};
  // Rows are stored from the top while y counts from the bottom. In a 10 by 4 texture, (2, 0) lies
  // in row 3, at byte (3 * 10 + 2) * 4 = 128.
  const size_t i = (size_t(m_height - 1 - y) * size_t(m_width) + size_t(x)) * 4;
  return {px[i], px[i + 1], px[i + 2], px[i + 3]};
}

void Texture::SetPixel(int x, int y, Rgba8 c) {
  if (x < 0 || y < 0 || x >= m_width || y >= m_height) return;
  Own();
  if (m_pixels.empty()) return;
  const size_t i = (size_t(m_height - 1 - y) * size_t(m_width) + size_t(x)) * 4;
  m_pixels[i] = c.r;
  m_pixels[i + 1] = c.g;
  m_pixels[i + 2] = c.b;
  m_pixels[i + 3] = c.a;
  ++m_version;
}

void Texture::Release() {
  m_pending = {};
  m_shared.reset();
  m_pixels.clear();
  m_pixels.shrink_to_fit();
  // With no size left, GetPixel and SetPixel turn away every coordinate.
  m_width = m_height = 0;
  ++m_version;
  Asset::Release();
}

}  // namespace engine::render
