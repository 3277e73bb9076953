// What a request queues before its sequence starts (markers on the sequence object, an
// action icon's boot position) and while it starts (the camera, the boot proxy's walk).
#include <glm/geometric.hpp>

#include "field/core/scr_03_91_FieldEvSeqManagerCtrl.h"
#include "field/core/scr_03_92_FieldCharaCtrl.h"
#include "field/core/scr_03_93_FieldCameraCtrl.h"
#include "field/core/scr_03_94_CharPosBefSeqStart.h"
#include "field/core/scr_03_94_PDB_CharCtrl.h"
#include "field/interaction/scr_03_95_TEC_ActionIconCtrl.h"
#include "field/interaction/scr_03_95_TouchEventKinds.h"
#include "platform/anim/timeline/Director.h"
#include "platform/core/Node.h"

using Q = scr_03_91_FieldEvSeqManagerCtrl;
using Step = Q::ProcessPlaySeqI;
using TYPE = Step::TYPE;
using MoveType = scr_03_91_FieldManagerCtrl::eBOOT_ActIcn_MOVE_TYPE;
using Search = scr_03_92_FieldCharaCtrl::eSEARCH_MESH_POINT_TYPE;
namespace tl = engine::timeline;

namespace {
// Turns a sequence request into the steps that place the character and camera around its start.
// ProcBefPlaySeq reads marker components on the sequence object, or else the action icon's boot
// position, and fills the before-start queue. ProcWithStartPlaySeq must follow it, because a move
// queued there rules out the boot walk here. Both return true when the character may be left
// standing, and ReqPlaySequence uses that to decide whether to stop its current walk.
scr_03_95_TEC_ActionIconCtrl* IconOf(const Q::PlaySeqI& req) {
  const scr_03_95_TouchEventBaseCtrl* ev = req.m_pBootTchEvCtrl.Get();
  engine::Node* n = ev ? ev->node() : nullptr;
  return n ? n->Get<scr_03_95_TEC_ActionIconCtrl>() : nullptr;
}

// The first balloon bound by the sequence that is not wholly on screen.
engine::Node* BalloonToShow(const engine::Node* seqObj) {
  const tl::Director* d = seqObj ? seqObj->Get<tl::Director>() : nullptr;
  if (!d) return nullptr;
  for (const tl::Output& out : d->Outputs()) {
    engine::Node* n = tl::AsNode(d->GetBinding(out.track));
    if (!n || !n->Get<scr_03_95_TEC_BalloonCtrl>()) continue;
    // Outputs are checked in the director's order, and balloons already fully in view are passed
    // over.
    if (!scr_03_93_FieldCameraCtrl::CheckIsAllInCamera_Sprite(n)) return n;
  }
  return nullptr;
}
}  // namespace

