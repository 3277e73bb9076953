// The character's animator: set-up of the presentation state, the per-frame update of
// the animator's parameters, the brush of the paint action and the motion requests.
#include <algorithm>

#include "data/scr_GameDataInfo.h"
#include "field/core/scr_03_91_FieldDebugCtrl.h"
#include "field/core/scr_03_92_FieldCharFootStepEffCtrl.h"
#include "field/core/scr_03_92_FieldCharaCtrl.h"
#include "field/interaction/scr_03_00_IdolingMotionInfo.h"
#include "platform/anim/Animator.h"
#include "platform/anim/fx/Particles.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/formats/Lines.h"
#include "platform/scene/Spawn.h"
#include "platform/storage/Asset.h"

using Chara = scr_03_92_FieldCharaCtrl;

namespace {
// Feeds the model's animator from the character's state. SetupPresentation resets what the
// presentation keeps and loads the sequence and idle motion lists. After that, requests only leave
// ids and flags in fields, except that SetSeqMotion and ResetAnimation also reach the animator at
// once. UpdateAnimator runs the idle and brush updates, sends the fields as parameters and uses up
// the one-time ones. Without an animator it returns early, and pending requests stay in their
// fields.
constexpr const char* kShadowPath = "prf_10_10_Eff_shadow/particle ef_shadow";
constexpr int kBase = static_cast<int>(Chara::eANIMATOR_LAYER::BASE_LAYER);
using engine::anim::ParamName;
const ParamName kBlend{"Blend"}, kIsMove{"IsMove"}, kActPtn{"iActPtn"}, kSeqMotPtn{"iSeqMotPtn"},
    kIdleCancel{"IdleCancel"}, kIdlePtn{"iIdlePtn"}, kFaceAddPtn{"iFaceAddPtn"};

// Idle motions 7, 8 and 9 are bought; the rest every player has.
bool IsBoughtMotion(int n) { return n >= 7 && n <= 9; }

void DebugMessage(const std::string& text) {
  scr_03_91_FieldDebugCtrl::printDbgMsg(text);
  engine::Log::Warning("{}", text);
}
}  // namespace

void Chara::SetupPresentation() {
  m_eModelID = CharaModelCatalogue::eCharaModelID::_00_Def;
  m_pShadowObj = node() ? node()->FindPath(kShadowPath) : nullptr;
  // Without a shadow node the scale falls back to 1, so the field holds a usable value either way.
  m_InitShadowScale = m_pShadowObj ? m_pShadowObj->LocalScale() : engine::Vec3(1.0f);
  m_pAnimator = ModelObject ? ModelObject->Get<engine::anim::Animator>() : nullptr;
  bAnimPrm_IsMove = false;
  m_bAnimPrm_IdleCancel = false;
  m_pRuntimeAnimCtrl = nullptr;
  m_iBefIdlAnmPtn = 0;
  ResetBootIdleMotTime();
  ResetBootBlinkMotTime();
  m_fIdlMotLoopSec = 0.0f;
  m_aryFootStepEffList.clear();
  m_aryUseFootStepEffCtrl = nullptr;
  m_pDefFootStepEffCtrl = nullptr;
  m_pOverWriteFootStepEffCtrl = nullptr;
  m_pUseFootStepEffObj = nullptr;
  m_aryUseFootStepEffPSs.clear();
  m_iBefPlayFootStepSEIdx = -1;
  m_lstOnTriStayObjs.clear();
  m_pSndPlayerFootStepSE = nullptr;
  m_fFootStepSEVol = 1.0f;

  m_arySeqMotNameList.clear();
  if (SequencMotionList) {
    m_arySeqMotNameList = engine::ReadLines(SequencMotionList->text());
  } else {
    DebugMessage("シーケンスモーションの読み込みに失敗しました");
  }

  m_aryIdolMotInfos.clear();
  m_aryIdleMotRatio.clear();
  if (IdolingMotionList) {
    m_aryIdolMotInfos = scr_03_00_IdolingMotionInfoMng::LoadIdolMotList(IdolingMotionList);
    // One ratio per table entry, under the same index.
    m_aryIdleMotRatio.assign(m_aryIdolMotInfos.size(), 0.0f);
  } else {
    DebugMessage("アイドリングモーションの読み込みに失敗しました");
  }
  // Also without a table: the random pick passes over what the player has not got.
  const scr_GameDataInfo* save = scr_GameDataInfo::refacc.Get();
  // Motion 3 is available to everyone. Motion 8 needs its flag in the save data and counts as not
  // owned when there is no save.
  for (int i = 0; i < kIdlingMotionCount; ++i) {
    m_aryIdleMotRelFlags[static_cast<size_t>(i)] =
        !IsBoughtMotion(i) ||
        (save && save->_order_GetMotionsOpenFlag(static_cast<CharaModelCatalogue::eCharaMotionID>(i)));
  }
  m_pObjOnHand = nullptr;
}

void Chara::ResetBootIdleMotTime() {
  // Each reset draws a new wait, from 10 to 20 with the default settings, so idle motions do not
  // come at a fixed interval.
  m_fBootIdleMotTime = engine::Random::Global().Float(BootIdolingMotion_Min, BootIdolingMotion_Max);
}

