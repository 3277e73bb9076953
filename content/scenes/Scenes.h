#pragma once
// Registration of the scene builders, one function per scene family.
namespace content {
void RegisterBootScene();
// The system scene "scn_00_00_SystemBaseControl" and the menu-bar scene "scn_10_01_UI_Icn_Base".
void RegisterSystemScenes();
// --use-server: the system scene built from now on turns the backend's server switch on.
void SetUseServer(bool on);
void RegisterCompanyLogoScene();
// Stand-in screens of later subsystems, title included.
void RegisterPlaceholderScenes();

// The consent window templates the system base opens (built by the consent family).
inline constexpr const char* kTermsOfServiceTemplate = "prf_MsgWin_10_00_PupMsg_TermsOfService";
inline constexpr const char* kGDPRInputAgeTemplate = "prf_MsgWin_10_00_PupMsg_GDPR_InputAge";
inline constexpr const char* kGDPREtcTemplate = "prf_MsgWin_10_00_PupMsg_GDPR_Etc";
inline constexpr const char* kGDPRNoUseTemplate = "prf_MsgWin_10_00_PupMsg_GDPR_NoUse";
}  // namespace content
