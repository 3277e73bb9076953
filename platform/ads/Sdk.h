#pragma once
// The stand-in ads service's global calls: start-up, request configuration, the volume of
// ads and the consent setters of mediation networks (recorded only).
#include <functional>
#include <string>

#include "platform/ads/StandIn.h"

namespace engine::ads {

struct StartStatus {
  bool ready = true;
};

class Sdk {
 public:
  // The completion comes between frames, after the scripted start-up frames.
  static void Start(std::function<void(const StartStatus&)> onDone);
  static void SetRequestConfiguration(RequestConfiguration c);
  static void SetAppVolume(float volume);
  // A mediation network's consent value under its own key, e.g. ("tapjoy", "user_consent").
  static void SetMediationConsent(const std::string& network, const std::string& key, const std::string& value);
};

}  // namespace engine::ads
