#pragma once
// The city's power board: 4 x 4 turning panels fed from the bottom-right one, 20
// horizontal and 12 vertical wire pieces and seven lamps on the edges; solved once every
// lamp is lit. Power spreads depth first from panel (3, 3) through facing lines and is
// worked out again only while no panel is turning. Saved: the 16 panel places.
#include <memory>
#include <vector>

#include "field/interaction/scr_03_95_PzlAddProcBaseCtrl.h"
#include "field/stages/stage05/scr_03_05_PzlAddProc_Que03PowerBoard_01_EleLineCtrl.h"
#include "field/stages/stage05/scr_03_05_PzlAddProc_Que03PowerBoard_01_LmpCtrl.h"
#include "field/stages/stage05/scr_03_05_PzlAddProc_Que03PowerBoard_01_SwitchInfo.h"
#include "platform/core/Object.h"

class scr_03_05_PzlAddProc_Que03PowerBoard_01 : public scr_03_95_PzlAddProcBaseCtrl {
 public:
  using SwitchInfo = scr_03_05_PzlAddProc_Que03PowerBoard_01_SwitchInfo;
  using LmpCtrl = scr_03_05_PzlAddProc_Que03PowerBoard_01_LmpCtrl;
  using EleLineCtrl = scr_03_05_PzlAddProc_Que03PowerBoard_01_EleLineCtrl;
  using eELECTRIC_LINE = SwitchInfo::eELECTRIC_LINE;

  static constexpr int SWITCH_ROW_MAX = 4;
  static constexpr int SWITCH_COL_MAX = 4;
  static constexpr int ELE_LINE_H_ROW_MAX = 4;
  static constexpr int ELE_LINE_H_COL_MAX = 5;
  static constexpr int ELE_LINE_V_ROW_MAX = 3;
  static constexpr int ELE_LINE_V_COL_MAX = 4;
  static constexpr int LAMP_MAX = 7;

  // Row-major, _row_column; row 0 at the top, column 0 on the left.
  enum class eSWITCH_INFO : int {
    _0_0, _0_1, _0_2, _0_3, _1_0, _1_1, _1_2, _1_3, _2_0, _2_1, _2_2, _2_3, _3_0, _3_1, _3_2, _3_3, nMAX
  };
  enum class eLAMP_CTRL : int { L0, L1, L2, L3, R0, R1, R2, nMAX };
  // Piece (r, c) lies left of panel (r, c); column 4 right of the last panel column.
  enum class eELE_LINE_HORI : int {
    _0_0, _0_1, _0_2, _0_3, _0_4, _1_0, _1_1, _1_2, _1_3, _1_4,
    _2_0, _2_1, _2_2, _2_3, _2_4, _3_0, _3_1, _3_2, _3_3, _3_4, nMAX
  };
  // Piece (r, c) lies between panel (r, c) and panel (r + 1, c).
  enum class eELE_LINE_VERT : int { _0_0, _0_1, _0_2, _0_3, _1_0, _1_1, _1_2, _1_3, _2_0, _2_1, _2_2, _2_3, nMAX };

  void Init(scr_03_91_FieldManagerCtrl* pFieldMngCtrl) override;
  void CallOnEnable() override {}
  void CallOnDisable() override {}
  eANSWER_STATE CallUpdate(scr_03_91_FieldManagerCtrl* pFieldMngCtrl, float deltaTime) override;
  void CallLateUpdate() override;
  SaveDataPtr SaveData() override;
  // Exactly 16 places, each 0 to 3; another length leaves the board, a place outside
  // leaves its panel, at the default (one Warning for the record).
  void RefLoadData() override;
  void ResetSetPanel();
  void SwitchElectricON(int iRowIdx, int iColIdx);

  std::vector<engine::Ref<SwitchInfo>> ArraySwitchInfos = std::vector<engine::Ref<SwitchInfo>>(16);
  SwitchInfo::Sprites ArraySwitchPanelOFFSprite;
  SwitchInfo::Sprites ArraySwitchPanelONSprite;
  std::vector<engine::Ref<LmpCtrl>> ArrayLampCtrls;
  std::vector<engine::Ref<EleLineCtrl>> ArrayElectricLines_HORI;
  std::vector<engine::Ref<EleLineCtrl>> ArrayElectricLines_VERT;
  engine::Ref<scr_03_95_TouchEventCtrl> TchEvResetBtn;

 private:
  bool IsComplete() const;
  SwitchInfo* PanelAt(int r, int c) const;
  static void PowerPiece(const std::vector<engine::Ref<EleLineCtrl>>& pieces, int index);
};
