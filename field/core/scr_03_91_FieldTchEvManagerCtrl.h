#pragma once
// The field's touch-event dispatch: what this frame's touch hits, sorted into lists, and
// the one stage-object touch event that took the touch. Stepped once per frame by the
// hub. The ray cast and the offer of the touch come with the touch issue; until then a
// frame only clears the lists, as a frame without a touch does.
#include <vector>

#include "platform/core/Object.h"

namespace engine {
class Node;
}
class scr_03_91_FieldManagerCtrl;
class scr_03_95_TouchEventBaseCtrl;
class scr_03_95_TouchEventCtrl;
class scr_03_95_TouchUIEventCtrl;

class scr_03_91_FieldTchEvManagerCtrl {
 public:
  // Five lists filled together from the nodes one touch hits.
  class TchEvListI {
   public:
    void Clear();
    void CopyFrom(const TchEvListI& src);

    std::vector<engine::Ref<engine::Node>> m_aryObjList;
    std::vector<engine::Ref<scr_03_95_TouchEventBaseCtrl>> m_aryTchEvBaseCtrlList;
    std::vector<engine::Ref<scr_03_95_TouchEventCtrl>> m_aryTchEvCtrlList;
    std::vector<engine::Ref<scr_03_95_TouchUIEventCtrl>> m_aryTchEvUICtrlList;
    std::vector<engine::Ref<engine::Node>> m_aryNotTchEvObjList;
  };

  virtual ~scr_03_91_FieldTchEvManagerCtrl() = default;
  virtual void CallUpdate(scr_03_91_FieldManagerCtrl* pFieldMngCtrl);

  int GetTouchEvObjCnt() const { return static_cast<int>(m_pTchEvList.m_aryObjList.size()); }
  const std::vector<engine::Ref<engine::Node>>& GetTouchEvObjs() const { return m_pTchEvList.m_aryObjList; }
  // True when this frame's touch hit nothing, or nothing that carries that event.
  bool IsNotTouch_TouchEvent(const scr_03_95_TouchEventBaseCtrl* tchEvCtrl) const;

  TchEvListI m_pTchEvList;
  TchEvListI m_pTchEvList_Began;
  engine::Ref<scr_03_95_TouchEventBaseCtrl> m_pBootTchEvBaseCtrl;
};
