#pragma once
// Reading a mini game's tuning file (assets/minigames/*.json): a JSON object whose values
// override defaults; a value given wrongly keeps its default with one Warning naming the
// file and the value.
#include <array>
#include <optional>
#include <string>

#include "platform/formats/Json.h"

namespace content::tuning {

// The object in the text; nullopt (with a Warning) when the text is no JSON object.
std::optional<engine::json::Value> ParseObject(const std::string& text, const char* source);
// The text of a packaged file, or "" with a Warning when it is missing.
std::string LoadText(const char* path);
void ReadPositive(const engine::json::Value& root, const char* key, float& out, const char* source);
// A whole number 0 to 9999.
void ReadCount(const engine::json::Value& v, const std::string& what, int& out, const char* source);
// "trophy": three rising scores 1 to 9999.
void ReadTrophy(const engine::json::Value& root, std::array<int, 3>& out, const char* source);

}  // namespace content::tuning
