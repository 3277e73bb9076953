/*
 * Writes the device language into the push installation after a successful registration, unless
 * the preferences already hold the same code. Activation hooks two handlers to the backend client
 * and remembers that client, so that deactivation unhooks from the same one. The code reaches the
 * preferences once the backend has accepted the installation, so a failed save is tried again at
 * the next registration.
 */
#include "online/NCMBPushNotification.h"

#include "platform/backend/Backend.h"
#include "platform/core/BindWeak.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/storage/Prefs.h"

using engine::backend::Backend;
using engine::device::Language;

void NCMBPushNotification::OnActivate() {
  m_Client = &Backend::Instance();
  m_Client->registrationFinished += engine::BindWeak(this, &NCMBPushNotification::OnRegistration);
  m_Client->notificationReceived += engine::BindWeak(this, &NCMBPushNotification::OnNotificationReceived);
  engine::Log::Info("OnRegist");
}

void NCMBPushNotification::OnDeactivate() {
  // The client may have been replaced meanwhile; the old one is gone with its handlers.
  if (m_Client && Backend::Current() == m_Client) {
    // Removal works by passing a binding of the same object and method as in OnActivate; the two
    // lists must stay in step.
    m_Client->registrationFinished -= engine::BindWeak(this, &NCMBPushNotification::OnRegistration);
    m_Client->notificationReceived -= engine::BindWeak(this, &NCMBPushNotification::OnNotificationReceived);
  }
  m_Client = nullptr;
  engine::Log::Info("RemoveRegist");
}

std::string NCMBPushNotification::GetLaunguage() {
  switch (engine::device::Device::SystemLanguage()) {
    // Chinese without a stated script counts as simplified, and a language not listed here falls
    // back to English.
    case Language::Chinese:
    case Language::ChineseSimplified:
      return "zh-Hans";
    case Language::ChineseTraditional:
      return "zh-Hant";
    case Language::Japanese:
      return "ja";
    case Language::Korean:
      return "ko";
    case Language::Spanish:
      return "es";
    default:
      return "en";
  }
}

void NCMBPushNotification::SaveLanguage() { engine::Prefs::Instance().Put(PUSH_NOTICE_LANG, GetLaunguage()); }

void NCMBPushNotification::OnNotificationReceived(const engine::backend::PushPayload&) {
  engine::Log::Info("OnNotificationReceived");
}

void NCMBPushNotification::OnRegistration(const std::optional<std::string>& errorMessage) {
  if (errorMessage) {
    engine::Log::Info("OnRegistrationFailed:{}", *errorMessage);
    return;
  }
  engine::Log::Info("OnRegistrationSucceeded");
  const std::string code = GetLaunguage();
  if (engine::Prefs::Instance().String(PUSH_NOTICE_LANG) == code) {
    engine::Log::Info("PushNotice no change language");
    return;
  }
  engine::backend::Client& client = Backend::Instance();
  auto installation = client.CurrentInstallation();
  if (!installation->Contains(LANGUAGE_KEY)) engine::Log::Info("installation :naiyo");
  installation->Set(LANGUAGE_KEY, code);
  // The callback captures nothing, so it can finish after this component is gone.
  client.SaveInstallation([](const engine::backend::Error& e) {
    if (e) {
      engine::Log::Info("NCMBPushNotification: the installation was not saved: {}", e.ToString());
      return;
    }
    engine::Log::Info("NCMBPushNotification: the installation was saved");
    SaveLanguage();
  });
}
