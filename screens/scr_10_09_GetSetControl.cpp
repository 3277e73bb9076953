/*
 * Builds a gift row from the template and fills in its name, picture and count. _Create does the
 * filling, and OnStart may swap the take button's picture. A press goes to the handler the box
 * sets after _Create returns; without one it does nothing.
 */
#include "screens/scr_10_09_GetSetControl.h"

#include "data/LangugeResourceManager.h"
#include "data/scr_GiftInfo.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/scene/Spawn.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "system/scr_10_00_CmnNumBaseControl.h"

using Row = scr_10_09_GetSetControl;

Row::SpritePtr Row::m_AtaciImageSprite() const {
  const engine::ui::Image* image = m_AtachiItemImage.Get();
  return image ? image->GetSprite() : nullptr;
}

void Row::m_AtaciImageSprite(SpritePtr sprite) {
  if (engine::ui::Image* image = m_AtachiItemImage.Get()) image->SetSprite(std::move(sprite));
}

Row* Row::_Create(const GiftRef& _GiftDataI, const engine::TemplateRef& _InstatncePrf_Get_Set) {
  if (!_GiftDataI || !_InstatncePrf_Get_Set) return nullptr;
  engine::Node* n = engine::Spawn(_InstatncePrf_Get_Set);
  Row* row = n ? n->Get<Row>() : nullptr;
  if (!row) {
    // A template without this component still leaves a spawned node, so it is destroyed before
    // giving up.
    if (n) engine::Destroy(n);
    return nullptr;
  }
  row->m_AtachGiftDataI = _GiftDataI;
  if (engine::ui::Text* name = row->m_AtachiItemText.Get()) {
    name->SetText(LangugeResourceManager::GetCommonMessage(_GiftDataI->m_eMsg));
  }
  // The picture lookup also reports through multi whether the count is shown; the number is set
  // either way.
  bool multi = false;
  row->m_AtaciImageSprite(scr_GiftInfo::_GetImageSprite(_GiftDataI->m_GiftItemTYPE, _GiftDataI->m_GiftItemID, multi));
  if (scr_10_00_CmnNumBaseControl* count = row->m_AtachNumCtrl_Count.Get()) {
    count->SetNumber(_GiftDataI->m_GiftItemNUM);
    count->node()->Activate(multi);
  }
  return row;
}

void Row::OnStart() {
  const scr_GameDataInfo* g = scr_GameDataInfo::refacc.Get();
  // Unless ads are disabled and the replacement picture is set, the button keeps the template's
  // picture.
  if (!g || !g->_order_GetAdsDisable() || !m_DelAdSprite) return;
  engine::ui::Button* button = m_AtachGetButton.Get();
  if (auto* image = button ? button->node()->Get<engine::ui::Image>() : nullptr) image->SetSprite(m_DelAdSprite);
}

void Row::_OnClick_GetGift() {
  if (m_GiftOnClickEventHandller) m_GiftOnClickEventHandller(this);
}
