#pragma once
// The icon-list base of the closet and the sketch book: a two-column grid of icons with a
// cursor, a preview model turned by dragging inside the arrows' band (once the first stage
// was chosen), the pad, and the shop button with its closed action.
#include <functional>
#include <memory>
#include <vector>

#include "data/CharaModelCatalogue.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/scene/TemplateRef.h"

namespace engine {
class Package;
}
namespace engine::audio {
class Clip;
}
namespace engine::ui {
class Button;
class RectLayout;
class ScrollView;
class Text;
}  // namespace engine::ui
class scr_03_91_FieldTouchManagerCtrl;
class scr_10_00_CmnNumBaseControl;
class scr_10_08_ClosetIcon;
class scr_10_08_ClosetTouchObjectCtrl;
class zorvTouchPushActGroup;

class scr_10_08_14_IconListCtrl : public engine::Component {
 public:
  using eCharaModelID = CharaModelCatalogue::eCharaModelID;
  using eCharaMotionID = CharaModelCatalogue::eCharaMotionID;
  using AssetBundle = std::shared_ptr<engine::Package>;

  scr_10_08_14_IconListCtrl();
  ~scr_10_08_14_IconListCtrl() override;

  // Set in the scene.
  engine::Ref<engine::Node> m_AtachPreveiw_3DModelPoint;
  engine::Ref<engine::Node> m_AtachIconPoint;
  engine::TemplateRef m_IconTemplate;
  engine::Ref<engine::ui::RectLayout> m_ContentCostume;
  float m_ContentSpacingY = 0.0f;  // the grid's vertical spacing
  engine::Ref<engine::ui::Text> m_GetRate;  // not written
  engine::Ref<scr_10_00_CmnNumBaseControl> m_GetRateNumCtrl;
  std::shared_ptr<engine::audio::Clip> m_DecideSE;
  engine::Ref<engine::ui::RectLayout> m_ArrowR;
  engine::Ref<engine::ui::RectLayout> m_ArrowL;

  std::vector<engine::Ref<scr_10_08_ClosetIcon>> m_IconList;
  engine::Ref<zorvTouchPushActGroup> m_AtachTouchPushActGrp;
  AssetBundle m_IconAssetBundle;
  eCharaModelID m_eNowCharaModelID = eCharaModelID::_00_Def;
  engine::Ref<engine::Node> m_NowPreviewModelObject;
  std::unique_ptr<scr_03_91_FieldTouchManagerCtrl> m_TouchManager;
  int m_Pos = 0;
  engine::Ref<engine::ui::ScrollView> m_ScrollRect;
  engine::Ref<engine::ui::RectLayout> m_ScrollRectTransform;
  engine::Ref<engine::ui::RectLayout> m_IconRect;
  float m_InitAnglesY = 0.0f;
  bool m_IsShopDialog = false;
  bool m_IsClickEnable = true;

  // Virtual operations in their slot order.
  virtual void _ChangeModel(eCharaModelID /*_CharaModelID*/) {}
  virtual void _ChangeMotion(eCharaMotionID /*_CharaMotionID*/) {}
  virtual void DecideButton(int pos);
  virtual void _OnClickButton_Shop();
  virtual void ResetIconData() {}
  virtual void SetCursol(int pos);

  // Brings grid row nodeIndex into the view; nothing when the grid fits the view.
  void Scroll(int nodeIndex);
  // Clicks on, no shop pop-up, no screenshot overlay, no screen fade.
  bool IsClickEnable() const;
  void _ClosetShopCallBackFunc();

 protected:
  void OnFrame() override;
  void OnDestroyed() override;
  // The scroll view and rectangles the cursor reads, once the icons exist.
  void TakeScrollParts();
  // The menu bar's item-select sound, when the bar has one.
  static void PlayItemSelect();
  // The screens' start in common: menu mode None and the handed fade released.
  static void EnterScreen();
  // A new group "TouchPushActGrp_<name>" under the screen holding the buttons in order
  // ("BackButton", "ShopButton", "ScrnShotButton"), made current with input on; input is the
  // group's per-frame handler.
  struct GroupButton {
    engine::Ref<engine::ui::Button> button;
    const char* name;
    std::function<void()> action;
  };
  zorvTouchPushActGroup* CreateButtonGroup(const char* name, const std::vector<GroupButton>& buttons,
                                           std::function<void(zorvTouchPushActGroup*)> input);
  // The catalogue's load task; the callback runs one frame later while the screen lives.
  void StartCatalogueLoad(std::function<void(AssetBundle, AssetBundle)> done);
  // The costume's model with the character controller under the preview point, placed at
  // the point with no local rotation; none for an id without a row.
  engine::Node* PlacePreviewModel(const AssetBundle& package, eCharaModelID id);
  // A new icon of the template under the icon point, named "Icon_<pos>" so scripts find it,
  // its touch object (returned through touch) owned by this list and added to grp.
  scr_10_08_ClosetIcon* SpawnIcon(int pos, zorvTouchPushActGroup* grp, scr_10_08_ClosetTouchObjectCtrl*& touch);
  static void ShowButtons(std::initializer_list<engine::Ref<engine::ui::Button>> buttons, bool on);

 private:
  void DragTurn();
  void PadInput();
  void SetPreviewYaw(float yaw);
  float PreviewYaw() const;
};
