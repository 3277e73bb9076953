// The character and camera steps of the event-sequence queue: kicks, completion tests
// and the fade of a fade jump.
#include "field/core/FieldTrace.h"
#include "field/core/scr_03_91_FieldEvSeqManagerCtrl.h"
#include "field/core/scr_03_92_FieldCharaCtrl.h"
#include "field/core/scr_03_93_FieldCameraCtrl.h"
#include "platform/core/Node.h"

using Q = scr_03_91_FieldEvSeqManagerCtrl;
using Step = Q::ProcessPlaySeqI;
using TYPE = Step::TYPE;
using MoveType = scr_03_91_FieldCharMoveManagerCtrl::eMOVE_AT_POS_TYPE;

// --- one step ---

const char* Step::TypeName(TYPE t) {
  // Used for the trace line in Kick. NONE, nMAX and out-of-range values share the default.
  switch (t) {
    case TYPE::CHAR_MOVE: return "CHAR_MOVE";
    case TYPE::CHAR_JUMP: return "CHAR_JUMP";
    case TYPE::CHAR_LOOK_AT: return "CHAR_LOOK_AT";
    case TYPE::CHAR_ROTATE_AT: return "CHAR_ROTATE_AT";
    case TYPE::CAM_REQ_DRAW_OBJ: return "CAM_REQ_DRAW_OBJ";
    case TYPE::CAM_STAY: return "CAM_STAY";
    case TYPE::CAM_FOLLOW_CHAR: return "CAM_FOLLOW_CHAR";
    default: return "NONE";
  }
}

Step::ProcessPlaySeqI(scr_03_92_FieldCharaCtrl* chara, scr_03_93_FieldCameraCtrl* cam)
    : m_pCharCtrl(chara), m_pCamCtrl(cam) {}

// Records the target only; nothing moves until the queue calls Kick. m_vVec is also the point
// CallUpdate snaps to on arrival, and where the fade jump lands if the walk gets stuck.
void Step::ReqCharMoveAt(engine::Vec3 vPos, int optFlag) {
  m_eType = TYPE::CHAR_MOVE;
  m_iOptionFlag = optFlag;
  m_vVec = vPos;
}
// Keeps the node and not its position, so the node is read when the jump is carried out, not when
// it is requested. PlaceChar falls back on the zeroed m_vVec when m_trans is empty.
void Step::ReqCharJumpAt(engine::Node* trans, int optFlag) {
  m_eType = TYPE::CHAR_JUMP;
  m_iOptionFlag = optFlag;
  m_trans = trans;
  m_vVec = engine::Vec3(0.0f);
}
void Step::ReqCharJumpAt(engine::Vec3 vPos, int optFlag) {
  m_eType = TYPE::CHAR_JUMP;
  m_iOptionFlag = optFlag;
  // Cleared because PlaceChar prefers a node to m_vVec.
  m_trans = nullptr;
  m_vVec = vPos;
}
void Step::ReqCharLookAt(engine::Vec3 vLookAt, int optFlag) {
  m_eType = TYPE::CHAR_LOOK_AT;
  m_iOptionFlag = optFlag;
  m_vVec = vLookAt;
}
void Step::ReqCharRotateAt(engine::Quat qRot, int optFlag) {
  m_eType = TYPE::CHAR_ROTATE_AT;
  m_iOptionFlag = optFlag;
  m_qQua = qRot;
}
void Step::ReqCamReqDrawObj(engine::Node* obj, int optFlag) {
  m_eType = TYPE::CAM_REQ_DRAW_OBJ;
  m_iOptionFlag = optFlag;
  m_pObj = obj;
}
void Step::ReqCamStay(int optFlag) {
  m_eType = TYPE::CAM_STAY;
  m_iOptionFlag = optFlag;
}
void Step::ReqCamFollowChar(int optFlag) {
  m_eType = TYPE::CAM_FOLLOW_CHAR;
  m_iOptionFlag = optFlag;
}

