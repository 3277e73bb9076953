#pragma once
// The item slot of stage 9's multi-process balloons (the stubble windows and the button
// windows): a tap with one of the slot's items selected uses it into the slot (whatever
// the item, the slot holds it; the set completes when the use does), a tap on a filled
// slot hands the item back unless the HUD's get presentation plays, and when the slot
// starts, after the stage has loaded, the sprite the saved placement left on its
// picture tells what was set. Right when completed with the item of its keyword.
#include <memory>
#include <string>
#include <vector>

#include "field/core/scr_03_91_FieldItemMngCtrl.h"
#include "field/interaction/scr_03_95_GetItemCtrl.h"
#include "field/interaction/scr_03_95_TEC_BalloonMultiProcCtrl.h"
#include "field/interaction/scr_03_95_UseItemCtrl.h"
#include "field/stages/stage09/scr_03_09_StartAfterLoad.h"

namespace engine::render {
class Sprite;
class SpriteView;
}  // namespace engine::render

class scr_03_09_BlnMulAddProc_ItemSlotCtrl : public scr_03_95_BlnMul_AddProcBaseCtrl {
 public:
  using ITEM_CODE = scr_03_91_FieldItemMngCtrl::ITEM_CODE;

  void Init(scr_03_91_FieldManagerCtrl* pFieldMngCtrl, scr_03_95_TEC_BalloonCtrl* pParBlnCtrl) override;
  void CallOnClick() override;
  void OnCompleteSeqUseItem();
  bool IsCorrect() const;
  // The when-it-starts step: the item whose sprite m_UseItemuPlece shows counts as set.
  void CallOnStart();
  // CallOnStart once the stage has loaded; the slot asks each frame and its balloon
  // before the touch test, so no tap is taken on an unread slot.
  void StartWhenLoaded();
  bool IsStarted() const { return m_Start.Done(); }

  std::string CorrectUseItemCodeKeyWord;
  scr_03_95_UseItemCtrl UseItem;
  scr_03_95_GetItemCtrl GetItem;
  engine::Ref<engine::Node> m_UseItemuPlece;
  ITEM_CODE m_eSetItem = ITEM_CODE::STAGE00_NONE;
  bool m_bIsUseItemComp = false;

 protected:
  void OnFrame() override { StartWhenLoaded(); }
  // The items the slot takes, in the order the start step compares them.
  virtual std::vector<ITEM_CODE> Takes() const = 0;
  // The sprites that show the item in the slot.
  virtual std::vector<std::shared_ptr<engine::render::Sprite>> SpritesOf(ITEM_CODE item) const = 0;
  virtual void ShowSet(ITEM_CODE item) = 0;
  virtual void OnOtherSelection() {}
  virtual void OnTakenBack() = 0;
  virtual void OnSetCompleted() {}

 private:
  bool IsGetPresentationPlaying() const;
  scr_03_09_StartAfterLoad m_Start;
};
