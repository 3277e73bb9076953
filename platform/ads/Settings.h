#pragma once
// How the stand-in ads service behaves: fill or no fill, delays in frames, how a
// full-screen ad ends, and which thread delivers callbacks. Defaults hold for every call;
// a script queue per ad kind overrides them call by call (first in, first used).
//
// Settings file: "ads_standin.json" in the data folder, read when the service first
// starts (a test that sets settings itself is never overridden by the file). Every key
// is optional:
//   {
//     "startFrames": 1,            frames until the start-up completion
//     "offThread": false,          callbacks run on a worker thread instead of the main one
//     "autoClose": true,           full-screen ads close by themselves after "frames"
//     "reward": {"type": "coins", "amount": 1},
//     "load": {"fill": true, "frames": 2, "message": "No fill",
//              "images": [[1200, 627]], "choicesLogo": true},
//     "show": {"fail": false, "message": "...", "frames": 150,
//              "reward": "beforeClose" | "afterClose" | "never", "gapFrames": 0},
//     "kinds": {"banner": {<load keys>}, "interstitial": {...}, "rewarded": {...},
//               "native": {...}},             per-kind load defaults over "load"
//     "script": {"banner": [{<load keys>}, ...], ..., "show": [{<show keys>}, ...]}
//   }
// A "frames" delay of d delivers in the (d + 1)-th frame after the call, between frames.
#include <array>
#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::ads {

enum class AdKind : int { Banner = 0, Interstitial = 1, Rewarded = 2, Native = 3 };
inline constexpr int kAdKindCount = 4;
const char* AdKindName(AdKind k);

struct ImageSize {
  int width = 0;
  int height = 0;
  bool operator==(const ImageSize&) const = default;
};

// The answer to one load request.
struct LoadOutcome {
  bool fill = true;
  int frames = 2;
  std::string message = "No fill";
  // Native ads only: the main images and whether a choices logo comes with them.
  std::vector<ImageSize> images{{1200, 627}};
  bool choicesLogo = true;
};

enum class RewardTiming : int { BeforeClose = 0, AfterClose = 1, Never = 2 };

// How one full-screen show goes. "frames" is the ad's length; with reward Never a
// rewarded ad closing at that point is one the player closed early.
struct ShowOutcome {
  bool fail = false;
  std::string message = "Ad failed to show";
  int frames = 150;
  RewardTiming reward = RewardTiming::BeforeClose;
  int gapFrames = 0;  // between the first and the second of earned-reward and closed
};

struct Settings {
  int startFrames = 1;
  bool offThread = false;
  bool autoClose = true;
  std::string rewardType = "coins";
  double rewardAmount = 1.0;
  LoadOutcome load;
  ShowOutcome show;
  std::array<std::optional<LoadOutcome>, kAdKindCount> kinds{};
  std::array<std::deque<LoadOutcome>, kAdKindCount> loadScript{};
  std::deque<ShowOutcome> showScript;

  // The next outcome for a load of this kind: the script's head, else the defaults.
  LoadOutcome NextLoad(AdKind k);
  ShowOutcome NextShow();
};

// Nullopt for text that is not a JSON object; unknown keys are ignored, keys of the
// wrong kind keep their defaults (with a Warning).
std::optional<Settings> ParseSettings(std::string_view json);
std::optional<Settings> LoadSettingsFile(const std::filesystem::path& file);

inline constexpr const char* kSettingsFileName = "ads_standin.json";

}  // namespace engine::ads
