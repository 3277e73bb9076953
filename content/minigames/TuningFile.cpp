/*
 * Reads tuning files so that faulty input never stops a game: LoadText and ParseObject deal with
 * the whole file, and the Read functions with single values. Each Read function writes its out
 * parameter only after the checks pass, so the caller must fill in the default beforehand.
 */
#include "content/minigames/TuningFile.h"

#include <cstdint>

#include "platform/core/Log.h"
#include "platform/storage/Assets.h"

namespace content::tuning {
using engine::json::Value;

std::optional<Value> ParseObject(const std::string& text, const char* source) {
  auto root = engine::json::Parse(text);
  if (!root || !root->is_object()) {
    engine::Log::Warning("{}: not a JSON object; the game plays with its defaults", source);
    return std::nullopt;
  }
  return root;
}

std::string LoadText(const char* path) {
  const auto text = engine::Assets::LoadText(path);
  if (!text) {
    engine::Log::Warning("{}: missing; the game plays with its defaults", path);
    // An empty object still parses, so a missing file gives one warning and not a second from
    // ParseObject.
    return "{}";
  }
  return std::string(text->text());
}

void ReadPositive(const Value& root, const char* key, float& out, const char* source) {
  auto it = root.find(key);
  if (it == root.end()) return;
  float v = 0.0f;
  // Written as a negated comparison so that NaN is refused too.
  if (!engine::json::ReadFloat(*it, v) || !(v > 0.0f)) {
    engine::Log::Warning("{}: \"{}\" is not a number above 0; {} kept", source, key, out);
    return;
  }
  out = v;
}

void ReadCount(const Value& v, const std::string& what, int& out, const char* source) {
  // Read in 64 bits and checked before the cast, so a huge number cannot wrap into the range.
  std::int64_t n = 0;
  if (!engine::json::ReadInt64(v, n) || n < 0 || n > 9999) {
    engine::Log::Warning("{}: {} is not a whole number 0 to 9999; {} kept", source, what, out);
    return;
  }
  out = static_cast<int>(n);
}

void ReadTrophy(const Value& root, std::array<int, 3>& out, const char* source) {
  auto it = root.find("trophy");
  if (it == root.end()) return;
  // Filled as a copy, so a list that fails at its last score changes nothing: 200, 400, 400 stops
  // at the third, which must be above 400.
  std::array<int, 3> v = out;
  bool ok = it->is_array() && it->size() == v.size();
  for (size_t i = 0; ok && i < v.size(); ++i) {
    std::int64_t n = 0;
    ok = engine::json::ReadInt64((*it)[i], n) && n > 0 && n <= 9999 && (i == 0 || n > v[i - 1]);
    if (ok) v[i] = static_cast<int>(n);
  }
  if (!ok) {
    engine::Log::Warning("{}: \"trophy\" is not three rising scores 1 to 9999; {}, {}, {} kept", source, out[0], out[1],
                         out[2]);
    return;
  }
  out = v;
}

}  // namespace content::tuning
