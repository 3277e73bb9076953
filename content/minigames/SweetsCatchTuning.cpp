/*
 * Turns the tuning text into a SweetsCatchTuning that starts from the header's defaults. Load
 * fetches the text and hands it to Parse, which overrides one value at a time, so a bad value
 * costs only itself. The sweets list is stricter about its length, since an entry is known only by
 * its position.
 */
#include "content/minigames/SweetsCatchTuning.h"

#include <string>

#include "content/minigames/TuningFile.h"
#include "platform/core/Log.h"

namespace content {
namespace {
using engine::json::Value;

// The entries' points, weights and rests; their types are fixed where the game needs them.
void ReadSweets(const Value& root, SweetsCatchTuning& t, const char* source) {
  auto it = root.find("sweets");
  if (it == root.end()) return;
  // A list of the wrong length is refused whole: with six entries it would be unclear which one is
  // left out.
  if (!it->is_array() || it->size() != SweetsCatchTuning::kEntries) {
    engine::Log::Warning("{}: \"sweets\" is not a list of seven entries; the defaults kept", source);
    return;
  }
  for (size_t i = 0; i < t.sweets.size(); ++i) {
    const Value& e = (*it)[i];
    // An entry that is not an object, such as null, keeps its defaults without a warning, which
    // lets a file skip a position.
    if (!e.is_object()) continue;
    auto& s = t.sweets[i];
    const std::string what = "sweets[" + std::to_string(i) + "]";
    if (auto p = e.find("point"); p != e.end()) tuning::ReadCount(*p, what + " point", s.point, source);
    if (auto w = e.find("weight"); w != e.end()) tuning::ReadCount(*w, what + " weight", s.weight, source);
    if (auto d = e.find("idle"); d != e.end()) {
      float v = 0.0f;
      if (engine::json::ReadFloat(*d, v) && v >= 0.0f && v <= 5.0f) {
        s.idle = v;
      } else {
        engine::Log::Warning("{}: {} idle is not 0 to 5 seconds; {} kept", source, what, s.idle);
      }
    }
    if (auto ty = e.find("type"); ty != e.end()) {
      const auto parsed = ty->is_string() ? engine::EnumParse<SweetsCatchTuning::Type>(ty->get<std::string>())
                                          : std::nullopt;
      // These positions accept only the type they already have: "RARE" is taken at entry 1 but
      // refused at entry 4. A refused type leaves the entry's point, weight and idle from the file
      // in force.
      const bool fixed = i == 0 || i == 4 || i == 6;
      if (!parsed || *parsed == SweetsCatchTuning::Type::NONE || *parsed == SweetsCatchTuning::Type::ICE) {
        engine::Log::Warning("{}: {} type is not a thrown sweet or item; kept", source, what);
      } else if (fixed && *parsed != s.type) {
        engine::Log::Warning("{}: {} is always {}; kept", source, what, engine::EnumName(s.type));
      } else {
        s.type = *parsed;
      }
    }
  }
}
}  // namespace

SweetsCatchTuning SweetsCatchTuning::Parse(const char* text, const char* source) {
  SweetsCatchTuning t;
  // A null text is read as an empty one, which is no JSON object, so it ends in plain defaults.
  const auto root = tuning::ParseObject(text ? text : "", source);
  if (!root) return t;
  tuning::ReadPositive(*root, "maxTime", t.maxTime, source);
  tuning::ReadPositive(*root, "createFeverItemTime", t.createFeverItemTime, source);
  tuning::ReadPositive(*root, "moveSize", t.moveSize, source);
  tuning::ReadPositive(*root, "scaleSize", t.scaleSize, source);
  tuning::ReadPositive(*root, "maxScaleSize", t.maxScaleSize, source);
  ReadSweets(*root, t, source);
  tuning::ReadTrophy(*root, t.trophy, source);
  return t;
}

SweetsCatchTuning SweetsCatchTuning::Load() { return Parse(tuning::LoadText(kPath).c_str(), kPath); }

}  // namespace content
