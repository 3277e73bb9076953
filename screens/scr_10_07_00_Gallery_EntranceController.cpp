// The gallery entrance: start, the release queue, the object buttons, the all-released
// effect, the pad, Back and the screenshot buttons. Opening the viewer is in
// scr_10_07_00_Gallery_Entrance_Viewer.cpp.
#include "screens/scr_10_07_00_Gallery_EntranceController.h"

#include <string>

#include "data/SaveDataManager.h"
#include "data/scr_GameDataInfo.h"
#include "framework/zorvPlayableDirector.h"
#include "framework/zorvTouchPushActGroup.h"
#include "framework/zorvTouchPushTransition.h"
#include "online/AnalyticsController.h"
#include "platform/anim/Animator.h"
#include "platform/anim/timeline/Director.h"
#include "platform/core/BindWeak.h"
#include "platform/core/Clock.h"
#include "platform/core/Enum.h"
#include "platform/core/Find.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/ui/Button.h"
#include "screens/ScreenTrace.h"
#include "screens/scr_00_30_CameraShareControl.h"
#include "screens/scr_10_07_GalleryEnt_TouchObjectCtrl.h"
#include "screens/scr_10_07_GalleryScreen.h"
#include "system/scr_00_00_SystemBaseControl.h"

using Ctl = scr_10_07_00_Gallery_EntranceController;
using ObjId = Ctl::eGALLERY_OBJ_ID;
using screentrace::Trace;

namespace {
// The room's order of the object buttons in the group, by object id.
constexpr int kButtonOrder[Ctl::kObjCount] = {5, 3, 6, 0, 8, 2, 4, 9, 1, 7};
// The opening object is handled apart from the others because its release does not depend on a
// cleared stage.
constexpr int kOpening = static_cast<int>(ObjId::OPENING);

bool Shown(const engine::Ref<engine::Node>& n) { return n && n->IsOwnActive(); }
}  // namespace

// Prepares the room: hides every object, shows those already released and queues those newly
// earned. The buttons come at once only if the queue is empty; otherwise OnFrame plays the queue
// and the last release brings them.
void Ctl::OnStart() {
  if (engine::Node* eff = EffObjAllRelease.Get()) {
    // The effect waits hidden, so its enabled animators count, on shown nodes or not.
    for (engine::anim::Animator* a : eff->FindAllInSubtree<engine::anim::Animator>(true)) {
      // Kept so that SetEffectSpeed can freeze and restart the effect around a screenshot.
      if (a->enabled()) m_aryAnimEffObjeAllRel.emplace_back(a);
    }
  }
  gallery_screen::SetMenuModeNone();
  if (zorvFadeControl* fade = scr_00_00_SystemBaseControl::m_ref_FadeCtrl.Get()) fade->m_FadeIN_Enable = true;

  for (cGelleyObj& obj : ArrayGelleryObj) {
    if (engine::Node* n = obj.m_pObject.Get()) n->Activate(false);
  }

  zorvTouchPushActGroup* grp = gallery_screen::CreateGroup(this, "GalleryEntrance", &Ctl::_InputUpdateEventFunc_GE);
  m_AtachTouchPushActGrp_GE = grp;
  grp->_Add(gallery_screen::Wrap(this, m_AtachButton_ScreenShot.Get(), &Ctl::_OnClickButton_ScreenShot, "ScrnShotButton"));
  grp->_Add(gallery_screen::Wrap(this, m_AtachButton_Close.Get(), &Ctl::_OnClickButton_Back, "BackButton"));
  if (zorvTouchPushTransition* tr = zorvTouchPushTransition::Instance()) tr->_SetGroup(grp, true);
  grp->_SetActionEanble(true);

  m_lstPlayRelSeqID.clear();
  if (const scr_GameDataInfo* g = scr_GameDataInfo::refacc.Get()) {
    m_iRelFlag = g->_order_GetGalleryReleaseFlag();
    for (int n = 0; n < kObjCount; ++n) {
      // Bit n of the flag stands for object n, so a flag of 5 shows objects 0 and 2.
      if (m_iRelFlag & (1 << n)) {
        if (engine::Node* obj = ArrayGelleryObj[static_cast<size_t>(n)].m_pObject.Get()) obj->Activate(true);
      } else if (n == kOpening) {
        // Put at the front so that the opening is released before any stage object, whatever its
        // place in the loop. The stage objects keep their id order behind it.
        m_lstPlayRelSeqID.insert(m_lstPlayRelSeqID.begin(), ObjId::OPENING);
      } else if (g->_order_GetStageClearParam(n) > 0) {
        m_lstPlayRelSeqID.push_back(static_cast<ObjId>(n));
      }
    }
  }
  m_fWaitPlayRelSeq = 0.0f;
  if (m_lstPlayRelSeqID.empty()) {
    CreateStageBtns();
    // Nothing new was released on this visit, so the all-released effect appears without its entry
    // animation.
    IsAllRelease(false);
  }
  AnalyticsController::RegistPlaceId("Gallery");
}

