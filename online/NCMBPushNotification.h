#pragma once
// Keeps the "language" of this device's push installation equal to the device language:
// at every finished push registration the code is written when it differs from the one
// last written ("PushNoticeLang"). Listens to the backend client while enabled.
#include <optional>
#include <string>

#include "platform/backend/Client.h"
#include "platform/core/Component.h"

class NCMBPushNotification : public engine::Component {
 public:
  static constexpr const char* PUSH_NOTICE_LANG = "PushNoticeLang";
  static constexpr const char* LANGUAGE_KEY = "language";

  void OnRegistration(const std::optional<std::string>& errorMessage);
  void OnNotificationReceived(const engine::backend::PushPayload& payload);
  // The code of the device language: "zh-Hans", "zh-Hant", "ja", "ko", "es" or "en".
  static std::string GetLaunguage();
  static void SaveLanguage();

 protected:
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  engine::backend::Client* m_Client = nullptr;
};
