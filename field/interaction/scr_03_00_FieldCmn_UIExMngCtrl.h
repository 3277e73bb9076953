#pragma once
// The field HUD with the item and paint carousel (scene "scn_10_01_UI_Icn_Field_ex"):
// the hub steps it each frame, pauses it with the field and asks whether it is swiped.
// The store ring (insertion, use and compaction) is in _Store.cpp; the motion, drawing
// and start in _Motion.cpp and _Draw.cpp.
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "field/core/scr_03_91_FieldItemMngCtrl.h"
#include "field/core/scr_03_91_FieldPaintMngCtrl.h"
#include "field/interaction/CarouselKeptDraw.h"
#include "field/interaction/scr_03_95_TouchEventBaseCtrl.h"
#include "field/interaction/scr_03_00_FieldCmn_UIExIcnCtrl.h"
#include "field/interaction/scr_03_00_FieldCmn_UIExSwipeCtrl.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Vec.h"
#include "platform/scene/TemplateRef.h"

namespace engine {
class Node;
namespace anim {
class Animator;
}
namespace render {
class Sprite;
}
namespace ui {
class Image;
}
}  // namespace engine
class scr_03_00_FieldAudioClipData;
class scr_03_91_FieldManagerCtrl;

class scr_03_00_FieldCmn_UIExMngCtrl : public engine::Component {
 public:
  enum class GET_ITEM_SEQ_TYPE : int { GET_ITEM_IN = 0, GET_ITEM_OUT = 1, GET_PAINT_IN = 2, GET_PAINT_OUT = 3, nMAX = 4 };

  static constexpr int DEF_STORE_OBJECT_CNT = 5;
  static constexpr const char* STR_SEQ_ROOT_OBJ_NAME = "Sequence";
  static constexpr const char* STR_UI_ROOT_OBJ_NAME = "Canvas_UI";
  static constexpr const char* STR_GET_ITEM_IMAGE_PATH = "RectMask/Get_Item/spr_03_01_Itm";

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

  // The motion and drawing, then the use-item effects, then the paint-get effect.
  virtual void CallUpdate();
  // The selection frame, the click effect, every icon's highlight, the paint-get effect
  // and the use-item effects played so far to speed 0, and the use-item pause on; the
  // release sets speed 1 and the pause off.
  virtual void ReqPause();
  virtual void ReqReleasePause();
  // Stops the drag area and sets the carousel at rest on its base place.
  virtual void StopSwipe();
  // A drag on the drag area is in progress.
  virtual bool IsSwipe() const;
  // Shows or hides the carousel (a story event hides it).
  virtual void SetVisible(bool bFLAG);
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
  // Stops the drag area and refuses drags until PlaySwipeProc or the next add.
  void PauseSwipeProc();
  // The get sequence object of the kind (_GetSeq.cpp); none for other values.
  engine::Node* GetItemSeqObj(GET_ITEM_SEQ_TYPE type) const;
  // The same, putting the item's picture, or the stage's paint picture, on the image
  // "RectMask/Get_Item/spr_03_01_Itm" below each "Canvas_UI" root of this scene.
  engine::Node* GetItemSeqObj(GET_ITEM_SEQ_TYPE type, scr_03_91_FieldItemMngCtrl::ITEM_CODE itemCode) const;
  engine::Node* GetItemSeqObj(GET_ITEM_SEQ_TYPE type, scr_03_91_FieldPaintMngCtrl::PAINT_IDX_CODE paintIdx) const;

  engine::Ref<scr_03_91_FieldManagerCtrl> m_pFieldMngCtrl;
  // The picture shown while an item is being received.
  engine::Ref<engine::Node> GetItemSeqDrawObj;
  engine::Ref<engine::Node> SeqObjGetItemIN;
  engine::Ref<engine::Node> SeqObjGetItemOUT;
  engine::Ref<engine::Node> SeqObjGetPaintIN;
  engine::Ref<engine::Node> SeqObjGetPaintOUT;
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
  // Puts the sprite on the get picture's image of every "Canvas_UI" root.
  void SetGetItemImage(const std::shared_ptr<engine::render::Sprite>& sprite) const;

