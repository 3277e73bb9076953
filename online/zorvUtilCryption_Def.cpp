// The default pass phrase, read from the packaged settings file. It is never logged.
#include <optional>
#include <string>

#include "online/zorvUtilCryption.h"
#include "platform/core/Log.h"
#include "platform/core/Statics.h"
#include "platform/formats/Json.h"
#include "platform/storage/Assets.h"

namespace {

// Unset means not read yet, while an empty string means read without a usable value. Keeping the
// two apart stops a missing settings file from being looked up and warned about on every use.
std::optional<std::string> g_def;  // read once; "" when the settings give none
ENGINE_STATICS_RESET([] { g_def.reset(); });

std::string ReadSettings() {
  auto asset = engine::Assets::LoadText(zorvUtilCryption::kSettingsPath);
  if (!asset) {
    engine::Log::Warning("zorvUtilCryption: no settings file {}; only explicit pass phrases work",
                         zorvUtilCryption::kSettingsPath);
    return {};
  }
  auto value = zorvUtilCryption::ParseDefSettings(asset->text());
  if (!value) {
    engine::Log::Warning("zorvUtilCryption: the settings file {} holds no valid pass phrase",
                         zorvUtilCryption::kSettingsPath);
    return {};
  }
  return *value;
}

}  // namespace

bool zorvUtilCryption::IsDefText(std::string_view pass) {
  if (pass.size() != static_cast<std::size_t>(kDefLength)) return false;
  for (char c : pass) {
    // Also refuses bytes above 0x7F whether char is signed or not: they are either negative and
    // below 0x20, or above 0x7E.
    if (c < 0x20 || c > 0x7E) return false;
  }
  return true;
}

std::optional<std::string> zorvUtilCryption::ParseDefSettings(std::string_view json) {
  auto v = engine::json::Parse(json);
  if (!v || !v->is_object()) return std::nullopt;
  auto it = v->find("Def");
  if (it == v->end() || !it->is_string()) return std::nullopt;
  std::string value = it->get<std::string>();
  if (!IsDefText(value)) return std::nullopt;
  return value;
}

// Returns a reference to the stored value, so a caller must not keep it past ReloadDef or SetDef.
const std::string& zorvUtilCryption::Def() {
  if (!g_def) g_def = ReadSettings();
  return *g_def;
}

void zorvUtilCryption::SetDef(std::string_view pass) {
  // An invalid value is stored as an empty string, not as unset; otherwise the next Def() would go
  // back to the settings file.
  g_def = IsDefText(pass) ? std::string(pass) : std::string();
}

void zorvUtilCryption::ReloadDef() { g_def.reset(); }
