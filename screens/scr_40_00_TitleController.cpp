// The title's set-up, its per-frame status, the option and store buttons and the pad.
#include "screens/scr_40_00_TitleController.h"

#include "data/ConstantDefines.h"
#include "data/SaveDataManager.h"
#include "data/scr_GameDataInfo.h"
#include "framework/zorvPadManager.h"
#include "framework/zorvSceneManager.h"
#include "framework/zorvTouchPushActGroup.h"
#include "framework/zorvTouchPushActObject_Kinds.h"
#include "framework/zorvTouchPushTransition.h"
#include "framework/zorvUtilSoundManager.h"
#include "platform/device/Device.h"
#include "platform/ui/Button.h"

namespace {
using Ctl = scr_40_00_TitleController;
using Pad = zorvPadManager;
using Sound = zorvUtil::SoundManager;
}  // namespace

// Without a button group no input is wired up at all, but the option flag is still cleared. It
// stays off until OnFrame or ShowNews calls AllowStartAndOption.
void Ctl::OnStart() {
  if (zorvTouchPushActGroup* grp = m_AtachTouchPushActGrp_TitleTop.Get()) {
    if (zorvTouchPushTransition* tr = zorvTouchPushTransition::Instance()) tr->_SetGroup(grp, true);
    grp->m_GroupName = "TitleTop";
    engine::Ref<Ctl> self = this;
    if (engine::ui::Button* option = m_priv_Button_Option.Get()) {
      grp->_Add(zorvTouchPushActObject_Button::_AtachComponent(
          option, [self] { if (Ctl* c = self.Get()) c->_OnClick_Option(); }, "Option"));
    }
    grp->m_AtachInputUpdateEvent.Connect([self](zorvTouchPushActGroup* g) {
      if (Ctl* c = self.Get()) c->_InputUpdateEventFunc(g);
    });
    grp->_SetActionEanble(true);
  }
  m_IsEnableOption = false;
}

// Takes at most one step of the status per frame, so the news comes on the fourth frame at the
// earliest. Status 2 is the one that can repeat, and 4 falls to the default and does nothing more.
void Ctl::OnFrame() {
  switch (m_iCtrlStatus) {
    case 0: m_iCtrlStatus = 1; break;
    case 1:
      // Without a handed-over fade the status still moves on, so the title cannot get stuck here.
      if (zorvFadeControl* fade = m_AtachFadeCtrl.Get()) fade->m_FadeIN_Enable = true;
      m_iCtrlStatus = 2;
      break;
    case 2: {
      // Leaves the status at 2, so the test is made again on the next frame.
      if (!engine::device::Device::SplashFinished()) break;
      Sound* sound = Sound::Instance();
      if (scr_GameDataInfo* info = scr_GameDataInfo::refacc.Get(); info && sound) {
        // The stored volumes are applied before PlayBGM, so the music begins at the player's own
        // level.
        sound->SetBGMVolume(info->_GetParam_LocalOptionSoundBGMValue(), 0.0f);
        sound->SetSEVolume(info->_GetParam_LocalOptionSoundSEValue(), 0.0f);
      }
      if (sound && m_Bgm) sound->PlayBGM(m_Bgm, Sound::eBGM_LIST::BGM01, 0.0f, true);
      m_iCtrlStatus = 3;
      break;
    }
    case 3:
      // MAX is passed for "no previous item": NewsCandidate starts over for an id past the last
      // news.
      ShowNews(eNEWS_LIST::MAX);
      AllowStartAndOption();
      m_iCtrlStatus = 4;
      break;
    default: break;
  }
}

// m_IsShowNews is the gate in _OnClick_Start: while it is false, a tap does nothing.
void Ctl::AllowStartAndOption() {
  m_IsShowNews = true;
  m_IsEnableOption = true;
}

void Ctl::_OnClick_Option() {
  if (m_IsTouchStart || !m_IsEnableOption) return;
  zorvSceneManager* scenes = zorvSceneManager::refacc.Get();
  if (!scenes) return;
  // Cleared until the load's callback sets it again, so further presses do not request the scene
  // twice. The return above comes first, so a missing scene manager leaves the option usable.
  m_IsEnableOption = false;
  engine::Ref<Ctl> self = this;
  scenes->_Request_LoadScene(
      kOptionScene, std::vector<std::string>{kOptionScene},
      [self](engine::AsyncOperation&) { if (Ctl* c = self.Get()) c->m_IsEnableOption = true; }, true, false, true);
}

void Ctl::OnClickBrasswick() {
  // The device turns the store form into its own store's page for that id.
  const std::string& id = ConstantDefines::Settings::Get(ConstantDefines::Settings::kOtherProductAppId);
  if (!id.empty()) engine::device::Device::OpenUrl("market://details?id=" + id);
}

// Stores -1, which ShowNews turns into an empty set of dismissed items.
void Ctl::test() {
  if (scr_GameDataInfo* info = scr_GameDataInfo::refacc.Get()) info->_order_SetCheckedNewsIndex(-1);
  SaveDataManager::Save();
}

// One action per call, with Left before Right before A. Pad A starts the game whichever button has
// the focus.
void Ctl::_InputUpdateEventFunc(zorvTouchPushActGroup* group) {
  if (Pad::IsPushButton(Pad::eBUTTON_LIST::Left)) {
    group->_ReqFocusBack();
  } else if (Pad::IsPushButton(Pad::eBUTTON_LIST::Right)) {
    group->_ReqFocusNext();
  } else if (Pad::IsPushButton(Pad::eBUTTON_LIST::A)) {
    _OnClick_Start();
  }
}
