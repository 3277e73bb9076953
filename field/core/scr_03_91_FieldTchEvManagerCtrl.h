#pragma once
// The field's touch-event dispatch: what this frame's touch hits, sorted into five lists,
// and the one stage-object touch event that took the touch. Stepped once per frame by the
// hub right after the touch poller. The pointer raycast runs only on frames with a
// touch; on the press the touch is offered node by node (front-most first) to ON_CLICK
// events, on the release to ON_RELEASE events of nodes that were also hit at the press.
// At most one event runs per press and one per release; HUD events come before stage
// events on a node. The lists stay filled for the rest of the frame (the move requests
// and the outside tests read them).
#include <vector>

#include "field/interaction/scr_03_95_TouchEventBaseCtrl.h"
#include "platform/core/Object.h"

namespace engine {
class Node;
}
class scr_03_91_FieldManagerCtrl;

class scr_03_91_FieldTchEvManagerCtrl {
 public:
  using eTOUCH_REF_POINT = scr_03_95_TouchEventBaseCtrl::eTOUCH_REF_POINT;

  // Five lists filled together from the nodes one touch hits; cleared, never rebuilt.
  class TchEvListI {
   public:
    void Clear();
    // Lists an active node: its touch events by kind, or the node as one without any.
    void AddTouchEvObject(engine::Node* obj);
    void CopyFrom(const TchEvListI& src);

    std::vector<engine::Ref<engine::Node>> m_aryObjList;
    std::vector<engine::Ref<scr_03_95_TouchEventBaseCtrl>> m_aryTchEvBaseCtrlList;
    std::vector<engine::Ref<scr_03_95_TouchEventCtrl>> m_aryTchEvCtrlList;
    std::vector<engine::Ref<scr_03_95_TouchUIEventCtrl>> m_aryTchEvUICtrlList;
    std::vector<engine::Ref<engine::Node>> m_aryNotTchEvObjList;
  };

  virtual ~scr_03_91_FieldTchEvManagerCtrl() = default;
  virtual void CallUpdate(scr_03_91_FieldManagerCtrl* pFieldMngCtrl);
  // Offers the touch at one hit node to that node's events; true when one took it.
  bool CallTchEvent(scr_03_91_FieldManagerCtrl* pFieldMngCtrl, engine::Node* tchObj, eTOUCH_REF_POINT tchPoint);

  int GetTouchEvObjCnt() const { return static_cast<int>(m_pTchEvList.m_aryObjList.size()); }
  const std::vector<engine::Ref<engine::Node>>& GetTouchEvObjs() const { return m_pTchEvList.m_aryObjList; }
  // True when this frame's touch hit nothing, or nothing that carries that event.
  bool IsNotTouch_TouchEvent(const scr_03_95_TouchEventBaseCtrl* tchEvCtrl) const;

  TchEvListI m_pTchEvList;
  TchEvListI m_pTchEvList_Began;
  engine::Ref<scr_03_95_TouchEventBaseCtrl> m_pBootTchEvBaseCtrl;
};
