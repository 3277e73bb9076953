/*
 * Runs the option window: two volume sliders, links to web pages, the version display and the
 * deletion of the user's data. OnStart fills and connects the controls; after that, slider changes
 * go straight to the game data and the sound manager, but reach storage only when the window has
 * closed. Deletion passes through a confirmation window, wipes the store, sets the game data up
 * again and leads back to the terms check. That order matters, because the closing window saves
 * its options once more.
 */
#include "screens/scr_10_02_OptionController.h"

#include <charconv>

#include <fmt/format.h>

#include "data/ConstantDefines.h"
#include "data/LangugeResourceManager.h"
#include "data/SaveDataManager.h"
#include "data/scr_GameDataInfo.h"
#include "data/scr_SysCommonRsrcInfo.h"
#include "framework/zorvTouchPushActGroup.h"
#include "framework/zorvTouchPushActObject_Kinds.h"
#include "framework/zorvUtilSoundManager.h"
#include "home/scr_01_00_HomeBgmControl.h"
#include "home/scr_01_02_OptionTouchObjectCtrl.h"
#include "online/AnalyticsController.h"
#include "online/zorvNCMBAutoLogin.h"
#include "online/zorvNCMBInheritanceManager.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Statics.h"
#include "platform/device/Device.h"
#include "platform/scene/Spawn.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/Slider.h"
#include "screens/ScreenTrace.h"
#include "screens/scr_10_01_MenuIconController.h"
#include "system/scr_00_00_SystemBaseControl.h"
#include "system/scr_10_00_CmnNumImageControl.h"

namespace {
using Ctl = scr_10_02_OptionController;
using Settings = ConstantDefines::Settings;
using Opt = AnalyticsController::eCHK_OPTION_LIST;

// The reference is static and outlives any one window, so its clearing is tied to the engine's
// reset of statics.
ENGINE_STATICS_RESET([] { Ctl::m_ConnectingObject = nullptr; });


zorvUtil::SoundManager* Sound() { return zorvUtil::SoundManager::Instance(); }

// A whole, non-negative number and nothing else; 0 otherwise.
int PartOf(std::string_view text) {
  int v = 0;
  const char* end = text.data() + text.size();
  auto [p, ec] = std::from_chars(text.data(), end, v);
  // from_chars stops at the first character it cannot use, so the end test is what turns "3b" into
  // 0 instead of 3. Empty text and numbers too large for an int fail through ec, and "-3" fails
  // the sign test.
  return ec == std::errc() && p == end && v >= 0 ? v : 0;
}

void OpenPage(const char* setting, Opt visit, const char* name) {
  engine::device::Device::OpenUrl(Settings::Get(setting));
  AnalyticsController::CheckOption(visit);
  screentrace::Trace(fmt::format("option url {}", name));
}
}  // namespace

int Ctl::ReverseNumber(int _Num) {
  int r = 0;
  // Takes digits from the right: 123 gives 3, 32, 321. Trailing zeros vanish, so 10 gives 1, and
  // zero or a negative number gives 0.
  for (int n = _Num; n > 0; n /= 10) r = r * 10 + n % 10;
  return r;
}

std::array<int, 3> Ctl::VersionParts(std::string_view version) {
  std::array<int, 3> parts{0, 0, 0};
  // Always yields three numbers: "1.2.10" gives 1, 2, 10 and "2.5" gives 2, 5, 0. A fourth part is
  // ignored, and an unreadable part becomes 0 without disturbing the others.
  for (std::size_t i = 0; i < parts.size() && !version.empty(); ++i) {
    const std::size_t dot = version.find('.');
    parts[i] = PartOf(version.substr(0, dot));
    version = dot == std::string_view::npos ? std::string_view{} : version.substr(dot + 1);
  }
  return parts;
}

void Ctl::OnStart() {
  Base::OnStart();
  scr_GameDataInfo* info = scr_GameDataInfo::refacc.Get();
  engine::Ref<Ctl> self = this;
  if (engine::ui::Slider* s = m_AtachSliderBGM.Get()) {
    // The stored value is set silently and before the handler is connected, so opening the window
    // does not count as a change by the player.
    if (info) s->SetValueSilently(info->_GetParam_LocalOptionSoundBGMValue());
    s->Changed().Connect([self](float v) { if (Ctl* c = self.Get()) c->_local_SliderBGM_ValueChanged(v); });
  }
  if (engine::ui::Slider* s = m_AtachSliderSE.Get()) {
    if (info) s->SetValueSilently(info->_GetParam_LocalOptionSoundSEValue());
    s->Changed().Connect([self](float v) { if (Ctl* c = self.Get()) c->_local_SliderSE_ValueChanged(v); });
  }
  if (zorvTouchPushActGroup* grp = m_AtachTouchPushActGrp_PopUpMain.Get()) BindGroup(grp);
  ShowVersion();
  HideRows();
  TraceVolumes("open");
}