bool Q::ProcBefPlaySeq(const PlaySeqI& req, bool bIsPlaySeq) {
  bool stay = true;
  ProcessPlaySeqMng& bef = *m_pProcBefPlaySeqMng;
  const engine::Node* seqObj = req.m_pPlaySeqObj.Get();
  if (seqObj) {
    // The markers are independent, so one object may carry several and each adds its step.
    if (const auto* m = seqObj->Get<scr_03_94_CharMoveBefSeqStart>()) {
      bef.ReqCharMoveAt(m->GetPosition());
      bef.ReqCharRotateAt(m->GetRotation(), Step::OPT_FLAG_END_FIX);
      stay = false;
    }
    if (const auto* m = seqObj->Get<scr_03_94_CharJumpBefSeqStart>()) {
      bef.ReqCharJumpAt(m->GetTransform(), Step::OPT_FLAG_JUMP_FADE);
      stay = false;
    }
    // Turning on the spot leaves stay as it is, since the character does not change place.
    if (const auto* m = seqObj->Get<scr_03_94_CharLookAtBefSeqStart>()) bef.ReqCharLookAt(m->GetLookAtPos());
  }
  const scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  scr_03_92_FieldCharaCtrl* chara = hub ? hub->m_pCharCtrl.Get() : nullptr;
  // The icon's boot position is used only when nothing was playing and no move is queued, be it
  // from a marker or an earlier request. For move types other than BootActIcn_NONE the placing is
  // left to ProcWithStartPlaySeq.
  if (bIsPlaySeq || !hub || !chara || bef.IsExistRequest(TYPE::CHAR_MOVE) ||
      hub->m_eBootActIcnMoveType != MoveType::BootActIcn_NONE) {
    return stay;
  }
  scr_03_95_TEC_ActionIconCtrl* icon = IconOf(req);
  if (!icon) return stay;
  const engine::Vec3 at = chara->node()->Position();
  if (const engine::Node* boot = icon->GetBootCharTrans()) {
    const engine::Vec3 p = chara->SearchOnMeshPoint(boot->Position(), Search::DIR_VEC);
    // An exact comparison: any difference from the point found on the mesh queues a walk and a
    // final turn.
    if (at != p) {
      bef.ReqCharMoveAt(p);
      bef.ReqCharRotateAt(boot->Rotation(), Step::OPT_FLAG_END_FIX);
      return false;
    }
    // An icon with a boot node is settled here; its plain boot position below is not consulted.
    return stay;
  }
  const engine::Vec3 pos = icon->GetBootCharPos();
  // A zero position means none is set. With the default length of 1, an icon position 0.8 away
  // leaves the character standing and one 1.5 away makes it walk.
  if (pos != engine::Vec3(0.0f) && glm::distance(at, pos) > MoveCharLengthBefSeqStart) {
    bef.ReqCharMoveAt(chara->SearchOnMeshPoint(pos, Search::DIR_VEC));
    return false;
  }
  return stay;
}

bool Q::ProcWithStartPlaySeq(const PlaySeqI& req, bool bIsPlaySeq, bool bIsBootFrmBootAICtrl) {
  // With something already playing, the camera and character are left to that sequence.
  if (bIsPlaySeq) return true;
  ProcessPlaySeqMng& with = *m_pProcWithPlaySeqMng;
  const engine::Node* seqObj = req.m_pPlaySeqObj.Get();
  const bool charBinder = seqObj && seqObj->Get<scr_03_94_PDB_CharCtrl>();
  // The character will already walk before the start, so at most the camera is told to follow, and
  // only if the sequence object has a PDB_CharCtrl.
  if (m_pProcBefPlaySeqMng->IsExistRequest(TYPE::CHAR_MOVE)) {
    if (charBinder) with.ReqCamFollowChar(Step::OPT_FLAG_CAM_FOLLOW_CHAR_NO_WAIT);
    return true;
  }
  if (!bIsBootFrmBootAICtrl) return true;
  const scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  if (!hub) return true;
  const MoveType type = hub->m_eBootActIcnMoveType;
  if (type == MoveType::BootActIcn_CharMOVE || type == MoveType::BootActIcn_CharNOT_MOVE) {
    // An unseen balloon takes the camera; otherwise the camera stays where it is.
    if (engine::Node* balloon = BalloonToShow(seqObj)) {
      with.ReqCamReqDrawObj(balloon);
    } else {
      with.ReqCamStay();
    }
  } else if (type == MoveType::BootActIcn_CharFadeJUMP) {
    with.ReqCamStay();
  }
  scr_03_92_FieldCharaCtrl* chara = hub->m_pCharCtrl.Get();
  scr_03_95_TEC_ActionIconCtrl* icon = IconOf(req);
  // A sequence object with a PDB_CharCtrl handles the character itself, so no boot walk or jump is
  // added.
  if (charBinder || !chara || !icon) return true;
  if (type == MoveType::BootActIcn_CharMOVE) {
    with.ReqCharMoveAt(chara->SearchOnMeshPoint(icon->GetBootCharPos(), Search::DIR_VEC));
    return false;
  }
  if (type == MoveType::BootActIcn_CharFadeJUMP) {
    // Unlike the walk above, the jump still reports true, so ReqPlaySequence may stop a walk in
    // progress.
    with.ReqCharJumpAt(chara->SearchOnMeshPoint(icon->GetBootCharPos(), Search::DIR_VEC), Step::OPT_FLAG_JUMP_FADE);
  }
  return true;
}
