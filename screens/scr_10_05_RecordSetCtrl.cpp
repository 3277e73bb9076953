// A records row's display operations, its trophy timelines and the comment event.
#include "screens/scr_10_05_RecordSetCtrl.h"

#include "framework/zorvPlayableDirector.h"
#include "platform/anim/Events.h"
#include "platform/anim/timeline/Director.h"
#include "platform/core/BindWeak.h"
#include "platform/core/Node.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "system/scr_10_00_CmnNumImageControl.h"

using Row = scr_10_05_RecordSetCtrl;

void Row::OnCreate() {
  // The overwrite node needs its writer; content that left it out still gets one.
  if (engine::Node* n = m_AtachiObject_TextOverW.Get()) {
    auto* w = n->Get<scr_10_05_RecordSetTextOverWCtrl>();
    if (!w) w = n->Add<scr_10_05_RecordSetTextOverWCtrl>().Get();
    // The link back lets the animation event, which arrives on the other node, reach this row's
    // pending comment.
    w->m_pParCtrl = this;
  }
}

// A level outside the sprite list, such as -1 for no level, gives a null sprite and not an
// out-of-range read.
Row::SpritePtr Row::LevelSprite(int level) const {
  if (level < 0 || static_cast<std::size_t>(level) >= m_ArryLevSprites.size()) return nullptr;
  return m_ArryLevSprites[static_cast<std::size_t>(level)];
}

// The button image takes the sprite and its height, keeping its width.
void Row::ShowButton(const SpritePtr& sprite) {
  engine::ui::Image* image = m_AtachGiftButtonComp.Get();
  if (!image) return;
  image->SetSprite(sprite);
  // A null sprite has no height to take, so the button keeps its present size.
  if (sprite) {
    if (auto* rect = image->node()->Get<engine::ui::RectLayout>()) {
      rect->SetSizeDelta({rect->SizeDelta().x, sprite->PixelSize().y});
    }
  }
}

// This changes the look and the flag but not whether the button receives clicks. A click on a
// button that looks disabled is dropped in _OnClick_GetItem.
void Row::_SetButtonEnable(bool IsEnable) {
  m_AccessEnable = IsEnable;
  ShowButton(IsEnable ? m_AtachiSprite_BtnEnable : m_AtachiSprite_BtnDisable);
}

void Row::_SetButtonAccessEnable(bool IsEnable) {
  if (engine::ui::Button* b = m_AtachGiftButton.Get()) b->SetInteractable(IsEnable);
}

// Changes only the image and leaves m_AccessEnable as it was. _SetButtonEnable picks a sprite too,
// so calling it after this would replace the complete one.
void Row::_SetComplete() {
  ShowButton(m_AtachiSprite_BtnComplete);
  if (engine::ui::Image* image = m_AtachGiftButtonComp.Get()) image->node()->Activate(true);
}

void Row::_SetCheckCntMax(int _cnt, int _max, bool IsSliderValue) {
  if (auto* n = m_AtachNumCtrl_ChkCnt.Get()) n->SetNumber(_cnt);
  if (auto* n = m_AtachNumCtrl_ChkMax.Get()) n->SetNumber(_max);
  // A count of 3 with a maximum of 4 sets the slider to 0.75. A maximum of zero or less gives 0
  // and avoids the division. With IsSliderValue false the slider stays where it is, so a caller
  // can move it separately.
  if (IsSliderValue) _SetCheckSliderValue(_max > 0 ? float(_cnt) / float(_max) : 0.0f);
}

void Row::_SetCheckSliderValue(float val) {
  if (engine::ui::Slider* s = m_AtachCheckSlider.Get()) s->SetValue(val);
}

void Row::_SetItemParams(SpritePtr _imgSprite, int _num) {
  if (engine::ui::Image* image = m_AtachItemImage.Get()) image->SetSprite(std::move(_imgSprite));
  if (auto* n = m_AtachNumCtrl_Item.Get()) n->SetNumber(_num);
}

Row::SpritePtr Row::_GetItemSprite() const {
  engine::ui::Image* image = m_AtachItemImage.Get();
  return image ? image->GetSprite() : nullptr;
}

