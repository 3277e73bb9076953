#pragma once
// The clock tower's window: six coloured panels on seven places, a ring of six round the
// centre place BLANK. A tapped panel slides to the first free neighbouring place (places
// scanned in ascending order); with none free it plays PushSE_NotSlide. The panel on the
// GRN place is held while quest 3 is below the step of UseItem: a tap on it then tries the
// selected item instead (a wrong one may play the item's wrong sequence, no sound). Solved
// while every panel stands on its own colour's place. Saved: the six panels' places; a
// record with a place taken twice, a place out of range or the wrong count is discarded
// and every panel goes back to its default.
// Under --trace: "field window slide <panel> <from> <to>" as a slide starts.
#include <array>

#include "field/interaction/scr_03_95_PzlAddProc_PlacementPzlCtrl.h"
#include "field/interaction/scr_03_95_UseItemCtrl.h"
#include "platform/core/Object.h"
#include "platform/math/Vec.h"

namespace engine {
class Node;
}
class scr_03_95_TouchEventCtrl;
class scr_03_07_Que03_PzlAddProc_SwInfo_WinPnlLCtrl;

class scr_03_07_Que03_PzlAddProc_WinPnlLCtrl : public scr_03_95_PzlAddProc_PlacementPzlCtrl {
 public:
  enum class eSWITCH_IDX : int { BLU = 0, WBL = 1, YEL = 2, RED = 3, PUR = 4, GRN = 5, nMAX = 6 };
  enum class ePOS_IDX : int { BLU = 0, WBL = 1, YEL = 2, RED = 3, PUR = 4, GRN = 5, BLANK = 6, nMAX = 7 };
  static constexpr int kLocked = -2;
  static constexpr int kNoPlace = -1;

  // The base's start, touch on, every panel told its puzzle and slide time (the slide
  // over) and set at its place's marker, the item rule's start.
  void Init(scr_03_91_FieldManagerCtrl* pFieldMngCtrl) override;
  // Solved or not, the item touch, the slides, then every panel's step.
  eANSWER_STATE CallUpdate(scr_03_91_FieldManagerCtrl* pFieldMngCtrl, float deltaTime) override;
  void RefLoadData() override;

  // The lock on GRN: while quest 3 is below the item's step, tries the selected item;
  // answers whether it was taken in use.
  bool CallOnClick(scr_03_91_FieldManagerCtrl* pFieldMngCtrl);
  // The place a panel at nowIdx slides to: kLocked on a held GRN, kNoPlace without a free
  // neighbour.
  int EmptyPosIndex(int nowIdx) const;
  // The marker's position for places 0-6, the zero vector otherwise.
  engine::Vec3 GetPosition(int idx) const;
  void SetDisable() { m_bIsEnable = false; }
  bool IsLocked() const;
  static bool IsNeighbour(int from, int to);

  std::array<engine::Ref<engine::Node>, static_cast<size_t>(ePOS_IDX::nMAX)> ArrayPosList;
  float ButtonMoveLerpSec = 0.5f;
  engine::Ref<scr_03_95_TouchEventCtrl> TchEvUseItem;
  scr_03_95_UseItemCtrl UseItem;
  bool m_bIsEnable = false;

 private:
  scr_03_07_Que03_PzlAddProc_SwInfo_WinPnlLCtrl* Panel(size_t i) const;
  void PlaceAtMarkers();
};
