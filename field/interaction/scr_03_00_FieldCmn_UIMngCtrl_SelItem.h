#pragma once
// The older HUD's item list: four views over a list of item codes (newest first) with an
// offset that wraps, a selection and two scroll buttons. Drawn only once the stage load
// is complete; its handlers are entry points for a scene's buttons.
#include <array>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Node.h"

class scr_03_91_FieldManagerCtrl;

class scr_03_00_FieldCmn_UIMngCtrl_SelItem : public engine::Component {
 public:
  static constexpr int kViewCount = 4;
  static constexpr const char* kSelectObjName = "prf_10_01_Icn_L_SelectItem";

  class DrawItemI {
   public:
    // The marker by name below the root, and the last other object below it the picture.
    void Init(engine::Node* root);
    engine::Ref<engine::Node> m_pRootObj;
    engine::Ref<engine::Node> m_pDrawSelectObj;
    engine::Ref<engine::Node> m_pDrawItemObj;
  };

  void AddItem(int code);
  // Without a selection nothing is removed.
  void UseItem();
  int GetSelItemCode() const;
  void SelectItemCode(int code);
  void SelectItemCodeEX(int code);
  // 1 moves the offset down, 0 up, both wrapping; the selection is cleared.
  void OnClick_ScollBtn(int iDir);
  void OnClick_SelItem(int iItemIdx);
  // The views, markers and scroll buttons from the list, offset and selection.
  void DrawItems();

  engine::Ref<engine::Node> ScrollButton_L;
  engine::Ref<engine::Node> ScrollButton_R;
  engine::Ref<engine::Node> DrawItemObject_0;
  engine::Ref<engine::Node> DrawItemObject_1;
  engine::Ref<engine::Node> DrawItemObject_2;
  engine::Ref<engine::Node> DrawItemObject_3;

  engine::Ref<scr_03_91_FieldManagerCtrl> m_pFieldMngCtrl;
  std::vector<int> m_aryItemList;
  std::array<DrawItemI, kViewCount> m_aryDrawItems;
  int m_iDrawItemOfs = 0;
  int m_iSelItemIdx = -1;

 protected:
  void OnStart() override;
  void OnFrame() override;

 private:
  int Count() const { return static_cast<int>(m_aryItemList.size()); }
  // The list index a view shows at the present offset.
  int ListIndex(int view) const;
};
