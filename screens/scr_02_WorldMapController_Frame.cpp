// The world map's frame step, the marker with its panel, the scroll glide and the three
// entry presentations (new road, paint, stage 9 coming into view).
#include <cmath>

#include <fmt/format.h>

#include "framework/zorvPlayableDirector.h"
#include "framework/zorvSceneManager.h"
#include "framework/zorvTouchPushActGroup.h"
#include "home/scr_01_00_HomeBgmControl.h"
#include "platform/anim/timeline/Director.h"
#include "platform/core/BindWeak.h"
#include "platform/core/Clock.h"
#include "platform/core/Find.h"
#include "platform/core/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "screens/scr_02_WorldMapController.h"
#include "screens/scr_02_WorldMapController_Util.h"
#include "screens/scr_02_WorldMapExtraStagePoupCtrl.h"
#include "screens/scr_02_WorldMapIcons.h"
#include "system/scr_00_00_SystemBaseControl.h"

using Ctl = scr_02_WorldMapController;
using Mode = Ctl::eMODE_LIST;
using Msg = LanguageCommonData::eMSG_LIST;
using Menu = scr_10_01_MenuIconController::eMenuMainMode;
using worldmap::Info;

namespace {
// m_iCtrlStatus holds one of these: 16 to 20 run the new road, 32 to 35 the paint, 48 and 49 the
// arrival of stage 9. The scroll, the window steps and the icon taps work only at 0, so each
// presentation that stays on the map has to end by setting kNormal again.
enum Status : int {
  kNormal = 0,
  kNewRoadReq = 16,
  kNewRoadPlay = 17,
  kNewRoadPlaying = 18,
  kNewRoadPause = 19,
  kHomeReq = 20,
  kPaintReq = 32,
  kPaintStart = 33,
  kPaintToStage9 = 34,
  kPaintToHome = 35,
  kStage9Req = 48,
  kStage9Run = 49,
};
// A request is written into m_iScrollMode and StepScroll serves it on a later frame. A jump is
// done in one step; a glide request first measures its target and then becomes kScrollGliding.
enum Scroll : int { kScrollIdle = 0, kScrollJump = 32, kScrollGlideReq = 48, kScrollGliding = 49 };
constexpr float kNewRoadPauseSeconds = 0.5f;
constexpr float kMapLeft = 512.0f;  // the layout's offset and range of the scroll target
constexpr float kMapRange = 1024.0f;

void RequestHome() { scr_00_00_SystemBaseControl::_RequestToHome(false, false); }

engine::ui::Image* ImageOf(engine::Node* n) { return n ? n->Get<engine::ui::Image>() : nullptr; }

void SetSprite(engine::ui::Image* image, const Ctl::SpritePtr& sprite) {
  if (image) image->SetSprite(sprite);
}

// No question room (rooms 0 and 2..8) is still LOCK.
bool EveryQuestionRoomSolved() {
  scr_GameDataInfo* g = Info();
  // Without the save owner the answer is true, so the paint then leads to stage 9 and not home.
  if (!g) return true;
  using Room = scr_GameDataInfo::eROOMID;
  for (int r = 0; r < static_cast<int>(Room::_nMAX); ++r) {
    if (r == static_cast<int>(Room::No102)) continue;
    if (g->_order_GetQuestionRoomState(static_cast<Room>(r)) == scr_GameDataInfo::eQROOM_STATE_LIST::LOCK) return false;
  }
  return true;
}
}  // namespace

// --- frame ---

