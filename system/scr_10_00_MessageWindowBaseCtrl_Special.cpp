// The special Show forms that open the base window: picture, room open, question
// tutorial, stage-data delete, mini-game end, downloads, network and take-over errors.
#include <array>
#include <optional>
#include <string>

#include "data/LangugeResourceManager.h"
#include "data/scr_SysCommonRsrcInfo.h"
#include "platform/anim/timeline/Director.h"
#include "platform/core/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "system/scr_10_00_MessageWindowBaseCtrl.h"

namespace {
using Base = scr_10_00_MessageWindowBaseCtrl;
using Rsrc = scr_SysCommonRsrcInfo;
using Msg = LanguageCommonData::eMSG_LIST;

// Timeline suffixes of the rooms No101 .. No303.
constexpr std::array<const char*, 9> kRoomSuffix = {"101", "102", "103", "201", "202", "203", "301", "302", "303"};

// The enum value is used directly as the index into the suffix table: value 3 gives
// "seq_10_00_PupMsg_OpenRoom201". A value below 0 or above 8 keeps the bare name, so the table is
// never read out of range. A new room needs its suffix at the position of its enum value.
std::string OpenRoomSeqName(Base::eROOMID eRoom) {
  const int i = static_cast<int>(eRoom);
  std::string name = Base::kOpenRoomSeqName;
  if (i >= 0 && i < static_cast<int>(kRoomSuffix.size())) name += kRoomSuffix[static_cast<size_t>(i)];
  return name;
}

// The comment of a take-over error code; none for codes without a text.
std::optional<Msg> InheritanceErrorComment(int errCode) {
  switch (errCode) {
    case 5:
      return Msg::POPUP_TAKEOVER_ERROR_TEXT_ERR_VALID;  // EXPIRED
    case 7:
      return Msg::POPUP_TAKEOVER_ERROR_TEXT_ERR_EXEC;  // EXEC
    // Has no text of its own and falls through to the one used for 11.
    case 9:                                            // SUPPORTID
    case 11:
      return Msg::POPUP_TAKEOVER_ERROR_TEXT_ERR_ID;  // CODE
    default:
      return std::nullopt;
  }
}
}  // namespace

// Opens the picture window, which has no buttons and so gets the 2.0 show time. A null sprite, or
// a window without an image field, is no error: the image is left as the template has it and the
// title is still written.
Base* Base::ShowMessageWindowSprite(const std::string& _strTitle, SpritePtr _sprite,
                                    const MessageWindowResultHandller& _ResultCallBackHandller) {
  Base* w = _OpenMsgWin(&Rsrc::m_InstancePrf_MsgWin_10_00_PupMsg_03_Interiors, _ResultCallBackHandller);
  if (!w) return nullptr;
  _SetText(w->m_AtachText_Title, _strTitle);
  w->m_NoButtonWindowShowTime = NO_BUTTON_WINDOW_SHOW_MAX_TIME;
  if (engine::ui::Image* image = w->m_AtachImage.Get(); image && _sprite) image->SetSprite(std::move(_sprite));
  return w;
}

Base* Base::ShowMessageWindow_RoomOpen(eROOMID eRoom, const MessageWindowResultHandller& _ResultCallBackHandller) {
  Base* w = _OpenMsgWin(&Rsrc::m_InstancePrf_MsgWin_10_00_PupMsg_04, _ResultCallBackHandller);
  if (!w) return nullptr;
  w->m_NoButtonWindowShowTime = NO_BUTTON_WINDOW_SHOW_MAX_TIME;
  const std::string name = OpenRoomSeqName(eRoom);
  // Plays each director whose node name equals the built name exactly, so the bare name does not
  // also start the suffixed ones. If nothing matches, no room timeline is started here and the
  // window is still returned.
  for (engine::timeline::Director* d : w->_Directors()) {
    if (d->node() && d->node()->Name() == name) d->Play();
  }
  return w;
}

Base* Base::ShowMessageWindow_QTutorial(const MessageWindowResultHandller& _ResultCallBackHandller) {
  Base* w = _OpenMsgWin(&Rsrc::m_InstancePrf_MsgWin_10_00_PupMsg_15_REditQue_S_Img, _ResultCallBackHandller);
  // Alpha 0 makes the backdrop fully transparent, so the screen behind the tutorial is not
  // darkened. The texts stay those of the template.
  if (w) w->m_TranslucentBackColor = engine::Color{0.0f, 0.0f, 0.0f, 0.0f};
  return w;
}

// Uses the same template as the small OK/Cancel form of ShowMessageWindow, so a change to that
// template shows in both.
Base* Base::ShowMessageWindow_IsDelStageData(const std::string& _strTitle,
                                             const MessageWindowResultHandller& _ResultCallBackHandller) {
  Base* w = _OpenMsgWin(&Rsrc::m_InstancePrf_MsgWin_10_00_PupMsg_02_S, _ResultCallBackHandller);
  if (!w) return nullptr;
  _SetText(w->m_AtachText_Title, _strTitle);
  // Drops the OK clip of this window only; the flag m_IsPlaySEOnClickOK is left as it was.
  w->m_AtachAudioClip_OK = nullptr;
  return w;
}

