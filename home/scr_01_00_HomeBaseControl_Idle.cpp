// Entering a room in idle, the question-room guard (shortfall, shortage window, its
// confirmations and the challenge dialog) and the hand-over to the world map or a mini game.
#include <fmt/format.h>

#include <vector>

#include "data/LanguageCommonData.h"
#include "data/scr_GameDataInfo.h"
#include "data/scr_SealInteriorInfo.h"
#include "framework/zorvSceneManager.h"
#include "framework/zorvTouchPushTransition.h"
#include "framework/zorvUtilSoundManager.h"
#include "framework/zorvUtils.h"
#include "home/HomeTrace.h"
#include "home/scr_01_00_HomeBaseControl.h"
#include "home/scr_01_00_HomeBgmControl.h"
#include "home/scr_01_00_HomeTexts.h"
#include "home/scr_01_01_Room102Ctrl.h"
#include "home/scr_01_02_QuestionData.h"
#include "home/scr_01_04_RoomEditTutorial.h"
#include "online/AdMobBanner.h"
#include "online/AdsManager.h"
#include "online/AnalyticsController.h"
#include "platform/core/Enum.h"
#include "platform/core/Find.h"
#include "system/scr_00_00_SystemBaseControl.h"
#include "system/scr_00_00_SystemBaseLinks.h"
#include "system/scr_01_00_HomeLinks.h"
#include "system/scr_10_00_LoadBaseControl.h"
#include "system/scr_10_00_MessageWindowBaseCtrl.h"

using Home = scr_01_00_HomeBaseControl;
using Msg = LanguageCommonData::eMSG_LIST;
using Links = scr_00_00_SystemBaseLinks;
using HomeLinks = scr_01_00_HomeLinks;
using State = scr_GameDataInfo::eQROOM_STATE_LIST;
using eFadeEvent = zorvFadeControl::eFadeEvent;

namespace {
// Puts a room into idle and decides whether the player may go on with it or must first answer a
// window. For a locked question room, _RoomIdleStart stores the id in m_GuardRoom and shows either
// the pigment shortage or the challenge. The window answers come back through the result methods,
// which read m_GuardRoom and lead to room select, the world map or a mini game. Leaving for a mini
// game is done from the fade's events, by which time the home itself may be gone.
constexpr int kMenuNone = 0, kMenuRoomIdle = 1;
constexpr int kWorldMapDirectPopup = 2;

// The field stage that opens a question room (No101: 0; rooms 2 to 8: id - 1).
int RoomStage(Home::eROOMID r) { return r == Home::eROOMID::No101 ? 0 : static_cast<int>(r) - 1; }

// The bonus stage of a question room's mini game: by floor.
int RoomBonus(Home::eROOMID r) {
  using R = Home::eROOMID;
  // By floor: No202 gives 1 and No303 gives 2, while the first floor and ids that are not rooms
  // give 0.
  switch (r) {
    case R::No201: case R::No202: case R::No203: return 1;
    case R::No301: case R::No302: case R::No303: return 2;
    default: return 0;
  }
}

AdMobBanner* Banner() {
  // Each link of the chain may be absent, so callers must expect null.
  zorvUtils* u = zorvUtils::refacc.Get();
  AdsManager* ads = u ? u->_GetAdsManager() : nullptr;
  return ads ? ads->GetAdMobBanner() : nullptr;
}

void OpenRoomSelect() {
  if (HomeLinks::OnClickRoomSelect) HomeLinks::OnClickRoomSelect();
}
}  // namespace

