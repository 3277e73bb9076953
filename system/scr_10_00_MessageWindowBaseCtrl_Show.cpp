// The general ShowMessageWindow forms and the steps every Show function shares.
#include "data/scr_SysCommonRsrcInfo.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/scene/Spawn.h"
#include "platform/ui/Text.h"
#include "system/scr_10_00_MessageWindowBaseCtrl.h"

namespace {
using Base = scr_10_00_MessageWindowBaseCtrl;
using Rsrc = scr_SysCommonRsrcInfo;
// Same value as the initial m_TranslucentBackColor, so the forms without a colour argument give
// the backdrop of a window whose colour was never set.
constexpr engine::Color kDefaultBack{0.0f, 0.0f, 0.0f, 0.5f};
}  // namespace

// Returns a pointer into the live holder, not a copy, so it must not outlive the holder;
// _OpenMsgWin uses it up at once. Whether the template itself is set is checked later, in
// _InstantiateWindowNode.
const engine::TemplateRef* Base::_RsrcTemplate(engine::TemplateRef Rsrc::*field) {
  Rsrc* rsrc = Rsrc::Instance();
  if (!rsrc) {
    engine::Log::Error("MessageWindow: no common resources to open a window from");
    return nullptr;
  }
  return &(rsrc->*field);
}

// The untyped half of _InstantiateMsgWin: it looks only for the base component, and the caller
// then casts that to the kind it wants. On each failure the result is null, so the caller's cast
// also gives null and the Show function returns null without touching a field.
Base* Base::_InstantiateWindowNode(const engine::TemplateRef& prf) {
  if (prf.empty()) {
    engine::Log::Error("MessageWindow: the window template is not set");
    return nullptr;
  }
  engine::Node* n = engine::Spawn(prf, nullptr);
  if (!n) return nullptr;
  Base* w = n->Get<Base>();
  if (!w) {
    // There is no component to reach the node through, so this call only logs, and the node is
    // destroyed here. Without that the spawned template would stay in the scene with nobody to
    // close it.
    _DiscardWrongWindow(nullptr, prf);
    engine::Destroy(n);
  }
  return w;
}

// Serves two cases: a window of another class than the one asked for, whose node is destroyed
// here, and a null window, where only the error is logged and the caller removes the node.
void Base::_DiscardWrongWindow(Base* w, const engine::TemplateRef& prf) {
  engine::Log::Error("MessageWindow: template {} has no window of the kind asked for", prf.name);
  if (w && w->node()) engine::Destroy(w->node());
}

Base::SpritePtr Base::_GiftPigmentSprite(int pigmentId) {
  Rsrc* rsrc = Rsrc::Instance();
  // The negative test has to come before the cast to size_t below: -1 would become a huge index.
  // The size is cast to int to keep the comparison signed.
  if (!rsrc || pigmentId < 0 || pigmentId >= static_cast<int>(rsrc->m_InstanceImgSpr_ViewGftPigments.size())) {
    return nullptr;
  }
  return rsrc->m_InstanceImgSpr_ViewGftPigments[static_cast<size_t>(pigmentId)];
}

void Base::_SetText(const engine::Ref<engine::ui::Text>& text, const std::string& value) {
  if (engine::ui::Text* t = text.Get()) t->SetText(value);
}

