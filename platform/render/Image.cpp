/*
 * Converts between Image's packed RGB rows and encoded picture bytes, with SDL surfaces in between
 * and the codecs taken from Images(). EncodePng has the library write into a byte vector through a
 * custom SDL stream, and WritePng stores that result; DecodeImage goes the other way from memory.
 * When the library is absent, they report failure with empty bytes, false or nullopt.
 */
#include "platform/render/Image.h"

#include <SDL.h>

#include <cstring>

#include "platform/render/ImageLibrary.h"
#include "platform/storage/Files.h"

namespace engine::render {

Rgba8 Image::At(int x, int y) const {
  if (Empty() || x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
  // Rows are stored top first while y counts from the bottom: in an image 4 high, y = 0 reads row
  // 3.
  const size_t i = (size_t(height - 1 - y) * size_t(width) + size_t(x)) * 3;
  return {rgb[i], rgb[i + 1], rgb[i + 2], 255};
}

namespace {
// An SDL stream appending to a byte vector.
SDL_RWops* VectorWriter(crypto::Bytes* out) {
  SDL_RWops* rw = SDL_AllocRW();
  if (!rw) return nullptr;
  rw->type = SDL_RWOPS_UNKNOWN;
  // data1 is the vector, which must outlive the stream, and data2 holds the write position as an
  // integer rather than a pointer.
  rw->hidden.unknown.data1 = out;
  rw->hidden.unknown.data2 = nullptr;
  rw->size = [](SDL_RWops* ctx) -> Sint64 { return Sint64(static_cast<crypto::Bytes*>(ctx->hidden.unknown.data1)->size()); };
  rw->seek = [](SDL_RWops* ctx, Sint64 offset, int whence) -> Sint64 {
    auto* v = static_cast<crypto::Bytes*>(ctx->hidden.unknown.data1);
    auto pos = reinterpret_cast<intptr_t>(ctx->hidden.unknown.data2);
    Sint64 base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? Sint64(pos) : Sint64(v->size());
    Sint64 p = base + offset;
    if (p < 0) return -1;
    // A position past the end is accepted; the next write grows the vector to reach it.
    ctx->hidden.unknown.data2 = reinterpret_cast<void*>(intptr_t(p));
    return p;
  };
  rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
  rw->write = [](SDL_RWops* ctx, const void* ptr, size_t size, size_t num) -> size_t {
    auto* v = static_cast<crypto::Bytes*>(ctx->hidden.unknown.data1);
    auto pos = size_t(reinterpret_cast<intptr_t>(ctx->hidden.unknown.data2));
    const size_t n = size * num;
    // Grows but never shrinks, so writing after a seek back replaces bytes in place.
    if (v->size() < pos + n) v->resize(pos + n);
    if (n) std::memcpy(v->data() + pos, ptr, n);
    ctx->hidden.unknown.data2 = reinterpret_cast<void*>(intptr_t(pos + n));
    return num;
  };
  rw->close = [](SDL_RWops* ctx) -> int {
    SDL_FreeRW(ctx);
    return 0;
  };
  return rw;
}
}  // namespace

crypto::Bytes EncodePng(const Image& image) {
  crypto::Bytes out;
  const ImageLibrary* lib = Images();
  if (image.Empty() || !lib) return out;
  // The surface borrows the image's pixels instead of copying them. Saving just reads them, which
  // is what makes the const_cast acceptable.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.rgb.data()), image.width,
                                                      image.height, 24, image.width * 3, SDL_PIXELFORMAT_RGB24);
  if (!s) return out;
  SDL_RWops* rw = VectorWriter(&out);
  // The 1 makes the library close the stream, so it is not closed here.
  const bool ok = rw && lib->SavePNG_RW(s, rw, 1) == 0;
  SDL_FreeSurface(s);
  // Drops a half-written picture, since WritePng takes empty bytes as the sign of failure.
  if (!ok) out.clear();
  return out;
}

bool WritePng(const Image& image, const std::filesystem::path& path) {
  const crypto::Bytes png = EncodePng(image);
  if (png.empty()) return false;
  // Whole or absent after a crash; readable by others, as a picture file is.
  return files::WriteAtomic(path, png, 0644);
}

std::optional<Image> DecodeImage(crypto::ByteView bytes) {
  const ImageLibrary* lib = Images();
  // SDL_RWFromConstMem takes the length as an int, hence the upper limit.
  if (bytes.empty() || bytes.size() > size_t(INT32_MAX) || !lib) return std::nullopt;
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
  SDL_Surface* loaded = rw ? lib->Load_RW(rw, 1) : nullptr;
  if (!loaded) return std::nullopt;
  // Whatever the file's format, the pixels become 3 bytes each; an alpha channel is lost here.
  SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
  SDL_FreeSurface(loaded);
  if (!rgb) return std::nullopt;
  Image img;
  img.width = rgb->w;
  img.height = rgb->h;
  img.rgb.resize(size_t(rgb->w) * size_t(rgb->h) * 3);
  SDL_LockSurface(rgb);
  for (int y = 0; y < rgb->h; ++y) {
    // Copied row by row because a surface may pad its rows: 5 pixels need 15 bytes, but the pitch
    // can be 16.
    std::memcpy(img.rgb.data() + size_t(y) * size_t(rgb->w) * 3,
                static_cast<const uint8_t*>(rgb->pixels) + size_t(y) * size_t(rgb->pitch), size_t(rgb->w) * 3);
  }
  SDL_UnlockSurface(rgb);
  SDL_FreeSurface(rgb);
  return img;
}

}  // namespace engine::render
