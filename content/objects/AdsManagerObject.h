#pragma once
// The ads manager's scene object as the editor holds it: the AdsManager component with
// its switches, unit ids and test devices from the settings file (online/AdsSettings.h),
// the banner's backing panel on a canvas of its own, and the native-ad panel. Placed by the
// system scene; the manager lives for the whole run only if its root is persistent.
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/scene/SceneBuilder.h"

class AdsManager;

namespace content {

inline constexpr const char* kAdsManagerName = "AdsManager";
// Builds "AdsManager" as the last child of parent and returns its manager.
engine::Ref<AdsManager> BuildAdsManager(engine::NodeBuilder parent);

}  // namespace content
