/*
 * Wraps a timeline director in a component that starts it and watches its time each frame. _Create
 * attaches the director and plays it at once; OnFrame then pauses and resumes it around the share
 * overlay. When the time reaches the duration, the end handler runs and a flag is set that makes
 * the next OnFrame destroy the node.
 */
#include "framework/zorvPlayableDirector.h"

#include "framework/zorvUtils.h"
#include "platform/anim/timeline/Director.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/core/Statics.h"
#include "platform/scene/Spawn.h"

namespace {
ENGINE_STATICS_RESET([] { zorvPlayableDirector::s_ShareOverlayQuery = nullptr; });
}  // namespace

// Without the template (no zorvUtils yet) a bare node carries the wrapper, so the caller's
// end handler is still raised.
zorvPlayableDirector* zorvPlayableDirector::_Create(engine::timeline::Director* _AtachPD, bool isStopDestroy) {
  zorvUtils* u = zorvUtils::refacc.Get();
  engine::Node* n = u ? engine::Spawn(u->m_InstancePrf_PlayableDirector) : nullptr;
  zorvPlayableDirector* w = n ? n->Get<zorvPlayableDirector>() : nullptr;
  if (!w) {
    if (!n) n = engine::Node::Create("prf_zorvPlayableDirector(Clone)");
    w = n->Add<zorvPlayableDirector>().Get();
  }
  w->m_AtachPD = _AtachPD;
  w->_Play();
  w->m_IsStopDestroy = isStopDestroy;
  return w;
}

void zorvPlayableDirector::_Play() {
  if (engine::timeline::Director* d = m_AtachPD.Get()) d->Play();
}

void zorvPlayableDirector::ResetPDTime() {
  if (engine::timeline::Director* d = m_AtachPD.Get()) d->SetTime(0.0);
}

void zorvPlayableDirector::OnFrame() {
  if (m_IsDestory) {
    engine::Destroy(node());
    return;
  }
  if (engine::timeline::Director* d = m_AtachPD.Get()) {
    if (d->Time() < d->Duration()) {
      if (IsShareOverlayOpen() && !m_IsPauseDisable) {
        d->Pause();
        m_IsPause = true;
      } else if (m_IsPause) {
        // Resume follows only a pause made here, so a director paused by other code is left alone.
        d->Resume();
        m_IsPause = false;
      }
      return;
    }
    m_PlayEndEventHandler(this);
    m_PlayEndEventHandler = nullptr;
    if (m_IsStopDestroy) d->Stop();
  }
  // Also reached when the director is already gone; the wrapper then goes without raising the
  // handler.
  m_IsDestory = true;
}
