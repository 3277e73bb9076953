#pragma once
// The honeycomb of quest 4: ten cells in rows of three, four and three; pieces dragged
// from the tray drop on the nearest cell marker they overlap when the fit test allows:
// each bump must point at a cell of the board and meet a dent or an empty cell there,
// and every bump pointing at the cell must meet a dent. MID_2 holds the fixed piece.
// Solved when every movable piece lies on its own cell. Saved: each piece's cell.
// Under --trace: "field hny <piece> set <cell>|tray" for each drop.
#include <array>
#include <vector>

#include "field/interaction/scr_03_95_PzlAddProcBaseCtrl.h"
#include "field/interaction/scr_03_95_PzlAddProc_SwitchI_BaseCtrl.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Vec.h"
#include "platform/physics3d/OverlapReceiver.h"

class scr_03_09_Que04_PzlAddProc_SwInfo_HnyPzlCtrl;

class scr_03_09_Que04_PzlAddProc_HnyPzlCtrl : public scr_03_95_PzlAddProcBaseCtrl {
 public:
  enum class eSET_POS : int {
    NONE = -1, TOP_0 = 0, TOP_1, TOP_2, MID_0, MID_1, MID_2, MID_3, BTM_0, BTM_1, BTM_2, nMAX
  };
  class cSetPosI {
   public:
    enum class eCONNECT_TO : int { TOP_L = 0, TOP_R, L, R, BTM_L, BTM_R, nMAX };
    engine::Ref<engine::Node> m_transform;
    std::array<const cSetPosI*, 6> m_aryConnect{};
  };
  using eCONNECT_TO = cSetPosI::eCONNECT_TO;
  using Piece = scr_03_09_Que04_PzlAddProc_SwInfo_HnyPzlCtrl;
  static constexpr int kCells = 10;

  // The neighbour across a side, -1 off the board.
  static int Neighbour(int cell, eCONNECT_TO side);
  static eCONNECT_TO Opposite(eCONNECT_TO side) { return static_cast<eCONNECT_TO>(5 - static_cast<int>(side)); }

  void Init(scr_03_91_FieldManagerCtrl* pFieldMngCtrl) override;
  void CallOnEnable() override {}
  void CallOnDisable() override {}
  eANSWER_STATE CallUpdate(scr_03_91_FieldManagerCtrl* pFieldMngCtrl, float deltaTime) override;
  SaveDataPtr SaveData() override;
  // One cell per piece, each -1..9, the fixed piece on MID_2 and no other there; any
  // other record is left out with a Warning.
  void RefLoadData() override;

  bool IsEnableSetPnl(eSET_POS pos, const std::vector<eCONNECT_TO>& lstBumps, const std::vector<eCONNECT_TO>& lstDents) const;

  float ClickWaitSecNoAnimation = 0.2f;
  std::vector<engine::Ref<engine::Node>> ArraySetPos;
  std::vector<engine::Ref<Piece>> ArraySwitchs;
  std::array<cSetPosI, kCells> m_arySetPos;

 private:
  const Piece* PieceOn(int cell) const;
};

// A cell marker: its cell.
class scr_03_09_Que04_HnyPzl_SetPosCtrl : public engine::Component {
 public:
  scr_03_09_Que04_PzlAddProc_HnyPzlCtrl::eSET_POS Pos = scr_03_09_Que04_PzlAddProc_HnyPzlCtrl::eSET_POS::NONE;
};

class scr_03_09_Que04_PzlAddProc_SwInfo_HnyPzlCtrl : public scr_03_95_PzlAddProc_SwitchI_BaseCtrl,
                                                     public engine::physics3d::OverlapReceiver {
 public:
  using Puzzle = scr_03_09_Que04_PzlAddProc_HnyPzlCtrl;
  using eSET_POS = Puzzle::eSET_POS;
  using eCONNECT_TO = Puzzle::eCONNECT_TO;
  static constexpr const char* kSetPosTag = "Field_Stg09_HnyPzl_SetPos";

  void Init() override;
  void CallUpdate(scr_03_91_FieldManagerCtrl* pFieldMngCtrl, float deltaTime, float clickWait,
                  bool bIsEnableTch) override;
  void CallOnClick(scr_03_91_FieldManagerCtrl* pFieldMngCtrl, scr_03_95_TouchEventCtrl* tchEvCtrl) override;
  bool IsCorrect() override { return m_bIsDummy || m_eSetPos == CorrectSetPos; }

  void SetParent(Puzzle* parCtrl) { m_pParCtrl = parCtrl; }
  void SetPosList(const std::vector<engine::Ref<engine::Node>>& posList) { m_arySetPosTrans = posList; }
  // The overlapped marker nearest to the piece; on equal distance the earlier one.
  engine::Node* NearestHit() const;
  void OnOverlapBegin(engine::physics3d::Collider3D& other) override;
  void OnOverlapEnd(engine::physics3d::Collider3D& other) override;

  eSET_POS CorrectSetPos = eSET_POS::NONE;
  std::vector<eCONNECT_TO> ListBumps;
  std::vector<eCONNECT_TO> ListDents;
  engine::Ref<scr_03_00_FieldAudioClipData> SE_PanelSelect;
  engine::Ref<scr_03_00_FieldAudioClipData> SE_PanelSet;
  engine::Ref<scr_03_00_FieldAudioClipData> SE_PanelUnset;

  engine::Ref<Puzzle> m_pParCtrl;
  engine::Vec3 m_vDefPlacPos{0.0f};
  engine::Vec3 m_vDefPlacScal{1.0f};
  engine::Vec3 m_vTchPosOnClick{0.0f};
  std::vector<engine::Ref<engine::Node>> m_lstHitSetPosObj;
  bool m_bIsDrag = false;
  eSET_POS m_eSetPos = eSET_POS::NONE;
  std::vector<engine::Ref<engine::Node>> m_arySetPosTrans;
  bool m_bIsDummy = false;

 protected:
  void OnActivate() override { m_lstHitSetPosObj.clear(); }

 private:
  void Drop(scr_03_91_FieldManagerCtrl* pFieldMngCtrl);
  void Place(scr_03_91_FieldManagerCtrl* pFieldMngCtrl);
};
