/*
 * Moves, turns and scales target nodes from clip data, once per graph. At build, CreateBehaviour
 * has the clip resolve its references and values into its template and returns a copy of it. On
 * the first play the mixer goes through the clips and calls the setters their flags ask for, on
 * the templates and not on the copies. The setters do nothing when a node they need is missing.
 */
#include "field/tracks/tlt_03_94_ReqTransformTransfer.h"

#include "platform/core/Node.h"
#include "platform/core/PooledMemory.h"

namespace tl = engine::timeline;

void tlt_03_94_ReqTransformTransferObjBehaviour::SetPos() {
  engine::Node *from = TransformSourceObj.Get(), *to = TransformTargetObj.Get();
  // World space is used here, so source and target may have different parents. With the source at
  // world x = 5 and the target under an unrotated, unscaled parent at x = 2, the target ends at
  // local x = 3.
  if (from && to) to->SetPosition(from->Position());
}
void tlt_03_94_ReqTransformTransferObjBehaviour::SetRot() {
  engine::Node *from = TransformSourceObj.Get(), *to = TransformTargetObj.Get();
  if (from && to) to->SetRotation(from->Rotation());
}
void tlt_03_94_ReqTransformTransferObjBehaviour::SetSca() {
  engine::Node *from = TransformSourceObj.Get(), *to = TransformTargetObj.Get();
  // Unlike position and rotation this copies the local value, so under differently scaled parents
  // the two can still differ in world size.
  if (from && to) to->SetLocalScale(from->LocalScale());
}

void tlt_03_94_ReqTransformTransferPosBehaviour::SetPos() {
  // Pos is relative to the target's parent: x = 5 under an unrotated, unscaled parent at x = 2
  // gives world x = 7.
  if (engine::Node* to = TransformTargetObj.Get()) to->SetLocalPosition(Pos);
}
void tlt_03_94_ReqTransformTransferPosBehaviour::SetRot() {
  if (engine::Node* to = TransformTargetObj.Get()) to->SetLocalEuler(Rot);
}
void tlt_03_94_ReqTransformTransferPosBehaviour::SetSca() {
  if (engine::Node* to = TransformTargetObj.Get()) to->SetLocalScale(Sca);
}

std::shared_ptr<tl::BehaviourBase> tlt_03_94_ReqTransformTransferBaseClip::CreateBehaviour(tl::Director& d) {
  if (!m_Template) return nullptr;
  ResolveTemplate(d);
  return CopyTemplate();
}

void tlt_03_94_ReqTransformTransferBaseClip::ResolveTemplate(tl::Director& d) {
  m_Template->TransformTargetObj = engine::Ref<engine::Node>(TransformTargetObj.Resolve(d));
  // The clip's flags overwrite the template's at each build, so values set directly on the
  // template do not last.
  m_Template->m_bTransPos = m_bTransPos;
  m_Template->m_bTransRot = m_bTransRot;
  m_Template->m_bTransSca = m_bTransSca;
}

tlt_03_94_ReqTransformTransferObjClip::tlt_03_94_ReqTransformTransferObjClip() {
  m_Template = std::make_shared<tlt_03_94_ReqTransformTransferObjBehaviour>();
}
void tlt_03_94_ReqTransformTransferObjClip::ResolveTemplate(tl::Director& d) {
  tlt_03_94_ReqTransformTransferBaseClip::ResolveTemplate(d);
  // The cast holds because the constructor creates the template with this type; a replacement
  // template must keep it.
  static_cast<tlt_03_94_ReqTransformTransferObjBehaviour&>(*m_Template).TransformSourceObj =
      engine::Ref<engine::Node>(TransformSourceObj.Resolve(d));
}
std::shared_ptr<tl::BehaviourBase> tlt_03_94_ReqTransformTransferObjClip::CopyTemplate() const {
  return engine::detail::MakePooled<tlt_03_94_ReqTransformTransferObjBehaviour>(
      static_cast<const tlt_03_94_ReqTransformTransferObjBehaviour&>(*m_Template));
}

tlt_03_94_ReqTransformTransferPosClip::tlt_03_94_ReqTransformTransferPosClip() {
  m_Template = std::make_shared<tlt_03_94_ReqTransformTransferPosBehaviour>();
}
void tlt_03_94_ReqTransformTransferPosClip::ResolveTemplate(tl::Director& d) {
  tlt_03_94_ReqTransformTransferBaseClip::ResolveTemplate(d);
  auto& t = static_cast<tlt_03_94_ReqTransformTransferPosBehaviour&>(*m_Template);
  t.Pos = Pos;
  t.Rot = Rot;
  t.Sca = Sca;
}
std::shared_ptr<tl::BehaviourBase> tlt_03_94_ReqTransformTransferPosClip::CopyTemplate() const {
  return engine::detail::MakePooled<tlt_03_94_ReqTransformTransferPosBehaviour>(
      static_cast<const tlt_03_94_ReqTransformTransferPosBehaviour&>(*m_Template));
}

void tlt_03_94_ReqTransformTransferMixerBehaviour::OnPlay(tl::Director&) {
  if (m_bApplied) return;
  // Set before the loop and not cleared here, so a resume finds it set and leaves the objects
  // where they are.
  m_bApplied = true;
  for (tlt_03_94_ReqTransformTransferBaseClip* clip : MixClips()) {
    // The clip's own template: its slots are the Obj or Pos ones.
    tlt_03_94_ReqTransformTransferBaseBehaviour* beh = clip->Template();
    if (!beh) continue;
    if (beh->m_bTransPos) beh->SetPos();
    if (beh->m_bTransRot) beh->SetRot();
    if (beh->m_bTransSca) beh->SetSca();
  }
}
