#pragma once
// The backend client settings as the packaged resource carries them, and the sealing of
// a plain settings file into that resource (the seal-config tool and its drift test).
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "online/zorvUtilCryption.h"
#include "platform/formats/RecordFields.h"

// The settings payload, fields in this order.
struct zorvNCMBsetting {
  std::string applicationId;
  std::string applicationKey;
  std::string clientKey;
  bool usePush = false;
  bool useAnaly = false;
  bool resValid = false;
};
ENGINE_RECORD(zorvNCMBsetting, applicationId, applicationKey, clientKey, usePush, useAnaly, resValid)

class zorvNCMBSettingSeal {
 public:
  static constexpr std::size_t kMaxValueLength = 256;

  // Strict: an object with all six keys of the right kinds; the three texts 1 to 256
  // printable ASCII characters. Unknown keys are refused too, so a typo cannot slip by.
  static std::optional<zorvNCMBsetting> Parse(std::string_view json, std::string* error = nullptr);
  // The compact text in field order: what is sealed and what opening gives back.
  static std::string Canonical(const zorvNCMBsetting& setting);
  // Parses, canonicalises and seals with this build's header; an empty pass phrase
  // means the default one.
  static std::optional<zorvUtilCryption::Bytes> Seal(std::string_view plainJson, std::string_view pass,
                                                     std::string* error = nullptr);
  // Seals the plain settings file `in` into `out` (folder made, file replaced atomically)
  // and checks that the result opens to the same settings. False with the reason.
  static bool SealFile(const std::filesystem::path& in, const std::filesystem::path& out, std::string_view pass,
                       std::string* error = nullptr);
};