void Ctl::OnFrame() {
  if (bFirstUpdate) {
    bFirstUpdate = false;
    return;
  }
  // States with no case here, such as kNewRoadPlaying and kPaintToHome, wait for a callback:
  // _NewLoadSeq_EventEndEventFunc moves them on when the timeline ends.
  switch (m_iCtrlStatus) {
    case kNormal:
      StepScroll();
      StepExtraStageWindow();
      StepDirectPopup();
      break;
    case kNewRoadReq:
      m_iCtrlStatus = kNewRoadPlay;
      break;
    case kNewRoadPlay: {
      // The status must change before PlayThen. With no timeline, PlayThen calls the end handler
      // at once, and that handler picks its branch by m_iCtrlStatus; at kNewRoadPlay it would skip
      // the pause and ask for home.
      m_iCtrlStatus = kNewRoadPlaying;
      // A negative index turns into a huge size_t, so the one upper check below rejects it too and
      // PlayThen gets null.
      const size_t at = static_cast<size_t>(m_iNewRoadSeqIndex);
      worldmap::Trace(fmt::format("new road {}", m_iNewRoadSeqIndex));
      PlayThen(at < m_AtachPD_NewRoadList.size() ? m_AtachPD_NewRoadList[at].Get() : nullptr);
      break;
    }
    case kNewRoadPause:
      m_WaitTime -= engine::Clock::Delta();
      // The test is below zero, not at zero: with 0.25 s frames the wait runs 0.5, 0.25, 0, -0.25
      // and ends on the third frame.
      if (m_WaitTime < 0.0f) {
        // kHomeReq has no step of its own, so home is asked for just once.
        m_iCtrlStatus = kHomeReq;
        RequestHome();
      }
      break;
    case kPaintReq:
      if (ref_FadeInWaitCheckI()->m_IsFadeInRedy) m_iCtrlStatus = kPaintStart;
      break;
    case kPaintStart: {
      // Paint timelines share the list with the new roads and are found at the mode's number plus
      // kPaintOffset.
      const size_t at = static_cast<size_t>(static_cast<int>(m_eNowMode) + kPaintOffset);
      worldmap::Trace(fmt::format("paint {}", at));
      // Decides what the end of the paint timeline does, a white fade to the stage 9 event or the
      // way home. As with the new road, it must be set before PlayThen, which may call the end
      // handler straight away.
      m_iCtrlStatus = EveryQuestionRoomSolved() ? kPaintToStage9 : kPaintToHome;
      PlayThen(at < m_AtachPD_NewRoadList.size() ? m_AtachPD_NewRoadList[at].Get() : nullptr);
      if (zorvFadeControl* fade = scr_00_00_SystemBaseControl::m_ref_FadeCtrl.Get()) fade->m_FadeIN_Wait = false;
      break;
    }
    case kStage9Req:
      if (zorvSceneManager* m = zorvSceneManager::refacc.Get()) {
        // The load may finish after the map is gone, so the callback holds a Ref and asks it again
        // instead of keeping a raw this.
        engine::Ref<Ctl> self(this);
        m->_Request_LoadScene(kEventSceneName, [self](engine::AsyncOperation& op) {
          if (Ctl* c = self.Get()) c->LoadSceneEnd(op);
        }, true, false);
      }
      // Set directly, because StepScroll does not run outside kNormal and a scroll request would
      // wait unserved.
      SetScrollPosition(1.0f);
      // Nothing in OnFrame leaves this state; the end of the balloon sequence in AppearBalloon
      // sets kNormal.
      m_iCtrlStatus = kStage9Run;
      break;
    default:
      break;
  }
}

// A timeline whose end moves the presentation on; a missing one ends at once, so the
// presentation never waits for ever.
void Ctl::PlayThen(Director* pd) {
  if (!pd) {
    _NewLoadSeq_EventEndEventFunc(nullptr);
    return;
  }
  zorvPlayableDirector* ppd = zorvPlayableDirector::_Create(pd, false);
  ppd->m_PlayEndEventHandler += engine::BindWeak(this, &Ctl::_NewLoadSeq_EventEndEventFunc);
}

void Ctl::StepScroll() {
  engine::ui::ScrollView* view = m_AtachMapScrollRect.Get();
  const float pos = view ? view->HorizontalPosition() : 0.0f;
  switch (m_iScrollMode) {
    case kScrollJump:
      SetScrollPosition(GetHoriNormalizeScrollTargetVal());
      m_iScrollMode = kScrollIdle;
      break;
    case kScrollGlideReq: {
      const float target = GetHoriNormalizeScrollTargetVal();
      // Equal positions must not start a glide: the duration would be 0 and the gliding step
      // divides by it. This also covers a missing focus, where the target comes back as the
      // current position.
      if (target != pos) {
        m_ScrollLerp_Bef = pos;
        m_ScrollLerp_Aft = target;
        m_ScrollLerp_Time = 0.0f;
        m_ScrollLerp_TimeMax = std::fabs(target - pos);  // one second per map width
        m_iScrollMode = kScrollGliding;
      } else {
        m_iScrollMode = kScrollIdle;
      }
      break;
    }
    case kScrollGliding: {
      m_ScrollLerp_Time += engine::Clock::Delta();
      // The time is held at the maximum so that the curve is read at exactly 1 on the last step.
      // The mode goes idle first, yet the final position is still written below.
      if (m_ScrollLerp_Time >= m_ScrollLerp_TimeMax) {
        m_ScrollLerp_Time = m_ScrollLerp_TimeMax;
        m_iScrollMode = kScrollIdle;
      }
      // Going from 0.25 to 0.75 takes 0.5 s; after 0.25 s the curve is read at 0.5, and if it
      // returns 0.5 the map stands at 0.5. The curve has to return 1 at its end for the target to
      // be reached.
      const float t = m_ScrollAnimCurve.Evaluate(m_ScrollLerp_Time / m_ScrollLerp_TimeMax);
      SetScrollPosition(m_ScrollLerp_Bef + (m_ScrollLerp_Aft - m_ScrollLerp_Bef) * t);
      break;
    }
    default:
      break;
  }
}

