#pragma once
// Hands the backend client its settings before it starts: the values set on the scene
// object, replaced by those of the sealed packaged resource when it passes every check.
#include <string>
#include <string_view>

#include "platform/core/Component.h"

class zorvNCMBSetting : public engine::Component {
 public:
  static constexpr std::string_view kDefaultSettingPath = "bin/zorvConfigFile";

  // Path of the packaged settings resource; empty skips it.
  std::string settingPath = std::string(kDefaultSettingPath);

  // The client settings (the application id is the static below).
  std::string m_ApplicationKey;
  std::string m_ClientKey;
  bool m_UsePush = false;
  bool m_UseAnalytics = false;
  // Recorded as configured; the client always validates responses whatever it says.
  bool m_ResponseValidation = true;

  // "" until settings were read.
  static const std::string& ApplicationId();
  static void ApplicationId(std::string id);

  // Editor tooling: clears the keys, switches every option off and sets the path.
  void UpdateInspectorWindow(std::string _filePath);

  // What the creation step did with the resource.
  enum class eLOAD_RESULT : int { NONE = 0, NO_PATH, MISSING, REJECTED, APPLIED };
  eLOAD_RESULT m_eLoadResult = eLOAD_RESULT::NONE;

 protected:
  void OnCreate() override;

 private:
  void ReadSettingResource();
  void StartClient();

  inline static std::string _applicationId;
};
