#pragma once
// The ads manager's ad unit ids and test devices: configuration in the settings file
// "settings/AdsManager" (a JSON object of texts, "TestDevices" a list of texts), not
// code. A missing or malformed file, an unknown key or a value that is not plain text
// leaves those values empty, each with a Warning.
#include <string_view>

class AdsManager;

struct AdsSettings {
  static constexpr std::string_view kPath = "settings/AdsManager";

  // Sets the ids and test devices of the manager from the file; false without a usable file.
  static bool ApplyTo(AdsManager& manager);
  // The same from a JSON text.
  static bool ApplyText(AdsManager& manager, std::string_view json);
};
