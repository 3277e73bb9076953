// The sequence binders: the character's placeholders, objects by name, and the treasure
// box's re-pointed control clip.
#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/core/scr_03_92_FieldCharaCtrl.h"
#include "field/core/scr_03_93_FieldCameraCtrl.h"
#include "field/core/scr_03_94_ClipRebind_TreBoxCtrl.h"
#include "field/core/scr_03_94_PDB_CharCtrl.h"
#include "field/core/scr_03_94_PDB_NodeCtrl.h"
#include "field/core/scr_03_94_SeqTimelineClipStateMng.h"
#include "field/interaction/scr_03_00_FieldCmn_TreBoxCtrl.h"
#include "platform/anim/timeline/ControlTrack.h"
#include "platform/anim/timeline/Director.h"
#include "platform/core/Find.h"
#include "platform/core/Node.h"

namespace tl = engine::timeline;

tl::Director* scr_03_94_PlayableDirectorBiderBaseCtrl::OwnDirector() const {
  return node() ? node()->Get<tl::Director>() : nullptr;
}

// --- the character ---

void scr_03_94_PDB_CharCtrl::OnCreate() {
  if (!m_pFieldMngCtrl) m_pFieldMngCtrl = engine::FindFirst<scr_03_91_FieldManagerCtrl>();
}

// Outputs are recognised by the name of the object bound to them now. Once replaced, a placeholder
// is no longer found on later plays, and the output keeps the live object unless that carries a
// placeholder's name itself.
void scr_03_94_PDB_CharCtrl::BindObjects() {
  tl::Director* d = OwnDirector();
  scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  scr_03_92_FieldCharaCtrl* chara = hub ? hub->m_pCharCtrl.Get() : nullptr;
  if (!d || !chara) return;
  for (const tl::Output& out : d->Outputs()) {
    // Matched by stream name and before the null check below, so this track is bound even when
    // nothing was bound to it.
    if (out.streamName == kCharMotTrack) {
      d->SetBinding(out.track, chara->ModelObject.Get());
      continue;
    }
    const engine::Node* bound = tl::AsNode(d->GetBinding(out.track));
    if (!bound) continue;
    const std::string& name = bound->Name();
    if (name == "Dummy_Chara") {
      d->SetBinding(out.track, chara->node());
      if (scr_03_93_FieldCameraCtrl* cam = hub->m_pCameraCtrl.Get()) {
        // LERP, not WAIT_LERP, is the state in which the follow's axes advance.
        cam->ReqSetFollowChar(scr_03_93_FieldCameraCtrl::CharPosLerpMoveI::STATE::LERP);
      }
    } else if (name == "mdl_10_00_Chr_Mdl_00_Def") {
      d->SetBinding(out.track, chara->ModelObject.Get());
    } else if (name == "particle ef_shadow") {
      d->SetBinding(out.track, chara->m_pShadowObj.Get());
    }
  }
}

// --- objects by name ---

void scr_03_94_PDB_NodeCtrl::BindObjects() {
  tl::Director* d = OwnDirector();
  if (!d || ArrayBindObjectNames.empty()) return;
  const std::vector<tl::Output> outs = d->Outputs();
  // Entries pair with outputs by position alone, so adding or reordering tracks in the timeline
  // shifts which object each one gets.
  for (size_t i = 0; i < outs.size() && i < ArrayBindObjectNames.size(); ++i) {
    if (ArrayBindObjectNames[i].empty()) continue;
    d->SetBinding(outs[i].track, engine::FindActiveByName(ArrayBindObjectNames[i]));
  }
}

// --- the treasure box ---

void scr_03_94_ClipRebind_TreBoxCtrl::OnCreate() {
  if (!m_pFieldMngCtrl) m_pFieldMngCtrl = engine::FindFirst<scr_03_91_FieldManagerCtrl>();
}

void scr_03_94_ClipRebind_TreBoxCtrl::BindObjects() {
  tl::Director* d = OwnDirector();
  if (!d) return;
  size_t row = ArrayTrackNameList.size();
  tl::TrackAsset* track = nullptr;
  for (size_t i = 0; i < ArrayTrackNameList.size(); ++i) {
    // List order decides, not track order. A director whose only listed track is
    // PlayTimeLine_Paint_b stops at row 1 and so takes the second path; with no match, row keeps
    // the list's size and track stays null.
    if ((track = d->FindTrack(ArrayTrackNameList[i]))) {
      row = i;
      break;
    }
  }
  if (!track || row >= ArrayRebindObjPathList.size()) return;
  tl::ControlClip* clip = nullptr;
  for (const auto& c : track->Clips()) {
    // Only the first clip still carrying the default name is considered. If it is not a control
    // clip, the cast gives null and nothing is re-pointed.
    if (c->DisplayName() != tl::ControlClip::kDefaultName) continue;
    clip = dynamic_cast<tl::ControlClip*>(c.get());
    break;
  }
  if (!clip) return;
  const auto* box = engine::FindFirst<scr_03_00_FieldCmn_TreBoxCtrl>();
  engine::Node* target = box && box->node() ? box->node()->FindPath(ArrayRebindObjPathList[row]) : nullptr;
  if (!target) return;
  // The reference is this director's, so other plays of the clip keep theirs; an unnamed
  // one is named after its track once.
  if (clip->m_Source.name.empty()) clip->m_Source.name = track->Name();
  d->SetReference(clip->m_Source.name, target);
  // PlaySequence prepares only the object it is given, so the nested sequence's clip states are
  // set up here, before the outer director plays.
  if (auto* states = target->Get<scr_03_94_SeqTimelineClipStateMng>()) {
    states->Init();
  } else {
    target->Add<scr_03_94_SeqTimelineClipStateMng>()->Init();
  }
  // For the same reason the nested object's own binder is run here; if that is another binder of
  // this kind, it goes on to its own target in turn.
  if (auto* binder = target->Get<scr_03_94_PlayableDirectorBiderBaseCtrl>()) binder->BindObjects();
}
