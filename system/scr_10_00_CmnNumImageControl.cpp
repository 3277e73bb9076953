/*
 * Shows a number as a row of UI images, one per slot, and works out their positions by hand. Init
 * wraps the base image and its clones as slots that share MaterialAdd, so the material, digit
 * count and signs must be set before it runs. ReplaceNumbers then turns the slot widths and their
 * shown state into anchored x offsets.
 */
#include "system/scr_10_00_CmnNumImageControl.h"

#include "platform/core/Node.h"
#include "platform/scene/Spawn.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectLayout.h"

scr_10_00_CmnNumImageControl::ImageNumberCtr::ImageNumberCtr(
    engine::ui::Image* image, const std::shared_ptr<engine::render::Material>& material) {
  // A null image leaves the references empty and the width 0; such a slot keeps its place in the
  // list but draws nothing.
  if (!image) return;
  m_pImage = image;
  m_pObject = image->node();
  m_pRectT = image->Get<engine::ui::RectLayout>();
  m_fWidth = m_pRectT ? m_pRectT->Width() : 0.0f;
  image->SetMaterial(material);
}

void scr_10_00_CmnNumImageControl::ImageNumberCtr::DrawNumber(const SpritePtr& sprite) {
  if (engine::ui::Image* img = m_pImage.Get()) img->SetSprite(sprite);
}

void scr_10_00_CmnNumImageControl::ImageNumberCtr::SetColor(engine::Color color) {
  if (engine::ui::Image* img = m_pImage.Get()) img->SetColor(color);
}

void scr_10_00_CmnNumImageControl::SetColor(engine::Color color) {
  // The unchecked cast relies on AddSlot putting only ImageNumberCtr objects in the list.
  for (auto& slot : m_lstNumberCtrls) static_cast<ImageNumberCtr&>(*slot).SetColor(color);
}

void scr_10_00_CmnNumImageControl::AddSlot(engine::ui::Image* image) {
  m_lstNumberCtrls.push_back(std::make_shared<ImageNumberCtr>(image, MaterialAdd));
}

// A failed clone still adds an empty slot, so the loop in Init that counts slots ends.
void scr_10_00_CmnNumImageControl::AddClone() {
  engine::Node* base = ImageNumBase ? ImageNumBase->node() : nullptr;
  engine::Node* copy = base ? engine::Clone(base, base->Parent()) : nullptr;
  AddSlot(copy ? copy->Get<engine::ui::Image>() : nullptr);
}

void scr_10_00_CmnNumImageControl::Init() {
  if (m_bIsInit) return;
  scr_10_00_CmnNumBaseControl::Init();
  if (!ImageNumBase) return;
  AddSlot(ImageNumBase.Get());
  while (static_cast<int>(m_lstNumberCtrls.size()) < NumOfDigits) AddClone();
  if (BefChar != eBEF_CHAR::NONE) AddClone();
  if (AftChar != eAFT_CHAR::NONE) AddClone();
}

// Anchored x offsets: position 0 at the anchor, each further position to its left.
void scr_10_00_CmnNumImageControl::ReplaceNumbers() {
  const size_t n = m_lstNumberCtrls.size();
  std::vector<float> xs(n, 0.0f);
  if (AlignLR == eALIGN_LR::LEFT) {
    // Each shown slot pushes the lower positions right; hidden slots take no room.
    for (size_t p = 0; p < n; ++p) {
      if (!IsShown(*m_lstNumberCtrls[p])) continue;
      // With three shown slots 20 wide, p=1 and p=2 give offsets 40, 20 and 0.
      for (size_t q = 0; q < p; ++q) xs[q] += m_lstNumberCtrls[p]->m_fWidth;
    }
  } else {
    float x = 0.0f, centring = 0.0f;
    for (size_t p = 0; p < n; ++p) {
      const CmnNumberCtrl& slot = *m_lstNumberCtrls[p];
      xs[p] = x;
      x -= slot.m_fWidth;
      // Half of each shown width beyond position 0 recentres the row: three slots 20 wide go from
      // 0, -20, -40 to 20, 0, -20.
      if (p != 0 && IsShown(slot)) centring += slot.m_fWidth * 0.5f;
    }
    if (AlignLR == eALIGN_LR::CENTER) {
      for (float& v : xs) v += centring;
    }
  }
  for (size_t p = 0; p < n; ++p) {
    auto& slot = static_cast<ImageNumberCtr&>(*m_lstNumberCtrls[p]);
    if (slot.m_pRectT) slot.m_pRectT->SetAnchoredPosition({xs[p], 0.0f});
  }
}
