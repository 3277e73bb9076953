/*
 * Passes a grid icon's picture, number, cursor frame and NEW mark on to the objects it refers to,
 * skipping a reference that is empty. Changing the number's digit count or prefix ends in
 * Relayout, which rebuilds the slots and shows the same number again.
 */
#include "screens/scr_10_08_ClosetIcon.h"

#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/ui/Image.h"

using Icon = scr_10_08_ClosetIcon;

void Icon::SetSprite(std::shared_ptr<engine::render::Sprite> sprite) {
  if (engine::ui::Image* image = m_Image.Get()) image->SetSprite(std::move(sprite));
}

void Icon::SetNo(int no) {
  if (scr_10_00_CmnNumBaseControl* num = m_NoNumCtrl.Get()) num->SetNumber(no);
}

void Icon::SetVisible(bool isVisible) {
  if (engine::Node* n = m_SelectImage.Get()) n->Activate(isVisible);
}

void Icon::SetVisibleNewMark(bool isVisible) {
  if (engine::Node* n = m_NewMark.Get()) n->Activate(isVisible);
}

bool Icon::IsNewMarkShown() const { return m_NewMark && m_NewMark->IsOwnActive(); }
bool Icon::IsCursorShown() const { return m_SelectImage && m_SelectImage->IsOwnActive(); }

// The display counts its slots once; a new count or prefix drops the copied slots and
// lays them out again.
void Icon::Relayout() {
  scr_10_00_CmnNumBaseControl* num = m_NoNumCtrl.Get();
  // Before the display's first Init there is nothing to lay out again, so only the setter's own
  // call counts.
  if (!num || !num->m_bIsInit) return;
  // Starts at 1, so the first slot survives.
  for (std::size_t i = 1; i < num->m_lstNumberCtrls.size(); ++i) {
    if (engine::Node* n = num->m_lstNumberCtrls[i]->m_pObject.Get()) engine::Destroy(n);
  }
  num->m_bIsInit = false;
  num->Init();
  num->SetNumber(num->m_iNumber);
}

void Icon::SetNumDigit(int newDigit) {
  // An unchanged count leaves the slots alone, so repeated calls cost no rebuild.
  if (scr_10_00_CmnNumBaseControl* num = m_NoNumCtrl.Get(); num && num->NumOfDigits != newDigit) {
    num->SetNumDigit(newDigit);
    Relayout();
  }
}

void Icon::SetBefChar(scr_10_00_CmnNumBaseControl::eBEF_CHAR newBefChar) {
  if (scr_10_00_CmnNumBaseControl* num = m_NoNumCtrl.Get(); num && num->BefChar != newBefChar) {
    num->SetBefChar(newBefChar);
    Relayout();
  }
}
