/*
 * Picks the data folder and strips group and other permissions from it and what lies below.
 * Preparing a missing folder creates it private; an existing one is walked and tightened entry by
 * entry, and errors met on that walk do not fail the call.
 */
#include "platform/storage/DataFolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/core/Log.h"

namespace engine {
namespace fs = std::filesystem;

namespace {
constexpr fs::perms kOthers = fs::perms::group_all | fs::perms::others_all;

// Looks at a link itself, not its target, in step with `nofollow` in Tighten. Mode 0750 gives
// true, 0700 false, and an error false.
bool OpenToOthers(const fs::path& p, std::error_code& ec) {
  auto st = fs::symlink_status(p, ec);
  return !ec && (st.permissions() & kOthers) != fs::perms::none;
}

void Tighten(const fs::path& p) {
  std::error_code ec;
  if (OpenToOthers(p, ec)) fs::permissions(p, kOthers, fs::perm_options::remove | fs::perm_options::nofollow, ec);
}
}  // namespace

fs::path DefaultDataFolder() {
  // XDG says relative values are to be ignored.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/') {
    return fs::path(xdg) / "wispfell";
  }
  if (const char* home = std::getenv("HOME"); home && home[0] == '/') {
    return fs::path(home) / ".local" / "share" / "wispfell";
  }
  return "wispfell-data";
}

bool PrepareDataFolder(const fs::path& dir) {
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) {
    // Parents get the default mode; the private mode is for the last folder alone.
    if (dir.has_parent_path()) fs::create_directories(dir.parent_path(), ec);
    // Passing the mode to mkdir leaves no moment in which the new folder is open to others.
    if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) {
      Log::Error("Data folder: cannot create {}: {}", dir.string(), std::strerror(errno));
      return false;
    }
    // The umask may have narrowed the mode, never widened it; set it exactly.
    ::chmod(dir.c_str(), 0700);
    return true;
  }
  if (OpenToOthers(dir, ec)) {
    Log::Warning("Data folder: {} was readable by others; it is now private to its owner", dir.string());
    Tighten(dir);
  }
  // Files from earlier versions or other writers may have been made with a wider mode.
  for (fs::recursive_directory_iterator it(dir, fs::directory_options::skip_permission_denied, ec), end;
       !ec && it != end; it.increment(ec)) {
    // Owner bits stay as they are: 0644 becomes 0600, 0755 becomes 0700.
    Tighten(it->path());
  }
  return true;
}

bool MakeOwnerOnlyFile(const fs::path& file) {
  int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  // A file whose mode denies its owner writing can still be opened this way, and fchmod needs no
  // write access.
  if (fd < 0) fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return false;
  const bool ok = ::fchmod(fd, 0600) == 0;
  ::close(fd);
  return ok;
}

}  // namespace engine
