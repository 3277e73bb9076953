/*
 * Carries character requests from clips to the field. Look-at, effect and volume clips reach it
 * through the field manager, a jump acts on the bound object, and a move uses the character found
 * in BeginFrame. Four kinds send their request from Fire; the footstep volume works in Process
 * instead, since it must be updated all through the clip.
 */
#include "field/tracks/tlt_03_94_CharTracks.h"

#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "platform/core/Find.h"
#include "platform/core/Node.h"
#include "platform/math/Euler.h"

namespace tl = engine::timeline;

namespace {
scr_03_91_FieldManagerCtrl* LiveHub() { return engine::FindFirst<scr_03_91_FieldManagerCtrl>(); }
}  // namespace

void tlt_03_94_ReqCharLookAtMixerBehaviour::Fire(const tlt_03_94_ReqCharLookAtClip&, const Behaviour&, tl::Director&) {
  if (scr_03_91_FieldManagerCtrl* hub = LiveHub()) hub->ReqCharLookAtInSeq(m_TrackBinding);
}

void tlt_03_94_ReqJumpCharPosMixerBehaviour::Fire(const tlt_03_94_ReqJumpCharPosClip&, const Behaviour& beh,
                                                  tl::Director&) {
  m_TrackBinding->SetPos(beh.Position);
  // The position goes through the bound object but the rotation through its node, so without a
  // node only the position changes.
  if (engine::Node* n = m_TrackBinding->node()) n->SetRotation(engine::Euler(beh.Rotation));
}

bool tlt_03_94_ReqMoveCharPosMixerBehaviour::BeginFrame(const tl::Frame&) {
  // Looked up again on each call, because Fire uses the pointer without a test of its own.
  m_pLiveChar = engine::FindFirst<scr_03_92_FieldCharaCtrl>();
  return m_pLiveChar != nullptr;
}

void tlt_03_94_ReqMoveCharPosMixerBehaviour::Fire(const tlt_03_94_ReqMoveCharPosClip&, const Behaviour&,
                                                  tl::Director&) {
  using Type = scr_03_91_FieldCharMoveManagerCtrl::eMOVE_AT_POS_TYPE;
  m_pLiveChar->ReqMoveAtPos(scr_03_92_FieldCharaCtrl::MoveAtPosI(m_TrackBinding->Position(), Type::SEQUENCE, nullptr),
                            true, false);
}

void tlt_03_94_ReqCharFootStepEffMixerBehaviour::Fire(const tlt_03_94_ReqCharFootStepEffClip&, const Behaviour&,
                                                      tl::Director&) {
  m_pFieldManageCtrl = LiveHub();
  scr_03_92_FieldCharaCtrl* chara = m_pFieldManageCtrl ? m_pFieldManageCtrl->m_pCharCtrl.Get() : nullptr;
  if (chara) chara->SetOverWriteFootStepEff(m_TrackBinding);
}

void tlt_03_94_ReqCharFootStepVolMixerBehaviour::Process(const tl::Frame&, engine::Object*) {
  tl::Director* d = MixDirector();
  if (!d) return;
  const auto& clips = MixClips();
  for (size_t i = 0; i < clips.size(); ++i) {
    // Indices are visited from 0 upward, so one push is enough to make slot i exist.
    if (m_aryStates.size() <= i) m_aryStates.push_back(0);
    const tlt_03_94_ReqCharFootStepVolClip& clip = *clips[i];
    const tlt_03_94_ReqCharFootStepVolBehaviour& beh = clip.Template();
    const double t = d->Time();
    scr_03_92_FieldCharaCtrl* chara = m_pFieldManageCtrl ? m_pFieldManageCtrl->m_pCharCtrl.Get() : nullptr;
    if (clip.ContainsOpen(t)) {
      // The first pass inside a clip only finds the manager and stores the volume difference; the
      // volume itself is set from the next pass on.
      if (m_aryStates[i] == 0) {
        m_pFieldManageCtrl = LiveHub();
        m_iDeltaVal = beh.EndVol - beh.StartVol;
        m_aryStates[i] = 1;
      } else if (chara) {
        const auto f = static_cast<float>((t - clip.Start()) / (clip.End() - clip.Start()));
        // Volumes are percentages: from 100 to 40 the difference is -60, so halfway gives (-60 *
        // 0.5 + 100) / 100 = 0.7.
        chara->SetFootStepSEVol((static_cast<float>(m_iDeltaVal) * f + static_cast<float>(beh.StartVol)) / 100.0f);
      }
    } else if (t >= clip.End() && chara) {
      // Puts full volume back whatever EndVol was, and repeats it on each pass after the end.
      chara->SetFootStepSEVol(1.0f);
    }
  }
}
