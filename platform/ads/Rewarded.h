#pragma once
// A stand-in rewarded video: one show per load; the reward comes when the video has run
// to its end, before or after the close as scripted, and not at all when it is closed
// early. A show that cannot happen reports ShowFailed.
#include <atomic>
#include <memory>
#include <string>

#include "platform/ads/Request.h"
#include "platform/core/Delegate.h"

namespace engine::ads {

struct Reward {
  std::string type;
  double amount = 0.0;
};

class Rewarded : public std::enable_shared_from_this<Rewarded> {
 public:
  static std::shared_ptr<Rewarded> Create(std::string unit);

  void Load(const Request& request);
  void Show();
  void Destroy() { m_destroyed = true; }

  const std::string& Unit() const { return m_unit; }
  bool IsLoaded() const { return m_loaded; }
  bool IsDestroyed() const { return m_destroyed; }

  Delegate<void()> Loaded;
  Delegate<void(const std::string&)> LoadFailed;
  Delegate<void()> Opened;
  Delegate<void(const std::string&)> ShowFailed;
  Delegate<void(const Reward&)> RewardEarned;
  Delegate<void()> Closed;

 private:
  explicit Rewarded(std::string unit) : m_unit(std::move(unit)) {}

  std::string m_unit;
  bool m_loaded = false;
  std::atomic<bool> m_destroyed{false};
};

}  // namespace engine::ads