void Chara::ResetBootBlinkMotTime() {
  m_fBootBlinkMotTime = engine::Random::Global().Float(BootBlinkMotion_Min, BootBlinkMotion_Max);
}

void Chara::UpdateBlend() {
  if (engine::anim::Animator* a = m_pAnimator.Get()) a->Set(kBlend, m_eMoveType == eMOVE_TYPE_LIST::RUN ? 1.0f : 0.0f);
}

void Chara::UpdateAnimator(float deltaTime) {
  engine::anim::Animator* a = m_pAnimator.Get();
  if (!a) return;
  // Both updates run before the parameters are sent, so what they change goes out in the same
  // call.
  UpdateIdle(deltaTime);
  UpdateBrush();
  a->Set(kIsMove, bAnimPrm_IsMove);
  a->Set(kActPtn, iAnimPrm_ActMotID);
  // An action id lives for one update; left standing, it would ask for the same motion again next
  // time.
  iAnimPrm_ActMotID = 0;
  // Sent by the request and once more here, so a transition that missed it still sees it.
  a->Set(kSeqMotPtn, iAnimPrm_SeqMotID);
  // A request for id 5 is sent as 5 here, and from the next update on as -1. It stays -1 until a
  // new request or until ResetAnimation sets it to 0.
  if (iAnimPrm_SeqMotID != 0) iAnimPrm_SeqMotID = -1;
  if (m_bAnimPrm_IdleCancel) {
    // Fires only if an idle motion is set. The flag is cleared either way, so an old cancel cannot
    // cut off a later idle motion.
    if (iAnimPrm_IdlePtn > 0) a->Fire(kIdleCancel);
    m_bAnimPrm_IdleCancel = false;
  }
  a->Set(kIdlePtn, iAnimPrm_IdlePtn);
  a->Set(kFaceAddPtn, iAnimPrm_FaceAddPtn);
}

void Chara::UpdateBrush() {
  const engine::anim::Animator* a = m_pAnimator.Get();
  static const int32_t kPaintIn = engine::anim::Animator::Hash("ACT_PAINT_IN");
  static const int32_t kPaintLoop = engine::anim::Animator::Hash("ACT_PAINT_LP");
  auto painting = [&](const engine::anim::StateInfo& s) { return s.IsHash(kPaintIn) || s.IsHash(kPaintLoop); };
  // Looking at the next state as well brings the brush in as soon as the blend into painting
  // starts. Looking at the current one keeps it until the blend out is over.
  if (painting(a->Current(kBase)) || painting(a->Next(kBase))) {
    // The check for a held brush keeps it to one, since this runs on every update while painting.
    if (!m_pObjOnHand && ModelObject_Brush) m_pObjOnHand = engine::Spawn(ModelObject_Brush, TransRightHand.Get());
  } else if (engine::Node* brush = m_pObjOnHand.Get()) {
    engine::Destroy(brush);
    m_pObjOnHand = nullptr;
  }
}

void Chara::SetSeqMotion(const std::string& name) {
  if (m_arySeqMotNameList.empty()) return;
  const auto it = std::find(m_arySeqMotNameList.begin(), m_arySeqMotNameList.end(), name);
  // The id is the line's index in the list: the third name gives 2. With an empty list the method
  // returns earlier and leaves the old id.
  iAnimPrm_SeqMotID = it == m_arySeqMotNameList.end() ? -1 : static_cast<int>(it - m_arySeqMotNameList.begin());
  if (engine::anim::Animator* a = m_pAnimator.Get()) a->Set("iSeqMotPtn", iAnimPrm_SeqMotID);
}

void Chara::ResetAnimation() {
  bAnimPrm_IsMove = false;
  iAnimPrm_ActMotID = 0;
  iAnimPrm_SeqMotID = 0;
  // Fired directly and not through the flag: the idle id is set to 0 just below, and
  // UpdateAnimator fires a cancel only for an id above 0.
  if (engine::anim::Animator* a = m_pAnimator.Get(); a && iAnimPrm_IdlePtn > 0) a->Fire("IdleCancel");
  m_bAnimPrm_IdleCancel = false;
  iAnimPrm_IdlePtn = 0;
  iAnimPrm_FaceAddPtn = 0;
  ResetBootIdleMotTime();
  ResetBootBlinkMotTime();
  m_fIdlMotLoopSec = 0.0f;
}

void Chara::PausePresentation(bool pause) {
  if (engine::anim::Animator* a = m_pAnimator.Get()) a->SetSpeed(pause ? 0.0f : 1.0f);
  for (auto& ps : m_aryUseFootStepEffPSs) {
    engine::fx::Particles* p = ps.Get();
    if (!p) continue;
    if (pause) {
      p->Pause(false);
    } else {
      p->Play(false);
    }
  }
}

void Chara::AddOnTriStayObj(engine::Node* obj) {
  if (!obj) return;
  // An object is listed once, however many times it is reported before the list is cleared.
  for (const auto& o : m_lstOnTriStayObjs) {
    if (o.Get() == obj) return;
  }
  m_lstOnTriStayObjs.emplace_back(obj);
}

// Contacts hold for one frame only, so the trigger has to report an object again for
// CallOnFootStep to keep finding it.
void Chara::OnAfterFrame() { m_lstOnTriStayObjs.clear(); }
