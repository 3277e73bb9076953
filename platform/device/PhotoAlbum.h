#pragma once
// The photo-album saver. On this desktop an album is a folder under the pictures folder
// ($XDG_PICTURES_DIR, else ~/Pictures) + "/wispfell/" + album name, made on first use.
// Whether saving is allowed is answered at once; the save itself runs and reports on a
// later frame, as a phone's media service does.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/render/Image.h"

namespace engine::device {

class PhotoAlbum : public EngineSystem {
 public:
  // success, and an error text ("" on success).
  using Done = std::function<void(bool success, const std::string& error)>;

  static PhotoAlbum& Get();

  // False: no permission, nothing is saved and done is never called. Otherwise done is
  // called on a later frame. The pattern's "{0}" becomes a local-time stamp
  // (yyyyMMdd_HHmmss, "_2", "_3" ... added when that name is taken); album names and the
  // resulting file name are [A-Za-z0-9._-], at most 128 characters, never "." or "..".
  bool Save(std::shared_ptr<const render::Image> image, std::string_view album, std::string_view namePattern,
            Done done);

  // The folder albums go into; the default is the one above.
  static std::filesystem::path DefaultRoot();
  void SetRoot(std::filesystem::path root) { m_root = std::move(root); }
  std::filesystem::path Root() const;

  // Test controls.
  void SetPermissionGranted(bool on) { m_permission = on; }
  void SetFailSaves(bool on) { m_failSaves = on; }
  // Files written, in order.
  const std::vector<std::filesystem::path>& Saved() const { return m_saved; }

  static bool IsAlbumFileName(std::string_view name);

  void BetweenFrames() override;

 private:
  struct Job {
    std::shared_ptr<const render::Image> image;
    std::string album, pattern;
    Done done;
    uint64_t frame = 0;
  };
  // The error text, "" when written.
  std::string Write(const Job& job);

  std::filesystem::path m_root;
  bool m_permission = true;
  bool m_failSaves = false;
  std::vector<Job> m_jobs;
  std::vector<std::filesystem::path> m_saved;
};

}  // namespace engine::device