void Ctl::BindGroup(zorvTouchPushActGroup* grp) {
  engine::Ref<Ctl> self = this;
  // Ties a button to one of this class's methods. Buttons not set are skipped, and the action
  // tests its reference, so a click that arrives after the window is gone does nothing.
  auto button = [&](engine::ui::Button* b, void (Ctl::*fn)(), const char* name) {
    if (!b) return;
    grp->_Add(zorvTouchPushActObject_Button::_AtachComponent(b, [self, fn] { if (Ctl* c = self.Get()) (c->*fn)(); },
                                                             name));
  };
  if (auto* o = m_AtachObj_BGM.Get()) grp->_Add(o);
  button(m_AtachButton_Contact.Get(), &Ctl::_OnClick_Contact, "Contact");
  button(m_AtachButton_Twitter.Get(), &Ctl::_OnClick_Twitter, "Twitter");
  button(m_AtachButton_DelUserData.Get(), &Ctl::_OnClick_DelUserData, "DelUserData");
  if (auto* o = m_AtachObj_SE.Get()) grp->_Add(o);
  button(m_AtachButton_Privacy.Get(), &Ctl::_OnClick_PriPolicy, "PriPolicy");
  // The cache row stays hidden and has no action of its own.
  if (engine::ui::Button* b = m_AtachButton_CacheClear.Get()) {
    grp->_Add(zorvTouchPushActObject_Button::_AtachComponent(b, [] {}, "CacheClear"));
  }
  grp->_SetFocusObject("BGM", false);
  m_bIsArrageVol = false;
}

void Ctl::HideRows() {
  if (engine::ui::Button* b = m_AtachButton_TakeOver.Get()) {
    // The parent is hidden rather than the button, so everything else in the row disappears with
    // it.
    if (engine::Node* row = b->node()->Parent()) row->Activate(false);
    auto* inherit = zorvNCMB::InheritanceManager::Instance();
    const bool running = inherit && inherit->IsInheritance();
    // Besides being hidden, the button is made inert while an inheritance is running or its saved
    // entry is still in the store.
    if (running || !SaveDataManager::GetString(ConstantDefines::PlayerPrefsKey::NCMB_INHERITANCE_SAVE).empty()) {
      b->SetInteractable(false);
    }
  }
  if (engine::ui::Button* b = m_AtachButton_CacheClear.Get()) {
    if (engine::Node* row = b->node()->Parent()) row->Activate(false);
  }
}

// The third part is shown as it is, so 1.2.10 reads 1.2.10 and the zero is not lost.
void Ctl::ShowVersion() {
  const auto parts = VersionParts(engine::device::Device::AppVersion());
  scr_10_00_CmnNumImageControl* displays[] = {m_AtachCmnNum_Ver00.Get(), m_AtachCmnNum_Ver01.Get(),
                                               m_AtachCmnNum_Ver02.Get()};
  for (std::size_t i = 0; i < parts.size(); ++i) {
    // Display i shows part i; a display that is not set is left out without shifting the others.
    if (displays[i]) displays[i]->SetNumber(parts[i]);
  }
}

void Ctl::_local_SliderBGM_ValueChanged(float _value) {
  scr_GameDataInfo* info = scr_GameDataInfo::refacc.Get();
  // Without game data the change is dropped altogether, so the sound never differs from the value
  // that would be saved.
  if (!info) return;
  info->_SetParam_LocalOptionSoundBGMValue(_value);
  if (zorvUtil::SoundManager* snd = Sound()) snd->SetBGMVolume(_value, 0.0f);
}

void Ctl::_local_SliderSE_ValueChanged(float _value) {
  scr_GameDataInfo* info = scr_GameDataInfo::refacc.Get();
  if (!info) return;
  info->_SetParam_LocalOptionSoundSEValue(_value);
  if (zorvUtil::SoundManager* snd = Sound()) snd->SetSEVolume(_value, 0.0f);
}

void Ctl::_OnClick_Contact() { OpenPage(Settings::kSupportUrl, Opt::Contact, "Contact"); }
void Ctl::_OnClick_PriPolicy() { OpenPage(Settings::kPrivacyPolicyUrl, Opt::PriPolicy, "PriPolicy"); }
void Ctl::_OnClick_Twitter() { OpenPage(Settings::kTwitterUrl, Opt::Twitter, "Twitter"); }

