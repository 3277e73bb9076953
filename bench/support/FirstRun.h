#pragma once
// For benchmarks that boot the whole game: a scratch folder of this process's own,
// removed at exit, and a first run's data folder made by the first-run demo script.
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <system_error>

#include "app/App.h"
#include "app/Options.h"

namespace bench {

struct ScratchFolder {
  explicit ScratchFolder(const std::string& prefix)
      : path(std::filesystem::temp_directory_path() / (prefix + std::to_string(::getpid()))) {
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
  }
  ~ScratchFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  std::filesystem::path path;
};

// Runs the first-run script headless into `dataDir` (WF_SOURCE_DIR names the project).
inline void MakeFirstRunData(const std::string& dataDir) {
  app::Options o;
  o.headless = true;
  o.dataDir = dataDir;
  o.script = std::string(WF_SOURCE_DIR) + "/scripts/demo/first-run.txt";
  o.frames = 1200;
  std::ostringstream sink;
  app::Run(o, sink);
}

// A first run's data folder in a scratch folder of this process (named from `prefix`),
// made on the first call.
inline const std::string& FirstRunDataOnce(const std::string& prefix) {
  static const ScratchFolder folder(prefix);
  static const std::string dir = [] {
    const std::string d = (folder.path / "data").string();
    MakeFirstRunData(d);
    return d;
  }();
  return dir;
}

// A timed run's settings: headless over `dataDir`, traced, on the local network, seeded.
inline app::Options TimedRun(app::Options o, const std::string& dataDir) {
  o.headless = true;
  o.dataDir = dataDir;
  o.trace = true;
  o.network = "lan";
  o.seed = 7;
  o.seedGiven = true;
  return o;
}

}  // namespace bench