void Ctl::StepExtraStageWindow() {
  scr_02_WorldMapExtraStagePoupCtrl* pop = m_ExPopCtrl.Get();
  // OnClick_PlayExStage raises the flag for an extra stage in progress; the question then waits
  // here until the pop-up is no longer active.
  if (!m_IsExPopupClose || (pop && pop->IsActive())) return;
  const int stage = static_cast<int>(m_priv_ActReqSetFieldStageID);
  const int ex = static_cast<int>(m_OnClickExStageID);
  // Both numbers are shown counted from 1: stage 2 with extra stage 0 reads "3-1".
  const std::string title = fmt::format("{}{}-{}", worldmap::Message(Msg::WORLDMAP_EX_STAGE_TITLE, 0), stage + 1, ex + 1);
  engine::Ref<Ctl> self(this);
  Win::ShowMessageWindow_FieldStageStart(title, [self](Win*, eMsgWinRESID r) {
    if (Ctl* c = self.Get()) c->ExStageWindowAnswer(r);
  }, false, true);
  // Lowered after the window is asked for, so that it opens once and not on each frame.
  m_IsExPopupClose = false;
}

void Ctl::StepDirectPopup() {
  if (m_eNowMode != Mode::DIRECT_POPUP || !ref_FadeInWaitCheckI()->m_IsFadeInEnd) return;
  // _OnClickAction_StageIcon gives up while a fade exists. As the mode is reset just below,
  // calling it too early would lose the request.
  if (engine::Exists<zorvFadeControl>()) return;
  m_eNowMode = Mode::NORMAL;
  // Home sets a stage before it asks for this mode; a bonus id from the store opens nothing.
  const auto [isBonus, id] = ClampLastPlayId(Info() ? Info()->_order_GetLastPlayStageId() : 0);
  // Works like a tap: with the marker already on that stage it opens the window or starts the
  // stage, otherwise it just moves the marker there.
  if (!isBonus) _OnClickAction_StageIcon(static_cast<eFieldSTAGE>(id));
}

// --- marker and panel ---

void Ctl::PlayStay(const DirectorRef& pd) {
  if (Director* last = m_priv_LastPlayIconPD.Get()) last->Stop();
  // Forgotten before the new one is looked up, so a missing timeline leaves nothing recorded to
  // stop next time.
  m_priv_LastPlayIconPD = nullptr;
  if (Director* d = pd.Get()) {
    d->Play();
    m_priv_LastPlayIconPD = pd;
  }
}

