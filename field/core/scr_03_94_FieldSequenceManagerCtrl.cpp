/*
 * Runs one director at a time and learns of its end by polling. PlaySequence prepares the object,
 * starts its director from time 0 and fires the start callback. CallUpdate then compares time with
 * duration and, once the end is reached, stops and forgets the director before firing completion
 * and then end. Skipping only moves the time, so the finishing work stays in CallUpdate, which has
 * to keep running for those callbacks to come.
 */
#include "field/core/scr_03_94_FieldSequenceManagerCtrl.h"

#include <string>
#include <utility>

#include "field/core/FieldTrace.h"
#include "field/core/scr_03_94_PlayableDirectorBiderBaseCtrl.h"
#include "field/core/scr_03_94_SeqTimelineClipStateMng.h"
#include "platform/anim/timeline/Director.h"
#include "platform/core/Node.h"

using Seq = scr_03_94_FieldSequenceManagerCtrl;
using engine::timeline::Director;

namespace {
std::string NameOf(const engine::Node* n) { return n ? n->Name() : std::string("-"); }

void Call(const Seq::Callback& fn) {
  if (fn) fn();
}
}  // namespace

Seq::scr_03_94_FieldSequenceManagerCtrl(Callback fpStartSeq, Callback fpEndSeq, Callback fpCompSeq)
    : m_fpStartSeq(std::move(fpStartSeq)), m_fpEndSeq(std::move(fpEndSeq)), m_fpCompSeq(std::move(fpCompSeq)) {}

void Seq::PlaySequence(engine::Node* seqObject) {
  Director* director = seqObject ? seqObject->Get<Director>() : nullptr;
  if (!director) return;
  if (m_pNowPlayableDirector) ReqStopSequence();
  m_pNowPlayableDirector = director;
  // Bindings change before Play, so the graph built there already uses the live objects.
  if (auto* binder = seqObject->Get<scr_03_94_PlayableDirectorBiderBaseCtrl>()) binder->BindObjects();
  engine::Node* owner = director->node();
  if (auto* states = owner->Get<scr_03_94_SeqTimelineClipStateMng>()) {
    states->ResetState();
  } else {
    owner->Add<scr_03_94_SeqTimelineClipStateMng>()->Init();
  }
  // Left paused at its end by an earlier play, it would only resume there: a stopped
  // director builds its graph anew, so every clip fires again.
  if (director->State() != engine::timeline::PlayState::Stopped) director->Stop();
  director->SetTime(0.0);
  director->Play();
  m_bIsPlaying = true;
  fieldcore::Trace("seq play " + NameOf(seqObject));
  Call(m_fpStartSeq);
}

void Seq::CallUpdate() {
  Director* director = m_pNowPlayableDirector.Get();
  if (!director) return;
  if (director->Time() >= director->Duration()) {
    // Taken now because ReqStopSequence clears the director. The callbacks below therefore see
    // IsPlaying false and no current sequence, and a PlaySequence from the completion callback
    // finds nothing running.
    const std::string name = NameOf(director->node());
    m_bReqStop = true;
    ReqStopSequence();
    fieldcore::Trace("seq complete " + name);
    Call(m_fpCompSeq);
    fieldcore::Trace("seq end " + name);
    Call(m_fpEndSeq);
    m_bReqStop = false;
  } else if (m_bReqStop) {
    const std::string name = NameOf(director->node());
    ReqStopSequence();
    fieldcore::Trace("seq end " + name);
    Call(m_fpEndSeq);
    m_bReqStop = false;
  }
}

void Seq::ReqStopSequence() {
  Director* director = m_pNowPlayableDirector.Get();
  if (!director) return;
  // Stopping takes two calls. With a duration of 4 and a time of 1.5, the first moves the time to
  // 4, pauses and keeps the director; CallUpdate then sees 4 >= 4 and calls again, which reaches
  // Stop below.
  if (director->Time() < director->Duration()) {
    director->SetTime(director->Duration());
    m_bReqStop = true;
    director->Pause();
    return;
  }
  director->Stop();
  m_pNowPlayableDirector = nullptr;
  m_bIsPlaying = false;
  m_bReqStop = false;
}

void Seq::ReqSkipSequence() {
  if (Director* director = m_pNowPlayableDirector.Get()) director->SetTime(director->Duration());
}

void Seq::ReqPauseSequence() {
  Director* director = m_pNowPlayableDirector.Get();
  if (!director) return;
  director->Pause();
  // CallUpdate does not test this flag; completion waits because a paused time stays short of the
  // duration.
  m_bReqPause = true;
}

void Seq::ReqRelasePauseSequence() {
  Director* director = m_pNowPlayableDirector.Get();
  if (!director) return;
  director->Resume();
  m_bReqPause = false;
}

engine::Node* Seq::GetNowPlaySeqObject() const {
  const Director* director = m_pNowPlayableDirector.Get();
  return director ? director->node() : nullptr;
}
