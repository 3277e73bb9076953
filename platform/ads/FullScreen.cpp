// Interstitial and rewarded stand-ins: loads answer after their scripted delay; shows go
// through the stand-in's one full-screen slot.
#include "platform/ads/Interstitial.h"
#include "platform/ads/Rewarded.h"
#include "platform/ads/StandIn.h"
#include "platform/core/Log.h"

namespace engine::ads {

namespace {

// A callback of a live ad object, skipped once the object is gone or destroyed.
template <typename Ad, typename F>
std::function<void()> Live(const std::weak_ptr<Ad>& weak, F f) {
  return [weak, f] {
    // The locked pointer keeps the ad alive until f returns.
    auto a = weak.lock();
    if (a && !a->IsDestroyed()) f(*a);
  };
}

}  // namespace

// The load answer: loaded state on the main thread, then the callback.
void FullScreenAd::Load(const Request& request) {
  if (m_destroyed) return;
  LoadOutcome o = StandIn::Of().NoteLoad(m_kind, m_unit, request);
  std::weak_ptr<FullScreenAd> weak = weak_from_this();
  const bool fill = o.fill;
  StandIn::Of().Schedule(
      o.frames,
      [weak, fill] {
        if (auto a = weak.lock()) a->m_loaded = fill;
      },
      [weak, fill, message = o.message] {
        auto a = weak.lock();
        // Checked again because Destroy may come between the request and its answer.
        if (!a || a->IsDestroyed()) return;
        if (fill) {
          a->Loaded();
        } else {
          a->LoadFailed(message);
        }
      });
}

std::shared_ptr<Interstitial> Interstitial::Create(std::string unit) {
  // The private constructor rules out make_shared. Shared ownership is required, since Load and
  // WeakSelf derive their weak pointers from it.
  return std::shared_ptr<Interstitial>(new Interstitial(std::move(unit)));
}

void Interstitial::Show() {
  if (m_destroyed) return;
  if (!m_loaded) {
    Log::Warning("ads: interstitial {} shown before it loaded", m_unit);
    return;
  }
  // Used up before presenting, so a second Show without another Load only logs the warning.
  m_loaded = false;
  std::weak_ptr<Interstitial> weak = WeakSelf<Interstitial>();
  // An interstitial fills in only opened and closed; earned and failed stay empty.
  StandIn::Presentation p{AdKind::Interstitial, m_unit, {}, {}, {}, {}};
  p.opened = Live(weak, [](Interstitial& a) { a.Opened(); });
  p.closed = Live(weak, [](Interstitial& a) { a.Closed(); });
  StandIn::Of().Present(std::move(p));
}

std::shared_ptr<Rewarded> Rewarded::Create(std::string unit) {
  return std::shared_ptr<Rewarded>(new Rewarded(std::move(unit)));
}

void Rewarded::Show() {
  if (m_destroyed) return;
  std::weak_ptr<Rewarded> weak = WeakSelf<Rewarded>();
  // Wraps a message in a ShowFailed callback without running it, so one path can queue it and the
  // other can call it directly.
  auto failed = [weak](std::string message) {
    return Live(weak, [message](Rewarded& a) { a.ShowFailed(message); });
  };
  if (!m_loaded) {
    // Queued with a delay of zero and no state change, instead of calling ShowFailed from inside
    // Show.
    StandIn::Of().Schedule(0, {}, failed("The ad is not ready"));
    return;
  }
  m_loaded = false;
  // Copied at show time, so settings changed while the ad is up do not alter the reward it hands
  // over.
  Reward reward{StandIn::Of().Active().rewardType, StandIn::Of().Active().rewardAmount};
  StandIn::Presentation p{AdKind::Rewarded, m_unit, {}, {}, {}, {}};
  p.opened = Live(weak, [](Rewarded& a) { a.Opened(); });
  p.earned = Live(weak, [reward](Rewarded& a) { a.RewardEarned(reward); });
  p.closed = Live(weak, [](Rewarded& a) { a.Closed(); });
  // The message is known only once the failure happens, so the guarded callback is built and run
  // in one go.
  p.failed = [failed](const std::string& message) { failed(message)(); };
  StandIn::Of().Present(std::move(p));
}

}  // namespace engine::ads
