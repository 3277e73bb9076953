#pragma once
// The field HUD with the item and paint carousel (scene "scn_10_01_UI_Icn_Field_ex"):
// the hub steps it each frame, pauses it with the field and asks whether it is swiped.
// The carousel's slots, swiping and presentations come with the carousel issue; the
// pause pair and the swipe answers are here.
#include <memory>
#include <vector>

#include "field/interaction/FieldAnimatorPause.h"
#include "field/interaction/scr_03_95_TouchEventBaseCtrl.h"
#include "platform/core/Component.h"

namespace engine {
class Node;
}

class scr_03_00_FieldCmn_UIExMngCtrl : public engine::Component {
 public:
  enum class GET_ITEM_SEQ_TYPE : int { GET_ITEM_IN = 0, GET_ITEM_OUT = 1, GET_PAINT_IN = 2, GET_PAINT_OUT = 3 };

  // One carousel slot: m_eType NONE 0 (empty), ITEM 1, PAINT 2; m_iCode the item code or paint index.
  class StoreObjectI {
   public:
    enum class eTYPE : int { NONE = 0, ITEM = 1, PAINT = 2 };
    eTYPE m_eType = eTYPE::NONE;
    int m_iCode = 0;
  };

  virtual void CallUpdate() {}
  // Its animators to speed 0 and the use-item pause on; the release undoes both.
  virtual void ReqPause();
  virtual void ReqReleasePause();
  // Stops a running swipe and snaps the carousel to its base place; nothing while none runs.
  virtual void StopSwipe() { m_bIsSwipe = false; }
  virtual bool IsSwipe() const { return m_bIsSwipe; }
  // Shows or hides the carousel (a story event hides it); its drawing comes with the
  // carousel issue.
  virtual void SetVisible(bool bFLAG) { m_bIsVisible = bFLAG; }
  bool IsVisible() const { return m_bIsVisible; }

  // The carousel's slots and presentations come with the carousel issue; until then the
  // carousel holds no slot: nothing is selected (item 0, paint -1) and there is no
  // presentation object.
  void AddItem_StoreObject(int /*code*/) {}
  void GetPaint_StoreObject(int /*code*/) {}
  void UseItem_StoreObject() {}
  void DrawPaint_StoreObject() {}
  int GetSelItemCode_StoreObject() const { return 0; }
  int GetSelPaintIdx_StoreObject() const { return -1; }
  void SelectItemCode_StoreObject(int /*code*/) {}
  void SelectItemCodeEX_StoreObject(int /*code*/) {}
  void PauseSwipeProc() { StopSwipe(); }
  engine::Node* GetItemSeqObj(GET_ITEM_SEQ_TYPE /*type*/, int /*itemCodeOrPaintIdx*/) const { return nullptr; }
  engine::Node* GetItemSeqObj(GET_ITEM_SEQ_TYPE /*type*/) const { return nullptr; }

  bool m_IsClickEnable = true;
  bool m_bIsEnableCtrl = true;
  std::vector<std::shared_ptr<StoreObjectI>> m_lstStoreObjects;
  bool m_bIsUseItemPause = false;

 protected:
  bool m_bIsSwipe = false;
  bool m_bIsVisible = true;
  fieldinteraction::AnimatorList m_lstPauseAnimators;
};

// The carousel's swipe tracker and the tappable HUD icon: HUD kinds that take touches
// even during a sequence.
class scr_03_00_FieldCmn_UIExSwipeCtrl : public scr_03_95_TouchUIEventCtrl {};
class scr_03_00_FieldCmn_UIExIcnCtrl : public scr_03_95_TouchUIEventCtrl {};
