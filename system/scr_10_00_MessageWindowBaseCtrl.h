#pragma once
// The base of every message window: a template instantiated from the common resources,
// opened over a translucent backdrop with its IN timeline, taking input through a focus
// group of its own, closed with its OUT timeline. It reports one result id to the
// caller's handler after the OUT timeline, then destroys itself.
//
// Life: Created (a Show function returned; fields may still be set) -> Opening (start
// hook ran; the group is on the stack but disabled) -> Open (IN timeline ended) ->
// Closing (_ReqClose; later close requests are ignored) -> Gone (handler called, group
// removed, node destroyed).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/HomeEnums.h"
#include "data/scr_PigmetInfo.h"
#include "platform/core/Component.h"
#include "platform/core/Delegate.h"
#include "platform/core/Enum.h"
#include "platform/core/Object.h"
#include "platform/math/Color.h"
#include "platform/scene/TemplateRef.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui
namespace engine::timeline {
class Director;
}
namespace engine::audio {
class Clip;
}
namespace engine::render {
class Sprite;
}
class zorvTranslucentBack;
class zorvTouchPushActGroup;
class zorvTouchPushActObject_Button;
class zorvPlayableDirector;
class scr_SysCommonRsrcInfo;
class scr_10_00_MessageWindowFieldStageStart;
class scr_10_00_MessageWindowItemGetCtrl;
class scr_10_00_MessageWindowMultiCommentCtrl;
class scr_10_00_MessageWindowOmakeCtrl;
class scr_10_00_MessageWindowPigNotEnough;
class scr_10_00_MessageWindowPigmentCtrl;
class scr_10_00_MessageWindowPigmentx9Ctrl;
class scr_10_00_MessageWindowTermsOfService;
class scr_10_00_MessageWindowReview;
class scr_10_00_MessageWindowTakeOverSelCtrl;
class scr_10_00_MessageWindowTakeOverIssueCtrl;
class scr_10_00_MessageWindowTakeOverIssueCheckCtrl;
class scr_10_00_MessageWindowTakeOverCtrl;

class scr_10_00_MessageWindowBaseCtrl : public engine::Component {
 public:
  ENGINE_NESTED_ENUM(eMsgWinRESID, Back = 0, Cancel = 1, Ok = 2, opt10_Beginning = 3, opt10_Continue = 4,
                     opt10_ExtraStage = 5, opt08_Sel_SaveData = 6, opt08_Sel_LoadData = 7)
  ENGINE_NESTED_ENUM(eWindowTYPE, None = 0, OkOnly = 1, OkCancel = 2)
  ENGINE_NESTED_ENUM(eINHERITANCE_ERR_TYPE, SAVE = 0, LOAD = 1)

  // Called once, after the OUT timeline, before the window is destroyed.
  using MessageWindowResultHandller = engine::Delegate<void(scr_10_00_MessageWindowBaseCtrl*, eMsgWinRESID)>;
  // Called once, when the close is requested.
  using MessageWindowOnClickHandller = engine::Delegate<void(scr_10_00_MessageWindowBaseCtrl*, eMsgWinRESID)>;
  using SpritePtr = std::shared_ptr<engine::render::Sprite>;
  using eROOMID = scr_01_00_HomeBaseControl_eROOMID;
  using ePigmentID = scr_PigmetInfo::ePigmentID;

  static constexpr float NO_BUTTON_WINDOW_SHOW_MAX_TIME = 2.0f;
  // Timelines under a room-open window are named this plus the room's suffix.
  static constexpr const char* kOpenRoomSeqName = "seq_10_00_PupMsg_OpenRoom";
  // Buttons of this node name are hidden in the OK-only network error window.
  static constexpr const char* kNetworkErrorCancelName = "prf_10_00_Btn_202_CANCEL";

