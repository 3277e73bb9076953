/*
 * Forwards the global ads calls to StandIn::Of(). Start wraps the completion so that an empty
 * function is skipped and a given one receives a default StartStatus, which is ready.
 */
#include "platform/ads/Sdk.h"

namespace engine::ads {

void Sdk::Start(std::function<void(const StartStatus&)> onDone) {
  StandIn::Of().Start([onDone = std::move(onDone)] {
    if (onDone) onDone(StartStatus{});
  });
}

void Sdk::SetRequestConfiguration(RequestConfiguration c) { StandIn::Of().Configure(std::move(c)); }

void Sdk::SetAppVolume(float volume) { StandIn::Of().SetAppVolume(volume); }

void Sdk::SetMediationConsent(const std::string& network, const std::string& key, const std::string& value) {
  StandIn::Of().SetMediation(network, key, value);
}

}  // namespace engine::ads