void Ctl::_OnClick_DelUserData() {
  engine::Ref<Ctl> self = this;
  // Nothing is deleted yet; the answer arrives in the callback. The analytics call below therefore
  // counts requests, including those later cancelled.
  scr_10_00_MessageWindowBaseCtrl::ShowMessageWindow(
      LangugeResourceManager::GetCommonMessage(LanguageCommonData::eMSG_LIST::POPUP_DELUSER_TEXT),
      scr_10_00_MessageWindowBaseCtrl::eWindowTYPE::OkCancel,
      [self](scr_10_00_MessageWindowBaseCtrl* w, eMsgWinRESID r) {
        if (Ctl* c = self.Get()) c->_OnClick_UserDataClearExitCallBackFunc(w, r);
      },
      false, false, true);
  AnalyticsController::CheckOption(Opt::DelUserData);
}

void Ctl::_OnClick_UserDataClearExitCallBackFunc(scr_10_00_MessageWindowBaseCtrl*, eMsgWinRESID _result) {
  if (_result != eMsgWinRESID::Ok) return;
  // An indicator that already exists is kept, so at most one is on screen.
  if (!m_ConnectingObject) {
    if (scr_SysCommonRsrcInfo* rsrc = scr_SysCommonRsrcInfo::Instance()) {
      m_ConnectingObject = engine::Spawn(rsrc->m_InstancePrf_Nikukyu);
    }
  }
  RemoveEndCallBack(0, std::string());
  if (zorvUtil::SoundManager* snd = Sound()) snd->StopAllBGM(0.1f);
}

void Ctl::RemoveEndCallBack(int /*eError*/, const std::string& /*supportId*/) {
  if (engine::Node* ind = m_ConnectingObject.Get()) engine::Destroy(ind);
  m_ConnectingObject = nullptr;
  // The credentials go before the store is wiped, so none is left behind in either store.
  if (auto* login = zorvNCMB::AutoLogin::Instance()) {
    login->DebugFunc_ClearLoginInfo();
    login->SaveUserData("", "", "");
  }
  // The wipe comes before the step is set back to NONE, so the reset is not wiped with the rest,
  // and Save follows both.
  SaveDataManager::DeleteAll();
  if (auto* inherit = zorvNCMB::InheritanceManager::Instance()) {
    inherit->SetStep(zorvNCMB::InheritanceManager::eSTEP_LIST::NONE);
  }
  SaveDataManager::Save();
  // Must come before _Close: when the window has closed, _CloseEndEventFunc saves the option
  // values held in the game data, and the old volumes would otherwise return to the wiped store.
  if (scr_GameDataInfo* info = scr_GameDataInfo::refacc.Get()) info->_StartUpDataSet();
  screentrace::Trace("option delete");
  _Close();
  _RequestBackToCheckTerms();
}

void Ctl::_RequestBackToCheckTerms() {
  // The board belongs to the menu and not to this window, so closing the window does not clear it;
  // left active, it would remain on the way to the terms check.
  if (scr_10_01_MenuIconController* menu = scr_10_01_MenuIconController::refacc.Get()) {
    if (engine::Node* board = menu->m_BlackBoard.Get(); board && board->IsOwnActive()) board->Activate(false);
  }
  scr_01_00_HomeBgmControl::DestroyHomeBgm();
  scr_00_00_SystemBaseControl::_RequestToCheckTerms();
}

void Ctl::_RequestBackToCompanyLogo() { scr_00_00_SystemBaseControl::_RequestToCompanyLogo(); }

void Ctl::_CloseEndEventFunc(zorvPlayableDirector* ppd) {
  Base::_CloseEndEventFunc(ppd);
  TraceVolumes("close");
  // Slider changes have lived only in the game data until now. The option values are handed over
  // first and Save comes second; this happens on every close, changed or not.
  if (scr_GameDataInfo* info = scr_GameDataInfo::refacc.Get()) {
    info->_order_Save_OptionParam();
    SaveDataManager::Save();
  }
}

void Ctl::TraceVolumes(const char* what) const {
  const scr_GameDataInfo* info = scr_GameDataInfo::refacc.Get();
  if (!info) return;
  // Two decimals each, so closing with 0.5 and 1 traces "option close bgm 0.50 se 1.00".
  screentrace::Trace(fmt::format("option {} bgm {:.2f} se {:.2f}", what, info->_GetParam_LocalOptionSoundBGMValue(),
                                 info->_GetParam_LocalOptionSoundSEValue()));
}
