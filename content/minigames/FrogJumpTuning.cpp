#include "content/minigames/FrogJumpTuning.h"

#include <string>
#include <string_view>

#include "minigames/Mg01ItemData.h"
#include "platform/core/Enum.h"
#include "platform/core/Log.h"
#include "platform/formats/Json.h"
#include "platform/storage/Assets.h"

namespace content {
namespace {
using engine::json::Value;

void ReadPositive(const Value& root, const char* key, float& out, const char* source) {
  auto it = root.find(key);
  if (it == root.end()) return;
  float v = 0.0f;
  if (!engine::json::ReadFloat(*it, v) || !(v > 0.0f)) {
    engine::Log::Warning("{}: \"{}\" is not a number above 0; {} kept", source, key, out);
    return;
  }
  out = v;
}

void ReadCount(const Value& v, const char* what, int& out, const char* source) {
  std::int64_t n = 0;
  if (!engine::json::ReadInt64(v, n) || n < 0 || n > 9999) {
    engine::Log::Warning("{}: {} is not a whole number 0 to 9999; {} kept", source, what, out);
    return;
  }
  out = static_cast<int>(n);
}

void ReadItems(const Value& root, FrogJumpTuning& t, const char* source) {
  auto it = root.find("items");
  if (it == root.end()) return;
  if (!it->is_array()) {
    engine::Log::Warning("{}: \"items\" is not a list; the item defaults kept", source);
    return;
  }
  for (const Value& item : *it) {
    auto type = item.is_object() ? item.find("type") : item.end();
    const auto parsed = type != item.end() && type->is_string()
                            ? engine::EnumParse<Mg01ItemData::eTYPE_LIST>(type->get<std::string>())
                            : std::nullopt;
    const int i = parsed ? static_cast<int>(*parsed) : -1;
    if (i < 0 || i >= FrogJumpTuning::kTypes) {
      engine::Log::Warning("{}: an item without a type NONE to FEVER is skipped", source);
      continue;
    }
    const std::string name = type->get<std::string>();
    if (auto s = item.find("score"); s != item.end()) ReadCount(*s, (name + " score").c_str(), t.score[size_t(i)], source);
    if (auto w = item.find("weight"); w != item.end()) ReadCount(*w, (name + " weight").c_str(), t.weight[size_t(i)], source);
  }
}

void ReadTrophy(const Value& root, FrogJumpTuning& t, const char* source) {
  auto it = root.find("trophy");
  if (it == root.end()) return;
  std::array<int, 3> v = t.trophy;
  bool ok = it->is_array() && it->size() == v.size();
  for (size_t i = 0; ok && i < v.size(); ++i) {
    std::int64_t n = 0;
    ok = engine::json::ReadInt64((*it)[i], n) && n > 0 && n <= 9999 && (i == 0 || n > v[i - 1]);
    if (ok) v[i] = static_cast<int>(n);
  }
  if (!ok) {
    engine::Log::Warning("{}: \"trophy\" is not three rising scores 1 to 9999; {}, {}, {} kept", source, t.trophy[0],
                         t.trophy[1], t.trophy[2]);
    return;
  }
  t.trophy = v;
}
}  // namespace

FrogJumpTuning FrogJumpTuning::Parse(const char* text, const char* source) {
  FrogJumpTuning t;
  const auto root = engine::json::Parse(text ? std::string_view(text) : std::string_view());
  if (!root || !root->is_object()) {
    engine::Log::Warning("{}: not a JSON object; the frog jump plays with its defaults", source);
    return t;
  }
  ReadPositive(*root, "maxTime", t.maxTime, source);
  ReadPositive(*root, "rainInitTime", t.rainInitTime, source);
  ReadPositive(*root, "rainNextTime", t.rainNextTime, source);
  ReadPositive(*root, "createFeverItemTime", t.createFeverItemTime, source);
  ReadPositive(*root, "leafNextTime", t.leafNextTime, source);
  ReadPositive(*root, "leafSpeed", t.leafSpeed, source);
  ReadPositive(*root, "leafCrossSeconds", t.leafCrossSeconds, source);
  ReadItems(*root, t, source);
  ReadTrophy(*root, t, source);
  return t;
}

FrogJumpTuning FrogJumpTuning::Load() {
  const auto text = engine::Assets::LoadText(kPath);
  if (!text) {
    engine::Log::Warning("{}: missing; the frog jump plays with its defaults", kPath);
    return FrogJumpTuning{};
  }
  const std::string copy(text->text());
  return Parse(copy.c_str(), kPath);
}

}  // namespace content
