/*
 * Applies timeline clips to scene objects. Two of the mixers act in Fire on whatever the track is
 * bound to: one switches a node on or off, the other writes one animator parameter. The third
 * ignores its binding: Resolve puts a model reference into the clip's template, OnBuild takes that
 * model's controller away, and Process or teardown returns it through GiveBack.
 */
#include "field/tracks/tlt_03_94_ObjectTracks.h"

#include "platform/core/Node.h"

namespace tl = engine::timeline;

void tlt_03_94_ChangeActivationMixerBehaviour::Fire(const tlt_03_94_ChangeActivationClip& clip, const Behaviour&,
                                                    tl::Director&) {
  m_TrackBinding->Activate(clip.GetIsActive());
}

void tlt_03_94_ChangeReqAnimatorParamMixerBehaviour::Fire(const tlt_03_94_ChangeReqAnimatorParamClip&,
                                                          const Behaviour& beh, tl::Director&) {
  using TYPE = Behaviour::TYPE;
  switch (beh.m_eType) {
    case TYPE::INT:
      m_TrackBinding->Set(beh.m_strKeyWord, beh.m_iPrmINT);
      break;
    case TYPE::FLOAT:
      m_TrackBinding->Set(beh.m_strKeyWord, beh.m_fPrmFLOAT);
      break;
    case TYPE::BOOL:
      m_TrackBinding->Set(beh.m_strKeyWord, beh.m_bPrmBOOL);
      break;
    case TYPE::TRIGGER:
      m_TrackBinding->Fire(beh.m_strKeyWord);
      break;
  }
}

void tlt_03_94_ReqStopAnimatorClip::Resolve(tlt_03_94_ReqStopAnimatorBehaviour& beh, tl::Director& d) {
  // The template needs the reference as well as the behaviour, because OnBuild and Process read it
  // from there.
  m_Template.DeleteAnimObj = engine::Ref<engine::Node>(DeleteAnimObj.Resolve(d));
  beh.DeleteAnimObj = m_Template.DeleteAnimObj;
}

void tlt_03_94_ReqStopAnimatorMixerBehaviour::OnBuild(tl::Director& d) {
  for (tlt_03_94_ReqStopAnimatorClip* clip : MixClips()) {
    engine::Node* model = clip->Template().DeleteAnimObj.Get();
    // Nothing is taken while the director is not playing. If the clips name models A and then B,
    // only A loses its controller.
    if (!model || !d.IsPlaying() || m_pModelObject) continue;
    // The first named model is taken, also when it has no animator to hold.
    m_pModelObject = engine::Ref<engine::Node>(model);
    engine::anim::Animator* anim = model->Get<engine::anim::Animator>();
    if (!anim) continue;
    m_pModelAnimator = engine::Ref<engine::anim::Animator>(anim);
    // The controller must be stored before it is cleared, since GiveBack restores from this
    // pointer.
    m_pModelRuntimeAnimCtrl = anim->GetController();
    anim->SetController(nullptr);
  }
}

void tlt_03_94_ReqStopAnimatorMixerBehaviour::Process(const tl::Frame&, engine::Object*) {
  tl::Director* d = MixDirector();
  if (!d) return;
  for (tlt_03_94_ReqStopAnimatorClip* clip : MixClips()) {
    if (clip->Template().DeleteAnimObj && d->Time() >= d->Duration()) GiveBack();
  }
}

void tlt_03_94_ReqStopAnimatorMixerBehaviour::GiveBack() {
  // Resetting the pointer below makes repeated calls harmless, from several clips, later end
  // frames or teardown.
  if (!m_pModelRuntimeAnimCtrl) return;
  if (engine::anim::Animator* anim = m_pModelAnimator.Get()) anim->SetController(m_pModelRuntimeAnimCtrl);
  m_pModelRuntimeAnimCtrl.reset();
}
