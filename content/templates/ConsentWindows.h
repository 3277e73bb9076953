#pragma once
// The consent, notice and account window templates: terms, review, news, the take-over
// windows (under their common-resource names), the start-up flow's own consent
// templates (named in content/scenes/Scenes.h) and the data-privacy window.
namespace content {

inline constexpr const char* kMsgWinGDPRTesselAds = "prf_MsgWin_10_00_PupMsg_GDPR_TesselAds";
// The ad network's data-privacy button, placed by the data-privacy window.
inline constexpr const char* kBtnDataPrivacy = "prf_10_00_Btn_DataPrivacy";

namespace msgwin {
// Registers the consent templates, then the news and take-over windows.
void RegisterConsentWindows();
void RegisterAccountWindows();
}  // namespace msgwin

}  // namespace content
