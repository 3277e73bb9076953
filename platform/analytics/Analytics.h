#pragma once
// The stand-in analytics service: eleven standard events, each a name and parameters.
// An accepted event is written as one JSON line to "analytics.jsonl" in the folder given
// at start-up (the file is the record) and the latest kMaxRecorded are kept in memory for
// tests. An event is refused when the service has not been initialised, when it carries
// more than ten parameters or when its name (level, placement, screen or item id) is
// empty; one whose line cannot be written answers WriteFailed and is not kept.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/analytics/Params.h"

namespace engine::analytics {

enum class EventKind : int {
  LevelStart = 0,
  LevelComplete,
  LevelQuit,
  AdOffer,
  AdStart,
  AdComplete,
  AdSkip,
  StoreOpened,
  StoreItemClick,
  ScreenVisit,
  ItemAcquired,
};
// The wire name: "level_start", "ad_offer", "store_item_click" ...
const char* EventName(EventKind k);

enum class AdType : int { Rewarded = 0, Interstitial = 1, Banner = 2 };
enum class StoreType : int { Premium = 0, Soft = 1 };
enum class AcquisitionType : int { Soft = 0, Premium = 1 };

enum class Answer : int { Accepted = 0, NotInitialised, TooManyParameters, EmptyName, WriteFailed };
const char* AnswerName(Answer a);

struct Event {
  EventKind kind;
  std::string name;  // level, placement, store type, screen or item id
  Params params;
  // Fixed fields of the kinds that have them; empty otherwise.
  std::string adType, adNetwork, storeType, acquisitionType, context;
  float amount = 0.0f;
};

class Service {
 public:
  static constexpr size_t kMaxParameters = 10;
  static constexpr const char* kLogFileName = "analytics.jsonl";
  static constexpr size_t kMaxRecorded = 512;

  // An empty folder keeps events in memory only. A second call keeps the first folder.
  // A file that cannot be opened is tried again at every event.
  static void Initialize(const std::filesystem::path& folder);
  static bool IsInitialized();
  // Forgets everything (tests, through engine::Statics).
  static void Reset();

  static Answer LevelStart(std::string_view level, const Params& p);
  static Answer LevelComplete(std::string_view level, const Params& p);
  static Answer LevelQuit(std::string_view level, const Params& p);
  static Answer AdOffer(AdType type, std::string_view network, std::string_view placement, const Params& p);
  static Answer AdStart(AdType type, std::string_view network, std::string_view placement, const Params& p);
  static Answer AdComplete(AdType type, std::string_view network, std::string_view placement, const Params& p);
  static Answer AdSkip(AdType type, std::string_view network, std::string_view placement, const Params& p);
  static Answer StoreOpened(StoreType type, const Params& p);
  static Answer StoreItemClick(StoreType type, std::string_view itemId, const Params& p);
  static Answer ScreenVisit(std::string_view screen, const Params& p);
  static Answer ItemAcquired(AcquisitionType type, std::string_view context, float amount, std::string_view itemId,
                             const Params& p);

  // The latest accepted events in order (at most kMaxRecorded), and how many were refused.
  static std::vector<Event> Recorded();
  static void ClearRecorded();
  static int RefusedCount();
  static std::filesystem::path LogFile();  // empty when memory only
  // One event as its JSON line (without the line break).
  static std::string ToJsonLine(const Event& e);
};

}  // namespace engine::analytics
