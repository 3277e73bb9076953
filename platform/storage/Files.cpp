/*
 * Reads whole files under a size limit and replaces files so that a crash cannot leave a
 * half-written one under the real name. Writing goes through a temporary file named after the
 * process, then a rename, then a sync of the folder. The cleanup of leftovers relies on that same
 * naming to tell whose file it is.
 */
#include "platform/storage/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cerrno>
#include <cstring>
#include <string>

#include "platform/core/Log.h"

namespace engine::files {
namespace {
// Closes on scope exit, which covers the early returns below.
struct Fd {
  int fd = -1;
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
};

// write may accept fewer bytes than asked or be interrupted by a signal, so it loops until nothing
// is left.
bool WriteFully(int fd, const uint8_t* p, size_t n) {
  while (n > 0) {
    ssize_t w = ::write(fd, p, n);
    if (w < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += w;
    n -= static_cast<size_t>(w);
  }
  return true;
}

// A rename or removal is recorded in the folder, so the folder needs its own fsync to make it
// durable. Failure is not reported.
void SyncFolder(const fs::path& dir) {
  Fd d{::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
  if (d.fd >= 0) ::fsync(d.fd);
}
}  // namespace

std::optional<Bytes> ReadAll(const fs::path& path, size_t maxBytes) {
  Fd f{::open(path.c_str(), O_RDONLY | O_CLOEXEC)};
  if (f.fd < 0) return std::nullopt;
  struct stat st {};
  // Asks the open descriptor, not the path, so the checks concern the very file that is read.
  if (::fstat(f.fd, &st) != 0) return std::nullopt;
  if (!S_ISREG(st.st_mode)) {
    errno = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
    return std::nullopt;
  }
  if (static_cast<unsigned long long>(st.st_size) > maxBytes) {
    errno = EFBIG;
    return std::nullopt;
  }
  Bytes out;
  out.reserve(static_cast<size_t>(st.st_size));
  uint8_t buf[65536];
  for (;;) {
    ssize_t r = ::read(f.fd, buf, sizeof buf);
    if (r < 0) {
      if (errno == EINTR) continue;
      return std::nullopt;
    }
    if (r == 0) break;
    // Checked again because the file may grow after fstat; the loop trusts end of file, not
    // st_size.
    if (out.size() + static_cast<size_t>(r) > maxBytes) {
      errno = EFBIG;
      return std::nullopt;
    }
    out.insert(out.end(), buf, buf + r);
  }
  return out;
}

namespace {
constexpr std::string_view kTempMark = ".tmp-";

// Sits beside the target because rename cannot cross file systems. Calls for one path within a
// process share this name, so they must not overlap.
fs::path TemporaryFor(const fs::path& path) {
  fs::path tmp = path;
  tmp += std::string(kTempMark) + std::to_string(::getpid());
  return tmp;
}

// The writer's process id from "<name>.tmp-<pid>"; 0 when the name is not one of ours.
pid_t TemporaryOwner(std::string_view entry, std::string_view name) {
  // For the name "index.json", "index.json.tmp-42" gives 42, while "index.json.tmp-" is too short
  // and "index.json.tmp-4x" gives 0.
  if (entry.size() <= name.size() + kTempMark.size() || entry.substr(0, name.size()) != name ||
      entry.substr(name.size(), kTempMark.size()) != kTempMark) {
    return 0;
  }
  long long pid = 0;
  for (char c : entry.substr(name.size() + kTempMark.size())) {
    // The bound is tested before multiplying, so a long run of digits cannot overflow the 64-bit
    // value.
    if (c < '0' || c > '9' || pid > (1LL << 31)) return 0;
    pid = pid * 10 + (c - '0');
  }
  return static_cast<pid_t>(pid);
}
}  // namespace

void RemoveStaleTemporaries(const fs::path& path) {
  const std::string name = path.filename().string();
  const fs::path dir = path.has_parent_path() ? path.parent_path() : fs::path(".");
  std::error_code ec;
  bool removed = false;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    const pid_t owner = TemporaryOwner(it->path().filename().string(), name);
    // Zero and negative ids would make kill address process groups instead of one process.
    if (owner <= 0) continue;
    // A live writer other than this process may still rename its file.
    if (owner != ::getpid() && (::kill(owner, 0) == 0 || errno == EPERM)) continue;
    std::error_code rm;
    if (fs::remove(it->path(), rm)) removed = true;
  }
  if (removed) SyncFolder(dir);
}

bool WriteAtomic(const fs::path& path, ByteView data, unsigned mode) {
  const fs::path tmp = TemporaryFor(path);
  {
    // The enclosing block closes the descriptor before the rename.
    Fd f{::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode)};
    if (f.fd < 0) {
      Log::Error("Cannot create {}: {}", tmp.string(), std::strerror(errno));
      return false;
    }
    // The umask may have narrowed the mode; an existing temp file may have another.
    bool ok = ::fchmod(f.fd, mode) == 0 && WriteFully(f.fd, data.data(), data.size()) &&
              ::fsync(f.fd) == 0;
    if (!ok) {
      Log::Error("Cannot write {}: {}", tmp.string(), std::strerror(errno));
      ::unlink(tmp.c_str());
      return false;
    }
  }
  if (::rename(tmp.c_str(), path.c_str()) != 0) {
    Log::Error("Cannot replace {}: {}", path.string(), std::strerror(errno));
    ::unlink(tmp.c_str());
    return false;
  }
  SyncFolder(path.parent_path());
  return true;
}

std::optional<fs::path> MoveAside(const fs::path& path, std::string_view suffix) {
  for (int n = 1; n < 1000; ++n) {
    fs::path target = path;
    target += ".";
    target += std::string(suffix);
    target += "-";
    target += std::to_string(n);
    std::error_code ec;
    if (fs::exists(target, ec)) continue;
    // A failed rename ends the search; another number is tried when the target name is taken.
    fs::rename(path, target, ec);
    if (ec) return std::nullopt;
    SyncFolder(path.parent_path());
    return target;
  }
  return std::nullopt;
}

}  // namespace engine::files