// The full title form, which the shorter title-only forms end up in. It picks a template by type
// and size, opens it, and then writes the settings into the new window. That works because the
// window is still in its Created state when a Show function returns, so its start hook has yet to
// read them.
Base* Base::ShowMessageWindow(const std::string& _strTitle, eWindowTYPE _WindowType,
                              const MessageWindowResultHandller& _ResultCallBackHandller, engine::Color backCol,
                              bool IsSmall, bool _IsPauseDisable, bool _IsPlaySEOnClickOK) {
  // Stays null for a value outside the enum, which no case below catches; the check after the
  // switch then reports it before anything is instantiated.
  engine::TemplateRef Rsrc::*field = nullptr;
  switch (_WindowType) {
    case eWindowTYPE::OkCancel:
      field = IsSmall ? &Rsrc::m_InstancePrf_MsgWin_10_00_PupMsg_02_S : &Rsrc::m_InstancePrf_MsgWin_10_00_PupMsg_02;
      break;
    case eWindowTYPE::OkOnly:
      field = IsSmall ? &Rsrc::m_InstancePrf_MsgWin_10_00_PupMsg_11_S : &Rsrc::m_InstancePrf_MsgWin_10_00_PupMsg_11;
      break;
    case eWindowTYPE::None:
      // There is one template without buttons, so IsSmall has no effect here.
      field = &Rsrc::m_InstancePrf_MsgWin_10_00_PupMsg_01;
      break;
  }
  if (!field) {
    engine::Log::Error("MessageWindow: no window for type {}", static_cast<int>(_WindowType));
    return nullptr;
  }
  Base* w = _OpenMsgWin(field, _ResultCallBackHandller);
  if (!w) return nullptr;
  _SetText(w->m_AtachText_Title, _strTitle);
  w->m_TranslucentBackColor = backCol;
  w->m_IsPlaySEOnClickOK = _IsPlaySEOnClickOK;
  // An OK/Cancel window ignores the argument and keeps the value it was instantiated with.
  if (_WindowType != eWindowTYPE::OkCancel) w->m_IsPauseDisable = _IsPauseDisable;
  // A window without buttons gets a show time of 2.0; the types with buttons keep the value they
  // came with.
  if (_WindowType == eWindowTYPE::None) w->m_NoButtonWindowShowTime = NO_BUTTON_WINDOW_SHOW_MAX_TIME;
  return w;
}

Base* Base::ShowMessageWindow(const std::string& _strTitle, eWindowTYPE _WindowType,
                              const MessageWindowResultHandller& _ResultCallBackHandller, bool IsSmall,
                              bool _IsPauseDisable, bool _IsPlaySEOnClickOK) {
  return ShowMessageWindow(_strTitle, _WindowType, _ResultCallBackHandller, kDefaultBack, IsSmall, _IsPauseDisable,
                           _IsPlaySEOnClickOK);
}

Base* Base::ShowMessageWindow(const std::string& _strTitle, const MessageWindowResultHandller& _ResultCallBackHandller,
                              bool _IsPauseDisable) {
  // The false is IsSmall, which type None ignores; the true leaves the OK sound flag at its usual
  // value.
  return ShowMessageWindow(_strTitle, eWindowTYPE::None, _ResultCallBackHandller, false, _IsPauseDisable, true);
}

Base* Base::ShowMessageWindow(const std::string& _strTitle, const std::string& _strComment, eWindowTYPE _WindowType,
                              const MessageWindowResultHandller& _ResultCallBackHandller, engine::Color backCol) {
  engine::TemplateRef Rsrc::*field = nullptr;
  // OkCancel matches neither test, so it leaves the field null and ends in the error below, with
  // no window opened and the handler never stored.
  if (_WindowType == eWindowTYPE::OkOnly) field = &Rsrc::m_InstancePrf_MsgWin_10_00_PupMsg_15_REditQue_S;
  if (_WindowType == eWindowTYPE::None) field = &Rsrc::m_InstancePrf_MsgWin_10_00_PupMsg_00;
  if (!field) {
    engine::Log::Error("MessageWindow: no window with a comment for type {}", static_cast<int>(_WindowType));
    return nullptr;
  }
  Base* w = _OpenMsgWin(field, _ResultCallBackHandller);
  if (!w) return nullptr;
  _SetText(w->m_AtachText_Title, _strTitle);
  _SetText(w->m_AtachText_Comment, _strComment);
  w->m_TranslucentBackColor = backCol;
  if (_WindowType == eWindowTYPE::None) w->m_NoButtonWindowShowTime = NO_BUTTON_WINDOW_SHOW_MAX_TIME;
  return w;
}

Base* Base::ShowMessageWindow(const std::string& _strTitle, const std::string& _strComment, eWindowTYPE _WindowType,
                              const MessageWindowResultHandller& _ResultCallBackHandller) {
  return ShowMessageWindow(_strTitle, _strComment, _WindowType, _ResultCallBackHandller, kDefaultBack);
}

Base* Base::ShowMessageWindow(const std::string& _strTitle, const std::string& _strComment,
                              const MessageWindowResultHandller& _ResultCallBackHandller) {
  return ShowMessageWindow(_strTitle, _strComment, eWindowTYPE::None, _ResultCallBackHandller, kDefaultBack);
}
