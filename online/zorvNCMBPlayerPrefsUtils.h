#pragma once
// A plain record kept as its JSON text under one preference key. The stored text is
// never logged: it may be anything a caller keeps.
#include <optional>
#include <string>
#include <string_view>

#include "data/SaveDataManager.h"
#include "platform/core/Log.h"
#include "platform/formats/JsonRecord.h"

namespace zorvNCMB {

struct PlayerPrefsUtils {
  // Committed by the next SaveDataManager::Save.
  template <typename T>
  static void SetObject(std::string_view key, const T& obj) {
    SaveDataManager::SetString(key, engine::json::ToJson(obj));
  }

  // None for a key never written (or written empty); a text that is not such a record
  // is none too, with a Warning naming the key.
  template <typename T>
  static std::optional<T> GetObject(std::string_view key) {
    const std::string text = SaveDataManager::GetString(key);
    if (text.empty()) return std::nullopt;
    T obj{};
    if (!engine::json::FromJson(text, obj)) {
      engine::Log::Warning("PlayerPrefsUtils: '{}' does not hold a record of the expected form", key);
      return std::nullopt;
    }
    return obj;
  }
};

}  // namespace zorvNCMB
