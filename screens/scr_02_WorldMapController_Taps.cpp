// The world map's taps, the stage-start and extra-stage windows, the starts of a stage,
// an extra stage or a bonus game, the leaving fade and the pad.
#include <fmt/format.h>

#include "data/SaveDataManager.h"
#include "field/core/scr_03_91_FieldBootManagerCtrl.h"
#include "field/interaction/scr_03_96_StageEventCtrl.h"
#include "framework/zorvPadManager.h"
#include "framework/zorvSceneManager.h"
#include "framework/zorvTouchPushActGroup.h"
#include "framework/zorvUtilSoundManager.h"
#include "framework/zorvUtils.h"
#include "home/scr_01_00_HomeBgmControl.h"
#include "minigames/MgCommon.h"
#include "online/AdsManager.h"
#include "platform/core/Find.h"
#include "screens/scr_02_WorldMapController.h"
#include "screens/scr_02_WorldMapController_Util.h"
#include "screens/scr_02_WorldMapExtraStageConfigCtrl.h"
#include "screens/scr_02_WorldMapExtraStagePoupCtrl.h"
#include "system/scr_00_00_SystemBaseControl.h"
#include "system/scr_10_00_LoadBaseControl.h"
#include "system/scr_10_00_MessageWindowFieldStageStart.h"

using Ctl = scr_02_WorldMapController;
using R = Ctl::eMsgWinRESID;
using Msg = LanguageCommonData::eMSG_LIST;
using Menu = scr_10_01_MenuIconController::eMenuMainMode;
using Boot = scr_03_91_FieldBootManagerCtrl;
using Pad = zorvPadManager;
using worldmap::Info;

namespace {
bool FadePresent() { return engine::Exists<zorvFadeControl>(); }

void RequestHome() { scr_00_00_SystemBaseControl::_RequestToHome(false, false); }
}  // namespace

// --- stage icon ---

void Ctl::_OnClickAction_StageIcon(eFieldSTAGE stage) {
  // Taps are ignored while a presentation runs, a fade exists or the stage window is open.
  if (m_iCtrlStatus != 0 || FadePresent() || m_IsShowDialog) return;
  const int s = static_cast<int>(stage);
  // The first tap on another stage only moves the marker: for stage 3 the point must already be 6
  // before a tap goes further.
  if (2 * s != m_NowFocusCharaPoint) {
    _ReqSetCatIcon_Stage(stage);
    PlayClip(m_AtachAC_StageSelect);
    return;
  }
  // Kept on the map because the extra-stage steps read it later, after this window has closed.
  m_priv_ActReqSetFieldStageID = stage;
  scr_GameDataInfo* g = Info();
  const int cleared = g ? g->_order_GetStageClearParam(s) : 0;
  const bool inProgress = g && g->_order_field_IsPlaying(s);
  // A stage neither cleared nor in progress leaves nothing to ask, so it starts without a window.
  // The same happens without a save owner, where both values fall back to "no".
  if (cleared != 1 && !inProgress) {
    _GoFieldStage(stage);
    return;
  }
  engine::Ref<Ctl> self(this);
  Win::ShowMessageWindow_FieldStageStart(worldmap::Message(Msg::POPUP_WORLDMAP_STAGE_1, s), [self, stage, inProgress](Win*, R r) {
    if (Ctl* c = self.Get()) c->StageWindowAnswer(r, stage, inProgress);
  }, cleared == 1, inProgress);
  // This flag and the menu lock are both undone at the top of StageWindowAnswer, whatever the
  // answer is.
  m_IsShowDialog = true;
  worldmap::SetMenuClicks(false);
}

void Ctl::StageWindowAnswer(eMsgWinRESID result, eFieldSTAGE stage, bool inProgress) {
  m_IsShowDialog = false;
  worldmap::SetMenuClicks(true);
  switch (result) {
    case R::opt10_ExtraStage:
      if (scr_02_WorldMapExtraStagePoupCtrl* pop = m_ExPopCtrl.Get()) {
        engine::Ref<Ctl> self(this);
        // The chosen panel comes back through OnClick_PlayExStage, which reads the extra-stage
        // number from it.
        pop->_CallExtraStagePopup(stage, [self](scr_02_WorldMapExtraStageConfigCtrl* config) {
          if (Ctl* c = self.Get()) c->OnClick_PlayExStage(config);
        });
      }
      break;
    case R::opt10_Continue:
      _GoFieldStage(stage);
      break;
    case R::opt10_Beginning:
      // Starting over would lose a stage in progress, so a second window asks first. Its progress
      // and play time are wiped only on Ok, and before the start, so that the field does not pick
      // up the old state.
      if (inProgress) {
        engine::Ref<Ctl> self(this);
        Win::ShowMessageWindow_IsDelStageData(worldmap::Message(Msg::POPUP_WORLDMAP_IS_DEL_PLAYDATA, 0),
                                              [self, stage](Win*, R r) {
          Ctl* c = self.Get();
          if (!c || r != R::Ok) return;
          if (scr_GameDataInfo* g = Info()) {
            g->_order_field_Init(static_cast<int>(stage));
            g->_order_SetStagePlayTime(static_cast<int>(stage), 0.0f);
          }
          c->_GoFieldStage(stage);
        });
      } else {
        _GoFieldStage(stage);
      }
      break;
    default:
      break;
  }
  // Kept as given: the stage cleared most recently in this run, not the answered one.
  if (scr_GameDataInfo* g = Info()) {
    const int last = static_cast<int>(scr_00_00_SystemBaseControl::m_RegNowClearStageID);
    // Runs after each answer, a plain close included. Only NEW becomes OPEN; other states are left
    // as they are.
    if (g->_order_GetExtraStageState(last) == scr_GameDataInfo::eOMAKE_STATE_LIST::NEW) {
      g->_order_SetExtraStageState(last, scr_GameDataInfo::eOMAKE_STATE_LIST::OPEN);
    }
  }
}

