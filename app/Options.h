#pragma once
// Command-line options of the executable.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace app {

// One --set-pref item: written to the preference store before the first frame.
struct PrefSetting {
  std::string key;
  enum class Kind { Int, Float, String } kind = Kind::Int;
  int32_t intValue = 0;
  float floatValue = 0.0f;
  std::string stringValue;
};

// Keys whose values never go to the plain store (see Prefs::DeclareProtected).
const std::vector<std::string>& ProtectedPrefKeys();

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
  std::optional<int> stageClear;       // --stage-clear: stage 0..8 cleared in place of the title
  std::optional<int> miniGameResult;   // --minigame-result: a score 0..99999 handed to the result in its place
  std::optional<int> miniGame;         // --minigame: bonus stage 0..7 started in place of the title
  bool downloadScreen = false;         // --download-screen: the download screen first, then the title
  std::string room;                    // --room: a stand-in room No101..No303 opened in place of the title
  std::vector<PrefSetting> setPrefs;  // --set-pref, in the order given
  std::vector<std::pair<std::string, std::string>> settings;  // --setting NAME=VALUE, in order
  bool help = false;
  // For programs that drive a run (the benchmarks), not the command line: called around
  // each frame; a false from afterFrame ends the run there.
  std::function<void()> beforeFrame;
  std::function<bool()> afterFrame;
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