// All directors of the window are switched to unscaled time before it starts. With the game's time
// stopped, scaled timelines would stand still: the IN timeline would not end, so the window would
// not reach its open state, and since the result is reported only after the OUT timeline, the
// handler would never be called.
Base* Base::ShowMessageWindow_IsEndMiniGame(const std::string& _strTitle, const std::string& _strComment,
                                            const MessageWindowResultHandller& _ResultCallBackHandller) {
  Base* w = _OpenMsgWin(&Rsrc::m_InstancePrf_MsgWin_10_00_PupMsg_02_REditQue_L, _ResultCallBackHandller);
  if (!w) return nullptr;
  _SetText(w->m_AtachText_Title, _strTitle);
  _SetText(w->m_AtachText_Comment, _strComment);
  // The mini game stops the game's time while it asks.
  for (engine::timeline::Director* d : w->_Directors()) d->SetMode(engine::timeline::UpdateMode::Unscaled);
  return w;
}

Base* Base::ShowMessageWindow_IsDownLoadData(const std::string& _strTitle,
                                             const MessageWindowResultHandller& _ResultCallBackHandller,
                                             engine::Color backCol) {
  Base* w = _OpenMsgWin(&Rsrc::m_InstancePrf_MsgWin_10_00_PupMsg_13_AssetBundleDL, _ResultCallBackHandller);
  if (!w) return nullptr;
  _SetText(w->m_AtachText_Title, _strTitle);
  w->m_TranslucentBackColor = backCol;
  return w;
}

Base* Base::ShowMessageWindow_DownLoadDataComplete(const std::string& _strTitle,
                                                   const MessageWindowResultHandller& _ResultCallBackHandller,
                                                   engine::Color backCol) {
  // The template of the large OK-only form. Unlike that form, this one leaves m_IsPauseDisable
  // untouched and turns the OK sound off.
  Base* w = _OpenMsgWin(&Rsrc::m_InstancePrf_MsgWin_10_00_PupMsg_11, _ResultCallBackHandller);
  if (!w) return nullptr;
  _SetText(w->m_AtachText_Title, _strTitle);
  w->m_IsPlaySEOnClickOK = false;
  w->m_TranslucentBackColor = backCol;
  return w;
}

Base* Base::ShowMessageWindow_NetworkError(const MessageWindowResultHandller& _ResultCallBackHandller, bool isOKOnly) {
  Base* w = _OpenMsgWin(&Rsrc::m_InstancePrf_MsgWin_10_00_PupMsg_14_NetworkError, _ResultCallBackHandller);
  // Covers two cases at once: a window that failed to open returns null, and one that keeps both
  // buttons returns unchanged.
  if (!w || !isOKOnly) return w;
  for (engine::ui::Button* b : w->node()->FindAllInSubtree<engine::ui::Button>(true)) {
    // Buttons are matched by node name, not through m_AtachButton_Cancel, so renaming the node in
    // the template would leave Cancel visible. The loop goes on after a match and hides every
    // button of that name.
    if (b->node()->Name() == kNetworkErrorCancelName) b->node()->Activate(false);
  }
  return w;
}

Base* Base::ShowMessageWindow_InheritanceError(eINHERITANCE_ERR_TYPE type, int errCode,
                                               const MessageWindowResultHandller& _ResultCallBackHandller) {
  Base* w = _OpenMsgWin(&Rsrc::m_InstancePrf_MsgWin_10_00_PupMsg_14_InheritanceError, _ResultCallBackHandller);
  if (!w) return nullptr;
  // Anything other than SAVE gets the load title.
  const Msg title =
      type == eINHERITANCE_ERR_TYPE::SAVE ? Msg::POPUP_TAKEOVER_ERROR_TEXT_SAVE : Msg::POPUP_TAKEOVER_ERROR_TEXT_LOAD;
  _SetText(w->m_AtachText_Title, LangugeResourceManager::GetCommonMessage(title));
  const std::optional<Msg> comment = InheritanceErrorComment(errCode);
  // The comment is written even when the code has no text, which clears whatever the template
  // held. Code 5 shows the ERR_VALID text and 9 and 11 both show ERR_ID, while code 3 opens the
  // window with its title and a blank comment.
  _SetText(w->m_AtachText_Comment, comment ? LangugeResourceManager::GetCommonMessage(*comment) : std::string());
  return w;
}

// Writes no text and changes no setting, so the window appears just as its template describes it.
Base* Base::ShowMessageWindow_IssueCopy(const MessageWindowResultHandller& _ResultCallBackHandller) {
  return _OpenMsgWin(&Rsrc::m_InstancePrf_MsgWin_10_00_PupMsg_08_TakeOver_Issue_Copy, _ResultCallBackHandller);
}