// Takes the room to enter, which need not be the attached one: the branch follows the argument,
// while characters, cats and the banner go to the attached room.
void Home::_RoomIdleStart(eROOMID room) {
  if (Links::_SetMenuMainMode) Links::_SetMenuMainMode(kMenuRoomIdle);
  // Old groups are dropped before the hub's group is set below.
  if (auto* t = engine::FindFirst<zorvTouchPushTransition>()) t->_Clear();
  if (HomeLinks::ReqMenuTopFocus) HomeLinks::ReqMenuTopFocus(true);
  home::Trace("idle " + std::string(engine::EnumName(room)));
  scr_01_01_RoomBaseCtrl* attached = m_NowTargetRoomBaseCtrl.Get();
  const scr_GameDataInfo* g = scr_GameDataInfo::refacc.Get();
  // One of these, in this order: the hub, a solved room, a room still to be solved.
  if (room == eROOMID::No102) {
    auto* hub = dynamic_cast<scr_01_01_Room102Ctrl*>(attached);
    // The hub can be asked for while another room is attached; the cast then gives null and no
    // input group is set up.
    if (zorvTouchPushActGroup* grp = hub ? hub->m_AtachTouchPushActGrp_Room102.Get() : nullptr) {
      if (auto* t = engine::FindFirst<zorvTouchPushTransition>()) t->_SetGroup(grp);
      grp->_SetFocusObject(std::string("Canvas"), false);
      grp->_SetActionEanble(true);
      // Replaced by an empty event before connecting, so that entering the hub again does not run
      // the handler twice per update.
      grp->m_AtachInputUpdateEvent = zorvTouchPushActGroup::InputUpdateEvent{};
      grp->m_AtachInputUpdateEvent.Connect(&Home::_InputUpdate_Room102);
      if (HomeLinks::ReqMenuTopSetSubGroup) HomeLinks::ReqMenuTopSetSubGroup(grp, true);
    }
  } else if (!g || g->_order_GetQuestionRoomState(room) != State::LOCK) {
    AnalyticsController::CheckRoomSelect(room);
  } else {
    // Must be set before a window opens, as the result methods read it when the answer arrives.
    m_GuardRoom = room;
    if (const auto need = GetNeedQuestionRoomData(room)) {
      ShowShortage(room, *need);
    } else {
      home::Trace("challenge " + std::string(engine::EnumName(room)));
      engine::Ref<Home> self(this);
      Win::ShowMessageWindow_IsEndMiniGame(home::ChallengeTitle(static_cast<int>(room), home::CommonMessage),
                                           home::CommonMessage(Msg::POPUP_MODIFY_QUESTION),
                                           [self](Win*, Win::eMsgWinRESID res) {
                                             if (Home* h = self.Get()) h->_ChallengeResult(static_cast<int>(res));
                                           });
    }
  }
  // Reached from all three branches, so the room is populated even while a guard window is up.
  if (!attached) return;
  attached->CreateChara(m_CharaTemplate);
  // Cats are chosen by the requested room's id, not by the attached room's.
  for (const auto& cat : GetIdleCatList(room)) attached->CreateCat(cat);
  if (dynamic_cast<scr_01_01_Room102Ctrl*>(attached)) {
    if (AdMobBanner* b = Banner()) {
      b->SetPos(AdMobBanner::ePOS_LIST::Bottom);
      b->ShowBanner();
    }
  }
}

// Adds up what the seals still to be made cost per pigment and compares the sums with the stock.
// Two missing seals at 3 and 4 of one pigment with 5 held give a total of 7 and a shortfall of 2.
// None means that the stock suffices, but also that there is no save record.
std::optional<Home::NeedQuestionRoomData> Home::GetNeedQuestionRoomData(eROOMID room) {
  const scr_GameDataInfo* g = scr_GameDataInfo::refacc.Get();
  if (!g) return std::nullopt;
  // Totals per pigment, in the order each pigment first appears.
  std::vector<std::pair<scr_PigmetInfo::ePigmentID, int>> totals;
  for (const scr_01_02_QuestionData* row : scr_01_02_QuestionData::GetQustionData(room)) {
    // Only rows with a start x of -1 count towards the cost.
    if (row->m_StartPos.x != -1) continue;
    const auto counts = g->_order_GetNowSealNumParams(scr_SealInteriorInfo::_GetSealUniqueIndex(row->m_Name));
    // A seal that is owned or already placed costs nothing more, and one without counts is left
    // out.
    if (!counts || counts->m_HaveNum != 0 || counts->m_UsedNum != 0) continue;
    const auto* info = scr_SealInteriorInfo::_GetSearchSealDataInfo(row->m_Name);
    if (!info || !info->m_UsePigList) continue;
    for (const auto& cost : *info->m_UsePigList) {
      // A linear search over a vector keeps the order of first appearance, which decides the
      // pigment reported below; a sorted map would change it.
      auto it = std::find_if(totals.begin(), totals.end(), [&](const auto& t) { return t.first == cost.m_id; });
      if (it == totals.end()) {
        totals.emplace_back(cost.m_id, cost.m_num);
      } else {
        it->second += cost.m_num;
      }
    }
  }
  for (const auto& [pigment, total] : totals) {
    const int held = g->_order_GetNowPigmentNum(static_cast<int>(pigment));
    // Stops at the first pigment that is short; further shortages show up only once this one is
    // covered.
    if (held < total) return NeedQuestionRoomData{pigment, total - held};
  }
  return std::nullopt;
}

void Home::ShowShortage(eROOMID room, const NeedQuestionRoomData& need) {
  const int pigment = static_cast<int>(need.m_ePigmentId);
  home::Trace(fmt::format("shortfall {} pigment {} missing {}", engine::EnumName(room), pigment, need.m_Num));
  engine::Ref<Home> self(this);
  Win::ShowMessageWindow_PigNotEnough(home::CommonMessage(Msg::POPUP_MODIFY_WARNING_TITLE),
                                      home::ShortageText(home::CurrentLanguage(), pigment, need.m_Num, home::CommonMessage),
                                      room, [self](Win* w, Win::eMsgWinRESID res) {
                                        // The window may outlive the home, hence the Ref in place
                                        // of this.
                                        if (Home* h = self.Get()) h->_ShortageResult(w, static_cast<int>(res));
                                      });
}