void Ctl::_ReqSetCatIcon_Stage(eFieldSTAGE stage) {
  const int s = static_cast<int>(stage);
  if (s < 0 || s >= kStageCount) return;
  const size_t i = static_cast<size_t>(s);
  // Stages take the even points and roads the odd ones: stage 2 is 4, road 2 is 5. The tap
  // handlers compare against this value to tell a first tap, which moves the marker, from a second
  // one, which acts.
  m_NowFocusCharaPoint = 2 * s;
  PlayStay(m_AtachPD_CatStayIconList[i]);
  scr_02_StageIconControl* icon = m_StageIconList[i].Get();
  zorvTouchPushActGroup* grp = m_AtachTouchPushActGrp_WorldMapBase.Get();
  // During a presentation the marker and panel still change, but focus and scroll are left alone.
  if (m_iCtrlStatus == kNormal && icon && grp) {
    grp->_SetFocusObject(icon, false);
    // A pending jump is kept: it reads its target when it is served, so it will already land on
    // the new focus.
    if (m_iScrollMode != kScrollJump) m_iScrollMode = kScrollGlideReq;
  }
  if (engine::ui::Text* t = m_priv_AtachStageText.Get()) t->SetText(worldmap::Message(Msg::POPUP_WORLDMAP_STAGE_1, s));
  const auto& flags = kStageInfoFlags[i];
  if (flags[0]) SetSprite(m_priv_AtachImg_StgPigment.Get(), m_priv_AtachSpr_StgPigment[i]);
  if (engine::Node* n = m_priv_AtachObj_StgPigmentIcon.Get()) n->Activate(flags[0]);
  if (engine::Node* n = m_priv_AtachObj_StgCatIcon.Get()) n->Activate(flags[1]);
  // Both pictures are put back each time because _ReqSetCatIcon_Road draws pigments into these
  // same two images.
  SetSprite(ImageOf(m_priv_AtachObj_StgTreBox.Get()), m_priv_AtachSpr_StgTreBox);
  SetSprite(ImageOf(m_priv_AtachObj_StgCatIcon.Get()), m_priv_AtachSpr_StgCat);
}

void Ctl::_ReqSetCatIcon_Road(eBonusSTAGE bonus) {
  const int b = static_cast<int>(bonus);
  if (b < 0 || b >= kRoadCount) return;
  m_NowFocusCharaPoint = 2 * b + 1;
  PlayStay(m_AtachPD_CatStayIconRoadList[static_cast<size_t>(b)]);
  zorvTouchPushActGroup* grp = m_AtachTouchPushActGrp_WorldMapBase.Get();
  if (m_iCtrlStatus == kNormal && grp) {
    int seen = 0;
    for (auto& slot : m_RoadIconList) {
      if (!slot) continue;
      // Counts filled slots only, so the bonus number is a place among the icons present, not a
      // slot index: with the slots empty, A, B, bonus 1 focuses B.
      if (seen++ == b) {
        grp->_SetFocusObject(slot.Get(), false);
        if (m_iScrollMode != kScrollJump) m_iScrollMode = kScrollGlideReq;
        break;
      }
    }
  }
  if (engine::ui::Text* t = m_priv_AtachStageText.Get()) t->SetText(worldmap::Message(Msg::POPUP_WORLDMAP_BONUS1, b));
  // The colours the game pays: bonus 0 colours 0-1, bonus 1 colours 2-4, bonus 2 colours 5-7.
  const int s = b == 1 ? 2 : b == 2 ? 5 : 0;
  // Bonus 0 has two colours, so its third image is hidden, though it still gets a sprite below.
  // Bonus 1 shows sprites 2, 3 and 4.
  if (engine::Node* n = m_priv_AtachObj_StgCatIcon.Get()) n->Activate(b != 0);
  SetSprite(m_priv_AtachImg_StgPigment.Get(), m_priv_AtachSpr_StgPigment[static_cast<size_t>(s)]);
  SetSprite(ImageOf(m_priv_AtachObj_StgTreBox.Get()), m_priv_AtachSpr_StgPigment[static_cast<size_t>(s + 1)]);
  SetSprite(ImageOf(m_priv_AtachObj_StgCatIcon.Get()), m_priv_AtachSpr_StgPigment[static_cast<size_t>(s + 2)]);
}

float Ctl::GetHoriNormalizeScrollTargetVal() const {
  const engine::ui::ScrollView* view = m_AtachMapScrollRect.Get();
  const float pos = view ? view->HorizontalPosition() : 0.0f;
  const zorvTouchPushActGroup* grp = m_AtachTouchPushActGrp_WorldMapBase.Get();
  const zorvTouchPushActObject* focus = grp ? grp->m_RefNowFocusObject() : nullptr;
  if (!focus || !focus->node()) return pos;
  int levels = 0;
  // The level count says how many nodes, the icon itself included, have their local x added up; it
  // depends on how deep each kind of icon sits in the layout. Moving icons to another parent would
  // shift the scroll target.
  if (dynamic_cast<const scr_02_BonusMiniGameIcon*>(focus)) {
    levels = 3;
  } else if (dynamic_cast<const scr_02_StageIconControl*>(focus)) {
    levels = 4;
  } else {
    return pos;
  }
  float sum = 0.0f;
  const engine::Node* n = focus->node();
  for (int i = 0; i < levels && n; ++i, n = n->Parent()) sum += n->LocalPosition().x;
  if (sum < kMapLeft) return 0.0f;
  if (sum > kMapLeft + kMapRange) return 1.0f;
  // Sums from 512 to 1536 map onto 0 to 1: an icon at 1024 gives (1024 - 512) / 1024 = 0.5.
  return (sum - kMapLeft) / kMapRange;
}

