/*
 * Stands in for an ad network: it records requests, picks each outcome from the settings or
 * scripts, and queues the answers by frame number. A full-screen ad goes from Present through the
 * countdown in BetweenFrames to Finish, reached when its time runs out or through ClickClose.
 * m_show holds the one ad being shown and is empty between shows. BetweenFrames advances that ad
 * before it delivers, so answers queued by the countdown go out in the same pass.
 */
#include "platform/ads/StandIn.h"

#include <algorithm>

#include "platform/ads/Banner.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/storage/Prefs.h"
#include "platform/ads/AdsView.h"

namespace engine::ads {

StandIn& StandIn::Of() { return Engine::Current().System<StandIn>(); }

StandIn::~StandIn() {
  m_delivery.WaitIdle();
  m_delivery.SetOffThread(false);
}

void StandIn::SetSettings(Settings s) {
  m_settings = std::move(s);
  m_settingsFixed = true;
  m_delivery.SetOffThread(m_settings.offThread);
}

void StandIn::ReadSettingsFileOnce() {
  if (m_settingsFixed || m_fileRead) return;
  // Set before the folder is checked, so an empty folder or an unreadable file is not tried again.
  m_fileRead = true;
  const auto& folder = Prefs::Instance().Folder();
  if (folder.empty()) return;
  if (auto s = LoadSettingsFile(folder / kSettingsFileName)) {
    m_settings = std::move(*s);
    m_delivery.SetOffThread(m_settings.offThread);
    Log::Info("ads: settings read from {}", (folder / kSettingsFileName).string());
  }
}

uint64_t StandIn::Frame() const { return Engine::Current().Time().frame; }

std::optional<std::string> StandIn::MediationValue(const std::string& network, const std::string& key) const {
  auto it = m_mediation.find({network, key});
  if (it == m_mediation.end()) return std::nullopt;
  return it->second;
}

void StandIn::SetMediation(const std::string& network, const std::string& key, const std::string& value) {
  m_mediation[{network, key}] = value;
}

int StandIn::RequestCount(AdKind kind) const {
  return static_cast<int>(std::count_if(m_requests.begin(), m_requests.end(), [&](const RequestRecord& r) { return r.kind == kind; }));
}

void StandIn::Start(std::function<void()> onDone) {
  AdsView::Install();  // banners and full-screen ads are drawn from here on
  ReadSettingsFileOnce();
  ++m_startCalls;
  // The call count rises at once, but m_started turns true only with the answer: with startFrames
  // 1, a call in frame 10 is answered in frame 12.
  Schedule(m_settings.startFrames, [this] { m_started = true; }, std::move(onDone));
}

void StandIn::Configure(RequestConfiguration c) {
  m_config = std::move(c);
  ++m_configCalls;
}

LoadOutcome StandIn::NoteLoad(AdKind kind, const std::string& unit, const Request& r) {
  ReadSettingsFileOnce();
  m_requests.push_back({kind, unit, r, Frame()});
  return m_settings.NextLoad(kind);
}

void StandIn::Schedule(int frames, Fn state, Fn callback) {
  m_delivery.Schedule(Frame() + 1 + static_cast<uint64_t>(std::max(frames, 0)), std::move(state), std::move(callback));
}

void StandIn::Track(const std::shared_ptr<Banner>& b) {
  std::erase_if(m_banners, [](const std::weak_ptr<Banner>& w) { return w.expired(); });
  m_banners.push_back(b);
}

std::vector<BannerOnScreen> StandIn::VisibleBanners() const {
  std::vector<BannerOnScreen> out;
  for (const auto& w : m_banners) {
    auto b = w.lock();
    if (b && b->IsOnScreen()) out.push_back({b->Unit(), b->Position(), b->Size()});
  }
  return out;
}

std::optional<FullScreenOnScreen> StandIn::Showing() const {
  if (!m_show) return std::nullopt;
  return FullScreenOnScreen{m_show->p.kind, m_show->p.unit, m_show->framesLeft, m_show->o.frames, m_show->rewarded};
}

void StandIn::Present(Presentation p) {
  // The outcome is taken before the checks, so a show refused because another ad is up uses a
  // script entry as well.
  ShowOutcome o = m_settings.NextShow();
  const bool canFail = static_cast<bool>(p.failed);
  if (m_show || (o.fail && canFail)) {
    std::string message = m_show ? "Another ad is showing" : o.message;
    if (canFail) {
      Schedule(0, {}, [f = p.failed, message] { f(message); });
    } else {
      Log::Warning("ads: {} not shown: {}", p.unit, message);
    }
    return;
  }
  Fn opened = p.opened;
  m_show = Show{std::move(p), o, o.frames};
  Schedule(0, [this] {
    if (m_show) m_show->begun = true;
  }, std::move(opened));
}

bool StandIn::ClickClose() {
  if (!m_show || !m_show->begun) return false;
  Finish(!m_show->ended);
  return true;
}

void StandIn::Finish(bool early) {
  Show s = std::move(*m_show);
  m_show.reset();
  // Inside BetweenFrames the answers go out in this delivery (-1); from a call, in the next.
  auto at = [&](int frames, Fn fn) {
    if (!fn) return;
    if (frames < 0) {
      m_delivery.Schedule(Frame(), {}, std::move(fn));
    } else {
      Schedule(frames, {}, std::move(fn));
    }
  };
  const bool reward = !early && s.p.earned && !s.rewarded && s.o.reward != RewardTiming::Never;
  const int now = m_inDelivery ? -1 : 0;
  // With a gap of 2 in frame 20, a finish from the countdown answers in frames 20 and 22, one from
  // a call in 21 and 23.
  const int later = m_inDelivery ? s.o.gapFrames - 1 : s.o.gapFrames;
  if (reward && s.o.reward == RewardTiming::BeforeClose) {
    at(now, s.p.earned);
    at(later, s.p.closed);
  } else if (reward) {
    at(now, s.p.closed);
    at(later, s.p.earned);
  } else {
    at(now, s.p.closed);
  }
}

void StandIn::BetweenFrames() {
  m_inDelivery = true;
  // begun is set during delivery, after this step, so an ad of length 150 that opens in frame 11
  // first counts down in frame 12 and ends in frame 161.
  if (m_show && m_show->begun && !m_show->ended) {
    if (m_show->framesLeft > 0) --m_show->framesLeft;
    if (m_show->framesLeft == 0) {
      m_show->ended = true;
      if (m_settings.autoClose) {
        Finish(false);
      } else if (m_show->p.earned && m_show->o.reward == RewardTiming::BeforeClose) {
        // The ad stays up until its close box is tapped, so the reward goes out now and this flag
        // keeps Finish from giving it twice.
        m_show->rewarded = true;
        m_delivery.Schedule(Frame(), {}, m_show->p.earned);
      }
    }
  }
  // Lowered before delivery, so a callback that calls ClickClose has its answers queued for the
  // next frame.
  m_inDelivery = false;
  m_delivery.Deliver(Frame());
}

}  // namespace engine::ads
