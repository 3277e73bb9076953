#pragma once
// Templates of the loading, interstitial, rewarded-video, seal-making and skip-button
// overlays, by the names the common resource holder's fields give.
namespace content {

inline constexpr const char* kLoadBaseTemplate = "prf_10_00_LoadBaseCtrl";
inline constexpr const char* kLoadMoveTemplate = "prf_10_00_LoadMoveCtrl";
inline constexpr const char* kLoadMove01Template = "prf_10_00_LoadMove01Ctrl";
inline constexpr const char* kLoadBase01Template = "prf_10_00_LoadBase01Ctrl";
inline constexpr const char* kInterstatialTemplate = "prf_10_00_InterstatialControl";
inline constexpr const char* kRewardViewTemplate = "prf_10_00_RewardViewControl";
inline constexpr const char* kNikukyuTemplate = "prf_10_00_Nikukyu";
inline constexpr const char* kLoadSealTemplate = "prf_10_00_LoadSealCtrl";
inline constexpr const char* kEventSkipBtnTemplate = "prf_10_00_EventSkipBtn";

void RegisterLoadOverlayTemplates();
void RegisterAdOverlayTemplates();
// Both of the above.
void RegisterOverlayTemplates();

}  // namespace content
