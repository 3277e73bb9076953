// The event-sequence queue's frame, requests, stops and queries.
#include "field/core/scr_03_91_FieldEvSeqManagerCtrl.h"

#include <algorithm>

#include "field/core/FieldTrace.h"
#include "field/core/scr_03_92_FieldCharaCtrl.h"
#include "field/core/scr_03_93_FieldCameraCtrl.h"
#include "field/core/scr_03_94_PDB_CharCtrl.h"
#include "field/interaction/scr_03_00_FieldCmn_CatCtrl.h"
#include "field/interaction/scr_03_95_TEC_ActionIconCtrl.h"
#include "field/interaction/scr_03_95_TouchEventKinds.h"
#include "field/interaction/scr_03_96_StageManagerCtrl.h"
#include "platform/anim/timeline/Director.h"
#include "platform/core/Node.h"

using Q = scr_03_91_FieldEvSeqManagerCtrl;
using Step = Q::ProcessPlaySeqI;

namespace {
// Callbacks may change the active list: every walk goes over a copy.
// The timeline moves or animates the character itself.
bool DrivesChar(const engine::Node* seqObj) {
  // A PDB_CharCtrl on the object is enough; otherwise the director's bindings decide. BindingsOf
  // accepts a null director and then reports no character.
  if (seqObj->Get<scr_03_94_PDB_CharCtrl>()) return true;
  return Q::PlaySeqCtrlI::BindingsOf(seqObj->Get<engine::timeline::Director>()).chara;
}

template <typename F>
void ForEachCtrl(const std::vector<std::shared_ptr<Q::PlaySeqCtrlI>>& list, F&& fn) {
  // The copied shared pointers also keep each controller alive if fn makes the queue drop it.
  const std::vector<std::shared_ptr<Q::PlaySeqCtrlI>> copy = list;
  for (const auto& c : copy) fn(*c);
}
}  // namespace

Q::scr_03_91_FieldEvSeqManagerCtrl() = default;
Q::~scr_03_91_FieldEvSeqManagerCtrl() = default;

// Drops whatever played or waited and builds fresh step queues. Only the with-start queue gets a
// completion callback, which switches the character's navigation off.
void Q::Init(scr_03_91_FieldManagerCtrl* pFieldMngCtrl) {
  m_pFieldMngCtrl = pFieldMngCtrl;
  m_aryPlaySeqCtrls.clear();
  m_aryReqPlaySeqCtrls.clear();
  m_pProcBefPlaySeqMng = std::make_shared<ProcessPlaySeqMng>(pFieldMngCtrl, nullptr, nullptr);
  m_pProcWithPlaySeqMng =
      std::make_shared<ProcessPlaySeqMng>(pFieldMngCtrl, [this] { CharProcWithPlaySeq_Complete(); }, nullptr);
  m_lstBootInSeqActIcnsCtrls.clear();
}

void Q::CharProcWithPlaySeq_Complete() {
  const scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  if (scr_03_92_FieldCharaCtrl* chara = hub ? hub->m_pCharCtrl.Get() : nullptr) chara->PlaySequenceSetNavOFF();
}