  // Template fields, in the order the window is described.
  engine::Ref<zorvTranslucentBack> m_priv_TranslucentBack;
  engine::Ref<engine::ui::Button> m_AtachButton_Back;
  engine::Ref<engine::ui::Button> m_AtachButton_Cancel;
  engine::Ref<engine::ui::Button> m_AtachButton_Ok;
  engine::Ref<engine::ui::Text> m_AtachText_Title;
  engine::Ref<engine::ui::Text> m_AtachText_Comment;
  engine::Ref<engine::timeline::Director> m_AtachiSeq_IN;
  engine::Ref<engine::timeline::Director> m_AtachiSeq_OUT;
  engine::Ref<engine::ui::Image> m_AtachImage;
  std::shared_ptr<engine::audio::Clip> m_AtachAudioClip_OK;
  engine::Ref<zorvTouchPushActGroup> m_AtachTouchPushActGrp_MsgWinMain;
  engine::Ref<zorvTouchPushActObject_Button> m_TouchPushActObjBtn_Ok;
  engine::Ref<zorvTouchPushActObject_Button> m_TouchPushActObjBtn_Cancel;
  bool m_IsPauseDisable = false;
  bool m_IsPlaySEOnClickOK = true;
  MessageWindowResultHandller m_AtachCallBackHandller;
  MessageWindowOnClickHandller m_AtachOnClickCallBackHandller;
  eMsgWinRESID m_priv_Result = eMsgWinRESID::Back;
  float m_NoButtonWindowShowTime = 0.0f;
  engine::Color m_TranslucentBackColor{0.0f, 0.0f, 0.0f, 0.5f};
  // The OK, Cancel and Back buttons act; set at start. Clear it to lock them.
  bool m_IsClickEnable = false;

  // Whether the menu bar's darkening board is shown; the menu bar installs the query
  // (none: no menu bar, nothing shown), so the screen is not darkened twice.
  inline static std::function<bool()> s_MenuBlackBoardQuery;

  // Requests the close with that result; the first request wins.
  void _ReqClose(eMsgWinRESID _resid);
  bool IsCloseRequested() const { return m_IsCloseRequested; }

  // --- general forms ---
  static scr_10_00_MessageWindowBaseCtrl* ShowMessageWindow(const std::string& _strTitle, eWindowTYPE _WindowType,
                                                            const MessageWindowResultHandller& _ResultCallBackHandller,
                                                            engine::Color backCol, bool IsSmall = false,
                                                            bool _IsPauseDisable = false,
                                                            bool _IsPlaySEOnClickOK = true);
  static scr_10_00_MessageWindowBaseCtrl* ShowMessageWindow(const std::string& _strTitle, eWindowTYPE _WindowType,
                                                            const MessageWindowResultHandller& _ResultCallBackHandller,
                                                            bool IsSmall = false, bool _IsPauseDisable = false,
                                                            bool _IsPlaySEOnClickOK = true);
  static scr_10_00_MessageWindowBaseCtrl* ShowMessageWindow(const std::string& _strTitle,
                                                            const MessageWindowResultHandller& _ResultCallBackHandller,
                                                            bool _IsPauseDisable);
  // Comment forms: None or OkOnly only (there is no OK/Cancel template with a comment).
  static scr_10_00_MessageWindowBaseCtrl* ShowMessageWindow(const std::string& _strTitle,
                                                            const std::string& _strComment, eWindowTYPE _WindowType,
                                                            const MessageWindowResultHandller& _ResultCallBackHandller,
                                                            engine::Color backCol);
  static scr_10_00_MessageWindowBaseCtrl* ShowMessageWindow(const std::string& _strTitle,
                                                            const std::string& _strComment, eWindowTYPE _WindowType,
                                                            const MessageWindowResultHandller& _ResultCallBackHandller);
  static scr_10_00_MessageWindowBaseCtrl* ShowMessageWindow(const std::string& _strTitle,
                                                            const std::string& _strComment,
                                                            const MessageWindowResultHandller& _ResultCallBackHandller);

