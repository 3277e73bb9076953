#pragma once
// The shop's tiles and the groups that hold them: a tile shows an item's icon, its display
// number and the owned mark, and passes a tap on to the shop; a group makes its tiles from
// a template and lays them out in rows.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Delegate.h"
#include "platform/core/Object.h"
#include "platform/ui/PointerEvents.h"

namespace engine {
class Node;
class Package;
struct TemplateRef;
}  // namespace engine
namespace engine::ui {
class Image;
}
class scr_10_00_CmnNumImageControl;
class scr_10_04_ShopController;
class scr_10_04_ShopGroupCtrl;

// One showcase entry: a motion or a costume of the catalogue.
struct scr_10_04_ShopItemDataI {
  enum class eKIND : int { Motion = 0, Costume = 1 };
  eKIND m_eKind = eKIND::Costume;
  int m_Id = -1;  // catalogue id
};

class scr_10_04_ShopBagBaseCtrl : public engine::Component, public engine::ui::PointerClickHandler {
 public:
  using AssetBundle = std::shared_ptr<engine::Package>;

  engine::Ref<engine::ui::Image> m_IconImage;
  engine::Ref<scr_10_00_CmnNumImageControl> mAtachNumCtrl_Number;
  engine::Ref<engine::Node> m_Atach_SelectedMask;
  bool m_IsOwned = false;
  engine::Ref<scr_10_04_ShopGroupCtrl> m_AtachParentGrpCtrl;
  const scr_10_04_ShopItemDataI* m_AtachShopItemDataI = nullptr;
  int m_AtachShopItemTblIndex = -1;
  engine::Event<scr_10_04_ShopBagBaseCtrl*> m_OnBagTouchEvent;

  void OnPointerClick(engine::ui::PointerEventData& e) override;
  virtual void SetIcon(const AssetBundle& /*iconAssetBundle*/) {}
  void DispOffIcon();
  // The entry's catalogue id + 1; -1 without an entry.
  int m_ItemIndex() const { return m_AtachShopItemDataI ? m_AtachShopItemDataI->m_Id + 1 : -1; }

 protected:
  // Shows the sprite of that name from "Sprites/Img/" + sheet; nothing when there is none.
  void ShowIcon(const std::string& sheet, const std::string& sprite);
};

class scr_10_04_ShopBag00MotCtrl : public scr_10_04_ShopBagBaseCtrl {
 public:
  void SetIcon(const AssetBundle& iconAssetBundle) override;
};

class scr_10_04_ShopBag01CloCtrl : public scr_10_04_ShopBagBaseCtrl {
 public:
  // Option tiles pick their picture by the costume's display index instead.
  bool m_IsOption = false;
  void SetIcon(const AssetBundle& iconAssetBundle) override;
};

class scr_10_04_ShopGroupCtrl : public engine::Component {
 public:
  engine::Ref<scr_10_04_ShopController> m_AtachParentCtrl;
  engine::Ref<engine::Node> m_AtachContent;  // where the tiles go; this node without one
  int m_Columns = 4;
  float m_CellWidth = 300.0f;
  float m_CellHeight = 300.0f;

  // A new tile from the template, placed in the next cell; null when the template has none.
  scr_10_04_ShopBagBaseCtrl* CreateBag(const engine::TemplateRef& tmpl);
  int BagCount() const { return m_BagCount; }

 private:
  int m_BagCount = 0;
};
