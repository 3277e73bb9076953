/*
 * Checks a plain settings text strictly and seals it in one fixed form. Seal runs Parse first, so
 * a text that Parse would refuse is not sealed, and the reason goes to `error` when the caller
 * gave one.
 */
#include "online/zorvNCMBSettingSeal.h"

#include <array>

#include "online/zorvHeader.h"
#include "platform/formats/Json.h"
#include "platform/formats/JsonRecord.h"

namespace {

// Returning nullopt_t lets one statement record the reason and end functions with different
// optional types.
std::nullopt_t Fail(std::string* error, std::string text) {
  if (error) *error = std::move(text);
  return std::nullopt;
}

bool IsValueText(const engine::json::Value& v) {
  if (!v.is_string()) return false;
  const auto& s = v.get_ref<const std::string&>();
  if (s.empty() || s.size() > zorvNCMBSettingSeal::kMaxValueLength) return false;
  for (char c : s) {
    // The range starts after the space, so a value with a blank or line break is refused. Bytes of
    // non-ASCII text fail as well, whether char is signed or not.
    if (c < 0x21 || c > 0x7E) return false;
  }
  return true;
}

}  // namespace

std::optional<zorvNCMBsetting> zorvNCMBSettingSeal::Parse(std::string_view json, std::string* error) {
  auto v = engine::json::Parse(json);
  if (!v || !v->is_object()) return Fail(error, "the settings are not a JSON object");
  static const std::array<std::string_view, 3> texts = {"applicationId", "applicationKey", "clientKey"};
  static const std::array<std::string_view, 3> flags = {"usePush", "useAnaly", "resValid"};
  for (auto key : texts) {
    auto it = v->find(key);
    if (it == v->end() || !IsValueText(*it)) {
      return Fail(error, std::string(key) + " must be 1 to 256 printable characters");
    }
  }
  for (auto key : flags) {
    auto it = v->find(key);
    if (it == v->end() || !it->is_boolean()) return Fail(error, std::string(key) + " must be true or false");
  }
  // All six keys were found above, so a different size means that an extra one is present.
  if (v->size() != texts.size() + flags.size()) return Fail(error, "the settings hold an unknown key");
  zorvNCMBsetting s;
  // Reads the text again into the struct, now that keys and kinds are known to fit.
  if (!engine::json::FromJson(json, s)) return Fail(error, "the settings cannot be read");
  return s;
}

std::string zorvNCMBSettingSeal::Canonical(const zorvNCMBsetting& setting) { return engine::json::ToJson(setting); }

std::optional<zorvUtilCryption::Bytes> zorvNCMBSettingSeal::Seal(std::string_view plainJson, std::string_view pass,
                                                                 std::string* error) {
  auto s = Parse(plainJson, error);
  if (!s) return std::nullopt;
  // Seals the rewritten text and not the input, so two files that differ only in spacing or key
  // order carry the same payload.
  auto sealed = zorvHeader::SealRecord(Canonical(*s), pass);
  if (!sealed) return Fail(error, "no pass phrase to seal with");
  return sealed;
}