// --- presentations ---

void Ctl::_NewLoadSeq_EventEndEventFunc(zorvPlayableDirector* /*ppd*/) {
  // The new road and the paint share this end handler, so the status alone tells which one has
  // finished.
  if (m_iCtrlStatus == kNewRoadPlaying) {
    m_WaitTime = kNewRoadPauseSeconds;
    m_iCtrlStatus = kNewRoadPause;
  } else if (m_iCtrlStatus == kPaintToStage9) {
    zorvFadeControl* fade = zorvFadeControl::_Instantiate();
    if (!fade) return;
    fade->_SetFadeColor(255, 255, 255);
    engine::Ref<Ctl> self(this);
    fade->m_FadeControlEventHandler += [self](zorvFadeControl*, zorvFadeControl::eFadeEvent e) {
      // The event scene is loaded only once the white fade has fully covered the map.
      if (e != zorvFadeControl::eFadeEvent::FadeOutEND) return;
      Ctl* c = self.Get();
      zorvSceneManager* m = zorvSceneManager::refacc.Get();
      if (!c || !m) return;
      m->_Request_LoadScene(kEventSceneName, [self](engine::AsyncOperation& op) {
        if (Ctl* cc = self.Get()) cc->LoadSceneEnd(op);
      }, true, false);
    };
    // The fade gets the map's own wait check, which LoadSceneEnd answers with _CheckOK when the
    // event scene is in.
    fade->_AddInWaitCheckI(ref_FadeInWaitCheckI(), true);
    fade->_Kick(1.0f, 0.1f);
  } else {
    RequestHome();
  }
}

void Ctl::LoadSceneEnd(engine::AsyncOperation& /*op*/) {
  // Reached both from kStage9Req and from the white fade, so it releases both holds without asking
  // which route was taken.
  if (zorvFadeControl* fade = scr_00_00_SystemBaseControl::m_ref_FadeCtrl.Get()) fade->m_FadeIN_Wait = false;
  ref_FadeInWaitCheckI()->_CheckOK();
}

void Ctl::AppearBalloon(zorvFadeControl* fade) {
  // Asked for before the null check, so the event scene goes even when no fade is given.
  if (zorvSceneManager* m = zorvSceneManager::refacc.Get()) m->_Request_UnloadScene(kEventSceneName);
  if (!fade) return;
  fade->m_FadeIN_Enable = true;
  engine::Ref<Ctl> self(this);
  fade->m_FadeControlEventHandler += [self](zorvFadeControl*, zorvFadeControl::eFadeEvent e) {
    Ctl* c = self.Get();
    if (e != zorvFadeControl::eFadeEvent::FadeInEND || !c) return;
    worldmap::Trace("balloon");
    auto done = [self](zorvPlayableDirector*) {
      Ctl* cc = self.Get();
      if (!cc) return;
      // After a paint the group was left empty: without its icons the map took no tap.
      zorvTouchPushActGroup* grp = cc->m_AtachTouchPushActGrp_WorldMapBase.Get();
      if (grp && grp->_GetSetObjectCount() == 0) cc->FillGroup();
      if (grp) grp->_SetActionEanble(true);
      // Must come before _ReqSetCatIcon_Stage, which sets focus and glide only at kNormal.
      cc->m_iCtrlStatus = kNormal;
      cc->_ReqSetCatIcon_Stage(eFieldSTAGE::_09);
      worldmap::SetMenuMode(Menu::WorldMap);
      if (scr_01_00_HomeBgmControl* bgm = scr_01_00_HomeBgmControl::Live()) bgm->PlayBgm(0.0f);
    };
    Director* pd = c->m_AppearBalloonSeq.Get();
    if (!pd) {
      // With no timeline the same closing steps run at once; otherwise the map would stay locked.
      done(nullptr);
      return;
    }
    zorvPlayableDirector::_Create(pd, false)->m_PlayEndEventHandler += done;
  };
}