// Carries out a jump, either straight from Kick or from the fade callback. A move step that turned
// into a jump has no m_trans, so it lands on the m_vVec it was walking to.
void Step::PlaceChar() {
  scr_03_92_FieldCharaCtrl* chara = m_pCharCtrl.Get();
  if (!chara) return;
  if (engine::Node* t = m_trans.Get()) {
    chara->SetTransform(t);
  } else {
    chara->SetPos(m_vVec);
  }
}

// Runs when the queue takes the step, and a second time when CallUpdate turns a stuck move into a
// jump. It only starts the work: completion is decided later, in CallUpdate or in the fade
// callback.
void Step::Kick() {
  fieldcore::Trace(std::string("seq step ") + TypeName(m_eType));
  scr_03_92_FieldCharaCtrl* chara = m_pCharCtrl.Get();
  scr_03_93_FieldCameraCtrl* cam = m_pCamCtrl.Get();
  switch (m_eType) {
    case TYPE::CHAR_MOVE:
      if (!chara) break;
      // Paired with PlaySequenceSetNavOFF, which CallUpdate calls on both ways out of the walk:
      // arrival and forced stop.
      chara->PlaySequenceSetNavON();
      chara->ReqMoveAtPos(scr_03_92_FieldCharaCtrl::MoveAtPosI(m_vVec, MoveType::SEQUENCE, nullptr), true, false);
      break;
    case TYPE::CHAR_JUMP:
      if (HasOpt(OPT_FLAG_JUMP_FADE)) {
        zorvFadeControl* fade = zorvFadeControl::_Instantiate();
        if (!fade) {
          // No fade to hide it behind: the jump happens in plain sight.
          PlaceChar();
          break;
        }
        // The handler holds a weak pointer so the fade does not keep the step alive. The queue may
        // drop a step completed at FadeOutEND before FadeInEND is reported; the lock then fails
        // and the event is ignored.
        std::weak_ptr<Step> self = weak_from_this();
        fade->m_FadeControlEventHandler += [self](zorvFadeControl* f, zorvFadeControl::eFadeEvent e) {
          if (auto s = self.lock()) s->FadeCtrlEventCallBackFunc(f, e);
        };
        fade->_SetFadeColor(0, 0, 0);
        // Added before the fade is kicked; FadeCtrlEventCallBackFunc marks this check OK once the
        // jump has been made.
        fade->_AddInWaitCheckI(m_pFadeWaitCheckI, true);
        fade->_Kick(0.2f, 0.2f);
      } else {
        PlaceChar();
      }
      break;
    case TYPE::CHAR_LOOK_AT:
      if (chara) chara->ReqLookAt(m_vVec);
      break;
    case TYPE::CHAR_ROTATE_AT:
      if (chara) chara->ReqRotate(m_qQua);
      break;
    case TYPE::CAM_REQ_DRAW_OBJ:
      if (cam) cam->ReqDrawObj_Sprite(m_pObj.Get());
      break;
    case TYPE::CAM_STAY:
      if (cam) cam->ReqStay();
      break;
    case TYPE::CAM_FOLLOW_CHAR:
      if (cam) cam->ReqFollowChar();
      break;
    default:
      break;
  }
}

