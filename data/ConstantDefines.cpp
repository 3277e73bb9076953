/*
 * Keeps a table of named text settings, each with a built-in default and a check, beside an
 * equally ordered array of the values in use. The first read or accepted write goes through
 * Loaded, which fills in the defaults and then lays the packaged JSON file over them by way of
 * Apply and Set. Whatever is set later overrides the file until Reload.
 */
#include "data/ConstantDefines.h"

#include <array>
#include <cstddef>

#include "platform/core/Log.h"
#include "platform/core/Statics.h"
#include "platform/formats/Json.h"
#include "platform/storage/Assets.h"

namespace {

using Settings = ConstantDefines::Settings;

// The limit counts bytes, not characters, and bytes from 0x80 up pass, so UTF-8 text is accepted.
// Empty text fails here and in IsIdChars, hence in each check of the table.
bool IsPlainText(std::string_view v, std::size_t maxBytes) {
  if (v.empty() || v.size() > maxBytes) return false;
  for (unsigned char c : v) {
    if (c < 0x20 || c == 0x7F) return false;
  }
  return true;
}

// Letters, digits and the given extra characters, at most maxBytes.
bool IsIdChars(std::string_view v, std::size_t maxBytes, std::string_view extra) {
  if (v.empty() || v.size() > maxBytes) return false;
  for (char c : v) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                    extra.find(c) != std::string_view::npos;
    if (!ok) return false;
  }
  return true;
}

bool IsIdText(std::string_view v) { return IsIdChars(v, 64, "_-"); }

// Downloads go over HTTPS only; the id goes in one place at most.
bool IsAddressPattern(std::string_view v) {
  if (!IsPlainText(v, 512) || !v.starts_with("https://") || !v.ends_with("/")) return false;
  if (v.find(' ') != std::string_view::npos) return false;
  const std::size_t first = v.find("{0}");
  return first == std::string_view::npos || v.find("{0}", first + 1) == std::string_view::npos;
}

// A store application id: letters, digits, dots and underscores.
bool IsStoreAppId(std::string_view v) { return IsIdChars(v, 255, "._"); }

bool IsPageAddress(std::string_view v) {
  return IsPlainText(v, 512) && v.starts_with("https://") && v.find(' ') == std::string_view::npos;
}

struct Entry {
  const char* name;
  const char* value;  // compiled-in default
  bool (*valid)(std::string_view);
};

// A row's position is also its index in State::values. Defaults are copied without running the
// check, so some rows start empty although no check accepts an empty value; once such a row is
// set, only Reload empties it again.
const std::array<Entry, 15> kEntries{{
    {Settings::kCompanyName, "TAVRIX,INC.", [](std::string_view v) { return IsPlainText(v, 128); }},
    {Settings::kApplicationName, "Lunafrey2", [](std::string_view v) { return IsPlainText(v, 128); }},
    {Settings::kApplicationId, "wispfell", &IsIdText},
    {Settings::kPublicFilesUrlFormat, "https://mbaas.wispfell.local/2013-09-01/applications/{0}/publicFiles/",
     &IsAddressPattern},
    {Settings::kNetworkCheckUrl, "", &IsPageAddress},
    {Settings::kShareMessage, "A moment from Wispfell", [](std::string_view v) { return IsPlainText(v, 512); }},
    {Settings::kShareUrl, "https://www.wispfell.local/", &IsPageAddress},
    {Settings::kOtherProductAppId, "com.tavrix.Brasswick", &IsStoreAppId},
    {Settings::kDlAssetBundleList, "DLAssetBundleList", &IsIdText},
    {Settings::kNativeAdHost, "", [](std::string_view v) { return IsIdChars(v, 253, ".-"); }},
    {Settings::kNativeAdSdkKey, "", [](std::string_view v) { return IsIdChars(v, 128, "_-"); }},
    {Settings::kNativeAdPackageName, "", &IsStoreAppId},
    {Settings::kSupportUrl, "https://www.wispfell.local/support/", &IsPageAddress},
    {Settings::kPrivacyPolicyUrl, "https://www.wispfell.local/privacy/", &IsPageAddress},
    {Settings::kTwitterUrl, "https://social.wispfell.local/wispfell", &IsPageAddress},
}};

