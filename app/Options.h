#pragma once
// Command-line options of the executable.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
  bool headless = false;
  std::optional<long long> frames;  // run this many frames, then exit 0
  std::string dataDir;               // empty: $XDG_DATA_HOME/wispfell
  std::string lang;                  // empty: from the environment
  int width = 1280;
  int height = 720;
  bool sizeGiven = false;
  uint64_t seed = 0;
  bool seedGiven = false;
  bool trace = false;
  bool dumpPrefs = false;
  bool forceLog = false;
  std::string screenshot;
  std::string script;
  std::string network;  // "none", "lan", "carrier"; empty: detected
  bool useServer = false;  // tests and demos: the backend's server switch on
  std::optional<int> fieldStage;  // --field: stage 0..9 started in place of the title
  int fieldExStage = -1;          // its extra stage 0..3, -1 none
  bool fieldBegin = false;        // --field-begin: that record and play time reset first
  std::optional<int> extraStagePopup;  // --extra-stages: stage 0..8 whose pop-up opens in place of the title
  bool help = false;
};

struct ParseResult {
  Options options;
  std::string error;  // empty when the arguments were understood
};

ParseResult ParseOptions(const std::vector<std::string>& args);
std::string Usage();
// $XDG_DATA_HOME/wispfell, else $HOME/.local/share/wispfell.
std::string DefaultDataDir();

}  // namespace app
