#pragma once
// The three small stage touch events that do one thing each: play a sound, play a
// sequence, mark where the character walks. Touchable as soon as they are enabled and
// never reset after a tap, so every later tap acts again. None of them cancels the walk
// that the same tap starts.
#include "field/interaction/scr_03_95_TouchEventBaseCtrl.h"
#include "platform/core/Object.h"

namespace engine {
class Node;
}
class scr_03_00_FieldAudioClipData;

// Plays SEData unless the field sound already plays that clip.
class scr_03_95_TEC_CallSECtrl : public scr_03_95_TouchEventCtrl {
 public:
  void OnClick() override;

  engine::Ref<scr_03_00_FieldAudioClipData> SEData;

 protected:
  // Enabled and started touchable.
  void OnActivate() override {
    scr_03_95_TouchEventCtrl::OnActivate();
    SetEnableTouch();
  }
  void OnStart() override { SetEnableTouch(); }
};

// Requests SeqObj as a sequence booted by this event, without callbacks.
class scr_03_95_TEC_CallSeqCtrl : public scr_03_95_TouchEventCtrl {
 public:
  void OnClick() override;

  engine::Ref<engine::Node> SeqObj;

 protected:
  // Enabled and started touchable.
  void OnActivate() override {
    scr_03_95_TouchEventCtrl::OnActivate();
    SetEnableTouch();
  }
  void OnStart() override { SetEnableTouch(); }
};

// Where the character walks when the event is tapped: the move requests read TargetPos
// (may be none) of every such event under the finger.
class scr_03_95_TEC_ReqMoveAtCtrl : public scr_03_95_TouchEventCtrl {
 public:
  engine::Node* GetTargetPosObj() const { return TargetPos.Get(); }

  engine::Ref<engine::Node> TargetPos;

 protected:
  // Enabled and started touchable.
  void OnActivate() override {
    scr_03_95_TouchEventCtrl::OnActivate();
    SetEnableTouch();
  }
  void OnStart() override { SetEnableTouch(); }
};
