/*
 * Lets an event sequence line up actions for the character and the camera and hear when each has
 * finished. A request on ProcessPlaySeqMng builds a step around the hub's current character and
 * camera controllers and appends it to one of two ProcessPlaySeqCtrl queues. Repeated CallUpdate
 * calls drive everything: a queue kicks its front step, polls it on later calls and, once it is
 * complete, runs the completion callback and frees the slot. A jump behind a fade is the exception
 * to polling, as the fade's events complete it. Both queues act on the same controllers but do not
 * wait for each other.
 */
#pragma once
// The character and camera steps of the event-sequence queue: one step, a first-in
// first-out queue of steps (one started per frame), and the pair of a character queue
// and a camera queue. Types 0 to 3 go to the character queue, 4 to 6 to the camera's.
#include <functional>
#include <memory>
#include <vector>

#include "framework/zorvFadeControl.h"
#include "platform/core/Object.h"
#include "platform/math/Quat.h"
#include "platform/math/Vec.h"

class scr_03_92_FieldCharaCtrl;
class scr_03_93_FieldCameraCtrl;

// Must be owned by a shared_ptr, as NewStep does: Kick hands weak_from_this to the fade, and for
// an unowned step that pointer is empty and the fade events would not reach it.
class scr_03_91_FieldEvSeqManagerCtrl::ProcessPlaySeqI : public std::enable_shared_from_this<ProcessPlaySeqI> {
 public:
  enum class TYPE : int {
    // The type before a Req method has been called; such a step does nothing and completes on its
    // first test.
    NONE = -1,
    CHAR_MOVE = 0,
    CHAR_JUMP = 1,
    CHAR_LOOK_AT = 2,
    CHAR_ROTATE_AT = 3,
    CAM_REQ_DRAW_OBJ = 4,
    CAM_STAY = 5,
    CAM_FOLLOW_CHAR = 6,
    nMAX = 7
  };
  // Bit positions, not masks. END_FIX gives 1 and JUMP_FADE gives 2, so a step asking for both
  // carries 3.
  enum class OPT_SHIFT : int { END_FIX = 0, JUMP_FADE = 1, CAM_FOLLOW_CHAR_NO_WAIT = 2, nMAX = 3 };
  static constexpr int OPT_FLAG_NONE = 0;
  static constexpr int OPT_FLAG_END_FIX = 1 << static_cast<int>(OPT_SHIFT::END_FIX);
  static constexpr int OPT_FLAG_JUMP_FADE = 1 << static_cast<int>(OPT_SHIFT::JUMP_FADE);
  static constexpr int OPT_FLAG_CAM_FOLLOW_CHAR_NO_WAIT = 1 << static_cast<int>(OPT_SHIFT::CAM_FOLLOW_CHAR_NO_WAIT);
  static const char* TypeName(TYPE t);

  ProcessPlaySeqI(scr_03_92_FieldCharaCtrl* chara, scr_03_93_FieldCameraCtrl* cam);

  void ReqCharMoveAt(engine::Vec3 vPos, int optFlag);
  void ReqCharJumpAt(engine::Node* trans, int optFlag);
  void ReqCharJumpAt(engine::Vec3 vPos, int optFlag);
  void ReqCharLookAt(engine::Vec3 vLookAt, int optFlag);
  void ReqCharRotateAt(engine::Quat qRot, int optFlag);
  void ReqCamReqDrawObj(engine::Node* obj, int optFlag);
  void ReqCamStay(int optFlag);
  void ReqCamFollowChar(int optFlag);

  // The step starts its work.
  void Kick();
  // The completion test of a running step.
  void CallUpdate();
  void FadeCtrlEventCallBackFunc(zorvFadeControl* fade, zorvFadeControl::eFadeEvent ev);
  bool HasOpt(int flag) const { return (m_iOptionFlag & flag) != 0; }