// Queues the request; the sequence itself starts from a later CallUpdate. Meanwhile this call
// queues the character and camera steps and works out whether the tap that caused it may still
// walk.
void Q::ReqPlaySequence(engine::Node* seqObject, scr_03_95_TouchEventBaseCtrl* tchEvCtrl, Callback fpStart,
                        Callback fpUpdate, Callback fpComplete, bool bIsBootFrmBootAICtrl) {
  if (!seqObject) return;
  // A request that comes before Init sets the queue up itself.
  if (!m_pProcBefPlaySeqMng) Init(m_pFieldMngCtrl.Get());
  fieldcore::Trace("seq request " + seqObject->Name());
  auto ctrl = std::make_shared<PlaySeqCtrlI>(m_pFieldMngCtrl.Get());
  // Must be read before the request is added: IsPlaySequence also counts waiting requests and
  // running steps, so it would otherwise see this very request.
  const bool bIsPlaySeq = IsPlaySequence();
  ctrl->ReqPlaySequence(seqObject, tchEvCtrl, std::move(fpStart), std::move(fpUpdate), std::move(fpComplete),
                        bIsBootFrmBootAICtrl);
  const PlaySeqI req = *ctrl->m_pReqPlaySeqI;
  bool firstOfFrame = false;
  {
    engine::LockGuard lock(m_pLockObj);
    // CallUpdate empties this list, so an empty list means the first request since the last
    // unpaused step.
    firstOfFrame = m_aryReqPlaySeqCtrls.empty();
    m_aryReqPlaySeqCtrls.push_back(ctrl);
  }
  const bool stayBef = ProcBefPlaySeq(req, bIsPlaySeq);
  // Runs after ProcBefPlaySeq because it looks for a character move in the before-start queue.
  const bool stayWith = ProcWithStartPlaySeq(req, bIsPlaySeq, bIsBootFrmBootAICtrl);
  const bool leavesCharFree = stayBef && stayWith && !DrivesChar(seqObject);
  if (firstOfFrame) {
    // The first request opens a new group: what played before it is noted once, and the other two
    // flags start over.
    m_bPlayedBeforeReqs = bIsPlaySeq;
    m_bFrameReqsFree = true;
    m_bFrameSeqEvent = false;
  }
  // One request that moves or drives the character spoils the walk for the whole group, and a
  // later one cannot bring it back.
  m_bFrameReqsFree = m_bFrameReqsFree && leavesCharFree;
  // Of the touch events, only a sequence event lets the tap's walk go on.
  if (dynamic_cast<const scr_03_95_TEC_CallSeqCtrl*>(tchEvCtrl)) m_bFrameSeqEvent = true;
  // With nothing playing, a sequence touch event that leaves the character free gives true. If a
  // second request then queues a walk, m_bFrameReqsFree turns false and so does this.
  m_bTapMayWalk = !m_bPlayedBeforeReqs && m_bFrameReqsFree && m_bFrameSeqEvent;
  const scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  scr_03_92_FieldCharaCtrl* chara = hub ? hub->m_pCharCtrl.Get() : nullptr;
  // The tap flags are already up to date here, so they hold even without a character.
  if (!chara) return;
  // A tap's walk begun with an earlier request goes on past one that leaves it free.
  if (stayBef && stayWith && !(leavesCharFree && hub->m_bSeqTapWalk)) chara->ReqMoveStop();
  chara->PlaySequenceSetNavOFF();
}

void Q::CallUpdate() {
  // Requests move into play now: a tap from here on finds them playing.
  m_bTapMayWalk = false;
  scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  // While paused, requests stay in the waiting list and nothing is lost.
  if (!hub || hub->m_bPauseFlag || !m_pProcBefPlaySeqMng) return;
  {
    engine::LockGuard lock(m_pLockObj);
    m_aryPlaySeqCtrls.insert(m_aryPlaySeqCtrls.end(), m_aryReqPlaySeqCtrls.begin(), m_aryReqPlaySeqCtrls.end());
    m_aryReqPlaySeqCtrls.clear();
  }
  // Counted after the new requests are added and before the finished ones are removed, so the test
  // below sees the list run empty and fires in that frame only.
  const size_t before = m_aryPlaySeqCtrls.size();
  // Walks backwards so that erasing an entry does not shift those still to be visited.
  for (size_t i = m_aryPlaySeqCtrls.size(); i-- > 0;) {
    if (!m_aryPlaySeqCtrls[i]->IsPlaySequence()) m_aryPlaySeqCtrls.erase(m_aryPlaySeqCtrls.begin() + i);
  }
  if (before > 0 && m_aryPlaySeqCtrls.empty()) EndOfQueue();

  ProcessPlaySeqMng* bef = m_pProcBefPlaySeqMng.get();
  ProcessPlaySeqMng* with = m_pProcWithPlaySeqMng.get();
  bef->CallUpdate(hub);
  // Controllers are not stepped while a before-start step runs, which is what holds a new sequence
  // back until the character is in place. Sequences already playing are held as well. Once the
  // steps finish, the controllers go on in the same frame.
  if (!bef->IsProcessing()) {
    // A copy, as callbacks may change the list; its storage is kept from frame to frame
    // (a nested update finds it taken and makes its own).
    std::vector<std::shared_ptr<PlaySeqCtrlI>> copy = std::move(m_aryUpdateCopy);
    copy.assign(m_aryPlaySeqCtrls.begin(), m_aryPlaySeqCtrls.end());
    for (const auto& c : copy) c->CallUpdate();
    copy.clear();
    m_aryUpdateCopy = std::move(copy);
    // Stepped after the controllers, so its steps run alongside a sequence that has just been
    // started.
    with->CallUpdate(hub);
  }
  engine::LockGuard lock(m_pLockObjBootInSeqActIcnsCtrls);
  // Forgets icons that are gone or disabled, even while the before-start steps hold the sequences.
  for (size_t i = m_lstBootInSeqActIcnsCtrls.size(); i-- > 0;) {
    const scr_03_95_TEC_ActionIconCtrl* icon = m_lstBootInSeqActIcnsCtrls[i].Get();
    if (!icon || !icon->m_bIsEnable) m_lstBootInSeqActIcnsCtrls.erase(m_lstBootInSeqActIcnsCtrls.begin() + i);
  }
}

