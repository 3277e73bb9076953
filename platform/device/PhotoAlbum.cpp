/*
 * Queues images and writes them as PNG files into album folders. Save only stores a job stamped
 * with the current frame; BetweenFrames later picks the jobs from earlier frames, writes each one
 * and reports through its callback. Write returns an error text, and an empty text means success,
 * which is what the callback's flag is derived from.
 */
#include "platform/device/PhotoAlbum.h"

#include <cstdlib>
#include <ctime>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/device/Files.h"

namespace fs = std::filesystem;

namespace engine::device {
namespace {

// Fifteen characters, eight digits, an underscore and six digits, so the result fits the buffer
// and passes IsAlbumFileName.
std::string Stamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d_%H%M%S", &local);
  return buf;
}

// Replaces just the first "{0}"; a second one would stay, and its braces would fail the name
// check.
std::string Fill(std::string_view pattern, std::string_view stamp) {
  std::string out(pattern);
  const size_t at = out.find("{0}");
  if (at != std::string::npos) out.replace(at, 3, stamp);
  return out;
}

}  // namespace

PhotoAlbum& PhotoAlbum::Get() { return Engine::Current().System<PhotoAlbum>(); }

// Refusing '/' along with "." and ".." keeps a name to a single path component, so it cannot lead
// out of its folder.
bool PhotoAlbum::IsAlbumFileName(std::string_view name) {
  if (name.empty() || name.size() > 128 || name == "." || name == "..") return false;
  for (char c : name) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                    c == '_' || c == '-';
    if (!ok) return false;
  }
  return true;
}

// Relative values are ignored, and with no absolute one the empty path makes Write report "no
// pictures folder".
fs::path PhotoAlbum::DefaultRoot() {
  fs::path pictures;
  if (const char* x = std::getenv("XDG_PICTURES_DIR"); x && *x == '/') pictures = x;
  else if (const char* home = std::getenv("HOME"); home && *home == '/') pictures = fs::path(home) / "Pictures";
  else return {};
  return pictures / "wispfell";
}

fs::path PhotoAlbum::Root() const { return m_root.empty() ? DefaultRoot() : m_root; }

bool PhotoAlbum::Save(std::shared_ptr<const render::Image> image, std::string_view album,
                      std::string_view namePattern, Done done) {
  if (!m_permission) return false;
  // The job shares ownership of the image but copies both texts, because the caller's views may be
  // gone by the time it runs.
  m_jobs.push_back({std::move(image), std::string(album), std::string(namePattern), std::move(done),
                    Engine::Current().Time().frame});
  return true;
}

std::string PhotoAlbum::Write(const Job& job) {
  if (m_failSaves) return "the album refused the image";
  if (!job.image || job.image->Empty()) return "no image";
  if (!IsAlbumFileName(job.album)) return "bad album name";
  const std::string stamp = Stamp();
  std::string name = Fill(job.pattern, stamp);
  // Checked after filling, since the pattern is the caller's text and the stamp adds to its
  // length.
  if (!IsAlbumFileName(name)) return "bad file name";
  const fs::path root = Root();
  if (root.empty()) return "no pictures folder";
  const fs::path folder = root / job.album;
  if (!Files::CreateFolder(folder)) return "cannot make the album folder";
  const crypto::Bytes png = render::EncodePng(*job.image);
  if (png.empty()) return "cannot encode the image";
  fs::path file = folder / name;
  for (int n = 2; Files::Exists(file); ++n) {
    name = Fill(job.pattern, stamp + "_" + std::to_string(n));
    if (!IsAlbumFileName(name)) return "bad file name";
    file = folder / name;
  }
  if (!Files::WriteBytes(file, png)) return "cannot write the image";
  // Reached only after a successful write, so failed saves never appear in Saved().
  m_saved.push_back(file);
  return "";
}

void PhotoAlbum::BetweenFrames() {
  if (m_jobs.empty()) return;
  const uint64_t frame = Engine::Current().Time().frame;
  std::vector<Job> due;
  for (auto it = m_jobs.begin(); it != m_jobs.end();) {
    // Strictly earlier: a job queued in frame 10 waits until the counter reads 11 or more.
    if (it->frame < frame) {
      due.push_back(std::move(*it));
      it = m_jobs.erase(it);
    } else {
      ++it;
    }
  }
  // Due jobs have left m_jobs by now, so a callback may call Save without disturbing this loop;
  // its new job waits for a later frame.
  for (auto& job : due) {
    const std::string error = Write(job);
    if (!error.empty()) Log::Warning("PhotoAlbum: not saved: {}", error);
    if (job.done) Engine::Guard("photo album", [&] { job.done(error.empty(), error); });
  }
}

}  // namespace engine::device
