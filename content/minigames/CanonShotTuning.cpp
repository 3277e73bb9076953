/*
 * Turns the cannon shot's JSON text into a CanonShotTuning. Parse starts from the struct's
 * defaults and overwrites them key by key, and Load feeds it the asset's text, with the path
 * doubling as the source named in warnings.
 */
#include "content/minigames/CanonShotTuning.h"

#include <string>

#include "content/minigames/TuningFile.h"
#include "platform/core/Log.h"

namespace content {
namespace {
using engine::json::Value;

// A missing key leaves the default in place without a warning.
void ReadPoint(const Value& root, const char* key, int& out, const char* source) {
  if (auto it = root.find(key); it != root.end()) tuning::ReadCount(*it, std::string("\"") + key + "\"", out, source);
}

void ReadItemRatio(const Value& root, CanonShotTuning& t, const char* source) {
  auto it = root.find("itemRatio");
  if (it == root.end()) return;
  // Weights are matched to item types by position, so a list of another length is refused whole:
  // with six entries there is no telling which type was left out.
  if (!it->is_array() || it->size() != t.itemRatio.size()) {
    engine::Log::Warning("{}: \"itemRatio\" is not a list of seven weights; the defaults kept", source);
    return;
  }
  for (size_t i = 0; i < t.itemRatio.size(); ++i) {
    tuning::ReadCount((*it)[i], "itemRatio[" + std::to_string(i) + "]", t.itemRatio[i], source);
  }
}
}  // namespace

CanonShotTuning CanonShotTuning::Parse(const char* text, const char* source) {
  CanonShotTuning t;
  // Null text is treated as empty, and text that yields no object returns the untouched defaults.
  const auto root = tuning::ParseObject(text ? text : "", source);
  if (!root) return t;
  tuning::ReadPositive(*root, "maxTime", t.maxTime, source);
  tuning::ReadPositive(*root, "createFeverItemTime", t.createFeverItemTime, source);
  tuning::ReadPositive(*root, "autoShotTime", t.autoShotTime, source);
  tuning::ReadPositive(*root, "shotPower", t.shotPower, source);
  tuning::ReadPositive(*root, "balloonPauseStart", t.balloonPauseStart, source);
  tuning::ReadPositive(*root, "balloonPauseEnd", t.balloonPauseEnd, source);
  tuning::ReadPositive(*root, "bulletGravity", t.bulletGravity, source);
  ReadPoint(*root, "canPoint", t.canPoint, source);
  ReadPoint(*root, "bigCanPoint", t.bigCanPoint, source);
  ReadPoint(*root, "rareCount", t.rareCount, source);
  ReadPoint(*root, "timeSeconds", t.timeSeconds, source);
  ReadItemRatio(*root, t, source);
  tuning::ReadTrophy(*root, t.trophy, source);
  return t;
}

// The temporary string lives until Parse returns, so the pointer stays valid throughout.
CanonShotTuning CanonShotTuning::Load() { return Parse(tuning::LoadText(kPath).c_str(), kPath); }

}  // namespace content
