// One request's controller: plays its sequence on its own player, holds its end for a
// wait-touch event or a stage load, and cancels it on a touch outside its cancel event.
#include "field/core/FieldTrace.h"
#include "field/core/scr_03_91_FieldEvSeqManagerCtrl.h"
#include "field/core/scr_03_91_FieldTouchManagerCtrl.h"
#include "field/core/scr_03_91_ProcAftSeqMng.h"
#include "field/core/scr_03_92_FieldCharaCtrl.h"
#include "field/core/scr_03_94_FieldSequenceManagerCtrl.h"
#include "field/interaction/scr_03_00_FieldCmn_CatCtrl.h"
#include "field/interaction/scr_03_96_StageManagerCtrl.h"
#include "field/tracks/tlt_03_94_ChageReqCharMot.h"
#include "platform/anim/timeline/Director.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"

using Q = scr_03_91_FieldEvSeqManagerCtrl;
using Ctl = Q::PlaySeqCtrlI;
namespace tl = engine::timeline;

namespace {
using Ev = scr_03_95_TouchEventBaseCtrl;

// Carries one request from waiting to finished. CallUpdate steps the player, settles the wait and
// cancel events, runs the update callback and offers the waiting request to the player. The player
// answers through OnStartPlaySeq, which turns the request into the executing record,
// OnCompletePlaySeq, which runs the follow-up work, and OnEndPlaySeq, which drops the record. A
// wait event or a stage load keeps that record alive past the end, so the sequence still counts as
// executing.
void Run(const Q::Callback& fn) {
  if (fn) fn();
}

scr_03_00_FieldCmn_CatCtrl* CatOf(const scr_03_91_FieldManagerCtrl* hub) {
  const scr_03_96_StageManagerCtrl* stage = hub ? hub->m_pStageMngCtrl.Get() : nullptr;
  return stage ? stage->m_pCatCtrl.Get() : nullptr;
}
}  // namespace

Ctl::BindFlags Ctl::BindingsOf(const tl::Director* d) {
  BindFlags f;
  // With no director or no asset both flags stay false.
  if (!d || !d->Asset()) return f;
  bool viaOther = false;
  bool viaMotion = false;
  for (const tl::Output& out : d->Outputs()) {
    const engine::Node* bound = tl::AsNode(d->GetBinding(out.track));
    if (!bound) continue;
    if (bound->Name() == "obj_CharModel") {
      if (dynamic_cast<const tlt_03_94_ChageReqCharMotTrack*>(out.track)) {
        viaMotion = true;
      } else {
        viaOther = true;
      }
    }
    if (bound->Name() == "mdl_10_00_Cat_Mdl") f.cat = true;
  }
  // One motion-request track on the character cancels the flag, whatever else is bound. An
  // animation track alone gives true; the same track beside a tlt_03_94_ChageReqCharMotTrack gives
  // false.
  f.chara = viaOther && !viaMotion;
  return f;
}

Q::PlaySeqI::PlaySeqI(engine::Node* seqObj, scr_03_95_TouchEventBaseCtrl* bootTchEv, Callback fpOnStart,
                      Callback fpOnUpdate, Callback fpOnComplete)
    : m_pPlaySeqObj(seqObj),
      m_pBootTchEvCtrl(bootTchEv),
      m_fpOnStart(std::move(fpOnStart)),
      m_fpOnUpdate(std::move(fpOnUpdate)),
      m_fpOnComplete(std::move(fpOnComplete)) {}

Ctl::PlaySeqCtrlI(scr_03_91_FieldManagerCtrl* pFieldMngCtrl) : m_pFieldMngCtrl(pFieldMngCtrl) {
  // The player lives no longer than this controller, which outlives every call it makes.
  m_pSeqMngCtrl = std::make_unique<scr_03_94_FieldSequenceManagerCtrl>(
      [this] { OnStartPlaySeq(); }, [this] { OnEndPlaySeq(); }, [this] { OnCompletePlaySeq(); });
}

