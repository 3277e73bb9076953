/*
 * Fills and places the shop's tiles. A group spawns a tile from a template and puts it in its next
 * grid cell. The shop then gives the tile its entry and calls SetIcon, which looks the entry up in
 * the catalogue and passes its sheet and sprite names to ShowIcon. The entry has to be set first,
 * as SetIcon does nothing without one. A tap only emits the tile itself to its listeners.
 */
#include "screens/scr_10_04_ShopBagCtrls.h"

#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/render/Sprite.h"
#include "platform/render/Sprites.h"
#include "platform/scene/Spawn.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectLayout.h"
#include "screens/scr_CharaModelInfo.h"

namespace {
using Cat = scr_CharaModelInfo;
}

void scr_10_04_ShopBagBaseCtrl::OnPointerClick(engine::ui::PointerEventData&) { m_OnBagTouchEvent.Emit(this); }

void scr_10_04_ShopBagBaseCtrl::DispOffIcon() {
  if (engine::ui::Image* i = m_IconImage.Get()) i->SetEnabled(false);
}

void scr_10_04_ShopBagBaseCtrl::ShowIcon(const std::string& sheet, const std::string& sprite) {
  engine::ui::Image* image = m_IconImage.Get();
  if (!image || sheet.empty()) return;
  // Without a sprite of that name in the sheet, the image keeps what it showed before.
  for (auto& s : engine::render::Sprites::LoadAll("Sprites/Img/" + sheet)) {
    if (s && s->Name() == sprite) {
      image->SetSprite(s);
      return;
    }
  }
}

void scr_10_04_ShopBag00MotCtrl::SetIcon(const AssetBundle&) {
  if (!m_AtachShopItemDataI) return;
  if (auto* m = Cat::GetCharaMotionDateInfo(static_cast<Cat::eCharaMotionID>(m_AtachShopItemDataI->m_Id))) {
    ShowIcon(m->m_IconAssetName, m->m_IconDataName);
  }
}

void scr_10_04_ShopBag01CloCtrl::SetIcon(const AssetBundle&) {
  if (!m_AtachShopItemDataI) return;
  const auto* m = Cat::GetCharaModelDateInfo(static_cast<Cat::eCharaModelID>(m_AtachShopItemDataI->m_Id));
  if (!m) return;
  if (!m_IsOption) {
    ShowIcon(m->m_IconAssetName, m->m_IconDataName);
    return;
  }
  // The option pictures by the costume's display index; index 0 has none.
  struct Pic {
    const char* sheet;
    const char* sprite;
  };
  static constexpr Pic kOptions[2] = {{"", ""}, {"spr_10_04_Img_Bag_02_Opt_A", "spr_10_04_Img_Bag_02_Opt_00"}};
  if (m->m_Index >= 0 && m->m_Index < 2) ShowIcon(kOptions[m->m_Index].sheet, kOptions[m->m_Index].sprite);
}

scr_10_04_ShopBagBaseCtrl* scr_10_04_ShopGroupCtrl::CreateBag(const engine::TemplateRef& tmpl) {
  engine::Node* parent = m_AtachContent ? m_AtachContent.Get() : node();
  engine::Node* n = tmpl ? engine::Spawn(tmpl, parent) : nullptr;
  if (!n) return nullptr;
  scr_10_04_ShopBagBaseCtrl* bag = n->Get<scr_10_04_ShopBagBaseCtrl>();
  if (!bag) {
    // A spawned node without a tile component is removed before the count goes up, so it leaves no
    // gap in the grid.
    engine::Destroy(n);
    return nullptr;
  }
  // Rows from the top, m_Columns to a row centred, offset from the template's own place.
  const int col = m_BagCount % m_Columns;
  const int row = m_BagCount / m_Columns;
  if (auto* rect = n->Get<engine::ui::RectLayout>()) {
    const engine::Vec2 at = rect->AnchoredPosition();
    // With 4 columns of 300 the x offsets are -450, -150, 150 and 450; the fifth tile has col 0
    // and row 1, so it sits at -450 and 300 lower. m_Columns must not be 0.
    const float x = (static_cast<float>(col) - 0.5f * static_cast<float>(m_Columns - 1)) * m_CellWidth;
    rect->SetAnchoredPosition({at.x + x, at.y - static_cast<float>(row) * m_CellHeight});
  }
  ++m_BagCount;
  return bag;
}