// Hands the character, the cat and the camera back to normal play. The hub is not checked because
// CallUpdate has already done so.
void Q::EndOfQueue() {
  scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  fieldcore::Trace("seq idle");
  if (scr_03_92_FieldCharaCtrl* chara = hub->m_pCharCtrl.Get()) {
    // A tap's walk begun with the sequence goes on to its point.
    if (!hub->m_bSeqTapWalk) chara->ReqMoveStop();
    chara->EndPlaySequence();
  }
  if (const scr_03_96_StageManagerCtrl* stage = hub->m_pStageMngCtrl.Get()) {
    if (scr_03_00_FieldCmn_CatCtrl* cat = stage->m_pCatCtrl.Get()) cat->EndPlaySequence();
  }
  if (scr_03_93_FieldCameraCtrl* cam = hub->m_pCameraCtrl.Get()) cam->ReqWaitFollowChar();
}

void Q::ReqPause() {
  ForEachCtrl(m_aryPlaySeqCtrls, [](PlaySeqCtrlI& c) { c.ReqPause(); });
}

void Q::ReqReleasePause() {
  ForEachCtrl(m_aryPlaySeqCtrls, [](PlaySeqCtrlI& c) { c.ReqReleasePause(); });
}

void Q::ReqWaitTchEv(scr_03_95_TouchEventBaseCtrl* pTchEvCtrl, const engine::Node* seqObject) {
  for (const auto& c : m_aryPlaySeqCtrls) {
    // Only a started sequence can match, so a request still waiting is not affected.
    if (c->IsExecSeqObj(seqObject)) c->ReqWaitTchEvSequence(pTchEvCtrl);
  }
}

void Q::ReqPostCancelTchEvInSeq(scr_03_95_TouchEventBaseCtrl* pTchEvCtrl, const engine::Node* seqObject) {
  for (const auto& c : m_aryPlaySeqCtrls) {
    if (c->IsExecSeqObj(seqObject)) c->ReqPostCancelTchEvSequence(pTchEvCtrl);
  }
}

void Q::ReqCharLookAtInSeq(engine::Node* trans) {
  if (!trans || !m_pProcWithPlaySeqMng) return;
  // Takes over the node's rotation, not the direction towards it, and queues the turn in the
  // with-start steps.
  m_pProcWithPlaySeqMng->ReqCharRotateAt(trans->Rotation());
}

void Q::ReqLoadStageScene() {
  for (const auto& c : m_aryPlaySeqCtrls) {
    // Controllers that have not started their sequence are not held for the load.
    if (c->m_pExecPlaySeqI) c->ReqLoadStageScene();
  }
}

