#include "platform/ads/Settings.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/formats/Json.h"

namespace engine::ads {

namespace {

using json::Value;

// Indexed by the numeric value of AdKind, so the order here must follow the enum. The same strings
// are the JSON keys and the names AdKindName returns.
constexpr std::array<const char*, kAdKindCount> kKindKeys{"banner", "interstitial", "rewarded", "native"};

// Leaves out untouched when the key is absent or its value does not convert, so callers fill in
// the default beforehand.
template <typename T>
void Read(const Value& obj, const char* key, T& out) {
  auto it = obj.find(key);
  if (it == obj.end()) return;
  try {
    out = it->template get<T>();
  } catch (const std::exception&) {
    Log::Warning("ads settings: '{}' has the wrong kind, default kept", key);
  }
}

void ReadFrames(const Value& obj, const char* key, int& out) {
  Read(obj, key, out);
  // Negative frame counts become 0, so -3 means no delay.
  out = std::max(out, 0);
}

// Takes the base outcome by value and overwrites only the keys present; an entry that is not an
// object yields the base unchanged.
LoadOutcome ReadLoad(const Value& obj, LoadOutcome o) {
  if (!obj.is_object()) return o;
  Read(obj, "fill", o.fill);
  ReadFrames(obj, "frames", o.frames);
  Read(obj, "message", o.message);
  Read(obj, "choicesLogo", o.choicesLogo);
  auto it = obj.find("images");
  if (it != obj.end() && it->is_array()) {
    // An array replaces the inherited list, so an empty one means no images. Entries other than
    // two positive integers are skipped: [[300, 250], [0, 50]] keeps only the first.
    o.images.clear();
    for (const Value& img : *it) {
      if (img.is_array() && img.size() == 2 && img[0].is_number_integer() && img[1].is_number_integer()) {
        int w = img[0].get<int>(), h = img[1].get<int>();
        if (w > 0 && h > 0) o.images.push_back({w, h});
      }
    }
  }
  return o;
}

ShowOutcome ReadShow(const Value& obj, ShowOutcome o) {
  if (!obj.is_object()) return o;
  Read(obj, "fail", o.fail);
  Read(obj, "message", o.message);
  ReadFrames(obj, "frames", o.frames);
  ReadFrames(obj, "gapFrames", o.gapFrames);
  std::string reward;
  Read(obj, "reward", reward);
  // A missing or unknown word matches none of these and keeps the inherited timing.
  if (reward == "beforeClose") o.reward = RewardTiming::BeforeClose;
  if (reward == "afterClose") o.reward = RewardTiming::AfterClose;
  if (reward == "never") o.reward = RewardTiming::Never;
  return o;
}

}  // namespace

const char* AdKindName(AdKind k) {
  int i = static_cast<int>(k);
  return i >= 0 && i < kAdKindCount ? kKindKeys[i] : "";
}

LoadOutcome Settings::NextLoad(AdKind k) {
  // The scripted entry is removed as it is used. With one banner entry queued, the first load gets
  // it and the second gets the banner outcome, or the general one if none is set.
  auto& queue = loadScript[static_cast<int>(k)];
  if (!queue.empty()) {
    LoadOutcome o = std::move(queue.front());
    queue.pop_front();
    return o;
  }
  return kinds[static_cast<int>(k)].value_or(load);
}

ShowOutcome Settings::NextShow() {
  if (showScript.empty()) return show;
  ShowOutcome o = std::move(showScript.front());
  showScript.pop_front();
  return o;
}

std::optional<Settings> ParseSettings(std::string_view text) {
  auto doc = json::Parse(text);
  if (!doc || !doc->is_object()) return std::nullopt;
  const Value& root = *doc;
  Settings s;
  ReadFrames(root, "startFrames", s.startFrames);
  Read(root, "offThread", s.offThread);
  Read(root, "autoClose", s.autoClose);
  if (auto r = root.find("reward"); r != root.end() && r->is_object()) {
    Read(*r, "type", s.rewardType);
    Read(*r, "amount", s.rewardAmount);
  }
  // Must come before the kinds and scripts below, which copy s.load and s.show as their base.
  if (auto l = root.find("load"); l != root.end()) s.load = ReadLoad(*l, s.load);
  if (auto sh = root.find("show"); sh != root.end()) s.show = ReadShow(*sh, s.show);
  auto kinds = root.find("kinds");
  auto script = root.find("script");
  for (int k = 0; k < kAdKindCount; ++k) {
    if (kinds != root.end() && kinds->is_object() && kinds->contains(kKindKeys[k])) {
      s.kinds[k] = ReadLoad((*kinds)[kKindKeys[k]], s.load);
    }
    if (script == root.end() || !script->is_object()) continue;
    auto list = script->find(kKindKeys[k]);
    if (list == script->end() || !list->is_array()) continue;
    // With general frames 10, a banner kind of fill false and a banner script entry of frames 3,
    // the entry ends up with fill false and frames 3.
    for (const Value& item : *list) s.loadScript[k].push_back(ReadLoad(item, s.kinds[k].value_or(s.load)));
  }
  if (script != root.end() && script->is_object()) {
    auto list = script->find("show");
    if (list != script->end() && list->is_array()) {
      for (const Value& item : *list) s.showScript.push_back(ReadShow(item, s.show));
    }
  }
  return s;
}

// Returns nothing both when the file cannot be opened and when its text is not a JSON object; only
// the second case is logged, so running without a settings file stays quiet.
std::optional<Settings> LoadSettingsFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  auto s = ParseSettings(ss.str());
  if (!s) Log::Warning("ads settings: {} is not a settings object", file.string());
  return s;
}

}  // namespace engine::ads
