#pragma once
// A stand-in interstitial: one full-screen ad per load. Show covers the screen until the
// ad's length has run (headless, or with autoClose) or the close box is tapped.
#include <memory>
#include <string>

#include "platform/ads/FullScreenAd.h"

namespace engine::ads {

class Interstitial final : public FullScreenAd {
 public:
  static std::shared_ptr<Interstitial> Create(std::string unit);

  // Only a loaded ad shows (a Warning otherwise); the show uses the load up.
  void Show();

 private:
  explicit Interstitial(std::string unit) : FullScreenAd(AdKind::Interstitial, std::move(unit)) {}
};

}  // namespace engine::ads
