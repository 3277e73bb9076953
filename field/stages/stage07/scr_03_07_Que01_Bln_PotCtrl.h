#pragma once
// The balloon both pots share. It opens over the pot whose icon was tapped and shows one
// of four layouts by the pot's height: TOP at step 0, BTM at its last step, MID_BTM for
// pot R at step 2, MID otherwise. A tap with a pot item selected puts it in from the
// side (any item 120-122 below the top); at the top only the key goes in, dropped in by
// a sequence, and lands when that sequence ends. A tap on goods in the pot takes them
// back out, unless a pot item is selected, which is then put in instead.
#include <array>

#include "field/interaction/scr_03_95_GetItemCtrl.h"
#include "field/interaction/scr_03_95_TEC_BalloonCtrl.h"
#include "field/interaction/scr_03_95_UseItemCtrl.h"
#include "field/stages/scr_03_07_Que01_PotMng.h"
#include "field/stages/stage07/scr_03_07_Que01_PosPotBlnCtrl.h"
#include "platform/core/Object.h"

class scr_03_00_FieldAudioClipData;

class scr_03_07_Que01_Bln_PotCtrl : public scr_03_95_TEC_BalloonCtrl {
 public:
  using ePOT_BLN_POS = scr_03_07_Que01_Bln_PotCtrl_ePOT_BLN_POS;
  using ePOT = scr_03_07_Que01_PotMng::ePOT;
  using ITEM_CODE = scr_03_91_FieldItemMngCtrl::ITEM_CODE;

  void OnClick() override;
  virtual void OnCompleteSeq_UseItem();
  virtual void OnCompleteSeq_UseKeyTop();
  void PutOnGoods(ITEM_CODE itemCode);
  void PutOffGoods(ITEM_CODE itemCode);
  void CallOnClickGetKey() { CallOnClickGetItem(ITEM_CODE::STAGE07_LOCK); }
  void CallOnClickGetSmallIce() { CallOnClickGetItem(ITEM_CODE::STAGE07_ICE_S); }
  void CallOnClickGetBigIce() { CallOnClickGetItem(ITEM_CODE::STAGE07_ICE_L); }
  void CallOnClickGetItem(ITEM_CODE itemCode);
  // The layout for a pot at its step.
  static ePOT_BLN_POS LayoutFor(ePOT pot, int step, int lastStep);

  std::array<engine::Ref<scr_03_07_Que01_PosPotBlnCtrl>, 4> ArrayPotBln;
  std::array<engine::Ref<engine::Node>, 2> ArrayPos;
  scr_03_95_UseItemCtrl UseItem;
  scr_03_95_GetItemCtrl GetItem;
  std::array<engine::Ref<engine::Node>, 2> ArraySeqObjUseKeyTop;
  engine::Ref<engine::Node> SeqObjTopOpen;
  engine::Ref<scr_03_00_FieldAudioClipData> SE_UseKey;
  engine::Ref<scr_03_00_FieldAudioClipData> SE_UseIceBig;
  engine::Ref<scr_03_00_FieldAudioClipData> SE_UseIceSmall;

  engine::Ref<scr_03_07_Que01_PotMng> m_pPotMng;
  engine::Ref<scr_03_07_Que01_PosPotBlnCtrl> m_pTargetPosRotBln;
  ITEM_CODE m_eUseItemCode = ITEM_CODE::STAGE00_NONE;

 protected:
  // The base step, the pot manager, the use and get rules.
  void OnCreate() override;
  // The base step, then the place and layout for the pot being called.
  void OnActivate() override;

 private:
  void PlaySE(const scr_03_00_FieldAudioClipData* se) const;
};
