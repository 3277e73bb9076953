#pragma once
// The shop showcase pop-up: three tabs (Motion, Clothes, Option) of owned tiles with the
// catalogue's icons and numbers. It holds the catalogue's packages while open and releases
// those it loaded itself when it closes.
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Task.h"
#include "platform/scene/TemplateRef.h"
#include "screens/scr_10_04_ShopBagCtrls.h"
#include "screens/scr_CharaModelInfo.h"
#include "system/scr_10_00_PopUpWindowController.h"

namespace engine::render {
class Sprite;
}
namespace engine::ui {
class Image;
}

class scr_10_04_ShopController : public scr_10_00_PopUpWindowController {
 public:
  ENGINE_NESTED_ENUM(eShopListGROUPID, Motion = 0, Clothes, Option, _nMAX)
  ENGINE_NESTED_ENUM(eBTN_SPRITE_LIST, MOT_OFF = 0, MOT_ON, CLO_OFF, CLO_ON, OPT_OFF, OPT_ON, MAX)
  using eLOAD_LIST = scr_CharaModelInfo::eLOAD_LIST;
  using AssetBundle = scr_CharaModelInfo::AssetBundle;
  using SpritePtr = std::shared_ptr<engine::render::Sprite>;
  using Entries = std::vector<scr_10_04_ShopItemDataI>;

  // The catalogue's package calls; tests put a recording double in their place.
  struct Catalogue {
    std::function<bool(eLOAD_LIST)> isLoaded;
    std::function<engine::Task(scr_CharaModelInfo::LoadCallBack, eLOAD_LIST)> load;
    std::function<void(eLOAD_LIST)> unload;
  };
  static Catalogue s_Catalogue;  // the catalogue's own calls by default

  // The showcase: motions 7 to 9; costumes 37 to 44; the option record 45.
  static const std::array<Entries, 3> kShowcase;

  inline static engine::Ref<scr_10_04_ShopController> Instance;

  engine::Ref<engine::Node> m_ATach_GameObj_00_Motion;
  engine::Ref<engine::Node> m_ATach_GameObj_01_Clothes;
  engine::Ref<engine::Node> m_ATach_GameObj_02_Option;
  std::array<engine::Ref<scr_10_04_ShopGroupCtrl>, 3> m_ArryGroupObject{};
  engine::TemplateRef m_InstancePrf_Bag_01_Mot_xx;
  engine::TemplateRef m_InstancePrf_Bag_01_Clo_xx;
  engine::TemplateRef m_InstancePrf_Bag_02_Opt_xx;
  std::vector<engine::Ref<scr_10_04_ShopBagBaseCtrl>> m_ShopBagCtrlList;
  std::vector<SpritePtr> m_BtnSpriteList;
  engine::Ref<engine::ui::Image> m_BtnMotionImage;
  engine::Ref<engine::ui::Image> m_BtnClothImage;
  engine::Ref<engine::ui::Image> m_BtnOptionImage;
  AssetBundle m_ModelAssetBundle;
  AssetBundle m_IconAssetBundle;
  bool m_IsLoadAssetBundle = false;
  bool m_IsLoadIconAssetBundle = false;
  bool m_IsClickEnable = true;

  void _ShopGroupSetActive(eShopListGROUPID _id);
  void _OnClick_GrpChangeBtn_Motion();
  void _OnClick_GrpChangeBtn_Clothes();
  void _OnClick_GrpChangeBtn_Option();
  void _OnClick_GrpChangeBtn_Help() {}
  void _LoadEndCallBack(AssetBundle modelAssetBundle, AssetBundle iconAssetBundle);
  void SetIconData();
  void _BagTouchEventCallBack(scr_10_04_ShopBagBaseCtrl* _TargetBagCtrl);
  void DispOffIcon();
  void _Close() override;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroyed() override;

 private:
  void SelectTab(eShopListGROUPID id);
  void ReleasePackages();
  bool m_IsLoadEnd = false;
  bool m_IsClosed = false;
};
