#pragma once
// A stand-in rewarded video: one show per load; the reward comes when the video has run
// to its end, before or after the close as scripted, and not at all when it is closed
// early. A show that cannot happen reports ShowFailed.
#include <memory>
#include <string>

#include "platform/ads/FullScreenAd.h"

namespace engine::ads {

struct Reward {
  std::string type;
  double amount = 0.0;
};

class Rewarded final : public FullScreenAd {
 public:
  static std::shared_ptr<Rewarded> Create(std::string unit);

  void Show();

  Delegate<void(const std::string&)> ShowFailed;
  Delegate<void(const Reward&)> RewardEarned;

 private:
  explicit Rewarded(std::string unit) : FullScreenAd(AdKind::Rewarded, std::move(unit)) {}
};

}  // namespace engine::ads