void Q::CompleteLoadStageScene() {
  ForEachCtrl(m_aryPlaySeqCtrls, [](PlaySeqCtrlI& c) { c.CompleteLoadStageScene(); });
}

// Wider than a started sequence: running steps and waiting requests count too, so the field is
// busy from the moment of the request.
bool Q::IsPlaySequence() const {
  for (const auto& c : m_aryPlaySeqCtrls) {
    if (c->IsPlaySequence()) return true;
  }
  if (m_pProcBefPlaySeqMng && m_pProcBefPlaySeqMng->IsProcessing()) return true;
  if (m_pProcWithPlaySeqMng && m_pProcWithPlaySeqMng->IsProcessing()) return true;
  return !m_aryReqPlaySeqCtrls.empty();
}

bool Q::IsPlaySequence(const engine::Node* seqObj) const {
  return std::any_of(m_aryPlaySeqCtrls.begin(), m_aryPlaySeqCtrls.end(),
                     [&](const auto& c) { return c->IsExecSeqObj(seqObj); });
}

bool Q::IsPlaySequence(const std::string& seqObjName) const {
  return std::any_of(m_aryPlaySeqCtrls.begin(), m_aryPlaySeqCtrls.end(), [&](const auto& c) {
    // A controller without a started sequence, or whose object is gone, matches no name.
    const engine::Node* obj = c->m_pExecPlaySeqI ? c->m_pExecPlaySeqI->m_pPlaySeqObj.Get() : nullptr;
    return obj && obj->Name() == seqObjName;
  });
}

bool Q::IsSequenceWaitTchEv() const {
  // An empty list gives true, so a caller that means a sequence really waiting must also ask
  // whether one has started. The same holds for IsSequenceCancelTchEv.
  return std::all_of(m_aryPlaySeqCtrls.begin(), m_aryPlaySeqCtrls.end(),
                     [](const auto& c) { return c->IsSequenceWaitTchEv(); });
}

bool Q::IsSequenceCancelTchEv() const {
  return std::all_of(m_aryPlaySeqCtrls.begin(), m_aryPlaySeqCtrls.end(),
                     [](const auto& c) { return c->IsSequenceCancelTchEv(); });
}

scr_03_95_TouchEventBaseCtrl* Q::GetNowPlayTchEvCtrl(const engine::Node* seqObj) const {
  for (const auto& c : m_aryPlaySeqCtrls) {
    // IsExecSeqObj has already made sure that m_pExecPlaySeqI is set. The result is null for a
    // sequence that no touch event booted.
    if (c->IsExecSeqObj(seqObj)) return c->m_pExecPlaySeqI->m_pBootTchEvCtrl.Get();
  }
  return nullptr;
}

void Q::StopPlaySequence(const engine::Node* seqObj) {
  ForEachCtrl(m_aryPlaySeqCtrls, [&](PlaySeqCtrlI& c) {
    if (c.IsExecSeqObj(seqObj)) c.Stop();
  });
}

// A touch cancel only asks the players to stop, and the controllers leave the list later through
// CallUpdate. Otherwise each controller drops its request and record and the list is cleared at
// once. Requests still waiting to be moved into play are kept in both cases.
void Q::StopPlaySequence(bool IsTchCancel) {
  if (IsTchCancel) {
    ForEachCtrl(m_aryPlaySeqCtrls, [](PlaySeqCtrlI& c) { c.StopSeq(); });
    return;
  }
  ForEachCtrl(m_aryPlaySeqCtrls, [](PlaySeqCtrlI& c) { c.Stop(); });
  m_aryPlaySeqCtrls.clear();
}

void Q::AddBootInSeqActIcnCtrl(scr_03_95_TEC_ActionIconCtrl* actIcnCtrl) {
  engine::LockGuard lock(m_pLockObjBootInSeqActIcnsCtrls);
  m_lstBootInSeqActIcnsCtrls.emplace_back(actIcnCtrl);
}

// Icons that have gone or been disabled are counted until the next CallUpdate removes them.
int Q::GetBootInSeqActIcnCtrlCnt() const { return static_cast<int>(m_lstBootInSeqActIcnsCtrls.size()); }
