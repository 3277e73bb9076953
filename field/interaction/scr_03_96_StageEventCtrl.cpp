// The story event's controller.
#include "field/interaction/scr_03_96_StageEventCtrl.h"

#include "data/SaveDataManager.h"
#include "data/scr_GameDataInfo.h"
#include "field/core/FieldTrace.h"
#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/interaction/scr_03_00_FieldCmn_UIExMngCtrl.h"
#include "framework/zorvUtilSoundManager.h"
#include "platform/core/Find.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "system/scr_10_00_EventSkipButtonControl.h"

using Ctl = scr_03_96_StageEventCtrl;

// Runs one story event from its start to its hand-over. OnStart asks the hub to play the sequence;
// the event then ends when that sequence completes, or when CallUpdate picks up a skip requested
// by the button or by a missing sequence. Both ends go through HandOver, and m_bIsComp and
// m_bIsSkip keep the hub from being told twice. The carousel hidden at the start comes back on
// deactivation.
std::string Ctl::SceneName() const {
  const engine::Scene* s = node() ? node()->GetScene() : nullptr;
  return s ? s->Name() : std::string();
}

void Ctl::OnStart() {
  m_pFieldMngCtrl = scr_03_91_FieldManagerCtrl::m_pRefAcc;
  m_pField_UIExMngCtrl = engine::FindFirst<scr_03_00_FieldCmn_UIExMngCtrl>();
  m_bIsComp = false;
  m_bReqSkip = false;
  m_bIsSkip = false;
  const int type = static_cast<int>(EventType);
  if (const scr_GameDataInfo* owner = scr_GameDataInfo::refacc.Get(); owner && owner->_order_GetShowStageEvent(type)) {
    // The callback holds a Ref and tests it, so a click that finds no controller does nothing.
    engine::Ref<Ctl> self(this);
    if (scr_10_00_EventSkipButtonControl::CreateEventSkipBtn(node(), [self] {
          if (Ctl* c = self.Get()) c->OnClick_SkipBtn();
        })) {
      fieldcore::Trace("event " + SceneName() + " skipbutton");
    }
  }
  scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  if (SequenceObj && hub) {
    engine::Ref<Ctl> self(this);
    hub->ReqBootTouchEvent_CallSeq(SequenceObj.Get(), nullptr, nullptr, nullptr, [self] {
      if (Ctl* c = self.Get()) c->OnCompletePlaySeq();
    });
  } else if (!SequenceObj) {
    // Nothing would ever end it, and without a skip button the field would hold for
    // good: it ends through the hub's next step, unseen.
    engine::Log::Error("stage event {} has no sequence; it ends at once", SceneName());
    m_bReqSkip = true;
  }
  if (scr_03_00_FieldCmn_UIExMngCtrl* ui = m_pField_UIExMngCtrl.Get()) ui->SetVisible(false);
}

void Ctl::HandOver() {
  // The callers set these flags after this call, so the first end gets through and a later one
  // stops here.
  if (m_bIsComp || m_bIsSkip) return;
  if (scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get()) hub->LoadStageScene_StageEventCompCB();
}

void Ctl::CallUpdate() {
  if (!m_bReqSkip) return;
  HandOver();
  // m_bReqSkip stays set after a skip, so this flag is what stops the next frame from handing over
  // again. Set before HandOver, it would block the skip itself.
  m_bIsSkip = true;
}

void Ctl::OnClick_SkipBtn() {
  // Every effect at once, not only the field's; the hub's fade keeps its own timing.
  if (zorvUtil::SoundManager* sound = zorvUtil::SoundManager::Instance()) sound->StopSE(0.0f);
  m_bReqSkip = true;
  fieldcore::Trace("event " + SceneName() + " skip");
}

// A completion that follows a skip no longer reaches the hub, but it still marks the event as
// shown. The save is written only when that mark is new.
void Ctl::OnCompletePlaySeq() {
  HandOver();
  if (scr_GameDataInfo* owner = scr_GameDataInfo::refacc.Get()) {
    const int type = static_cast<int>(EventType);
    if (!owner->_order_GetShowStageEvent(type)) {
      owner->_order_SetShowStageEvent(type, true);
      SaveDataManager::Save();
    }
  }
  m_bIsComp = true;
  fieldcore::Trace("event " + SceneName() + " complete");
}

void Ctl::CallOnEndEvent() {
  scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  if (hub && SequenceObj && hub->IsPlaySequence(SequenceObj.Get())) hub->StopPlaySequence(SequenceObj.Get());
}

void Ctl::OnDeactivate() {
  if (scr_03_00_FieldCmn_UIExMngCtrl* ui = m_pField_UIExMngCtrl.Get()) ui->SetVisible(true);
}
