#pragma once
// The stubble windows of quest 1: a multi-process balloon of three slots (left, centre,
// right), each taking an apple or a ball. The slot's first picture shows entry 0 of the
// item's sprites, every other picture entry 1; another selection plays the no-item
// sequence. Each completing set while every slot is right marks the balloon's sub-step
// and plays its correct sequence again.
// A take-back hides the slot's pictures: left shown, the sprite would make a reload count
// the item as set while the player holds it.
#include <memory>
#include <vector>

#include "field/stages/stage09/scr_03_09_BlnMulAddProc_ItemSlotCtrl.h"

class scr_03_09_Que01_BlnMulAddProc_Win_Stubble00_Ctrl : public scr_03_09_BlnMulAddProc_ItemSlotCtrl {
 public:
  enum class ePROC_TYPE : int { L = 0, C = 1, R = 2 };

  void Init(scr_03_91_FieldManagerCtrl* pFieldMngCtrl, scr_03_95_TEC_BalloonCtrl* pParBlnCtrl) override;

  ePROC_TYPE ProcType = ePROC_TYPE::L;
  std::vector<engine::Ref<engine::Node>> ArraySpriteObject;
  std::vector<std::shared_ptr<engine::render::Sprite>> ArraySprite_Apple;
  std::vector<std::shared_ptr<engine::render::Sprite>> ArraySprite_Ball;
  engine::Ref<engine::Node> NoItemSelPlaySeqObj;
  std::vector<engine::Ref<engine::render::SpriteView>> m_aryTargetSpriteR;

 protected:
  std::vector<ITEM_CODE> Takes() const override { return {ITEM_CODE::STAGE09_APPLE, ITEM_CODE::STAGE09_BALL}; }
  std::vector<std::shared_ptr<engine::render::Sprite>> SpritesOf(ITEM_CODE item) const override;
  void ShowSet(ITEM_CODE item) override;
  void OnOtherSelection() override;
  void OnTakenBack() override;
  void OnSetCompleted() override;
};

class scr_03_09_Que01_BlnMul_Win_Stubble00_Ctrl : public scr_03_95_TEC_BalloonMultiProcCtrl {
 public:
  // Every stubble slot right: the sub-step, then the correct sequence.
  void CallOnSetItem();

  engine::Ref<engine::Node> PlaySequence_Correct;
  int Archive_MainQueSubStep = -1;
  bool m_bBootCorrect = false;

 protected:
  void OnFrame() override;
};