  // --- special forms of the base window ---
  static scr_10_00_MessageWindowBaseCtrl* ShowMessageWindowSprite(
      const std::string& _strTitle, SpritePtr _sprite, const MessageWindowResultHandller& _ResultCallBackHandller);
  // Rooms No101..No303 play their own timelines; any other value the unsuffixed ones.
  static scr_10_00_MessageWindowBaseCtrl* ShowMessageWindow_RoomOpen(
      eROOMID eRoom, const MessageWindowResultHandller& _ResultCallBackHandller);
  static scr_10_00_MessageWindowBaseCtrl* ShowMessageWindow_QTutorial(
      const MessageWindowResultHandller& _ResultCallBackHandller);
  static scr_10_00_MessageWindowBaseCtrl* ShowMessageWindow_IsDelStageData(
      const std::string& _strTitle, const MessageWindowResultHandller& _ResultCallBackHandller);
  static scr_10_00_MessageWindowBaseCtrl* ShowMessageWindow_IsEndMiniGame(
      const std::string& _strTitle, const std::string& _strComment,
      const MessageWindowResultHandller& _ResultCallBackHandller);
  static scr_10_00_MessageWindowBaseCtrl* ShowMessageWindow_IsDownLoadData(
      const std::string& _strTitle, const MessageWindowResultHandller& _ResultCallBackHandller,
      engine::Color backCol = engine::Color{0.0f, 0.0f, 0.0f, 0.5f});
  static scr_10_00_MessageWindowBaseCtrl* ShowMessageWindow_DownLoadDataComplete(
      const std::string& _strTitle, const MessageWindowResultHandller& _ResultCallBackHandller,
      engine::Color backCol = engine::Color{0.0f, 0.0f, 0.0f, 0.5f});
  static scr_10_00_MessageWindowBaseCtrl* ShowMessageWindow_NetworkError(
      const MessageWindowResultHandller& _ResultCallBackHandller, bool isOKOnly);
  // errCode: the take-over manager's error code (EXPIRED 5, EXEC 7, SUPPORTID 9, CODE 11
  // have texts; others give an empty comment).
  static scr_10_00_MessageWindowBaseCtrl* ShowMessageWindow_InheritanceError(
      eINHERITANCE_ERR_TYPE type, int errCode, const MessageWindowResultHandller& _ResultCallBackHandller);
  static scr_10_00_MessageWindowBaseCtrl* ShowMessageWindow_IssueCopy(
      const MessageWindowResultHandller& _ResultCallBackHandller);

  // --- game windows (their classes carry the behaviour) ---
  static scr_10_00_MessageWindowOmakeCtrl* ShowMessageWindowOmake(
      const std::string& _strTitle, const std::vector<SpritePtr>* _spriteList,
      const MessageWindowResultHandller& _ResultCallBackHandller);
  static scr_10_00_MessageWindowFieldStageStart* ShowMessageWindow_FieldStageStart(
      const std::string& _strTitle, const MessageWindowResultHandller& _ResultCallBackHandller,
      bool bIsEnableExtraStage, bool isEnableContinue);
  // eRightPig _nMAX (all or none) leaves the right column out.
  static scr_10_00_MessageWindowPigmentCtrl* ShowMessageWindow_PigDuble(
      const MessageWindowResultHandller& _ResultCallBackHandller, ePigmentID eLeftPig, int leftPigNum,
      ePigmentID eRightPig, int rightPigNum, bool isBanner);
  static scr_10_00_MessageWindowPigmentCtrl* ShowMessageWindow_PigDuble(
      const MessageWindowResultHandller& _ResultCallBackHandller, ePigmentID ePigment, int pigmentNum, bool isBanner);
  static scr_10_00_MessageWindowPigmentCtrl* ShowMessageWindow_PigDuble(
      const MessageWindowResultHandller& _ResultCallBackHandller);
  static scr_10_00_MessageWindowPigmentx9Ctrl* ShowMessageWindow_Pigx9Duble(
      const MessageWindowResultHandller& _ResultCallBackHandller, const std::vector<int>& pigNumList);
  static scr_10_00_MessageWindowMultiCommentCtrl* ShowMessageWindow_GetEtcItem(
      const std::string& _strComment1, const std::string& _strComment2, const std::string& _strComment3,
      const MessageWindowResultHandller& _ResultCallBackHandller);
  static scr_10_00_MessageWindowItemGetCtrl* ShowMessageWindow_GetItem(
      const MessageWindowResultHandller& _ResultCallBackHandller, bool isPigx2);
  static scr_10_00_MessageWindowItemGetCtrl* ShowMessageWindow_GetItemx9(
      const MessageWindowResultHandller& _ResultCallBackHandller);
  static scr_10_00_MessageWindowPigNotEnough* ShowMessageWindow_PigNotEnough(
      const std::string& _strTitle, const std::string& _strComment, eROOMID eRoomId,
      const MessageWindowResultHandller& _ResultCallBackHandller);