Ctl::~PlaySeqCtrlI() = default;

// Replaces a request not yet started. The last argument is not used here.
void Ctl::ReqPlaySequence(engine::Node* seqObj, scr_03_95_TouchEventBaseCtrl* tchEvCtrl, Callback fpStart,
                          Callback fpUpdate, Callback fpComplete, bool) {
  m_pReqPlaySeqI =
      std::make_shared<PlaySeqI>(seqObj, tchEvCtrl, std::move(fpStart), std::move(fpUpdate), std::move(fpComplete));
}

// Returns true only when it has just thrown a request away. No request at all also gives false, so
// the caller must check for one first.
bool Ctl::DropUnplayable() {
  const PlaySeqI* req = m_pReqPlaySeqI.get();
  if (!req) return false;
  engine::Node* obj = req->m_pPlaySeqObj.Get();
  if (obj && obj->Get<tl::Director>()) return false;
  // Nothing could ever start it, and it would keep the field busy for the rest of the visit.
  const std::string name = obj ? obj->Name() : std::string("(gone)");
  engine::Log::Warning("event sequence {} dropped: {}", name, obj ? "it has no director" : "its object is gone");
  fieldcore::Trace("seq dropped " + name);
  m_pReqPlaySeqI = nullptr;
  return true;
}

// The caller holds this controller: a callback may drop it from the queue's list.
void Ctl::CallUpdate() {
  m_pSeqMngCtrl->CallUpdate();

  bool skipCancel = false;
  if (m_pWaitTchEvCtrl) {
    const Ev* wait = m_pWaitTchEvCtrl.Get();
    // A wait event that is gone ends the wait just like a disabled one, so the sequence cannot
    // hang on it.
    if (!wait || !wait->m_bIsEnable) {
      m_pWaitTchEvCtrl = nullptr;
      // The sequence ran out during the wait, when both handlers returned early, so they are
      // called again now. The wait has to be cleared first or they would return again. If the
      // player is still running, it will report the end itself.
      if (!m_pReqPlaySeqI && !m_pSeqMngCtrl->m_bIsPlaying) {
        OnCompletePlaySeq();
        OnEndPlaySeq();
      }
    } else {
      // While the wait is on, a touch outside does not cancel.
      skipCancel = true;
    }
  }
  if (!skipCancel && m_pCancelTchEvCtrl) {
    const scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
    const auto* scrn = hub && hub->m_pTchMngCtrl ? hub->m_pTchMngCtrl->m_pTchCtrl.get() : nullptr;
    const Ev* cancel = m_pCancelTchEvCtrl.Get();
    // Cancels on the release of a touch that lies outside the cancel event, and clears the event
    // so that the stop is asked for once.
    if (scrn && cancel && scrn->m_eState == scr_03_91_FieldTouchManagerCtrl::deviUtilTouchScrnCtrl::eSTATE::ENDED &&
        cancel->m_eTouchState == Ev::eTOUCH_STATE::TOUCH_OUTSIDE) {
      m_pSeqMngCtrl->ReqStopSequence();
      m_pCancelTchEvCtrl = nullptr;
    }
  }
  // The local pointer keeps the record and its callback alive if the callback stops this
  // controller.
  if (std::shared_ptr<PlaySeqI> exec = m_pExecPlaySeqI) Run(exec->m_fpOnUpdate);
  // The request stays set until OnStartPlaySeq clears it, so it is offered again each update until
  // the player starts it.
  if (m_pReqPlaySeqI && !DropUnplayable()) m_pSeqMngCtrl->PlaySequence(m_pReqPlaySeqI->m_pPlaySeqObj.Get());
}

