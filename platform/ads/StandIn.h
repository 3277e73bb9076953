#pragma once
// The stand-in ads service of one engine: its settings and scripts, the answers it owes,
// what the game configured, the requests it received and what it shows. Tests reach it
// with StandIn::Of() to script outcomes and to read what happened.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads/Delivery.h"
#include "platform/ads/Request.h"
#include "platform/ads/Settings.h"
#include "platform/core/EngineSystem.h"

namespace engine::ads {

class Banner;

// Child-directed treatment stays unspecified until the game sets it.
struct RequestConfiguration {
  std::optional<bool> childDirected;
  std::vector<std::string> testDeviceIds;
};

struct RequestRecord {
  AdKind kind;
  std::string unit;
  Request request;
  uint64_t frame;
};

struct BannerOnScreen {
  std::string unit;
  int position;
  AdSize size;
};

struct FullScreenOnScreen {
  AdKind kind;
  std::string unit;
  int framesLeft;  // of the ad's length; 0 once it ran to its end
  int frames;
  bool rewarded;   // the reward has been handed out
};

class StandIn : public EngineSystem {
 public:
  using Fn = std::function<void()>;

  static StandIn& Of();
  ~StandIn() override;

  // Settings given here are kept: the settings file is then never read.
  void SetSettings(Settings s);
  Settings& CurrentSettings() { return m_settings; }
  void ScriptLoad(AdKind kind, LoadOutcome o) { m_settings.loadScript[static_cast<int>(kind)].push_back(std::move(o)); }
  void ScriptShow(ShowOutcome o) { m_settings.showScript.push_back(std::move(o)); }

  // What the game set.
  bool Started() const { return m_started; }
  int StartCalls() const { return m_startCalls; }
  const RequestConfiguration& Configuration() const { return m_config; }
  int ConfigurationCalls() const { return m_configCalls; }
  float AppVolume() const { return m_volume; }
  std::optional<std::string> MediationValue(const std::string& network, const std::string& key) const;

  const std::vector<RequestRecord>& Requests() const { return m_requests; }
  int RequestCount(AdKind kind) const;
  size_t PendingAnswers() const { return m_delivery.Pending(); }
  // Waits for the delivery thread (off-thread mode) to finish what it was handed.
  void WaitForDeliveries() { m_delivery.WaitIdle(); }

  // What the screen shows.
  std::vector<BannerOnScreen> VisibleBanners() const;
  std::optional<FullScreenOnScreen> Showing() const;
  // The player taps the full-screen ad's close box; false when none is showing.
  bool ClickClose();

  // Used by the ad objects.
  void Start(std::function<void()> onDone);
  void Configure(RequestConfiguration c);
  void SetAppVolume(float v) { m_volume = v; }
  void SetMediation(const std::string& network, const std::string& key, const std::string& value);
  LoadOutcome NoteLoad(AdKind kind, const std::string& unit, const Request& r);
  // State on the main thread, then the callback; `frames` as in Settings.
  void Schedule(int frames, Fn state, Fn callback);
  void Track(const std::shared_ptr<Banner>& b);
  struct Presentation {
    AdKind kind;
    std::string unit;
    Fn opened;
    Fn earned;    // rewarded only
    Fn closed;
    std::function<void(const std::string&)> failed;  // show failed (rewarded only)
  };
  // Starts a full-screen show; the outcome comes from the script.
  void Present(Presentation p);
  const Settings& Active() const { return m_settings; }

  void BetweenFrames() override;

 private:
  void ReadSettingsFileOnce();
  void Finish(bool early);
  uint64_t Frame() const;

  Settings m_settings;
  bool m_settingsFixed = false;
  bool m_inDelivery = false;
  bool m_fileRead = false;
  Delivery m_delivery;

  bool m_started = false;
  int m_startCalls = 0;
  RequestConfiguration m_config;
  int m_configCalls = 0;
  float m_volume = 1.0f;
  std::map<std::pair<std::string, std::string>, std::string> m_mediation;
  std::vector<RequestRecord> m_requests;
  std::vector<std::weak_ptr<Banner>> m_banners;

  struct Show {
    Presentation p;
    ShowOutcome o;
    int framesLeft;
    bool begun = false;   // the countdown runs from the frame the ad opened
    bool ended = false;   // ran to its end, waiting for the close box
    bool rewarded = false;
  };
  std::optional<Show> m_show;
};

}  // namespace engine::ads
