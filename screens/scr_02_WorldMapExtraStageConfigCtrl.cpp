/*
 * Fills in one extra-stage panel and passes its play tap on. The setters are independent and skip
 * widgets that are not attached, so a panel may lack some of them. A tap hands the panel itself to
 * the stored handler, and the world map reads m_eExStageID from it, so SetExStageID has to run
 * before the panel can be tapped.
 */
#include "screens/scr_02_WorldMapExtraStageConfigCtrl.h"

#include <string_view>

#include "framework/zorvPlayableDirector.h"
#include "platform/anim/timeline/Director.h"
#include "platform/core/Node.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "system/scr_10_00_CmnNumImageControl.h"

namespace {
using Ctl = scr_02_WorldMapExtraStageConfigCtrl;

void Show(engine::Component* c, bool on) {
  if (c && c->node()) c->node()->Activate(on);
}

// Shown or not: the closed lock must be right even while its panel is hidden.
void ActivateNamed(engine::Node* n, std::string_view name, bool on) {
  for (engine::Node* child : n->Children()) {
    // The search goes on below and after a match, so each node with that name is switched.
    if (child->Name() == name) child->Activate(on);
    ActivateNamed(child, name, on);
  }
}
}  // namespace

void Ctl::SetExStageID(eFieldSTAGE stage, int exStage) {
  m_eFieldID = stage;
  m_eExStageID = exStage;
  if (auto* n = m_AtachCmnNum_StageID.Get()) n->SetNumber(static_cast<int>(stage) + 1);
  if (auto* n = m_AtachCmnNum_ExStageID.Get()) n->SetNumber(exStage + 1);
}

void Ctl::SetPlayBtn(bool isShow) { Show(m_AtachBtn_Play.Get(), isShow); }
void Ctl::SetLockBtn(bool isShow) { Show(m_AtachBtn_Lock.Get(), isShow); }
void Ctl::SetIsClear(bool isShow) { Show(m_AtachImg_Clear.Get(), isShow); }

void Ctl::SetGift(const GiftPARAM_I& gift0, const GiftPARAM_I& gift1, const SpriteLists& sprites) {
  SetGiftPARAM(m_AtachGift_Gift_0, gift0, sprites);
  SetGiftPARAM(m_AtachGift_Gift_1, gift1, sprites);
}

void Ctl::SetGiftPARAM(AtachGiftPARAM_I& slot, const GiftPARAM_I& gift, const SpriteLists& sprites) {
  SpritePtr picture;
  // A type or id out of range leaves the picture null: the image keeps its old sprite and the
  // number is hidden.
  if (gift.m_ItemTYPE >= 0 && gift.m_ItemTYPE < kItemTypeCount) {
    const auto& list = sprites[static_cast<std::size_t>(gift.m_ItemTYPE)].m_SpriteList;
    if (gift.m_ItemID >= 0 && gift.m_ItemID < static_cast<int>(list.size())) {
      picture = list[static_cast<std::size_t>(gift.m_ItemID)];
    }
  }
  if (picture) {
    if (auto* image = slot.m_AtachImg_Gift.Get()) image->SetSprite(picture);
  }
  // Only pigments show an amount: 3 of a known pigment shows 3, while other item types hide the
  // number.
  const bool counted = picture && gift.m_ItemTYPE == static_cast<int>(eItemTYPE::Pigment);
  if (auto* num = slot.m_AtachCmnNum_Gift_0.Get()) {
    Show(num, counted);
    if (counted) num->SetNumber(gift.m_ItemNUM);
  }
}

void Ctl::ReqPlayClear(std::function<void()> endHandler) {
  engine::timeline::Director* pd = m_AtachPD_Clear.Get();
  if (!pd) {
    if (endHandler) endHandler();
    return;
  }
  zorvPlayableDirector::_Create(pd, true)->m_PlayEndEventHandler += [endHandler](zorvPlayableDirector*) {
    if (endHandler) endHandler();
  };
}

void Ctl::OnClick_PlayExStage() {
  if (m_OnClickGetItemEventHandller) m_OnClickGetItemEventHandller(this);
}

void Ctl::ResetState() {
  engine::ui::Button* lock = m_AtachBtn_Lock.Get();
  if (!lock || !lock->node()) return;
  if (auto* g = lock->node()->Get<engine::ui::Graphic>()) g->SetAlpha(1.0f);
  // The nodes are found by name, so renaming them in the layout would leave the lock as it was.
  ActivateNamed(lock->node(), "spr_02_Img_Omk_Key_00", true);
  ActivateNamed(lock->node(), "spr_02_Img_Omk_Key_01", false);
}
