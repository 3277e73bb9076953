/*
 * Finds and prepares the private temporary folder and wraps whole-file access for the device
 * services. Reads and writes go through the storage module, while the folder checks and unique
 * names use POSIX calls directly. Creating a temporary file first runs the full folder check, so a
 * refused folder also refuses the file.
 */
#include "platform/device/Files.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>

#include "platform/core/Log.h"
#include "platform/core/Statics.h"
#include "platform/storage/Files.h"

namespace engine::device {
namespace fs = std::filesystem;

namespace {
// 256 MiB, the limit both read functions hand to files::ReadAll.
constexpr size_t kMaxRead = size_t(256) << 20;

fs::path& FolderSetting() {
  static fs::path p;
  return p;
}
// Clearing the setting brings the default folder back, so a folder chosen earlier does not carry
// over a reset.
ENGINE_STATICS_RESET([] { FolderSetting().clear(); });

// Only absolute paths from the environment count; a relative or empty value falls through to the
// next choice. The last one carries the user id, which keeps users apart in a shared temporary
// directory.
fs::path DefaultFolder() {
  if (const char* x = std::getenv("XDG_CACHE_HOME"); x && *x == '/') return fs::path(x) / "wispfell" / "tmp";
  if (const char* h = std::getenv("HOME"); h && *h == '/') return fs::path(h) / ".cache" / "wispfell" / "tmp";
  return fs::temp_directory_path() / ("wispfell-" + std::to_string(getuid()));
}

bool OwnedPrivateFolder(const fs::path& p) {
  struct stat st {};
  // lstat does not follow links, so a symbolic link to a folder fails the S_ISDIR test.
  if (lstat(p.c_str(), &st) != 0) return false;
  return S_ISDIR(st.st_mode) && st.st_uid == getuid();
}
}  // namespace

fs::path Files::TemporaryCacheFolder() {
  const fs::path folder = FolderSetting().empty() ? DefaultFolder() : FolderSetting();
  std::error_code ec;
  fs::create_directories(folder.parent_path(), ec);
  // An existing entry is accepted here whatever it is, which is why ownership and type are checked
  // next.
  if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
    Log::Error("Device: cannot make the temporary folder {}", folder.string());
    return {};
  }
  if (!OwnedPrivateFolder(folder)) {
    Log::Error("Device: the temporary folder {} is not a folder of this user", folder.string());
    return {};
  }
  // A folder that existed before may have a wider mode than mkdir would have given it.
  chmod(folder.c_str(), 0700);
  return folder;
}

void Files::SetTemporaryCacheFolder(fs::path folder) { FolderSetting() = std::move(folder); }

std::optional<std::string> Files::ReadText(const fs::path& file) {
  auto b = files::ReadAll(file, kMaxRead);
  if (!b) return std::nullopt;
  return std::string(b->begin(), b->end());
}

std::optional<crypto::Bytes> Files::ReadBytes(const fs::path& file) { return files::ReadAll(file, kMaxRead); }

bool Files::WriteText(const fs::path& file, std::string_view text) {
  return files::WriteAtomic(file, crypto::AsBytes(text), 0600);
}

bool Files::WriteBytes(const fs::path& file, crypto::ByteView bytes) { return files::WriteAtomic(file, bytes, 0600); }

bool Files::Exists(const fs::path& path) {
  std::error_code ec;
  return fs::exists(path, ec);
}

bool Files::Delete(const fs::path& path) {
  std::error_code ec;
  return fs::remove(path, ec) && !ec;
}

// create_directories also returns false when the folder already exists, so the answer comes from
// is_directory.
bool Files::CreateFolder(const fs::path& folder) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  return fs::is_directory(folder, ec);
}

std::optional<fs::path> Files::CreateUniqueTempFile(std::string_view suffix) {
  if (suffix.size() > 32) return std::nullopt;
  for (char c : suffix) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                    c == '_' || c == '-';
    if (!ok) return std::nullopt;
  }
  const fs::path folder = TemporaryCacheFolder();
  if (folder.empty()) return std::nullopt;
  std::string tmpl = (folder / "wf-XXXXXX").string();
  tmpl += suffix;
  // The length tells mkstemps where the X's end: for ".png" it is 4, and the six characters before
  // it are replaced in tmpl.
  const int fd = mkstemps(tmpl.data(), int(suffix.size()));  // creates it 0600
  if (fd < 0) {
    Log::Error("Device: cannot create a temporary file in {}", folder.string());
    return std::nullopt;
  }
  close(fd);
  return fs::path(tmpl);
}

// The offset is the one in force at that instant, daylight saving included: two hours ahead gives
// 7200. A time that cannot be converted gives 0.
long UtcOffsetSeconds(long long unixSeconds) {
  const time_t t = static_cast<time_t>(unixSeconds);
  struct tm local {};
  if (!localtime_r(&t, &local)) return 0;
  return local.tm_gmtoff;
}

}  // namespace engine::device