// Polled by the queue from the update after Kick. Moves, turns and draw requests whose character
// or camera is gone count as done, so they cannot hold up the steps behind them.
void Step::CallUpdate() {
  scr_03_92_FieldCharaCtrl* chara = m_pCharCtrl.Get();
  scr_03_93_FieldCameraCtrl* cam = m_pCamCtrl.Get();
  switch (m_eType) {
    case TYPE::CHAR_MOVE:
      // A character gone from the scenes can never arrive: the step is over.
      if (!chara) {
        m_bIsCompleted = true;
        break;
      }
      // m_bStopForce is read only once bIsArriveAtPos is set, so that flag covers a real arrival
      // as well as a forced stop.
      if (!chara->bIsArriveAtPos) break;
      if (chara->m_bStopForce) {
        // Stuck on the way: the rest of the way is a jump behind a black fade.
        m_eType = TYPE::CHAR_JUMP;
        // Replaces the options instead of adding to them: a move requested with END_FIX (1) goes
        // on with JUMP_FADE (2) alone.
        m_iOptionFlag = OPT_FLAG_JUMP_FADE;
        chara->PlaySequenceSetNavOFF();
        Kick();
        // Leaves before completion is set. The same step stays current, now as a jump that the
        // fade callback finishes.
        return;
      }
      // Puts the character exactly on the requested point, whatever distance the walk counted as
      // arrival.
      chara->SetPos(m_vVec);
      chara->PlaySequenceSetNavOFF();
      m_bIsCompleted = true;
      break;
    case TYPE::CHAR_JUMP:
      // A plain jump was already carried out in Kick, so its first test ends it. With JUMP_FADE
      // the step is left for the fade callback to complete.
      if (!HasOpt(OPT_FLAG_JUMP_FADE)) m_bIsCompleted = true;
      break;
    case TYPE::CHAR_LOOK_AT:
    case TYPE::CHAR_ROTATE_AT:
      if (!chara || chara->IsCompRotate()) m_bIsCompleted = true;
      break;
    case TYPE::CAM_REQ_DRAW_OBJ:
      if (!cam || cam->IsReqObjDrawArrived()) m_bIsCompleted = true;
      break;
    case TYPE::CAM_STAY:
    case TYPE::CAM_FOLLOW_CHAR:
    default:
      // Staying and following need no waiting, so they end on the first test; a step without a
      // type ends here too.
      m_bIsCompleted = true;
      break;
  }
  if (m_bIsCompleted && m_eType == TYPE::CHAR_MOVE && HasOpt(OPT_FLAG_END_FIX) && chara) chara->SetPos(m_vVec);
}

// Receives the events of the fade started in Kick. The jump is made at FadeOutEND, while the
// picture is covered, and the step is complete from then on; the queue need not wait for the fade
// in.
void Step::FadeCtrlEventCallBackFunc(zorvFadeControl*, zorvFadeControl::eFadeEvent ev) {
  using E = zorvFadeControl::eFadeEvent;
  if (ev == E::FadeInEND) {
    m_bIsCompleted = true;
  } else if (ev == E::FadeOutEND) {
    if (m_eType == TYPE::CHAR_JUMP) {
      PlaceChar();
      // The camera is reset after the character is placed, so both changes happen behind the same
      // fade.
      if (scr_03_93_FieldCameraCtrl* cam = m_pCamCtrl.Get()) cam->MoveDefault();
      m_bIsCompleted = true;
    }
    // Comes last: the fade's wait check must not be marked OK before the character and camera are
    // in place.
    m_pFadeWaitCheckI->_CheckOK();
  }
}

// --- one queue ---

void Q::ProcessPlaySeqCtrl::Reset() {
  // Drops the waiting and running steps without calling m_fpComplete.
  m_aryReqProcessList.clear();
  m_pNowExecProc = nullptr;
}

// Each call either tests the running step or starts the next one, never both. With two plain jumps
// queued, call 1 kicks the first, call 2 completes it, call 3 kicks the second and call 4
// completes that.
void Q::ProcessPlaySeqCtrl::CallUpdate() {
  // The local copy keeps the step alive even if the completion callback resets this queue.
  if (std::shared_ptr<Step> now = m_pNowExecProc) {
    now->CallUpdate();
    if (now->m_bIsCompleted) {
      // m_pNowExecProc is still set here, so IsProcessing answers true inside the callback.
      if (m_fpComplete) m_fpComplete();
      // Cleared only if the callback left it alone; a step put there meanwhile must not be lost.
      if (m_pNowExecProc == now) m_pNowExecProc = nullptr;
    }
    return;
  }
  if (m_aryReqProcessList.empty()) return;
  std::shared_ptr<Step> next = m_aryReqProcessList.front();
  // Taken out of the list before Kick, so IsExistRequest no longer finds the step once it has
  // started.
  m_aryReqProcessList.erase(m_aryReqProcessList.begin());
  m_pNowExecProc = next;
  next->Kick();
}

bool Q::ProcessPlaySeqCtrl::IsExistRequest(TYPE type) const {
  for (const auto& p : m_aryReqProcessList) {
    if (p->m_eType == type) return true;
  }
  return false;
}

// --- the pair ---

