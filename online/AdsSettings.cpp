/*
 * Copies ad unit ids and test devices from a JSON settings text into the public fields of an
 * AdsManager. ApplyTo loads the asset and passes its text to ApplyText, which walks the keys,
 * finds the target field through a table of member pointers and accepts a value only if it passes
 * one shared text check. A bad entry costs only itself, while an unreadable file stops the work
 * before a field is touched. The ids must be in place before the manager's OnStart, which copies
 * them into the wrappers.
 */
#include "online/AdsSettings.h"

#include <array>
#include <string>
#include <utility>

#include "online/AdsManager.h"
#include "platform/core/Log.h"
#include "platform/formats/Json.h"
#include "platform/storage/Assets.h"

namespace {

using Field = std::string AdsManager::*;

constexpr std::string_view kTestDevices = "TestDevices";
// The array size is part of the type, so a new row needs a larger count as well.
const std::array<std::pair<std::string_view, Field>, 12> kIds{{
    {"BannerID_iOS", &AdsManager::m_BannerID_iOS},
    {"BannerID_android", &AdsManager::m_BannerID_android},
    {"RewardID_iOS", &AdsManager::m_RewardID_iOS},
    {"RewardID_android", &AdsManager::m_RewardID_android},
    {"InterstitialID_iOS", &AdsManager::m_InterstitialID_iOS},
    {"InterstitialID_android", &AdsManager::m_InterstitialID_android},
    {"InterstitialMovID_iOS", &AdsManager::m_InterstitialMovID_iOS},
    {"InterstitialMovID_android", &AdsManager::m_InterstitialMovID_android},
    {"NativeID_iOS", &AdsManager::m_NativeID_iOS},
    {"NativeID_android", &AdsManager::m_NativeID_android},
    {"NendNativeID_iOS", &AdsManager::m_NendNativeID_iOS},
    {"NendNativeID_android", &AdsManager::m_NendNativeID_android},
}};

// Ids go into requests and logs: short printable text only.
bool IsPlainId(const engine::json::Value& v) {
  if (!v.is_string()) return false;
  const auto& s = v.get_ref<const std::string&>();
  if (s.empty() || s.size() > 256) return false;
  for (unsigned char c : s) {
    // Accepts ASCII from '!' to '~': a space (0x20), control characters, DEL (0x7F) and the bytes
    // of non-ASCII UTF-8 are refused.
    if (c < 0x21 || c > 0x7E) return false;
  }
  return true;
}

Field FieldOf(std::string_view key) {
  for (const auto& [name, field] : kIds) {
    if (name == key) return field;
  }
  // A null member pointer tests false, which is how ApplyText recognises an unknown key.
  return nullptr;
}

}  // namespace

bool AdsSettings::ApplyTo(AdsManager& manager) {
  auto asset = engine::Assets::LoadText(kPath);
  if (!asset) {
    engine::Log::Warning("AdsSettings: no settings file; no ad unit ids");
    return false;
  }
  return ApplyText(manager, asset->text());
}

bool AdsSettings::ApplyText(AdsManager& manager, std::string_view json) {
  auto v = engine::json::Parse(json);
  if (!v || !v->is_object()) {
    engine::Log::Warning("AdsSettings: the settings file is not a JSON object; no ad unit ids");
    return false;
  }
  for (auto it = v->begin(); it != v->end(); ++it) {
    const std::string_view key = it.key();
    if (key == kTestDevices) {
      // Cleared before the type check, so the file's list replaces the old one and a value that is
      // not a list leaves it empty.
      manager.m_TestDeviceList.clear();
      if (!it->is_array()) {
        engine::Log::Warning("AdsSettings: '{}' is not a list", kTestDevices);
        continue;
      }
      for (const auto& d : *it) {
        if (IsPlainId(d)) {
          manager.m_TestDeviceList.push_back(d.get_ref<const std::string&>());
        } else {
          engine::Log::Warning("AdsSettings: a test device that is not plain text is left out");
        }
      }
    } else if (Field field = FieldOf(key)) {
      if (IsPlainId(*it)) {
        manager.*field = it->get_ref<const std::string&>();
      } else {
        (manager.*field).clear();
        engine::Log::Warning("AdsSettings: the id '{}' is not plain text; left empty", key);
      }
    } else {
      // The key comes from the file and may be of any length, so the log gets at most 64
      // characters.
      engine::Log::Warning("AdsSettings: unknown setting '{}' ignored", key.substr(0, 64));
    }
  }
  // True means the text was a JSON object, even if single entries were refused.
  return true;
}