  TYPE m_eType = TYPE::NONE;
  engine::Ref<scr_03_92_FieldCharaCtrl> m_pCharCtrl;
  engine::Ref<scr_03_93_FieldCameraCtrl> m_pCamCtrl;
  // Set only for a jump to a node, and then takes precedence over m_vVec.
  engine::Ref<engine::Node> m_trans;
  // Shared by the types: the target of a move, the landing point of a jump or the point to look
  // at.
  engine::Vec3 m_vVec{0.0f};
  engine::Quat m_qQua = engine::QuatIdentity;
  engine::Ref<engine::Node> m_pObj;
  // One check per step, created even when no fade is used, so one step's fade cannot release
  // another's.
  zorvFadeControl::CheckPtr m_pFadeWaitCheckI = std::make_shared<zorvFadeControl::InWaitCHECK_I>("ProcessBefPlaySeqI");
  int m_iOptionFlag = OPT_FLAG_NONE;
  // Set by CallUpdate or by the fade callback; the queue reads it only right after calling
  // CallUpdate.
  bool m_bIsCompleted = false;

 private:
  void PlaceChar();
};

class scr_03_91_FieldEvSeqManagerCtrl::ProcessPlaySeqCtrl {
 public:
  using Func_Complete = std::function<void()>;
  // The callback runs after each completed step, not once when the queue runs empty.
  explicit ProcessPlaySeqCtrl(Func_Complete fpComplete) : m_fpComplete(std::move(fpComplete)) {}

  void Reset();
  void AddRequest(std::shared_ptr<ProcessPlaySeqI> proc) { m_aryReqProcessList.push_back(std::move(proc)); }
  void CallUpdate();
  bool IsExistRequest(ProcessPlaySeqI::TYPE type) const;
  // Waiting steps count too, so this stays true in the update between one step ending and the next
  // starting.
  bool IsProcessing() const { return m_pNowExecProc || !m_aryReqProcessList.empty(); }

  std::vector<std::shared_ptr<ProcessPlaySeqI>> m_aryReqProcessList;
  // The step that was kicked and is not yet finished; it is no longer in m_aryReqProcessList.
  std::shared_ptr<ProcessPlaySeqI> m_pNowExecProc;
  Func_Complete m_fpComplete;
};

class scr_03_91_FieldEvSeqManagerCtrl::ProcessPlaySeqMng {
 public:
  using Func_Complete = ProcessPlaySeqCtrl::Func_Complete;
  ProcessPlaySeqMng(scr_03_91_FieldManagerCtrl* pFieldMngCtrl, Func_Complete fpCharComplete,
                    Func_Complete fpCamComplete);

  void Reset();
  // Character queue, then camera queue; the argument is not consulted.
  void CallUpdate(scr_03_91_FieldManagerCtrl* pFieldMngCtrl);
  // A waiting step of that type in either queue (the running one does not count).
  bool IsExistRequest(ProcessPlaySeqI::TYPE type) const;
  // True while either queue has work, so a caller waiting on it waits for character and camera
  // alike.
  bool IsProcessing() const;

  void ReqCharMoveAt(engine::Vec3 vPos, int optFlag = ProcessPlaySeqI::OPT_FLAG_NONE);
  void ReqCharJumpAt(engine::Node* trans, int optFlag = ProcessPlaySeqI::OPT_FLAG_NONE);
  void ReqCharJumpAt(engine::Vec3 vPos, int optFlag = ProcessPlaySeqI::OPT_FLAG_NONE);
  void ReqCharLookAt(engine::Vec3 vLookAt, int optFlag = ProcessPlaySeqI::OPT_FLAG_NONE);
  void ReqCharRotateAt(engine::Quat qRot, int optFlag = ProcessPlaySeqI::OPT_FLAG_NONE);
  void ReqCamReqDrawObj(engine::Node* obj, int optFlag = ProcessPlaySeqI::OPT_FLAG_NONE);
  void ReqCamStay(int optFlag = ProcessPlaySeqI::OPT_FLAG_NONE);
  void ReqCamFollowChar(int optFlag = ProcessPlaySeqI::OPT_FLAG_NONE);

  engine::Ref<scr_03_91_FieldManagerCtrl> m_pFieldMngCtrl;
  std::shared_ptr<ProcessPlaySeqCtrl> m_pCharProcCtrl;
  std::shared_ptr<ProcessPlaySeqCtrl> m_pCamProcCtrl;

 private:
  std::shared_ptr<ProcessPlaySeqI> NewStep() const;
};
