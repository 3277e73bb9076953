#pragma once
// The touch events on stage objects and field HUD elements: the base every kind derives
// from, and the two families the dispatch tells apart (stage objects, HUD elements).
// The kinds' own reactions come with the field-interaction issues.
#include "platform/core/Component.h"

class scr_03_95_TouchEventBaseCtrl : public engine::Component {
 public:
  enum class eTOUCH_REF_POINT : int { ON_RELEASE = 0, ON_CLICK = 1 };
  enum class eTOUCH_STATE : int { BEF_TOUCH = 0, TOUCH = 1, TOUCH_OUTSIDE = 2 };

  // The event's reaction to a touch delivered by the field's dispatch.
  virtual void OnClick();
  // Registers this event as the canceller of the sequence now playing on seqObj.
  void PostCacelTouchEvInSeq(engine::Node* seqObj);

  eTOUCH_REF_POINT TouchPoint = eTOUCH_REF_POINT::ON_RELEASE;
  bool m_bIsEnable = false;
  bool m_bIsEnableTouch = false;
  eTOUCH_STATE m_eTouchState = eTOUCH_STATE::BEF_TOUCH;
  bool m_bIsTouched = false;
};

// Touch events of stage objects: the dispatch needs m_bIsEnable and m_bIsEnableTouch.
class scr_03_95_TouchEventCtrl : public scr_03_95_TouchEventBaseCtrl {};

// Touch events of field HUD elements: the dispatch needs m_bIsEnableTouch only.
class scr_03_95_TouchUIEventCtrl : public scr_03_95_TouchEventBaseCtrl {};
