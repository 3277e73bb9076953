// Move requests: the candidate record and the hub's three calls.
#include "field/core/scr_03_91_FieldCharMoveManagerCtrl.h"

#include "platform/core/Node.h"

using M = scr_03_91_FieldCharMoveManagerCtrl;

M::ReqMoveAtI::MoveAtPosI::MoveAtPosI(engine::Vec3 vPos, eMOVE_AT_POS_TYPE type, engine::Node* obj)
    : m_vPos(vPos), m_eType(type), m_pObj(obj) {}

void M::ReqMoveAtI::MoveAtPosI::Set(engine::Vec3 vPos, eMOVE_AT_POS_TYPE type, engine::Node* obj) {
  m_vPos = vPos;
  m_eType = type;
  m_pObj = obj;
}

void M::ReqMoveAtI::Reset() {
  m_aryMoveAtPosList.clear();
  m_bIsUseNav = false;
  m_bIsNeedTarget = false;
}

void M::Init() {
  m_pReqMoveAtI = std::make_shared<ReqMoveAtI>();
  m_bTouchMoving = false;
  m_bSwipeMoving = false;
}

void M::CallUpdate(scr_03_91_FieldManagerCtrl*, scr_03_91_FieldEvSeqManagerCtrl*, float) {
  if (m_pReqMoveAtI) m_pReqMoveAtI->Reset();
}

std::shared_ptr<M::ReqMoveAtI::MoveAtPosI> M::GetMoveAtPosI(scr_03_91_FieldManagerCtrl*) {
  if (!m_pReqMoveAtI || m_pReqMoveAtI->m_aryMoveAtPosList.empty()) return nullptr;
  return m_pReqMoveAtI->m_aryMoveAtPosList.front();
}

void M::ArriveAtReqMoveAt(scr_03_91_FieldManagerCtrl*, scr_03_92_FieldCharaCtrl*) { m_bTouchMoving = false; }
