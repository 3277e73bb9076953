#pragma once
// The touch events on stage objects and field HUD elements: the base every kind derives
// from, and the two families the hub's dispatch tells apart (stage objects, HUD elements).
// Only the dispatch delivers clicks (OnClick); the UI event system never routes a pointer
// click to a touch event.
//   life        creation: hub looked up when the scene did not set it; ResetTouch
//               enabled:  m_bIsEnable, ResetTouch (not touchable until SetEnableTouch)
//               disabled: neither enabled nor touchable
//   per frame   a touchable event that a touch ended outside turns TOUCH_OUTSIDE
//   states      BEF_TOUCH -click-> TOUCH; any -touch ended elsewhere-> TOUCH_OUTSIDE;
//               any -ResetTouch-> BEF_TOUCH
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace engine {
class Node;
}
namespace engine::ui {
struct PointerEventData;
}
class scr_03_91_FieldManagerCtrl;

class scr_03_95_TouchEventBaseCtrl : public engine::Component {
 public:
  enum class eTOUCH_STATE : int { BEF_TOUCH = 0, TOUCH = 1, TOUCH_OUTSIDE = 2, nMAX = 3 };
  enum class eTOUCH_REF_POINT : int { ON_RELEASE = 0, ON_CLICK = 1 };

 protected:
  // Creation, enable, disable, start and per-frame hooks, in this order. No after-update
  // hook: the engine then skips every event that does not add one of its own.
  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;
  void OnStart() override {}
  void OnFrame() override;

 public:
  // The reaction to a touch delivered by the hub's dispatch: state TOUCH, touched.
  virtual void OnClick();
  // Not touchable, not touched, BEF_TOUCH.
  virtual void ResetTouch();
  // True when a touch ended this frame and this event was not under the finger; false
  // while the field is paused or without a hub.
  virtual bool bIsNotTouch();

  // Owners call it every frame they want the event clickable. An event of a kind whose
  // per-frame hook is this base's own sleeps while not touchable: this wakes it.
  void SetEnableTouch() {
    // Paused while touchable, it waits for a touch to end: nothing changes for it here.
    if (!m_bIsEnableTouch && FrameHookPaused()) ResumeFrameHook();
    m_bIsEnableTouch = true;
  }
  eTOUCH_REF_POINT GetTouchRefPoint() const { return TouchPoint; }
  // Lets this event cancel the sequence now playing on seqObj: when a later touch ends
  // with it TOUCH_OUTSIDE, that sequence jumps to its end.
  void PostCacelTouchEvInSeq(engine::Node* seqObj);

  eTOUCH_REF_POINT TouchPoint = eTOUCH_REF_POINT::ON_RELEASE;
  engine::Ref<scr_03_91_FieldManagerCtrl> m_pFieldMngCtrl;
  bool m_bIsEnable = false;
  bool m_bIsEnableTouch = false;
  bool m_bIsTouched = false;
  eTOUCH_STATE m_eTouchState = eTOUCH_STATE::BEF_TOUCH;

 private:
  bool SleepUntilATouchEnds();
  // Set at creation for the kinds that keep this base's per-frame hook: only they may
  // pause it, as an override may have work of its own.
  bool m_bBaseFrameHook = false;
  // Of those, the stage events: their outside test needs a touch ended and logs nothing
  // before, so while touchable they sleep until a touch ends.
  bool m_bSleepsUntilTouchEnd = false;
  uint64_t m_uWaitsForTouchEnd = 0;  // the touch end count it waits to pass, plus one
};

// Touch events of stage objects: the dispatch needs m_bIsEnable and m_bIsEnableTouch.
class scr_03_95_TouchEventCtrl : public scr_03_95_TouchEventBaseCtrl {
 public:
  // A plain virtual, not a pointer handler of the UI event system: clicks come only
  // through the hub's dispatch.
  virtual void OnPointerClick(engine::ui::PointerEventData& /*eventData*/) {}
};

// Touch events of field HUD elements: the dispatch needs m_bIsEnableTouch only.
class scr_03_95_TouchUIEventCtrl : public scr_03_95_TouchEventBaseCtrl {
 public:
  // While a sequence plays that neither waits for nor may be cancelled by a touch
  // event, false; otherwise the base test.
  bool bIsNotTouch() override;
  void OnPointerClick(engine::ui::PointerEventData& /*eventData*/) {}
};

// A stage touch event with where the character stands off it and what plays on arrival;
// on a click it acts as a plain stage touch event.
class scr_03_95_TouchEventMoveTargetCtrl : public scr_03_95_TouchEventCtrl {
 public:
  float GetCharMoveOffs() const { return CharaMoveOffset; }
  engine::Node* GetPlaySequeceArrive() const { return PlaySequence_Arrive.Get(); }

  float CharaMoveOffset = 0.4f;
  engine::Ref<engine::Node> PlaySequence_Arrive;
};
