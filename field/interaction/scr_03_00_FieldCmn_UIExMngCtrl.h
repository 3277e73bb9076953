#pragma once
// The field HUD with the item and paint carousel (scene "scn_10_01_UI_Icn_Field_ex"):
// the hub steps it each frame, pauses it with the field and asks whether it is swiped.
// The store ring (insertion, use and compaction) is here; the carousel's drawing,
// swiping and effects come with the carousel issue.
#include <memory>
#include <vector>

#include "field/interaction/FieldAnimatorPause.h"
#include "field/interaction/scr_03_95_TouchEventBaseCtrl.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace engine {
class Node;
}
class scr_03_91_FieldManagerCtrl;

class scr_03_00_FieldCmn_UIExMngCtrl : public engine::Component {
 public:
  enum class GET_ITEM_SEQ_TYPE : int { GET_ITEM_IN = 0, GET_ITEM_OUT = 1, GET_PAINT_IN = 2, GET_PAINT_OUT = 3 };

  static constexpr int DEF_STORE_OBJECT_CNT = 5;

  // One carousel slot: NONE (empty, code 0), ITEM (an item code) or PAINT (a paint index).
  class StoreObjectI {
   public:
    enum class TYPE : int { NONE = 0, ITEM = 1, PAINT = 2, nMAX = 3 };
    StoreObjectI() = default;
    StoreObjectI(TYPE type, int code) : m_eType(type), m_iCode(code) {}
    void CopyFrom(const StoreObjectI& o) {
      m_eType = o.m_eType;
      m_iCode = o.m_iCode;
    }
    void Clear() {
      m_eType = TYPE::NONE;
      m_iCode = 0;
    }
    bool IsEmpty() const { return m_eType == TYPE::NONE; }
    TYPE m_eType = TYPE::NONE;
    int m_iCode = 0;
  };

  scr_03_00_FieldCmn_UIExMngCtrl();
  void OnStart() override;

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

  // The store operations. Adds follow the hub's m_eStoreItemType (LEFT_INSERT without a
  // hub); every add and use compacts the ring, which never drops below 5 slots.
  void AddItem_StoreObject(int code);
  void GetPaint_StoreObject(int code);
  void UseItem_StoreObject();
  void DrawPaint_StoreObject();
  // 0 when the selected slot is no item, and while the get picture shows.
  int GetSelItemCode_StoreObject() const;
  int GetSelPaintIdx_StoreObject() const;
  // The first item slot with the code becomes the selected one; nothing when none holds it.
  void SelectItemCode_StoreObject(int code);
  // As above, adding the item first when no slot holds it.
  void SelectItemCodeEX_StoreObject(int code);
  const std::vector<std::shared_ptr<StoreObjectI>>& GetStoreObjects() const { return m_lstStoreObjects; }
  bool IsEmpty_StoreObject() const;
  int GetSelStoreObjIdx() const { return m_iSelStoreObjIdx; }
  // The one setter of the selection (the carousel's motion uses it too).
  void SetSelStoreObjIdx(int idx);
  void PauseSwipeProc() { StopSwipe(); }
  engine::Node* GetItemSeqObj(GET_ITEM_SEQ_TYPE /*type*/, int /*itemCodeOrPaintIdx*/) const { return nullptr; }
  engine::Node* GetItemSeqObj(GET_ITEM_SEQ_TYPE /*type*/) const { return nullptr; }

  engine::Ref<scr_03_91_FieldManagerCtrl> m_pFieldMngCtrl;
  // The picture shown while an item is being received.
  engine::Ref<engine::Node> GetItemSeqDrawObj;
  bool m_IsClickEnable = true;
  bool m_bIsEnableCtrl = true;
  std::vector<std::shared_ptr<StoreObjectI>> m_lstStoreObjects;
  int m_iSelStoreObjIdx = 0;
  bool m_bIsUseItemPause = false;

 protected:
  void Add_StoreObject(StoreObjectI::TYPE type, int code);
  bool Add_StoreObject_Sub(const StoreObjectI& obj, int idx, int storeType);
  // Packs the occupied slots behind the selection and prunes empty ones toward 5;
  // `tracked` follows one slot's content through the moves (-1 for none).
  void DeleteDisableStoreObject(int* tracked = nullptr);
  void ResetStore();
  int StoreType() const;
  void CheckRing() const;

  bool m_bIsSwipe = false;
  bool m_bIsVisible = true;
  fieldinteraction::AnimatorList m_lstPauseAnimators;
};

// The carousel's swipe tracker and the tappable HUD icon: HUD kinds that take touches
// even during a sequence.
class scr_03_00_FieldCmn_UIExSwipeCtrl : public scr_03_95_TouchUIEventCtrl {};
class scr_03_00_FieldCmn_UIExIcnCtrl : public scr_03_95_TouchUIEventCtrl {};