// Counts down the pause between releases and starts the next one in the frame where it runs out.
// The first release has no pause.
void Ctl::OnFrame() {
  if (m_fWaitPlayRelSeq > 0.0f) {
    // The countdown stands still while the screenshot control exists, so no new release starts
    // during a picture.
    if (!scr_00_30_CameraShareControl::refacc) m_fWaitPlayRelSeq -= engine::Clock::Delta();
    if (m_fWaitPlayRelSeq < 0.0f) m_fWaitPlayRelSeq = 0.0f;
    if (m_fWaitPlayRelSeq > 0.0f) return;
  }
  if (!m_lstPlayRelSeqID.empty()) PlayNextRelease();
}

// Takes the front of the queue, which must not be empty. Each release but the last starts the
// pause before the next one; the last leads to _EventEndEventFunc.
void Ctl::PlayNextRelease() {
  const ObjId id = m_lstPlayRelSeqID.front();
  m_lstPlayRelSeqID.erase(m_lstPlayRelSeqID.begin());
  // Tested after the erase, so it is true when the object just taken was the only one left.
  const bool last = m_lstPlayRelSeqID.empty();
  cGelleyObj& obj = ArrayGelleryObj[static_cast<size_t>(id)];
  Trace("gallery release " + std::string(engine::EnumName(id)));
  // Only the local copy changes here. The game data gets all the new bits together in
  // _EventEndEventFunc, after the last release.
  m_iRelFlag |= 1 << static_cast<int>(id);
  if (!obj.m_pRelSeq) {
    // Without its timeline the object is shown at once and the queue goes on.
    engine::Log::Warning("gallery object {} has no release sequence", engine::EnumName(id));
    if (engine::Node* n = obj.m_pObject.Get()) n->Activate(true);
    // No timeline will report an end in this case, so the closing step is called directly;
    // otherwise the buttons would never appear.
    if (last) {
      _EventEndEventFunc(nullptr);
    } else {
      m_fWaitPlayRelSeq = WaitPlayReleaseSeq;
    }
    return;
  }
  zorvPlayableDirector* player = zorvPlayableDirector::_Create(obj.m_pRelSeq.Get(), true);
  if (last) {
    player->m_PlayEndEventHandler += engine::BindWeak(this, &Ctl::_EventEndEventFunc);
  } else {
    // The next release follows after a fixed time and does not wait for this timeline to finish.
    m_fWaitPlayRelSeq = WaitPlayReleaseSeq;
  }
}

// Closes the queue: stores the flags, adds the buttons and checks for the all-released effect. The
// argument is not used, so the direct call with null is fine.
void Ctl::_EventEndEventFunc(zorvPlayableDirector*) {
  if (scr_GameDataInfo* g = scr_GameDataInfo::refacc.Get()) g->_order_SetGalleryReleaseFlag(m_iRelFlag);
  CreateStageBtns();
  IsAllRelease(true);
}

// Adds the buttons of the visible objects in the room's order, starting at index 0 and so ahead of
// the screenshot and Back buttons added in OnStart.
void Ctl::CreateStageBtns() {
  zorvTouchPushActGroup* grp = m_AtachTouchPushActGrp_GE.Get();
  if (!grp) return;
  int idx = 0;
  std::string names;
  for (int id : kButtonOrder) {
    const cGelleyObj& obj = ArrayGelleryObj[static_cast<size_t>(id)];
    if (!Shown(obj.m_pObject) || !obj.m_pBtn) continue;
    // The index grows only for buttons really added, so no gaps arise: with 5 and 6 shown but not
    // 3, they get 0 and 1.
    grp->_Insert(idx++, obj.m_pBtn.Get());
    names += " " + std::string(engine::EnumName(static_cast<ObjId>(id)));
  }
  Trace("gallery buttons" + names);
  const cGelleyObj& first = ArrayGelleryObj[static_cast<size_t>(ObjId::STAGE_01)];
  const cGelleyObj& opening = ArrayGelleryObj[static_cast<size_t>(ObjId::OPENING)];
  // The focus prefers the first stage, then the opening. If neither can be used, the group's focus
  // is left alone.
  if (Shown(first.m_pObject) && first.m_pBtn) {
    grp->_SetFocusObject(first.m_pBtn.Get(), false);
  } else if (Shown(opening.m_pObject) && opening.m_pBtn) {
    grp->_SetFocusObject(opening.m_pBtn.Get(), false);
  }
}