Q::ProcessPlaySeqMng::ProcessPlaySeqMng(scr_03_91_FieldManagerCtrl* pFieldMngCtrl, Func_Complete fpCharComplete,
                                        Func_Complete fpCamComplete)
    : m_pFieldMngCtrl(pFieldMngCtrl),
      m_pCharProcCtrl(std::make_shared<ProcessPlaySeqCtrl>(std::move(fpCharComplete))),
      m_pCamProcCtrl(std::make_shared<ProcessPlaySeqCtrl>(std::move(fpCamComplete))) {
  Reset();
}

void Q::ProcessPlaySeqMng::Reset() {
  m_pCharProcCtrl->Reset();
  m_pCamProcCtrl->Reset();
}

// The queues advance independently in the same frame: a camera step does not wait for the
// character step requested before it.
void Q::ProcessPlaySeqMng::CallUpdate(scr_03_91_FieldManagerCtrl*) {
  m_pCharProcCtrl->CallUpdate();
  m_pCamProcCtrl->CallUpdate();
}

bool Q::ProcessPlaySeqMng::IsExistRequest(TYPE type) const {
  return m_pCharProcCtrl->IsExistRequest(type) || m_pCamProcCtrl->IsExistRequest(type);
}

bool Q::ProcessPlaySeqMng::IsProcessing() const {
  return m_pCharProcCtrl->IsProcessing() || m_pCamProcCtrl->IsProcessing();
}

// Takes the character and camera from the hub at request time, not when the step starts. Without a
// hub the step gets neither, and its work is skipped when its turn comes.
std::shared_ptr<Step> Q::ProcessPlaySeqMng::NewStep() const {
  const scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  return std::make_shared<Step>(hub ? hub->m_pCharCtrl.Get() : nullptr, hub ? hub->m_pCameraCtrl.Get() : nullptr);
}

// The pattern of all the requests below: build a step, fill it in, then append it to the queue of
// its kind. Nothing is checked against steps already waiting, so repeated requests run one after
// another.
void Q::ProcessPlaySeqMng::ReqCharMoveAt(engine::Vec3 vPos, int optFlag) {
  auto s = NewStep();
  s->ReqCharMoveAt(vPos, optFlag);
  m_pCharProcCtrl->AddRequest(std::move(s));
}
void Q::ProcessPlaySeqMng::ReqCharJumpAt(engine::Node* trans, int optFlag) {
  auto s = NewStep();
  s->ReqCharJumpAt(trans, optFlag);
  m_pCharProcCtrl->AddRequest(std::move(s));
}
void Q::ProcessPlaySeqMng::ReqCharJumpAt(engine::Vec3 vPos, int optFlag) {
  auto s = NewStep();
  s->ReqCharJumpAt(vPos, optFlag);
  m_pCharProcCtrl->AddRequest(std::move(s));
}
void Q::ProcessPlaySeqMng::ReqCharLookAt(engine::Vec3 vLookAt, int optFlag) {
  auto s = NewStep();
  s->ReqCharLookAt(vLookAt, optFlag);
  m_pCharProcCtrl->AddRequest(std::move(s));
}
void Q::ProcessPlaySeqMng::ReqCharRotateAt(engine::Quat qRot, int optFlag) {
  auto s = NewStep();
  s->ReqCharRotateAt(qRot, optFlag);
  m_pCharProcCtrl->AddRequest(std::move(s));
}
// From here on the requests go to the camera queue and report through the camera's completion
// callback.
void Q::ProcessPlaySeqMng::ReqCamReqDrawObj(engine::Node* obj, int optFlag) {
  auto s = NewStep();
  s->ReqCamReqDrawObj(obj, optFlag);
  m_pCamProcCtrl->AddRequest(std::move(s));
}
void Q::ProcessPlaySeqMng::ReqCamStay(int optFlag) {
  auto s = NewStep();
  s->ReqCamStay(optFlag);
  m_pCamProcCtrl->AddRequest(std::move(s));
}
void Q::ProcessPlaySeqMng::ReqCamFollowChar(int optFlag) {
  auto s = NewStep();
  s->ReqCamFollowChar(optFlag);
  m_pCamProcCtrl->AddRequest(std::move(s));
}
