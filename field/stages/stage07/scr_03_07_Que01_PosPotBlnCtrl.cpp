/*
 * Draws the goods of one pot in one balloon layout and passes take-back taps to the balloon.
 * SetActive must come first: it stores the balloon and the pot, and until then OnFrame does
 * nothing. The balloon calls UpdateObjectActivation again after each change of goods.
 */
#include "field/stages/stage07/scr_03_07_Que01_PosPotBlnCtrl.h"

#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/interaction/scr_03_00_FieldCmn_UIExMngCtrl.h"
#include "field/interaction/scr_03_95_TouchEventBaseCtrl.h"
#include "field/stages/stage07/scr_03_07_Que01_Bln_PotCtrl.h"
#include "field/stages/stage07/scr_03_07_Que01_PotCtrl.h"
#include "platform/core/Find.h"
#include "platform/core/Node.h"
#include "platform/render/SpriteView.h"

using L = scr_03_07_Que01_PosPotBlnCtrl;
using Goods = scr_03_07_Que01_PotMng::ePUT_GOODS;
using TouchState = scr_03_95_TouchEventBaseCtrl::eTOUCH_STATE;

namespace {
void Show(const engine::Ref<engine::Node>& n, bool on) {
  if (engine::Node* node = n.Get()) node->Activate(on);
}
}  // namespace

void L::OnCreate() {
  if (!m_pFieldMngCtrl) m_pFieldMngCtrl = engine::FindFirst<scr_03_91_FieldManagerCtrl>();
}

void L::SetActive(scr_03_07_Que01_Bln_PotCtrl* parCtrl, scr_03_07_Que01_PotCtrl* potCtrl, ePOT pot) {
  m_pParCtrl = parCtrl;
  m_pPotCtrl = potCtrl;
  if (engine::render::SpriteView* bg = SprrBG.Get()) bg->SetSprite(pot == ePOT::R ? SprBG_R : SprBG_L);
  // The goods are set before the node is activated, so the layout does not appear with those of
  // the pot shown before.
  UpdateObjectActivation();
  if (node()) node()->Activate(true);
  if (Pos == ePOT_BLN_POS::TOP) Show(CharHandObject, true);
}

void L::UpdateObjectActivation() {
  // Without a pot all three goods objects are hidden.
  const scr_03_07_Que01_PotCtrl* pot = m_pPotCtrl.Get();
  Show(KeyObject, pot && pot->Has(Goods::KEY));
  Show(BigIceObject, pot && pot->Has(Goods::BIG_ICE));
  Show(SmallIceObject, pot && pot->Has(Goods::SMALL_ICE));
}

void L::TouchEvSub(scr_03_95_TouchEventCtrl* tchEvCtrl, const std::function<void()>& onClick) {
  if (!tchEvCtrl) return;
  tchEvCtrl->SetEnableTouch();
  if (tchEvCtrl->m_eTouchState != TouchState::TOUCH) return;
  const scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  const scr_03_00_FieldCmn_UIExMngCtrl* ui = hub ? hub->m_pUIMngCtrl.Get() : nullptr;
  const engine::Node* pic = ui ? ui->GetItemSeqDrawObj.Get() : nullptr;
  if (pic && !pic->IsActiveInTree() && onClick) onClick();
  // The touch is reset even when onClick was not run, so a tap made during the presentation is
  // dropped and not acted on once it closes.
  tchEvCtrl->ResetTouch();
  tchEvCtrl->SetEnableTouch();
}

void L::OnFrame() {
  const scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  if (hub && hub->m_bPauseFlag) return;
  scr_03_07_Que01_Bln_PotCtrl* bln = m_pParCtrl.Get();
  if (!bln) return;
  // The plain pointer in these lambdas is enough, because TouchEvSub calls them at once or not at
  // all and does not keep them. Each call looks at the presentation afresh, so if one take-back
  // shows it, the taps after it in this frame are dropped.
  TouchEvSub(TchEv_GetKey.Get(), [bln] { bln->CallOnClickGetKey(); });
  TouchEvSub(TchEv_GetSmallIce.Get(), [bln] { bln->CallOnClickGetSmallIce(); });
  TouchEvSub(TchEv_GetBigIce.Get(), [bln] { bln->CallOnClickGetBigIce(); });
}