void Ctl::IsAllRelease(bool bIsNeedInAnim) {
  // The mask compares only the bits that matter, and all of them must be set; other bits in the
  // flag make no difference.
  if ((m_iRelFlag & kAllReleased) != kAllReleased) return;
  if (bIsNeedInAnim) {
    if (SeqObjEffAllReleaseIN) {
      zorvPlayableDirector::_Create(SeqObjEffAllReleaseIN.Get(), true);
      Trace("gallery allreleased anim");
      return;
    }
    engine::Log::Warning("gallery all-released effect has no entry timeline");
  }
  // Reached without animation, and also when the entry timeline is missing, so a complete gallery
  // still shows its effect.
  if (engine::Node* eff = EffObjAllRelease.Get()) eff->Activate(true);
  Trace("gallery allreleased shown");
}

// Clicks are refused while the screenshot control exists or a fade is in the scene, which stops
// Back and a second screenshot from cutting in.
bool Ctl::IsClickEnable() const {
  return !scr_00_30_CameraShareControl::refacc && !engine::Exists<zorvFadeControl>();
}

// Applies the same conditions as the queue in OnStart, without changing anything: an unreleased
// opening counts at once, a stage object only when its stage is cleared. A change to one should be
// made in the other.
bool Ctl::IsExistNewRelease() {
  const scr_GameDataInfo* g = scr_GameDataInfo::refacc.Get();
  if (!g) return false;
  const int bits = g->_order_GetGalleryReleaseFlag();
  if (!(bits & (1 << kOpening))) return true;
  for (int n = 0; n < kOpening; ++n) {
    if (!(bits & (1 << n)) && g->_order_GetStageClearParam(n) > 0) return true;
  }
  return false;
}

void Ctl::_InputUpdateEventFunc_GE(zorvTouchPushActGroup* group) {
  // A pad move uses up the frame, so Back is read only when there was none.
  if (!group || gallery_screen::PadMove(group)) return;
  if (gallery_screen::PadBack()) _OnClickButton_Back();
}

void Ctl::_OnClickButton_Back() {
  if (!IsClickEnable()) return;
  gallery_screen::PlayItemSelect();
  // Saved before the way home is requested, so the stored release flags are in the save by then.
  SaveDataManager::Save();
  scr_00_00_SystemBaseControl::_RequestToHome(false, false);
}

void Ctl::_OnClickButton_ScreenShot() {
  if (!IsClickEnable()) return;
  // The first callback runs when the screenshot starts and the second when it is released. Both
  // are bound weakly, so neither runs on a destroyed entrance.
  scr_00_30_CameraShareControl::_ShutterON(engine::BindWeak(this, &Ctl::_OnStartScreenShot),
                                          engine::BindWeak(this, &Ctl::_OnRelaseScreenShot));
}

void Ctl::SetEffectSpeed(float speed) {
  for (const auto& a : m_aryAnimEffObjeAllRel) {
    if (engine::anim::Animator* anim = a.Get()) anim->SetSpeed(speed);
  }
}

void Ctl::_OnStartScreenShot() {
  // Speed 0 holds the effect still, and hiding the two buttons keeps them out of the picture.
  SetEffectSpeed(0.0f);
  gallery_screen::ShowButtons({m_AtachButton_Close, m_AtachButton_ScreenShot}, false);
}

void Ctl::_OnRelaseScreenShot() {
  // The speed goes back to a fixed 1, not to a remembered value, so an animator that ran at
  // another speed would not get it back.
  SetEffectSpeed(1.0f);
  gallery_screen::ShowButtons({m_AtachButton_Close, m_AtachButton_ScreenShot}, true);
}
