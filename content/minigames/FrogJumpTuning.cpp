/*
 * Builds the frog jump's tuning by laying the file's values over a default-constructed struct.
 * Load fetches the text and hands it to Parse, which reads the plain numbers, then the item list,
 * then the trophy thresholds. The readers write straight into the struct's fields, so an absent
 * item key leaves its default.
 */
#include "content/minigames/FrogJumpTuning.h"

#include <string>

#include "content/minigames/TuningFile.h"
#include "minigames/Mg01ItemData.h"
#include "platform/core/Enum.h"
#include "platform/core/Log.h"

namespace content {
namespace {
using engine::json::Value;

void ReadItems(const Value& root, FrogJumpTuning& t, const char* source) {
  auto it = root.find("items");
  if (it == root.end()) return;
  if (!it->is_array()) {
    engine::Log::Warning("{}: \"items\" is not a list; the item defaults kept", source);
    return;
  }
  for (const Value& item : *it) {
    // An entry that is not an object gets its own end() here, so `find` is not called on it and it
    // falls through to the skip below.
    auto type = item.is_object() ? item.find("type") : item.end();
    const auto parsed = type != item.end() && type->is_string()
                            ? engine::EnumParse<Mg01ItemData::eTYPE_LIST>(type->get<std::string>())
                            : std::nullopt;
    const int i = parsed ? static_cast<int>(*parsed) : -1;
    // -1 stands for no type. A parsed value outside 0 to 6 is refused too, because it indexes
    // `score` and `weight`.
    if (i < 0 || i >= FrogJumpTuning::kTypes) {
      engine::Log::Warning("{}: an item without a type NONE to FEVER is skipped", source);
      continue;
    }
    const std::string name = type->get<std::string>();
    if (auto s = item.find("score"); s != item.end()) tuning::ReadCount(*s, name + " score", t.score[size_t(i)], source);
    if (auto w = item.find("weight"); w != item.end()) tuning::ReadCount(*w, name + " weight", t.weight[size_t(i)], source);
  }
}
}  // namespace

FrogJumpTuning FrogJumpTuning::Parse(const char* text, const char* source) {
  FrogJumpTuning t;
  // A null text is parsed as empty; when no object comes out, the defaults are returned whole.
  const auto root = tuning::ParseObject(text ? text : "", source);
  if (!root) return t;
  tuning::ReadPositive(*root, "maxTime", t.maxTime, source);
  tuning::ReadPositive(*root, "rainInitTime", t.rainInitTime, source);
  tuning::ReadPositive(*root, "rainNextTime", t.rainNextTime, source);
  tuning::ReadPositive(*root, "createFeverItemTime", t.createFeverItemTime, source);
  tuning::ReadPositive(*root, "leafNextTime", t.leafNextTime, source);
  tuning::ReadPositive(*root, "leafSpeed", t.leafSpeed, source);
  tuning::ReadPositive(*root, "leafCrossSeconds", t.leafCrossSeconds, source);
  ReadItems(*root, t, source);
  tuning::ReadTrophy(*root, t.trophy, source);
  return t;
}

FrogJumpTuning FrogJumpTuning::Load() { return Parse(tuning::LoadText(kPath).c_str(), kPath); }

}  // namespace content