void Home::_ShortageResult(Win*, int res) {
  const auto r = static_cast<Win::eMsgWinRESID>(res);
  if (r == Win::eMsgWinRESID::Ok) {
    OpenRoomSelect();
    return;
  }
  // Back stands for the world map and Cancel for the mini game; other results close the matter
  // without a follow-up.
  if (r != Win::eMsgWinRESID::Back && r != Win::eMsgWinRESID::Cancel) return;
  const bool miniGame = r == Win::eMsgWinRESID::Cancel;
  engine::Ref<Home> self(this);
  Win::ShowMessageWindow(home::CommonMessage(Msg::POPUP_MODIFY_IS_SURE), Win::eWindowTYPE::OkCancel,
                         [self, miniGame](Win*, Win::eMsgWinRESID answer) {
                           if (Home* h = self.Get()) h->_ConfirmResult(miniGame, static_cast<int>(answer));
                         });
}

void Home::_ConfirmResult(bool miniGame, int res) {
  const auto r = static_cast<Win::eMsgWinRESID>(res);
  if (r == Win::eMsgWinRESID::Cancel) {
    // Declining returns to the shortage window with the need worked out afresh; if nothing is
    // lacking by then, no window opens.
    if (const auto need = GetNeedQuestionRoomData(m_GuardRoom)) ShowShortage(m_GuardRoom, *need);
  } else if (r == Win::eMsgWinRESID::Ok) {
    if (miniGame) {
      StartMiniGameFade();
    } else {
      ToWorldMap();
    }
  }
}

void Home::_ChallengeResult(int res) {
  // Anything but Ok sends the player back to room select.
  if (static_cast<Win::eMsgWinRESID>(res) != Win::eMsgWinRESID::Ok) {
    OpenRoomSelect();
    return;
  }
  const scr_GameDataInfo* g = scr_GameDataInfo::refacc.Get();
  // Ok leaves the player in the room; only No101 adds the edit tutorial, and only until the
  // question tutorial is done.
  if (m_GuardRoom == eROOMID::No101 && g && !g->_order_GetQuestionTutorial()) scr_01_04_RoomEditTutorial::TutorialStart();
}

void Home::ToWorldMap() {
  // The stage is derived from the guarded room, not from the attached one.
  if (scr_GameDataInfo* g = scr_GameDataInfo::refacc.Get()) g->_order_SetLastPlayStageId(RoomStage(m_GuardRoom));
  scr_00_00_SystemBaseControl::_RequestToWorldMap(false, false);
  // After the request, which sets its own mode.
  if (Links::SetWorldMapMode) Links::SetWorldMapMode(kWorldMapDirectPopup);
}

void Home::StartMiniGameFade() {
  using Overlay = scr_10_00_LoadBaseControl;
  Overlay* o = Overlay::_Instantiate(Overlay::eNATIVE_CM_TYPE::RANDOM, false);
  // Read now, while the home is live, and captured by value: the handler below unloads this scene
  // and must not use this.
  const int bonus = RoomBonus(_GetNowRoomID());
  if (o) {
    o->m_FadeControlEventHandler += [bonus](zorvFadeControl*, eFadeEvent e) {
      // The swap waits for the end of the fade-out, so that the home disappears behind the
      // overlay.
      if (e == eFadeEvent::FadeOutEND) {
        if (zorvSceneManager* sm = zorvSceneManager::refacc.Get()) sm->_Request_UnloadScene(kSceneName);
        if (Links::_SetMenuMainMode) Links::_SetMenuMainMode(kMenuNone);
        // The music object is not removed by the scene's unloading alone, so it is destroyed
        // explicitly before the mini game starts.
        scr_01_00_HomeBgmControl::DestroyHomeBgm();
        if (HomeLinks::StartMiniGame) HomeLinks::StartMiniGame(bonus);
        const scr_GameDataInfo* g = scr_GameDataInfo::refacc.Get();
        home::Trace(fmt::format("minigame {} last {}", bonus, g ? g->_order_GetLastPlayStageId() : -1));
      } else if (e == eFadeEvent::FadeInEND) {
        if (AdMobBanner* b = Banner()) {
          b->SetPos(AdMobBanner::ePOS_LIST::TopRight);
          b->ShowBanner();
        }
      }
    };
    // Handler and wait check are both in place before _Kick starts the fade, so no event is
    // missed.
    o->_AddInWaitCheckI(Links::WorldMapFadeInWaitCheckI(), true);
    o->_Kick(0.1f, 0.1f);
  }
  // Runs with or without an overlay, with the same 0.1 as the fade.
  if (auto* sm = engine::FindFirst<zorvUtil::SoundManager>()) sm->StopAllBGM(0.1f);
}
