#pragma once
// The older field HUD: lookup of its get-item sequence objects and the route from the
// field to home. Its item list is scr_03_00_FieldCmn_UIMngCtrl_SelItem.
#include <array>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Node.h"

class scr_03_91_FieldManagerCtrl;

class scr_03_00_FieldCmn_UIMngCtrl : public engine::Component {
 public:
  static constexpr const char* STR_SEQ_ROOT_OBJ_NAME = "Sequence";
  static constexpr const char* STR_UI_ROOT_OBJ_NAME = "Canvas_UI";
  static constexpr const char* kItemImagePath = "RectMask/Get_Item/spr_03_01_Itm_Risu_Ha";
  static constexpr const char* kPaintImagePath = "RectMask/Get_Paints/Paints/Itm_Paints/spr_03_01_Itm_Paints_01_a";
  static constexpr const char* kPaintEffSNPath = "RectMask/Get_Paints/Paints/spr_03_00_Eff_Paints_Get_SN";
  static constexpr const char* kPaintEffLightPath = "RectMask/Get_Paints/Paints/spr_03_00_Eff_Paints_Get_Light";

  const std::array<std::string, 2> ArrayItemSeqObjePathList = {"seq_10_01_Icn_Get_Item_IN",
                                                               "seq_10_01_Icn_Get_Item_OUT"};
  const std::array<std::string, 4> ArrayPainSeqObjePathList = {"seq_10_01_Get_Paints_1", "seq_10_01_Get_Paints_2",
                                                               "seq_10_01_Get_Paints_3", "seq_10_01_Get_Paints_4"};
  engine::Ref<scr_03_91_FieldManagerCtrl> m_pFieldMngCtrl;

  // Type 0 (in) or 1 (out): of the "Sequence" roots holding the path, the last one's.
  engine::Node* GetItemSeqObj(int type) const;
  // The same, with the item's picture put on each "Canvas_UI" root's item image.
  engine::Node* GetItemSeqObj(int type, int itemCode) const;
  // Paint 0 to 3: the first "Sequence" root's; the stage manager's paint sprite and
  // material go on each "Canvas_UI" root's paint images that exist.
  engine::Node* GetPaintSeqObj(int paintIdx) const;

  // Leaves the field for home: the visit's play time added, the stage record stored as
  // playing and the whole record saved, home requested with the visit's pigments, the
  // field music stopped, the quit reported; the field shuts down at the fade-out's end.
  // Nothing without a field.
  static void _Field_to_Home();

 protected:
  void OnStart() override;

 private:
  // The roots of that name in the component's scene.
  std::vector<engine::Node*> RootsNamed(const char* name) const;
};
