// Registration of the message-window family and the holder's template fields.
#include <utility>

#include "content/templates/MessageWindows.h"
#include "content/timelines/MessageWindowTimelines.h"
#include "data/scr_SysCommonRsrcInfo.h"

namespace content {
namespace {
using R = scr_SysCommonRsrcInfo;
using Field = engine::TemplateRef R::*;

// Every message-window field of the holder with its template's suffix.
const std::pair<Field, const char*> kFields[] = {
    {&R::m_InstancePrf_MsgWin_10_00_PupMsg_00, "_00"},
    {&R::m_InstancePrf_MsgWin_10_00_PupMsg_01, "_01"},
    {&R::m_InstancePrf_MsgWin_10_00_PupMsg_02, "_02"},
    {&R::m_InstancePrf_MsgWin_10_00_PupMsg_02_S, "_02_S"},
    {&R::m_InstancePrf_MsgWin_10_00_PupMsg_02_REditQue_L, "_02_REditQue_L"},
    {&R::m_InstancePrf_MsgWin_10_00_PupMsg_03_Interiors, "_03_Interiors"},
    {&R::m_InstancePrf_MsgWin_10_00_PupMsg_04, "_04"},
    {&R::m_InstancePrf_MsgWin_10_00_PupMsg_05_00, "_05_00"},
    {&R::m_InstancePrf_MsgWin_10_00_PupMsg_05_09, "_05_09"},
    {&R::m_InstancePrf_MsgWin_10_00_PupMsg_05_ex, "_05_ex"},
    {&R::m_InstancePrf_MsgWin_10_00_PupMsg_05_01, "_05_01"},
    {&R::m_InstancePrf_MsgWin_10_00_PupMsg_06, "_06"},
    {&R::m_InstancePrf_MsgWin_10_00_PupMsg_06_09, "_06_09"},
    {&R::m_InstancePrf_MsgWin_10_00_PupMsg_07, "_07"},
    {&R::m_InstancePrf_MsgWin_10_00_PupMsg_07_Review, "_07_Review"},
    {&R::m_InstancePrf_MsgWin_10_00_PupMsg_08_TakeOver_Sel, "_08_TakeOver_Sel"},
    {&R::m_InstancePrf_MsgWin_10_00_PupMsg_08_TakeOver_Issue, "_08_TakeOver_Issue"},
    {&R::m_InstancePrf_MsgWin_10_00_PupMsg_08_TakeOver_Issue_Check, "_08_TakeOver_Issue_Check"},
    {&R::m_InstancePrf_MsgWin_10_00_PupMsg_08_TakeOver_Issue_Copy, "_08_TakeOver_Issue_Copy"},
    {&R::m_InstancePrf_MsgWin_10_00_PupMsg_08_TakeOver, "_08_TakeOver"},
    {&R::m_InstancePrf_MsgWin_10_00_PupMsg_09, "_09"},
    {&R::m_InstancePrf_MsgWin_10_00_PupMsg_10_Stg, "_10_Stg"},
    {&R::m_InstancePrf_MsgWin_10_00_PupMsg_10_Stg_Check, "_10_Stg_Check"},
    {&R::m_InstancePrf_MsgWin_10_00_PupMsg_11, "_11"},
    {&R::m_InstancePrf_MsgWin_10_00_PupMsg_11_Omake, "_11_Omake"},
    {&R::m_InstancePrf_MsgWin_10_00_PupMsg_11_S, "_11_S"},
    {&R::m_InstancePrf_MsgWin_10_00_PupMsg_13_AssetBundleDL, "_13_AssetBundleDL"},
    {&R::m_InstancePrf_MsgWin_10_00_PupMsg_14_NetworkError, "_14_NetworkError"},
    {&R::m_InstancePrf_MsgWin_10_00_PupMsg_14_InheritanceError, "_14_InheritanceError"},
    {&R::m_InstancePrf_MsgWin_10_00_PupMsg_15_REditQue_S, "_15_REditQue_S"},
    {&R::m_InstancePrf_MsgWin_10_00_PupMsg_15_REditQue_S_Img, "_15_REditQue_S_Img"},
    {&R::m_InstancePrf_MsgWin_10_00_PupMsg_15_REditQue_L, "_15_REditQue_L"},
};
}  // namespace

// Joins the common prefix and a suffix into the full template name. Both the Register calls and
// the holder's fields get their names here, which keeps the two sides equal as long as the
// suffixes match. The suffix brings its own leading underscore, as in _02_S; none is added.
std::string MsgWinTemplate(std::string_view suffix) {
  // The prefix is copied into a string first, and the suffix, a string_view, is then appended with
  // +=.
  std::string name(kMsgWinPrefix);
  name += suffix;
  return name;
}

// Registers the timelines and then the base, game and reward windows. The timelines come first
// because the room-open window refers to one of them by name, so keep that order when adding a
// group.
void RegisterMessageWindows() {
  RegisterMessageWindowTimelines();
  msgwin::RegisterBaseWindows();
  msgwin::RegisterGameWindows();
  msgwin::RegisterRewardWindows();
}

// Points the holder's fields at the templates by name only; nothing is loaded or created here.
// Calling it again writes the same names.
void SetMessageWindowTemplates(scr_SysCommonRsrcInfo& info) {
  // Each table row holds a pointer to a member, applied to the given holder; the parentheses are
  // needed because .* binds less tightly than the dot. With the row for _07,
  // m_InstancePrf_MsgWin_10_00_PupMsg_07 receives the prefix followed by _07. A misspelt suffix
  // still compiles, so check it against the Register call.
  for (const auto& [field, suffix] : kFields) (info.*field).name = MsgWinTemplate(suffix);
}

}  // namespace content
