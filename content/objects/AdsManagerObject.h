#pragma once
// The ads manager's scene object as the editor holds it: the AdsManager component with
// its unit ids (test ids: the stand-in serves any id), test devices and switches, the
// banner's backing panel on a canvas of its own, and the native-ad panel. Placed by the
// system scene; the manager lives for the whole run only if its root is persistent.
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/scene/SceneBuilder.h"

class AdsManager;

namespace content {

inline constexpr const char* kAdsManagerName = "AdsManager";
// The test devices every ad request is configured with.
std::vector<std::string> AdsTestDevices();

// Builds "AdsManager" as the last child of parent and returns its manager.
engine::Ref<AdsManager> BuildAdsManager(engine::NodeBuilder parent);

}  // namespace content
