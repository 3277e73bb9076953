/*
 * Turns each analytics call into an Event, checks it, appends it to the log as a JSON line and
 * keeps it in memory. The event methods differ only in the fields they fill; all of them end in
 * Send, which checks, writes and records under one lock. The shared state is a single object
 * behind S(), which Reset empties. Initialize has to come first, since Send turns events away
 * until then.
 */
#include "platform/analytics/Analytics.h"

#include <deque>
#include <fstream>
#include <mutex>

#include "platform/core/Log.h"
#include "platform/core/Statics.h"
#include "platform/formats/Json.h"

namespace engine::analytics {

namespace {

// The mutex guards the other fields. It is not recursive, so code that runs under it, such as
// Write and ToJsonLine, must not call a Service method that locks.
struct State {
  std::mutex mutex;
  bool initialized = false;
  std::filesystem::path file;
  std::ofstream out;
  std::deque<Event> recorded;
  int refused = 0;
  bool writeFailing = false;  // the last write failed: warned once until one succeeds
};

State& S() {
  static State s;
  return s;
}

ENGINE_STATICS_RESET([] { Service::Reset(); });

// Indexed by the value of EventKind, so the order must match the enum, and a new kind needs its
// name here and a higher bound in EventName.
constexpr const char* kEventNames[] = {"level_start", "level_complete", "level_quit",     "ad_offer",
                                       "ad_start",    "ad_complete",    "ad_skip",        "store_opened",
                                       "store_item_click", "screen_visit", "item_acquired"};

const char* AdTypeName(AdType t) {
  switch (t) {
    case AdType::Rewarded: return "rewarded";
    case AdType::Interstitial: return "interstitial";
    case AdType::Banner: return "banner";
  }
  return "";
}

// One line to the file, opened again when an earlier open failed. Called under the lock.
bool Write(State& s, const std::string& line) {
  if (!s.out.is_open()) {
    s.out.clear();
    s.out.open(s.file, std::ios::app | std::ios::binary);
  }
  if (s.out.is_open()) {
    s.out.clear();
    s.out << line << '\n';
    // Pushes the buffered line out now, so that a failure shows in good() for this event and not
    // for a later one.
    s.out.flush();
  }
  const bool ok = s.out.is_open() && s.out.good();
  if (!ok && !s.writeFailing) Log::Error("analytics: cannot write {}; events are not recorded", s.file.string());
  s.writeFailing = !ok;
  return ok;
}

Answer Send(Event e) {
  State& s = S();
  std::lock_guard lock(s.mutex);
  Answer a = Answer::Accepted;
  // The first check that fails decides the answer: eleven parameters together with an empty name
  // give TooManyParameters.
  if (!s.initialized) {
    a = Answer::NotInitialised;
  } else if (e.params.Size() > Service::kMaxParameters) {
    a = Answer::TooManyParameters;
  } else if (e.name.empty()) {
    a = Answer::EmptyName;
  }
  if (a != Answer::Accepted) {
    ++s.refused;
    return a;
  }
  // With a log file, an event is kept in memory only after its line was written; a failure here
  // leaves the refused count alone.
  if (!s.file.empty() && !Write(s, Service::ToJsonLine(e))) return Answer::WriteFailed;
  s.recorded.push_back(std::move(e));
  // The 513th event pushes out the oldest, so memory stays at 512 while the file still has the
  // dropped event's line.
  if (s.recorded.size() > Service::kMaxRecorded) s.recorded.pop_front();
  return a;
}

Answer SendAd(EventKind k, AdType type, std::string_view network, std::string_view placement, const Params& p) {
  // Fields are filled by position, in the order Event declares them. The placement becomes the
  // name, so an empty placement is refused.
  Event e{k, std::string(placement), p, AdTypeName(type), std::string(network), {}, {}, {}, 0.0f};
  return Send(std::move(e));
}

const char* StoreTypeName(StoreType t) { return t == StoreType::Premium ? "premium" : "soft"; }

}  // namespace

const char* EventName(EventKind k) {
  int i = static_cast<int>(k);
  return i >= 0 && i < 11 ? kEventNames[i] : "";
}

const char* AnswerName(Answer a) {
  switch (a) {
    case Answer::Accepted: return "accepted";
    case Answer::NotInitialised: return "not initialised";
    case Answer::TooManyParameters: return "too many parameters";
    case Answer::EmptyName: return "empty name";
    case Answer::WriteFailed: return "write failed";
  }
  return "";
}

void Service::Initialize(const std::filesystem::path& folder) {
  State& s = S();
  std::lock_guard lock(s.mutex);
  if (s.initialized) return;
  s.initialized = true;
  // A first call with an empty folder also counts as the start, so a later call with a real folder
  // changes nothing until Reset.
  if (folder.empty()) return;
  s.file = folder / kLogFileName;
  s.out.open(s.file, std::ios::app | std::ios::binary);
}

bool Service::IsInitialized() {
  std::lock_guard lock(S().mutex);
  return S().initialized;
}

void Service::Reset() {
  State& s = S();
  std::lock_guard lock(s.mutex);
  // Lets the next Initialize choose a folder again. Lines already in the log file stay, as only
  // the stream is closed.
  s.initialized = false;
  if (s.out.is_open()) s.out.close();
  s.out.clear();
  s.file.clear();
  s.recorded.clear();
  s.refused = 0;
  s.writeFailing = false;
}

Answer Service::LevelStart(std::string_view level, const Params& p) {
  return Send({EventKind::LevelStart, std::string(level), p, {}, {}, {}, {}, {}, 0.0f});
}
Answer Service::LevelComplete(std::string_view level, const Params& p) {
  return Send({EventKind::LevelComplete, std::string(level), p, {}, {}, {}, {}, {}, 0.0f});
}
Answer Service::LevelQuit(std::string_view level, const Params& p) {
  return Send({EventKind::LevelQuit, std::string(level), p, {}, {}, {}, {}, {}, 0.0f});
}
Answer Service::AdOffer(AdType t, std::string_view n, std::string_view pl, const Params& p) {
  return SendAd(EventKind::AdOffer, t, n, pl, p);
}
Answer Service::AdStart(AdType t, std::string_view n, std::string_view pl, const Params& p) {
  return SendAd(EventKind::AdStart, t, n, pl, p);
}
Answer Service::AdComplete(AdType t, std::string_view n, std::string_view pl, const Params& p) {
  return SendAd(EventKind::AdComplete, t, n, pl, p);
}
Answer Service::AdSkip(AdType t, std::string_view n, std::string_view pl, const Params& p) {
  return SendAd(EventKind::AdSkip, t, n, pl, p);
}
Answer Service::StoreOpened(StoreType t, const Params& p) {
  // The store type serves as both the name and the store_type field, so this event is never
  // refused for an empty name.
  return Send({EventKind::StoreOpened, StoreTypeName(t), p, {}, {}, StoreTypeName(t), {}, {}, 0.0f});
}
Answer Service::StoreItemClick(StoreType t, std::string_view itemId, const Params& p) {
  return Send({EventKind::StoreItemClick, std::string(itemId), p, {}, {}, StoreTypeName(t), {}, {}, 0.0f});
}
Answer Service::ScreenVisit(std::string_view screen, const Params& p) {
  return Send({EventKind::ScreenVisit, std::string(screen), p, {}, {}, {}, {}, {}, 0.0f});
}
Answer Service::ItemAcquired(AcquisitionType t, std::string_view context, float amount, std::string_view itemId,
                             const Params& p) {
  const char* type = t == AcquisitionType::Soft ? "soft" : "premium";
  return Send({EventKind::ItemAcquired, std::string(itemId), p, {}, {}, {}, type, std::string(context), amount});
}

std::vector<Event> Service::Recorded() {
  std::lock_guard lock(S().mutex);
  // The copy is made under the lock, so the caller can walk it while other threads send events.
  return {S().recorded.begin(), S().recorded.end()};
}

void Service::ClearRecorded() {
  std::lock_guard lock(S().mutex);
  S().recorded.clear();
}

int Service::RefusedCount() {
  std::lock_guard lock(S().mutex);
  return S().refused;
}

std::filesystem::path Service::LogFile() {
  std::lock_guard lock(S().mutex);
  return S().file;
}

std::string Service::ToJsonLine(const Event& e) {
  // Written by hand so that floats keep their shortest exact text.
  std::string out = "{";
  auto text = [&](const char* key, std::string_view v) {
    // Before the first field the text holds only the opening brace, so a size above 1 means a
    // comma is due.
    if (out.size() > 1) out += ',';
    json::WriteKey(out, key);
    json::WriteString(out, v);
  };
  text("event", EventName(e.kind));
  text("name", e.name);
  if (!e.adType.empty()) {
    text("ad_type", e.adType);
    text("ad_network", e.adNetwork);
  }
  if (!e.storeType.empty()) text("store_type", e.storeType);
  if (!e.acquisitionType.empty()) {
    text("acquisition_type", e.acquisitionType);
    text("context", e.context);
    out += ',';
    json::WriteKey(out, "amount");
    json::WriteFloat(out, e.amount);
  }
  out += ',';
  json::WriteKey(out, "params");
  out += '{';
  bool first = true;
  for (const auto& [k, v] : e.params.Entries()) {
    if (!first) out += ',';
    first = false;
    json::WriteKey(out, k);
    // The variant holds one type at a time, so just one of these four tests matches and the key
    // gets a single value.
    if (auto* b = std::get_if<bool>(&v)) out += *b ? "true" : "false";
    if (auto* i = std::get_if<int32_t>(&v)) json::WriteInt(out, *i);
    if (auto* f = std::get_if<float>(&v)) json::WriteFloat(out, *f);
    if (auto* t = std::get_if<std::string>(&v)) json::WriteString(out, *t);
  }
  out += "}}";
  return out;
}

}  // namespace engine::analytics
