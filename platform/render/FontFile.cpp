/*
 * Opens font faces over read-only file mappings kept in a table by path, so several sizes of one
 * font share the same bytes. OpenFontFace gets the bytes from Mapped, wraps them in an SDL stream
 * and hands that to SDL_ttf; an empty result sends it to the plain path instead. A mutex guards
 * the table, since faces may be opened from different threads.
 */
#include "platform/render/FontFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <map>
#include <mutex>
#include <span>

namespace engine::render::detail {
namespace {

struct Mapping {
  dev_t dev = 0;
  ino_t ino = 0;
  off_t size = 0;
  timespec mtime{};
  std::span<const unsigned char> bytes;

  bool Same(const struct stat& st) const {
    return dev == st.st_dev && ino == st.st_ino && size == st.st_size && mtime.tv_sec == st.st_mtim.tv_sec &&
           mtime.tv_nsec == st.st_mtim.tv_nsec;
  }
};

// Read-only and never unmapped: a face opened from a mapping reads it until it closes,
// which may be at exit. A file replaced since it was mapped is mapped again.
std::span<const unsigned char> Mapped(const std::string& path) {
  static std::mutex lock;
  static std::map<std::string, Mapping> files;
  std::lock_guard hold(lock);
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return {};
  struct stat st {};
  std::span<const unsigned char> bytes;
  // An empty file cannot be mapped, and the upper bound keeps the size within the int that
  // SDL_RWFromConstMem takes.
  if (::fstat(fd, &st) == 0 && st.st_size > 0 && st.st_size <= INT_MAX) {
    if (auto it = files.find(path); it != files.end() && it->second.Same(st)) {
      bytes = it->second.bytes;
    } else if (void* p = ::mmap(nullptr, size_t(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0); p != MAP_FAILED) {
      bytes = {static_cast<const unsigned char*>(p), size_t(st.st_size)};
      files[path] = Mapping{st.st_dev, st.st_ino, st.st_size, st.st_mtim, bytes};
    }
  }
  ::close(fd);
  // Closing the descriptor does not end the mapping, so the bytes stay readable.
  return bytes;
}

}  // namespace

TTF_Font* OpenFontFace(const std::string& path, int px, long index) {
  const std::span<const unsigned char> bytes = Mapped(path);
  if (bytes.empty()) return TTF_OpenFontIndex(path.c_str(), px, index);
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
  // The 1 gives the stream to SDL_ttf, which closes it with the face or on failure; the mapped
  // bytes are not freed with it.
  return rw ? TTF_OpenFontIndexRW(rw, 1, px, index) : nullptr;
}

}  // namespace engine::render::detail