// With animation the text is only parked here. The refresh timeline later fires evCommReflesh,
// which calls _RefTmpComment to write it. Without a timeline nothing would fire, so the text is
// then set directly even if animation was asked for.
void Row::_SetComment(const std::string& _Comment, bool bAnim) {
  engine::timeline::Director* refresh = m_AtachPD_Refresh.Get();
  if (!bAnim || !refresh) {
    m_strTmpCommText.clear();
    if (engine::ui::Text* t = m_AtachCommentText.Get()) t->SetText(_Comment);
    return;
  }
  m_strTmpCommText = _Comment;
  // Stopping and rewinding makes a comment that arrives during a running refresh start the
  // timeline from its beginning, with the newest text pending.
  refresh->Stop();
  refresh->SetTime(0.0);
  refresh->Play();
}

void Row::_RefTmpComment() {
  if (engine::ui::Text* t = m_AtachCommentText.Get()) t->SetText(m_strTmpCommText);
}

void Row::_SetTrophyImage(int _level) {
  if (engine::ui::Image* trophy = m_AtachiImage_Trophy.Get()) trophy->SetSprite(LevelSprite(_level));
}

// Works with two images: the overlay takes the new trophy at once, while in an animated upgrade
// the main image keeps the old one until OnUpgradeEnd. Level 0 plays the come-in timeline, higher
// levels the upgrade timeline. Without animation both images change together.
void Row::_SetTrophyImage(int _level, bool IsActive, bool bIsAnim) {
  if (engine::ui::Image* over = m_AtachiImage_TrophyOverWrite.Get()) over->SetSprite(LevelSprite(_level));
  if (IsActive && bIsAnim) {
    if (_level == 0) {
      // Stopped at their end, so the trophy and overlay keep what the row sets later.
      if (engine::timeline::Director* pd = m_AtachPD_Get00.Get()) zorvPlayableDirector::_Create(pd, true);
      _SetTrophyImage(0);
    } else if (engine::timeline::Director* pd = m_AtachPD_Get01.Get()) {
      // The end callback carries no level, so it is kept here for OnUpgradeEnd.
      m_TmpLv_m_Get01Lv = _level;
      zorvPlayableDirector* ppd = zorvPlayableDirector::_Create(pd, true);
      // Holds a Ref, so a timeline that ends after the row is destroyed does nothing.
      ppd->m_PlayEndEventHandler += [self = engine::Ref<Row>(this)](zorvPlayableDirector*) {
        if (Row* r = self.Get()) r->OnUpgradeEnd();
      };
    } else {
      _SetTrophyImage(_level);  // no upgrade timeline: the new trophy at once
    }
    // Raised for every animated trophy, also when its timeline is missing.
    m_bReqPlayTorophyGetSE = true;
  } else {
    _SetTrophyImage(_level);
  }
  if (engine::ui::Image* trophy = m_AtachiImage_Trophy.Get()) trophy->node()->Activate(IsActive);
}

// The main image takes the new trophy before the overlay is hidden, so the old one does not show
// through.
void Row::OnUpgradeEnd() {
  _SetTrophyImage(m_TmpLv_m_Get01Lv);
  if (engine::ui::Image* over = m_AtachiImage_TrophyOverWrite.Get()) over->node()->Activate(false);
}

void Row::_OnClick_GetItem() {
  // The handler is tested as well, because calling an empty std::function throws.
  if (m_AccessEnable && m_OnClickGetItemEventHandller) m_OnClickGetItemEventHandller(this);
}

void scr_10_05_RecordSetTextOverWCtrl::OnCreate() {
  // The text must match the event name in the animation exactly, spelling included, or the comment
  // is never written.
  engine::anim::OnEvent(this, "evCommReflesh", &scr_10_05_RecordSetTextOverWCtrl::evCommReflesh);
}

void scr_10_05_RecordSetTextOverWCtrl::evCommReflesh() {
  // The link is set by the row's OnCreate; without a live row the event is ignored.
  if (scr_10_05_RecordSetCtrl* row = m_pParCtrl.Get()) row->_RefTmpComment();
}

void scr_10_05_AnimEvent::OnCreate() { engine::anim::OnEvent(this, "eAfterAchieve", &scr_10_05_AnimEvent::eAfterAchieve); }
