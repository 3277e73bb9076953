#pragma once
// The button windows of quest 4: a multi-process balloon whose slots take the pink or the
// purple button. A set shows the button's sprite and sounds through the balloon; a
// filled slot hands its button back (not while the get presentation plays). Once every
// slot holds its right button and the set has completed, the balloon plays its correct
// sequence and raises its quest, once per opening.
#include <memory>

#include "field/stages/stage09/scr_03_09_BlnMulAddProc_ItemSlotCtrl.h"

class scr_03_00_FieldAudioClipData;

class scr_03_09_Que04_BlnMulAddProc_WinSquA00_Ctrl : public scr_03_09_BlnMulAddProc_ItemSlotCtrl {
 public:
  enum class ePROC_TYPE : int { L = 0, R = 1 };

  void Init(scr_03_91_FieldManagerCtrl* pFieldMngCtrl, scr_03_95_TEC_BalloonCtrl* pParBlnCtrl) override;

  ePROC_TYPE ProcType = ePROC_TYPE::L;
  engine::Ref<engine::Node> SpriteObject;
  std::shared_ptr<engine::render::Sprite> Sprite_PinkButton;
  std::shared_ptr<engine::render::Sprite> Sprite_PurpleButton;
  engine::Ref<engine::render::SpriteView> m_pTargetSpriteR;

 protected:
  std::vector<ITEM_CODE> Takes() const override { return {ITEM_CODE::STAGE09_BTN_PNK, ITEM_CODE::STAGE09_BTN_PUR}; }
  std::vector<std::shared_ptr<engine::render::Sprite>> SpritesOf(ITEM_CODE item) const override;
  void ShowSet(ITEM_CODE item) override;
  void OnTakenBack() override;
};

class scr_03_09_Que04_BlnMul_WinSquA00_Ctrl : public scr_03_95_TEC_BalloonMultiProcCtrl {
 public:
  using MAIN_Q_STEP = scr_03_91_FieldQueStepMngCtrl::MAIN_Q_STEP;
  void CallUpdate() override;
  void ReqPlaySetBtnSE() { m_bReqPlaySetBtnSE = true; }

  MAIN_Q_STEP Achieve_MainQueStep = MAIN_Q_STEP::NONE;
  engine::Ref<engine::Node> PlaySequence_Correct;
  engine::Ref<scr_03_00_FieldAudioClipData> SE_SetBtn;
  bool m_bIsPlayCorrect = false;
  bool m_bReqPlaySetBtnSE = false;

 protected:
  void OnCreate() override;
  void OnDeactivate() override;
};
