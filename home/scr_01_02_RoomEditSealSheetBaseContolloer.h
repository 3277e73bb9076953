#pragma once
// The seal-sheet browsers of the editor's tabs: each lists the sheets of its tab found
// under "SheetSet/prf_01_02_Seat_<name>" (owned ones only; question sheets always), shows
// one page at a time with wrapping previous and next, and counts its pages when it has
// the counter children. Lists are built once, at start.
#include <string>
#include <vector>

#include "home/scr_01_02_OneSealSheetBaseCtrl.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/scene/TemplateRef.h"

namespace engine::ui {
class Text;
}
class scr_10_00_CmnNumBaseControl;

class scr_01_02_RoomEditSealSheetBaseContolloer : public engine::Component {
 public:
  using SEALTYPE = scr_01_02_OneSealSheetBaseCtrl::SEALTYPE;
  static constexpr const char* kSheetPrefix = "SheetSet/prf_01_02_Seat_";

  engine::TemplateRef m_MakeIconTemplate;
  std::vector<engine::Ref<engine::Node>> m_MakeIconList;
  int m_priv_NowSheetIndex = 0;
  engine::Ref<engine::ui::Text> m_text_NowSheetIndex;
  engine::Ref<engine::ui::Text> m_text_MaxSheetIndex;
  engine::Ref<scr_10_00_CmnNumBaseControl> m_CmnNumCtrl_NowSheetIndex;
  engine::Ref<scr_10_00_CmnNumBaseControl> m_CmnNumCtrl_MaxSheetIndex;
  std::vector<engine::Ref<engine::Node>> m_SheetNodeList;

  void _RefreshPageIndex();
  // Shows exactly that listed sheet; ignored outside the list.
  void _ChangeReqSheet(int index);
  void _OnClick_Prev();
  void _OnClick_Next();
  // Marks on the sheet's cells whose seal can be made now.
  void AddMakeIcon(int sheetIndex);
  virtual void _local_OnClick_Prev() {}
  virtual void _local_OnClick_Next() {}

 protected:
  void OnStart() override;
  // The sheets of these names, in order: listed (with a page of that kind) or hidden.
  template <typename Page>
  void ListSheets(const std::vector<std::string>& names, SEALTYPE type);
  void Turn(int delta);
};

class scr_01_02_RoomEditSealSheetTypeIntrContolloer : public scr_01_02_RoomEditSealSheetBaseContolloer {
 protected:
  void OnStart() override;
};
class scr_01_02_RoomEditSealSheetTypeWallContolloer : public scr_01_02_RoomEditSealSheetBaseContolloer {
 protected:
  void OnStart() override;
};
class scr_01_02_RoomEditSealSheetTypeFloorContolloer : public scr_01_02_RoomEditSealSheetBaseContolloer {
 protected:
  void OnStart() override;
};
