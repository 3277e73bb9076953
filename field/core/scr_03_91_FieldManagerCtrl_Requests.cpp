// The sequence requests of touch events, tracks and scripts, forwarded to the queue
// unchanged, and the cursor rule of a sequence that waits for a touch event.
#include "field/core/scr_03_91_FieldAnalogCursorManager.h"
#include "field/core/scr_03_91_FieldEvSeqManagerCtrl.h"
#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/core/scr_03_93_FieldCameraCtrl.h"
#include "field/interaction/scr_03_95_TouchEventKinds.h"

using Hub = scr_03_91_FieldManagerCtrl;

void Hub::ReqBootTouchEvent_CallSeq(engine::Node* seqObject, scr_03_95_TouchEventBaseCtrl* tchEvCtrl,
                                    SeqCallback fpStart, SeqCallback fpUpdate, SeqCallback fpComplete,
                                    bool bIsBootFrmBootAICtrl) {
  // Without a sequence object the request ends here: nothing is queued and none of the three
  // callbacks is passed on.
  if (!seqObject) return;
  EventSequenceMngCtrl->ReqPlaySequence(seqObject, tchEvCtrl, std::move(fpStart), std::move(fpUpdate),
                                        std::move(fpComplete), bIsBootFrmBootAICtrl);
}

// Short form for callers that leave the last flag false. It goes through the full form, so the
// test for a null sequence object holds here too.
void Hub::ReqBootTouchEvent_CallSeq(engine::Node* seqObject, scr_03_95_TouchEventBaseCtrl* tchEvCtrl,
                                    SeqCallback fpStart, SeqCallback fpUpdate, SeqCallback fpComplete) {
  ReqBootTouchEvent_CallSeq(seqObject, tchEvCtrl, std::move(fpStart), std::move(fpUpdate), std::move(fpComplete),
                            false);
}

void Hub::StopPlaySequence(engine::Node* seqObj) { EventSequenceMngCtrl->StopPlaySequence(seqObj); }
void Hub::StopPlaySequence() { EventSequenceMngCtrl->StopPlaySequence(false); }
// Asks the queue about this one sequence. Unlike the form without arguments, it leaves out the
// gimmicks and the extra-stage clear, so the two can differ at the same moment.
bool Hub::IsPlaySequence(const engine::Node* seqObj) const { return EventSequenceMngCtrl->IsPlaySequence(seqObj); }
bool Hub::IsPlaySequence(const std::string& seqObjName) const {
  return EventSequenceMngCtrl->IsPlaySequence(seqObjName);
}
bool Hub::IsSequenceWaitTchEv() const { return EventSequenceMngCtrl->IsSequenceWaitTchEv(); }
bool Hub::IsSequenceCancelTchEv() const { return EventSequenceMngCtrl->IsSequenceCancelTchEv(); }
scr_03_95_TouchEventBaseCtrl* Hub::GetNowPlayTchEvCtrl(const engine::Node* seqObj) const {
  return EventSequenceMngCtrl->GetNowPlayTchEvCtrl(seqObj);
}
void Hub::ReqPostCancelTchEvInSeq(scr_03_95_TouchEventBaseCtrl* pTchEvCtrl, engine::Node* seqObject) {
  EventSequenceMngCtrl->ReqPostCancelTchEvInSeq(pTchEvCtrl, seqObject);
}
void Hub::ReqCharLookAtInSeq(engine::Node* trans) { EventSequenceMngCtrl->ReqCharLookAtInSeq(trans); }
void Hub::AddBootInSeqActIcnCtrl(scr_03_95_TEC_ActionIconCtrl* actIcnCtrl) {
  EventSequenceMngCtrl->AddBootInSeqActIcnCtrl(actIcnCtrl);
}
int Hub::GetBootInSeqActIcnCtrlCnt() const { return EventSequenceMngCtrl->GetBootInSeqActIcnCtrlCnt(); }

// The wait is queued first, whatever the event is; the cursor is a second step that concerns two
// kinds of touch event.
void Hub::ReqWaitTchEvInSeq(scr_03_95_TouchEventBaseCtrl* pTchEvCtrl, engine::Node* seqObject) {
  EventSequenceMngCtrl->ReqWaitTchEv(pTchEvCtrl, seqObject);
  engine::Node* obj = pTchEvCtrl ? pTchEvCtrl->node() : nullptr;
  // A null event, or one without a node, has no position to offer: the queued wait stands and the
  // cursor stays as it was.
  if (!obj) return;
  // The kind is found by the runtime type. An event that is neither of the two balloons leaves the
  // cursor unchanged.
  if (dynamic_cast<scr_03_95_TEC_BalloonCtrl*>(pTchEvCtrl)) {
    // The balloon's place on the screen, through the field camera (zero without one).
    const scr_03_93_FieldCameraCtrl* cam = m_pCameraCtrl.Get();
    const engine::Vec2 s = cam ? cam->GetScrnPos(obj->Position()) : engine::Vec2(0.0f);
    // The screen position fills x and y and z is set to 0: a balloon at 320, 180 on the screen
    // gives (320, 180, 0).
    AnalogCurMngCtrl->SetEnable(pTchEvCtrl, engine::Vec3(s.x, s.y, 0.0f));
  } else if (dynamic_cast<scr_03_95_TUEC_BalloonTreBoxCtrl*>(pTchEvCtrl)) {
    // Here the node's own position goes in with its z, without passing through the field camera.
    // SetEnable therefore receives different coordinates for the two kinds, and a change to one
    // branch does not carry over to the other.
    AnalogCurMngCtrl->SetEnable(pTchEvCtrl, obj->Position());
  }
}