  // --- consent and account windows: defined beside their classes ---
  static scr_10_00_MessageWindowTermsOfService* ShowMessageWindow_TermsOfService(
      const MessageWindowResultHandller& _ResultCallBackHandller);
  static scr_10_00_MessageWindowReview* ShowMessageWindow_Review(
      const MessageWindowResultHandller& _ResultCallBackHandller);
  static scr_10_00_MessageWindowTakeOverSelCtrl* ShowMessageWindow_TakeOverSel(
      const MessageWindowResultHandller& _ResultCallBackHandller);
  static scr_10_00_MessageWindowTakeOverIssueCtrl* ShowMessageWindow_Issue(
      const MessageWindowResultHandller& _ResultCallBackHandller);
  static scr_10_00_MessageWindowTakeOverIssueCheckCtrl* ShowMessageWindow_IssueCheck(
      const MessageWindowResultHandller& _ResultCallBackHandller);
  static scr_10_00_MessageWindowTakeOverCtrl* ShowMessageWindow_TakeOver(
      const MessageWindowResultHandller& _ResultCallBackHandller);

  // The common steps of every Show function: instantiates the template at the top level,
  // takes its window component of type T and stores the handler. None (with an error,
  // and no node left behind) for an empty template or one without that component.
  template <typename T = scr_10_00_MessageWindowBaseCtrl>
  static T* _InstantiateMsgWin(const engine::TemplateRef& prf, const MessageWindowResultHandller& handler) {
    scr_10_00_MessageWindowBaseCtrl* w = _InstantiateWindowNode(prf);
    T* t = dynamic_cast<T*>(w);
    if (w && !t) _DiscardWrongWindow(w, prf);
    if (t) t->m_AtachCallBackHandller = handler;
    return t;
  }
  // The same from a template field of the common-resource holder.
  template <typename T = scr_10_00_MessageWindowBaseCtrl>
  static T* _OpenMsgWin(engine::TemplateRef scr_SysCommonRsrcInfo::*field, const MessageWindowResultHandller& handler) {
    const engine::TemplateRef* prf = _RsrcTemplate(field);
    return prf ? _InstantiateMsgWin<T>(*prf, handler) : nullptr;
  }
  // The field of the live common-resource holder; none (with an error) without a holder.
  static const engine::TemplateRef* _RsrcTemplate(engine::TemplateRef scr_SysCommonRsrcInfo::*field);

  // The gift-view picture of a pigment from the common resources; none for ids outside
  // 0..8 or without a holder.
  static SpritePtr _GiftPigmentSprite(int pigmentId);
  // Writes a text when the window has that text field.
  static void _SetText(const engine::Ref<engine::ui::Text>& text, const std::string& value);

 protected:
  void OnStart() override;
  virtual void _InputUpdateEventFunc_MsgWinMain(zorvTouchPushActGroup* group);
  virtual void _ReqOpen_SeqEndFunc(zorvPlayableDirector* wrapper);

  void _OnClick_Back();
  void _OnClick_Cancel();
  void _OnClick_Ok();
  // Wraps a button of a subclass: a member of the window's group, named `ctrlName`,
  // whose click closes the window with `result`. None without a button.
  zorvTouchPushActObject_Button* _AttachResultButton(engine::ui::Button* button, const char* ctrlName,
                                                     eMsgWinRESID result);
  // Every timeline director under the window (inactive ones included).
  std::vector<engine::timeline::Director*> _Directors() const;

 private:
  static scr_10_00_MessageWindowBaseCtrl* _InstantiateWindowNode(const engine::TemplateRef& prf);
  static void _DiscardWrongWindow(scr_10_00_MessageWindowBaseCtrl* w, const engine::TemplateRef& prf);
  void _ReqClose_SeqEndFunc(zorvPlayableDirector* wrapper);
  void _CloseEnd();

  engine::Ref<zorvTouchPushActObject_Button> m_priv_TouchPushActObjBtn_Back;
  bool m_IsCloseRequested = false;
  // The opening's pause-disable, kept for the closing: a window shown over the screenshot
  // overlay must also close under it, or its result never comes.
  bool m_priv_IsPauseDisableOut = false;
  bool m_IsCloseEnded = false;
};