  bool m_bIsVisible = true;

  // ---- motion, drawing and effects (the _Motion, _Draw and _Effects files) ----
 public:
  enum class eICON_PLACE_IDX : int { _M1 = 0, _00 = 1, _01 = 2, _02 = 3, _03 = 4, _04 = 5, _P1 = 6, nMAX = 7 };
  enum class eICON_MOVE : int { NONE = 0, LEFT = 1, RIGHT = 2, nMAX = 3 };
  static constexpr int DRAW_ITEM_ICON_MAX = 6;
  static constexpr int PLACE_CNT = static_cast<int>(eICON_PLACE_IDX::nMAX);
  static constexpr int ANCHOR_CNT = 5;

  // One icon view: an instance of the icon template standing on a place.
  class DrawItemIcnCtrlI {
   public:
    using Func_CallOnClickIcon = std::function<void(int icnIdx)>;
    // Stores the place and the draw order it gives (the main place over all others).
    void SetPlaceIdx(eICON_PLACE_IDX idx);
    static int DrawOrderOf(eICON_PLACE_IDX idx);
    void SetPosX(float x);
    float GetPosX() const;
    void SetScal(const engine::Vec3& scale);
    void SetSprite(const std::shared_ptr<engine::render::Sprite>& sprite);
    std::shared_ptr<engine::render::Sprite> GetSprite() const;
    void OnStartClickMove(engine::Node* clickEffObj);
    void OnEndCompMove();
    void CallOnUpdate();
    void CallOnClick();

    engine::Ref<engine::Node> m_pRootObj;
    engine::Ref<engine::Node> m_pIcnObj;
    engine::Ref<engine::Node> m_pEffObj;
    engine::Ref<engine::ui::Image> m_pImage;
    int m_iIdx = 0;
    Func_CallOnClickIcon m_fpCallOnClick;
    eICON_PLACE_IDX m_ePlaceIdx = eICON_PLACE_IDX::nMAX;
    engine::Ref<engine::Node> m_pClickEffObj;

   private:
    // The x of the last SetPosX that moved nothing, with the root's transform version:
    // the same x on a root (and parents) unchanged since would move nothing again.
    const engine::Node* m_pKeptPosXRoot = nullptr;
    uint32_t m_uKeptPosXBits = 0;
    uint64_t m_uKeptPosXVersion = 0;
  };

  bool IsIconMove() const;
  void PlaySwipeProc();
  void CallOnClickIcon_DrawIcons(int icnIdx);
  void CallOnClickIcon_ForceDrawIcons(int icnIdx);
  void ReqMoveDrawIcon_DrawIcons(int iDelta, eICON_MOVE move);
  void CallOnClickSwipeObj_DrawIcons();
  void SetIsEnableCtrl(bool flag) { m_bIsEnableCtrl = flag; }
  // BlackIconSprite for an empty slot, the hub's item picture for an item, the stage
  // manager's paint sprite for a paint; none past the end or without a hub or stage manager.
  std::shared_ptr<engine::render::Sprite> GetStoreObjectImage_StoreObject(int storeIdx) const;
  // Shows every use-item effect, takes its animator and plays the use sound.
  void PlayUseItemEff();
  const std::array<DrawItemIcnCtrlI, DRAW_ITEM_ICON_MAX>& GetDrawItemIcnCtrls() const { return m_aryDrawItemIcnCtrls; }

