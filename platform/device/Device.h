#pragma once
// Device services: language, screen, sleep, clipboard, addresses, version, and the
// small stubs (splash, store review). Per-engine state lives in DeviceSystem; Device is
// the shorthand on the current engine.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/device/Language.h"

namespace engine::device {

// Sleep timeouts as the engine numbers them.
inline constexpr int kNeverSleep = -1;
inline constexpr int kSystemSleepSetting = -2;

// What OpenUrl would open, or nullopt when refused: http and https only (a host is
// required; spaces, quotes, backslashes and control characters refused);
// "market://details?id=X" becomes "https://<storeHost>/store/apps/details?id=X".
std::optional<std::string> ResolveUrl(std::string_view url, std::string_view storeHost);

class DeviceSystem : public EngineSystem {
 public:
  ~DeviceSystem() override;
  static DeviceSystem& Get();
  static DeviceSystem* Find();

  // Settings the app fills from its options.
  void SetLanguageSetting(std::string value) { m_langSetting = std::move(value); }
  void SetAppVersion(std::string v) { m_version = std::move(v); }
  void SetStoreHost(std::string host) { m_storeHost = std::move(host); }
  // The desktop opener (xdg-open); tests point it at a harmless program.
  void SetUrlOpener(std::string program) { m_opener = std::move(program); }
  // Off: addresses are recorded only (always so headless).
  void SetLaunchUrls(bool on) { m_launch = on; }

  Language SystemLanguage() const;
  const std::string& AppVersion() const { return m_version; }

  int SleepTimeout() const { return m_sleep; }
  void SetSleepTimeout(int t);

  void SetClipboard(std::string_view text);
  std::string Clipboard() const;

  bool OpenUrl(std::string_view url);
  // Every address accepted, after the store rewrite, in order.
  const std::vector<std::string>& OpenedUrls() const { return m_opened; }

  void RequestStoreReview() { ++m_reviews; }
  int StoreReviewRequests() const { return m_reviews; }

 private:
  bool Windowed() const;
  bool Launch(const std::string& url);

  std::string m_langSetting;
  std::string m_version = "0.0.0";
  std::string m_storeHost = "play.google.com";
  std::string m_opener = "xdg-open";
  bool m_launch = true;
  int m_sleep = kSystemSleepSetting;
  std::string m_clipboard;
  std::vector<std::string> m_opened;
  int m_reviews = 0;
};

struct Device {
  static Language SystemLanguage() { return DeviceSystem::Get().SystemLanguage(); }
  static int ScreenWidth();
  static int ScreenHeight();
  static int SleepTimeout() { return DeviceSystem::Get().SleepTimeout(); }
  static void SetSleepTimeout(int t) { DeviceSystem::Get().SetSleepTimeout(t); }
  static void SetClipboard(std::string_view text) { DeviceSystem::Get().SetClipboard(text); }
  static std::string Clipboard() { return DeviceSystem::Get().Clipboard(); }
  static bool OpenUrl(std::string_view url) { return DeviceSystem::Get().OpenUrl(url); }
  static const std::string& AppVersion() { return DeviceSystem::Get().AppVersion(); }
  static bool SplashFinished() { return true; }
  static void RequestStoreReview() { DeviceSystem::Get().RequestStoreReview(); }
};

}  // namespace engine::device