struct State {
  bool loaded = false;
  std::array<std::string, kEntries.size()> values;
};

State& Values() {
  static State s;
  return s;
}

ENGINE_STATICS_RESET([] { Settings::Reload(); });

int IndexOf(std::string_view name) {
  for (std::size_t i = 0; i < kEntries.size(); ++i) {
    if (name == kEntries[i].name) return int(i);
  }
  return -1;
}

void UseDefaults(State& s) {
  for (std::size_t i = 0; i < kEntries.size(); ++i) s.values[i] = kEntries[i].value;
}

State& Loaded() {
  State& s = Values();
  if (s.loaded) return s;
  // Set before the file is applied, because Apply calls Set and Set calls Loaded again; with the
  // flag still false that would recurse without end. It also means a missing or malformed file is
  // tried once, not on every read, until Reload.
  s.loaded = true;
  UseDefaults(s);
  auto asset = engine::Assets::LoadText(Settings::kSettingsPath);
  if (!asset) {
    engine::Log::Warning("ConstantDefines: no settings file {}; the built-in values stay", Settings::kSettingsPath);
  } else if (!Settings::Apply(asset->text())) {
    engine::Log::Warning("ConstantDefines: the settings file {} is not a JSON object; the built-in values stay",
                         Settings::kSettingsPath);
  }
  return s;
}

}  // namespace

// An unknown name gives a shared empty string and does not load the file. The reference points at
// the live slot, so a later Set or Reload changes the text seen through it.
const std::string& ConstantDefines::Settings::Get(std::string_view name) {
  static const std::string kNone;
  const int i = IndexOf(name);
  return i < 0 ? kNone : Loaded().values[size_t(i)];
}

bool ConstantDefines::Settings::IsValid(std::string_view name, std::string_view value) {
  const int i = IndexOf(name);
  return i >= 0 && kEntries[size_t(i)].valid(value);
}

bool ConstantDefines::Settings::Set(std::string_view name, std::string_view value) {
  if (!IsValid(name, value)) return false;
  // Loaded runs before the value is stored, so an override made before any read lands on top of
  // the file's value instead of being replaced by it.
  Loaded().values[size_t(IndexOf(name))] = std::string(value);
  return true;
}

// Members take effect one by one: with one good and one bad value, the good one stays and the
// result is still true.
bool ConstantDefines::Settings::Apply(std::string_view json) {
  auto v = engine::json::Parse(json);
  if (!v || !v->is_object()) return false;
  for (auto it = v->begin(); it != v->end(); ++it) {
    if (IndexOf(it.key()) < 0) {
      engine::Log::Warning("ConstantDefines: unknown setting '{}' ignored", it.key().substr(0, 64));
    } else if (!it->is_string() || !Set(it.key(), it->get_ref<const std::string&>())) {
      engine::Log::Warning("ConstantDefines: the setting '{}' is not valid; the value in use stays", it.key());
    }
  }
  return true;
}

void ConstantDefines::Settings::Reload() {
  State& s = Values();
  s.loaded = false;
  UseDefaults(s);
}

const std::string& ConstantDefines::GlobalInfo::COMPANYNAME() { return Settings::Get(Settings::kCompanyName); }
const std::string& ConstantDefines::GlobalInfo::APPLICATIONNAME() {
  return Settings::Get(Settings::kApplicationName);
}

const std::string& ConstantDefines::AssetBundleList::APPLICATION_ID() { return Settings::Get(Settings::kApplicationId); }
const std::string& ConstantDefines::AssetBundleList::PUBLIC_FILES_URL_FORMAT() {
  return Settings::Get(Settings::kPublicFilesUrlFormat);
}

std::string ConstantDefines::AssetBundleList::PUBLIC_FILES_URL() {
  std::string url = PUBLIC_FILES_URL_FORMAT();
  // The 3 is the length of "{0}": "applications/{0}/publicFiles/" with the id "abc" becomes
  // "applications/abc/publicFiles/". A pattern without it comes back unchanged.
  if (auto at = url.find("{0}"); at != std::string::npos) url.replace(at, 3, APPLICATION_ID());
  return url;
}