// --- extra stages ---

void Ctl::OnClick_PlayExStage(scr_02_WorldMapExtraStageConfigCtrl* config) {
  if (!config) return;
  const int ex = config->m_eExStageID;
  // The panel holds a plain int, so its range is checked before it becomes an enum value.
  if (ex < 0 || ex >= static_cast<int>(eExtraSTAGE::_nMAX)) return;
  // Stored because the window for an extra stage in progress opens on a later frame and needs the
  // number then.
  m_OnClickExStageID = static_cast<eExtraSTAGE>(ex);
  if (scr_02_WorldMapExtraStagePoupCtrl* pop = m_ExPopCtrl.Get()) pop->_ReqCloseStagePopup();
  scr_GameDataInfo* g = Info();
  if (!g || !g->_order_omake_IsPlaying(static_cast<int>(m_priv_ActReqSetFieldStageID), ex)) {
    _GoFieldExStage(m_OnClickExStageID);
  } else {
    // The window is not opened here: the pop-up is still closing, and StepExtraStageWindow waits
    // until it is inactive.
    m_IsExPopupClose = true;
  }
}

void Ctl::ExStageWindowAnswer(eMsgWinRESID result) {
  // Copied so that the confirm window below acts on the extra stage this answer was about, even if
  // the member changes meanwhile. Answers other than the two handled here start nothing.
  const eExtraSTAGE ex = m_OnClickExStageID;
  if (result == R::opt10_Continue) {
    _GoFieldExStage(ex);
  } else if (result == R::opt10_Beginning) {
    engine::Ref<Ctl> self(this);
    Win::ShowMessageWindow_IsDelStageData(worldmap::Message(Msg::POPUP_WORLDMAP_IS_DEL_PLAYDATA, 0),
                                          [self, ex](Win*, R r) {
      Ctl* c = self.Get();
      if (!c || r != R::Ok) return;
      const int stage = static_cast<int>(c->m_priv_ActReqSetFieldStageID);
      if (scr_GameDataInfo* g = Info()) {
        g->_order_omake_Init(stage, static_cast<int>(ex));
        g->_order_SetExStagePlayTime(stage, static_cast<int>(ex), 0.0f);
      }
      c->_GoFieldExStage(ex);
    });
  }
}

// --- starts ---

void Ctl::_GoFieldStage(eFieldSTAGE stage) {
  m_OnClickFieldStageID = stage;
  NextI next;
  next.mode = kNextField;
  next.stage = stage;
  StartLeaving(next);
  // StepDirectPopup reads this id back to choose the stage it opens.
  if (scr_GameDataInfo* g = Info()) g->_order_SetLastPlayStageId(static_cast<int>(stage));
}

void Ctl::_GoFieldExStage(eExtraSTAGE exStage) {
  m_OnClickFieldStageID = m_priv_ActReqSetFieldStageID;
  NextI next;
  next.mode = kNextExStage;
  next.stage = m_priv_ActReqSetFieldStageID;
  next.exStage = exStage;
  StartLeaving(next);
  // The stage that owns the extra stage is recorded; the extra-stage number itself is not part of
  // this id.
  if (scr_GameDataInfo* g = Info()) g->_order_SetLastPlayStageId(static_cast<int>(next.stage));
}

void Ctl::_OnClickAction_BonusMiniGameIcon(eBonusSTAGE bonus) {
  // A second leaving fade would boot the field and load the mini game at once.
  if (m_iCtrlStatus != 0 || FadePresent()) return;
  const int b = static_cast<int>(bonus);
  // Same two-step tap as for stages, on the odd points: bonus 1 needs the marker at 3.
  if (2 * b + 1 != m_NowFocusCharaPoint) {
    _ReqSetCatIcon_Road(bonus);
    PlayClip(m_AtachAC_StageSelect);
    return;
  }
  m_OnClickBonusStageID = bonus;
  NextI next;
  next.mode = kNextBonus;
  next.bonus = bonus;
  StartLeaving(next);
}

