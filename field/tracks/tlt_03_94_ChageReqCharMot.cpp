/*
 * Process goes from the bound object to its parent's character and from the director's node to the
 * state store, and does nothing if either is missing. Each clip then sets its motion when the time
 * is inside its window.
 */
#include "field/tracks/tlt_03_94_ChageReqCharMot.h"

#include "field/core/scr_03_92_FieldCharaCtrl.h"
#include "field/core/scr_03_94_SeqTimelineClipStateMng.h"
#include "platform/core/Node.h"

void tlt_03_94_ChageReqCharMotMixerBehaviour::Process(const engine::timeline::Frame&, engine::Object* bound) {
  m_TrackBinding = engine::timeline::AsNode(bound);
  engine::Node* parent = m_TrackBinding ? m_TrackBinding->Parent() : nullptr;
  scr_03_92_FieldCharaCtrl* chara = parent ? parent->Get<scr_03_92_FieldCharaCtrl>() : nullptr;
  engine::timeline::Director* d = MixDirector();
  if (!chara || !d) return;
  // Only a sequence started by the field's player has the store.
  auto* store = d->node()->Get<scr_03_94_SeqTimelineClipStateMng>();
  if (!store) return;
  for (tlt_03_94_ChageReqCharMotClip* clip : MixClips()) {
    auto* state = store->FindStateCtrl(clip);
    if (!state) state = store->AddStateCtrl(clip);
    // The count leaves 0 on the first hit, so later passes inside the window don't restart the
    // motion.
    if (state->m_iStates == 0 && tltrack::InWindow(*clip, d->Time(), tltrack::Window::Closed)) {
      chara->SetSeqMotion(clip->Template().m_strSeqMotName);
      ++state->m_iStates;
    }
  }
}
