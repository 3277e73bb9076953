// One result display's count: the frame-counted steps, the step and end timelines bound
// by output name and their removal.
#include "screens/scr_10_12_PigmentData.h"

#include "framework/zorvPlayableDirector.h"
#include "platform/anim/timeline/Director.h"
#include "platform/core/BindWeak.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "system/scr_10_00_CmnNumBaseControl.h"

namespace {
using D = scr_10_12_PigmentData;
// Longest time a step's wrapper lives; its own end handler may release it earlier.
constexpr float kStepWrapperLife = 1.0f;  // seconds the step timeline's wrapper is kept

void DestroyHolder(engine::timeline::Director* d) {
  if (!d) return;
  engine::Node* n = d->node();
  if (!n) return;
  engine::Destroy(n->Parent() ? n->Parent() : n);
}

// Off before on: an effect still active from the previous step would otherwise see no change and
// not begin again.
void Restart(const engine::Ref<engine::Node>& effect) {
  if (engine::Node* n = effect.Get()) {
    n->Activate(false);
    n->Activate(true);
  }
}
}  // namespace

// Only stores its inputs. The step, m_NowNum and the shown number stay as they are until
// StartCoutUp or MiniGameCountUp is called.
void D::Init(ePigmentID kind, int num, engine::timeline::Director* first, engine::timeline::Director* countup,
             engine::Node* effect, std::function<void()> callback) {
  m_eKind = kind;
  m_Num = num;
  m_FirstDirector = first;
  m_CountupDirector = countup;
  m_EffectObj = effect;
  m_PlaySeCallback = std::move(callback);
}

void D::OnStart() {
  // A counter already set is kept, otherwise the node's subtree is searched; without one SetNumber
  // does nothing and the count still runs.
  if (!m_NumCtrl) {
    if (engine::Node* n = node()) m_NumCtrl = n->FindInSubtree<scr_10_00_CmnNumBaseControl>(true);
  }
}

void D::StartCoutUp() {
  m_NowNum = 0;
  m_eStep = m_Num <= 0 ? eSTEP_LIST::END_WAIT : eSTEP_LIST::START;
}

// Takes one step per call with no frame pacing. With a gain of 3, calls one to three show 1, 2 and
// 3, and a further call takes no step.
void D::MiniGameCountUp() {
  if (m_NowNum == m_Num) {
    m_eStep = eSTEP_LIST::END_WAIT;
    return;
  }
  Step();
}

// Jumps to the full gain without going through Step, so neither a timeline nor the sound callback
// is started for the skipped numbers.
void D::EventCut() {
  m_NowNum = m_Num;
  SetNumber(m_NowNum);
  Destroy();
  m_eStep = eSTEP_LIST::END;
}

int D::GetResult() const {
  switch (m_eStep) {
    case eSTEP_LIST::START:
    case eSTEP_LIST::COUNTUP:
    case eSTEP_LIST::END_WAIT:
      return 1;
    case eSTEP_LIST::END:
      return 2;
    default:
      return 0;
  }
}

void D::SetNumber(int n) {
  if (scr_10_00_CmnNumBaseControl* c = m_NumCtrl.Get()) c->SetNumber(n);
}

void D::Destroy() {
  DestroyHolder(m_FirstDirector.Get());
  DestroyHolder(m_CountupDirector.Get());
}

void D::BindTimeline(engine::timeline::Director* director) {
  if (!director) return;
  director->SetBinding("PigmentObj", m_PigObj.Get());
  if (engine::Node* effect = m_EffectObj.Get()) director->SetBinding("Effect", effect);
}

void D::BindEndTimeline(engine::timeline::Director* director) {
  if (!director) return;
  BindTimeline(director);
  director->SetBinding("EffectAnim", m_EffectCountObj.Get());
  director->SetBinding("Activation Track", m_EffectCountObj.Get());
}

void D::OnFrame() {
  switch (m_eStep) {
    case eSTEP_LIST::START:
      m_eStep = eSTEP_LIST::COUNTUP;
      break;
    case eSTEP_LIST::COUNTUP:
      // A step sets the counter to 5, so the next five frames bring it to 4..0 and wait, and the
      // sixth reaches -1 and steps. The first step of a fresh display does not wait, as the play
      // state is still NONE.
      --m_AnimeCount;
      if (m_AnimeCount >= 0 && m_eAnimState == eANIM_LIST::PLAY) break;
      Step();
      break;
    case eSTEP_LIST::END_WAIT:
      // OnEndTimelineEnd clears the play state, as does Step when there is no end timeline; until
      // then the timelines must not be removed.
      if (m_eAnimState != eANIM_LIST::NONE) break;
      if (engine::Node* n = m_EffectCountupObj.Get()) n->Activate(false);
      Destroy();
      m_eStep = eSTEP_LIST::END;
      break;
    default:
      break;
  }
}

void D::Step() {
  // For a gain of 3, m_NowNum 0 and 1 take the step timeline and 2 takes the end branch; a gain of
  // 1 goes straight to the end branch.
  if (m_NowNum < m_Num - 1) {
    engine::timeline::Director* d = m_FirstDirector.Get();
    BindTimeline(d);
    // The step timeline's end does not clear the play state: the counter alone paces the steps.
    zorvPlayableDirector* w = zorvPlayableDirector::_Create(d, false);
    w->m_PlayEndEventHandler += [](zorvPlayableDirector* p) { p->_Release(); };
    w->ResetPDTime();
    w->_Play();
    engine::Destroy(w->node(), kStepWrapperLife);
    Restart(m_EffectCountupObj);
    m_AnimeCount = kStepFrames;
  } else {
    engine::timeline::Director* d = m_CountupDirector.Get();
    m_eStep = eSTEP_LIST::END_WAIT;
    if (d) {
      BindEndTimeline(d);
      zorvPlayableDirector* w = zorvPlayableDirector::_Create(d, false);
      w->m_PlayEndEventHandler += engine::BindWeak(this, &D::OnEndTimelineEnd);
      m_eAnimState = eANIM_LIST::PLAY;
    } else {
      // Without an end timeline nothing would ever report its end: the display ends as it is.
      m_eAnimState = eANIM_LIST::NONE;
    }
  }
  // Leaves the play state chosen in the end branch alone: PLAY without an end timeline would hold
  // END_WAIT forever.
  if (m_eStep != eSTEP_LIST::END_WAIT) m_eAnimState = eANIM_LIST::PLAY;
  ++m_NowNum;
  SetNumber(m_NowNum);
  if (m_PlaySeCallback) m_PlaySeCallback();
}

void D::OnEndTimelineEnd(zorvPlayableDirector* wrapper) {
  m_eAnimState = eANIM_LIST::NONE;
  if (wrapper) wrapper->_Release();
}
