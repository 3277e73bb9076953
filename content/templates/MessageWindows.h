#pragma once
// The message-window templates ("prf_MsgWin_10_00_PupMsg" + the holder field's suffix)
// and their timelines.
#include <string>
#include <string_view>

class scr_SysCommonRsrcInfo;

namespace content {

inline constexpr std::string_view kMsgWinPrefix = "prf_MsgWin_10_00_PupMsg";

// Registers the templates and timelines of the message windows.
void RegisterMessageWindows();
// Points every message-window field of the common-resource holder at its template; the
// builder of the scene that holds it calls this.
void SetMessageWindowTemplates(scr_SysCommonRsrcInfo& info);

// "prf_MsgWin_10_00_PupMsg" + suffix ("_02", "_10_Stg" ...).
std::string MsgWinTemplate(std::string_view suffix);

namespace msgwin {
void RegisterBaseWindows();
void RegisterGameWindows();
void RegisterRewardWindows();
}  // namespace msgwin

}  // namespace content