// A loading screen with a native ad whose fade-out leaves the map; the music stops.
void Ctl::StartLeaving(const NextI& next) {
  // Numbers that do not belong to the chosen mode are traced as -1, so a default is not mistaken
  // for a choice.
  worldmap::Trace(fmt::format("leave {} stage {} ex {} bonus {}", next.mode, static_cast<int>(next.stage),
                              next.mode == kNextExStage ? static_cast<int>(next.exStage) : -1,
                              next.mode == kNextBonus ? static_cast<int>(next.bonus) : -1));
  using Kind = scr_10_00_LoadBaseControl::eNATIVE_CM_TYPE;
  if (scr_10_00_LoadBaseControl* o = scr_10_00_LoadBaseControl::_Instantiate(Kind::RANDOM, false)) {
    // The callback carries its own copy of next and no pointer to the map: the fade-in event comes
    // after the fade-out has already asked for the map's scene to be unloaded.
    o->m_FadeControlEventHandler += [next](zorvFadeControl* f, zorvFadeControl::eFadeEvent e) {
      _ToNext_FadeCtrlEventCallBackFunc(next, f, e);
    };
    o->_AddInWaitCheckI(ref_FadeInWaitCheckI(), true);
    o->_Kick(0.1f, 0.1f);
  }
  m_NextMode = next.mode;
  if (zorvUtil::SoundManager* sm = zorvUtil::SoundManager::Instance()) sm->StopAllBGM(0.1f);
  PlayClip(m_AtachAC_EnterStage);
}

void Ctl::_ToNext_FadeCtrlEventCallBackFunc(const NextI& next, zorvFadeControl* /*fade*/,
                                            zorvFadeControl::eFadeEvent event) {
  // The switch of scenes happens while the loading screen covers everything: the map is unloaded,
  // the menu and home music go, and only then does the next part start.
  if (event == zorvFadeControl::eFadeEvent::FadeOutEND) {
    if (zorvSceneManager* m = zorvSceneManager::refacc.Get()) m->_Request_UnloadScene(kSceneName);
    worldmap::SetMenuMode(Menu::None);
    scr_01_00_HomeBgmControl::DestroyHomeBgm();
    using Stage = Boot::eFieldStageID;
    using ExStage = Boot::eFieldExStageID;
    switch (next.mode) {
      case kNextField:
        // The value passes through int, so the map's and the field's stage enums must keep the
        // same numbering. The same holds for the extra stages below.
        Boot::BootFieldMain(static_cast<Stage>(static_cast<int>(next.stage)));
        break;
      case kNextExStage:
        Boot::BootFieldMain(static_cast<Stage>(static_cast<int>(next.stage)),
                            static_cast<ExStage>(static_cast<int>(next.exStage)));
        break;
      case kNextBonus:
        MgCommon::StartMiniGame(next.bonus);
        break;
      default:
        break;
    }
    // Saved for each mode, after the next part has been started.
    SaveDataManager::Save();
  } else if (event == zorvFadeControl::eFadeEvent::FadeInEND) {
    zorvUtils* u = zorvUtils::refacc.Get();
    AdsManager* ads = u ? u->_GetAdsManager() : nullptr;
    AdMobBanner* banner = ads ? ads->GetAdMobBanner() : nullptr;
    if (!banner) return;
    // A mini game has its banner at the top right, a field at the top left. A field with a stage
    // event present returns early and gets no banner here.
    if (next.mode == kNextBonus) {
      banner->SetPos(AdMobBanner::ePOS_LIST::TopRight);
    } else if (!engine::Exists<scr_03_96_StageEventCtrl>()) {
      banner->SetPos(AdMobBanner::ePOS_LIST::TopLeft);
    } else {
      return;
    }
    banner->ShowBanner();
  }
}

// --- pad ---

void Ctl::_InputUpdateEventFunc_WorldMapBase(zorvTouchPushActGroup* group) {
  using B = Pad::eBUTTON_LIST;
  if (!group) return;
  // One chain, so a call handles one button at most and the earlier test wins: B together with A
  // goes home.
  if (Pad::IsPushButton(B::B)) {
    RequestHome();
  } else if (Pad::IsPushButton(B::A)) {
    group->_ReqEnableFocusObjectOnClickCall();
  } else if (Pad::IsPushButton(B::Left)) {
    group->_ReqFocusBack(true);
  } else if (Pad::IsPushButton(B::Right)) {
    group->_ReqFocusNext(true);
  } else if (Pad::IsPushButton(B::L)) {
    // L and R are kept as bits 1 and 2: L in one call and R in a later one give 3 unless the value
    // is cleared between them.
    m_priv_AddLRScrollStatus |= 1;
  } else if (Pad::IsPushButton(B::R)) {
    m_priv_AddLRScrollStatus |= 2;
  }
}

void Ctl::PlayClip(const ClipPtr& clip) {
  // A missing clip or sound manager means silence and does not hold up the caller.
  if (!clip) return;
  if (zorvUtil::SoundManager* sm = zorvUtil::SoundManager::Instance()) sm->PlaySE(clip, false);
}