void Ctl::OnStartPlaySeq() {
  // A new start ends the wait of the previous sequence. Its completion must run before the record
  // and m_pProcAftPlayMng are replaced below, since it reads both.
  if (m_pWaitTchEvCtrl) {
    m_pWaitTchEvCtrl = nullptr;
    OnCompletePlaySeq();
  }
  m_pCancelTchEvCtrl = nullptr;
  scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  engine::Node* seqObj = m_pSeqMngCtrl->GetNowPlaySeqObject();
  const BindFlags flags = BindingsOf(m_pSeqMngCtrl->m_pNowPlayableDirector.Get());
  if (scr_03_92_FieldCharaCtrl* chara = hub ? hub->m_pCharCtrl.Get() : nullptr) chara->StartPlaySequence(flags.chara);
  if (scr_03_00_FieldCmn_CatCtrl* cat = CatOf(hub)) cat->StartPlaySequence(flags.cat);
  std::shared_ptr<PlaySeqI> exec;
  if (m_pReqPlaySeqI) {
    // The record is a copy of the request, pointed at the object the player is really playing.
    exec = std::make_shared<PlaySeqI>(*m_pReqPlaySeqI);
    exec->m_pPlaySeqObj = seqObj;
  } else {
    // The player started something without a request, so the record has no event and no callbacks.
    exec = std::make_shared<PlaySeqI>(seqObj, nullptr, nullptr, nullptr, nullptr);
  }
  m_pExecPlaySeqI = exec;
  Run(exec->m_fpOnStart);
  // Cleared only after the start callback, so an end reported during that callback does not drop
  // the new record.
  m_pReqPlaySeqI = nullptr;
  m_pProcAftPlayMng = seqObj ? seqObj->Get<scr_03_91_ProcAftSeqMng>() : nullptr;
}

void Ctl::OnCompletePlaySeq() {
  // Put off while a wait event is set; CallUpdate or the next start calls this again once the wait
  // is over.
  if (m_pWaitTchEvCtrl) return;
  // Held: the callbacks may stop this controller, which drops its copy.
  std::shared_ptr<PlaySeqI> exec = m_pExecPlaySeqI;
  // The object's own follow-up work runs before the requester's completion callback.
  if (scr_03_91_ProcAftSeqMng* aft = m_pProcAftPlayMng.Get()) {
    aft->Exec(m_pFieldMngCtrl.Get(), exec ? exec->m_pPlaySeqObj.Get() : nullptr,
              exec ? exec->m_pBootTchEvCtrl.Get() : nullptr);
  }
  if (exec) Run(exec->m_fpOnComplete);
}

void Ctl::OnEndPlaySeq() {
  // With another request waiting, the old record stays until OnStartPlaySeq replaces it, leaving
  // no gap in which nothing executes.
  if (m_pWaitTchEvCtrl || m_bWaitLoadStgScn || m_pReqPlaySeqI) return;
  m_pExecPlaySeqI = nullptr;
}

// Forgets the waiting request and the record at once, whereas StopSeq only tells the player and
// leaves the record to OnEndPlaySeq.
void Ctl::Stop() {
  m_pReqPlaySeqI = nullptr;
  if (m_pExecPlaySeqI) {
    m_pSeqMngCtrl->ReqStopSequence();
    m_pExecPlaySeqI = nullptr;
  }
}

void Ctl::StopSeq() { m_pSeqMngCtrl->ReqStopSequence(); }
void Ctl::ReqPause() { m_pSeqMngCtrl->ReqPauseSequence(); }
void Ctl::ReqReleasePause() { m_pSeqMngCtrl->ReqRelasePauseSequence(); }

bool Ctl::IsExecSeqObj(const engine::Node* seqObj) const {
  // A null object never matches, not even a record whose own object is gone.
  return m_pExecPlaySeqI && seqObj && m_pExecPlaySeqI->m_pPlaySeqObj.Get() == seqObj;
}

void Ctl::CompleteLoadStageScene() {
  if (!m_bWaitLoadStgScn) return;
  // Must be cleared first, as OnEndPlaySeq returns early while it is set. A wait event still set
  // goes on holding the record.
  m_bWaitLoadStgScn = false;
  OnEndPlaySeq();
}