  // Scene references and settings.
  std::array<engine::Ref<engine::Node>, ANCHOR_CNT> ArrayItemPlaceAnchor;
  engine::TemplateRef Template_ItemIcon;
  engine::Ref<scr_03_00_FieldCmn_UIExSwipeCtrl> SwipeCtrl;
  engine::Ref<engine::Node> SelectEffectObject;
  engine::Ref<engine::Node> IconClickEffectObject;
  engine::Ref<scr_03_00_FieldAudioClipData> SEData_SelectItem;
  std::shared_ptr<engine::render::Sprite> BlackIconSprite;
  engine::Ref<engine::Node> GetPaintEffObj;
  std::vector<engine::Ref<engine::Node>> ArrayUseItemEffObjList;
  engine::Ref<scr_03_00_FieldAudioClipData> SEData_UseItem;
  float CompMoveStartVelMulti = 0.007f;
  float SelPlaceWaitSec = 0.08f;

  // Motion state.
  std::array<float, PLACE_CNT> m_aryPlaceItemPos{};
  float m_fDeltaMain = 0.0f;
  float m_fDeltaSub = 0.0f;
  float m_fDeltaMultiMain = 1.0f;
  float m_fDeltaMultiSub = 1.0f;
  engine::Vec3 m_vScalMain{1.0f};
  engine::Vec3 m_vScalSub{1.0f};
  float m_fBasePosX = 0.0f;
  eICON_PLACE_IDX m_eBasePlaceIdx = eICON_PLACE_IDX::_00;
  float m_fBasePlaceOfsX = 0.0f;
  eICON_MOVE m_eBaseMove = eICON_MOVE::NONE;
  eICON_PLACE_IDX m_eBasePlaceIdx_Bef = eICON_PLACE_IDX::_00;
  int m_iBasePlaceIdx_Next = -1;
  float m_fBasePlaceWaitSec = 0.0f;
  int m_iBaseCompTaregetPlaceIdx = -1;
  float m_fBaseCompVelX = 0.0f;
  int m_iSelDrawIcnIdx_Bef = 0;

 protected:
  // The carousel node, then the motion start (part of the component's start).
  void StartCarousel();
  // The motion start: places, icon views, selection 0 and the selection frame's animator.
  void StartMotion();
  // The per-frame motion (when allowed), selection and drawing.
  void UpdateMotionAndDraw();
  // Hides the use-item effects and the paint-get effect that have played to their end.
  void UpdateEffects();
  void CalcPlacePos();
  void CalcBasePlace();
  // Moves the carousel; false when it stands still this frame.
  void UpdateMovement(float T);
  void UpdateSelection();
  void DrawItemIcons(eICON_PLACE_IDX basePlace, float ofsX);
  void SetAtRestOnBasePlace();
  bool IsPaused() const;
  float PlaceX(int place) const { return m_aryPlaceItemPos[static_cast<size_t>(place)]; }
  // The select sound of a place passed (a hook so the motion can be watched).
  virtual void PlaySE_SelectItem();
  void MoveSelection(int delta);
  void SetEffectSpeed(float speed);

  std::array<DrawItemIcnCtrlI, DRAW_ITEM_ICON_MAX> m_aryDrawItemIcnCtrls;
  // The icons' draw order for the base place it was sorted for (it depends on nothing else).
  std::array<int, DRAW_ITEM_ICON_MAX> m_aryDrawOrder{};
  int m_iDrawOrderBase = -1;
  // The last drawing, left out while all it set stays (see CarouselKeptDraw.h).
  fieldinteraction::CarouselKeptDraw<DRAW_ITEM_ICON_MAX> m_keptDraw;
  fieldinteraction::CarouselDrawInputs DrawInputs(eICON_PLACE_IDX basePlace, float ofsX) const;
  bool DrawWouldChangeNothing(const fieldinteraction::CarouselDrawInputs& in) const;
  engine::Ref<engine::anim::Animator> m_pSelEffAnimator;
  engine::Ref<engine::anim::Animator> m_pAnimGetPaintEff;
  std::vector<engine::Ref<engine::anim::Animator>> m_aryUseItemEffAnimCtrls;
  engine::Ref<engine::Node> m_FieldUINode;
};

