#pragma once
// The field's item catalogue and the items held during a visit, with the get-item and
// get-paint presentations (scr_03_91_FieldItemMngCtrl_Get.cpp): one at a time, played as
// the HUD's get sequences, or completed at once while the stage scene loads. A
// component beside the hub ("mng_Item").
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Enum.h"

namespace engine {
class TextAsset;
}
class scr_03_91_FieldManagerCtrl;
class scr_03_95_GetItemCtrl;
class scr_03_95_GetPaintCtrl;

// One row of the item list.
struct scr_03_91_FieldItemI {
  std::string m_strStageCode;
  std::string m_strExStageCode;
  std::string m_strCode;
  std::string m_strName;
  int m_iUseCnt = 1;
};

class scr_03_91_FieldItemMngCtrl : public engine::Component {
 public:
  // The row of the item list is the code; the names give the rows' stage and item codes
  // ("STAGE02_COIN": stage code "STAGE02", code "COIN").
  ENGINE_NESTED_ENUM(ITEM_CODE,
      STAGE00_NONE = 0, STAGE01_CHILD_FROG, STAGE01_HASU, STAGE01_SHIP, STAGE02_FOLK, STAGE02_COIN,
      STAGE02_BOOK_2, STAGE02_BOOK_4, STAGE02_BOOK_5, STAGE02_UMBRELLA, STAGE02_CATFOOD, STAGE03_CATCH_NET,
      STAGE03_CATNIP, STAGE03_CRANK, STAGE03_KEY_LUNCHBOX, STAGE03_CAN_OPENER, STAGE03_CANNED_FOOD, STAGE03_PENCIL,
      STAGE03_KEY_TRUNK, STAGE04_TICKET, STAGE04_PANEL_1, STAGE04_PANEL_2, STAGE04_KEY_BAG, STAGE04_CAMERA,
      STAGE04_WHISTLE, STAGE04_MAGNIFIER, STAGE04_MEMO_WHITE, STAGE04_FRAME, STAGE04_GRIP, STAGE04_MIRROR,
      STAGE05_BATTERY, STAGE05_BONE, STAGE05_COIN, STAGE05_CUP_EMPTY, STAGE05_CUP_JUICE, STAGE05_CUP_WATER,
      STAGE05_HANDLE, STAGE05_BROOM, STAGE06_BRANCH_FIRE, STAGE06_BRANCH_POut, STAGE06_GRLANTERN, STAGE06_LOST_BLU,
      STAGE06_LOST_GRE, STAGE06_LOST_PUR, STAGE06_LOST_RED, STAGE06_LOST_WHI, STAGE06_LOST_YEL, STAGE06_KEY_PLAZA,
      STAGE06_LANTERN, STAGE06_OBJ_ACORN, STAGE06_OBJ_BANANA, STAGE06_OBJ_CARROT, STAGE06_OBJ_SALMON, STAGE06_SCOOP,
      STAGE06_SMANNOSE, STAGE06_BRANCH, STAGE07_ARROW, STAGE07_BUTTON, STAGE07_GEAR, STAGE07_GLASSBEAD,
      STAGE07_JEWELRY, STAGE07_KEY_DOOR, STAGE07_KEY_GATE, STAGE07_LADDER, STAGE07_LEVER, STAGE07_REDBALL,
      STAGE07_SCISSORS, STAGE07_SCOOP, STAGE07_SCAT, STAGE08_ACORN, STAGE08_ACORN_BRA, STAGE08_BONE,
      STAGE08_BRANCH, STAGE08_CRANK, STAGE08_CRAYON_BRK, STAGE08_CRAYON_BTN, STAGE08_DRYER, STAGE08_EMB_L,
      STAGE08_KEY_SHELF, STAGE08_KEY_SQU, STAGE08_MOUSE_TOY, STAGE08_NET, STAGE08_NET_STICK, STAGE08_PAINTBRUSH,
      STAGE08_PENCIL, STAGE08_PENCIL_BRK, STAGE08_PICTURE, STAGE09_APPLE, STAGE09_BALL, STAGE09_BERRY,
      STAGE09_BTN_PNK, STAGE09_BTN_PUR, STAGE09_FLOWER, STAGE09_GEM, STAGE09_HONEY, STAGE09_KEY,
      STAGE09_KIT_BLU, STAGE09_KIT_GRE, STAGE09_KIT_PUR, STAGE09_KIT_RED, STAGE09_KIT_WBL, STAGE09_KIT_YEL,
      STAGE09_LEASE, STAGE09_PIECE, STAGE09_SCOOP, STAGE09_STICK, STAGE06_COIN_BEA, STAGE06_COIN_MKY,
      STAGE06_COIN_RAB, STAGE06_COIN_SQU, STAGE10_KEY, STAGE08_EMB_R, STAGE08_CLOTH, STAGE08_BELL,
      STAGE08_ACORN_SET, STAGE08_KEY_A, STAGE08_KEY_B, STAGE08_KEY_C, STAGE06_BROOM, STAGE09_BOOKMARK,
      STAGE07_ICE_S, STAGE07_ICE_L, STAGE07_LOCK, STAGE07_CROWBAR,
      nMAX)

  void Init(scr_03_91_FieldManagerCtrl* pFieldMngCtrl, std::shared_ptr<engine::TextAsset> itemCodeListFile);

  // One row a line, in file order; a line that is no JSON object is skipped with a Warning.
  static std::vector<scr_03_91_FieldItemI> LoadFromResources(const engine::TextAsset* asset);

  ITEM_CODE GetItemCode(const std::string& keyWord) const;
  ITEM_CODE GetSelItemCode() const;
  bool IsHaveItem(ITEM_CODE itemCode) const;
  // Start a rule's presentation; false (nothing done) while another one is pending, so
  // the rule can stay armed. While the stage loads the rule completes at once.
  bool CallGetItemIn(scr_03_95_GetItemCtrl* getItemCtrl, bool bBootFromBootActIcnCtrl);
  bool CallGetPaintIn(scr_03_95_GetPaintCtrl* getPaintCtrl, bool bBootFromBootActIcnCtrl);
  // The get-item window's tap: the out-sequence with the pending rule's completion; the
  // rule is no longer pending.
  void CallGetItemOut();
  // An item or paint presentation is pending (a rule whose owner has gone counts as none).
  bool IsGetPending() const;
  void CallOnGetItem(ITEM_CODE itemCode);
  // The uses left after this one.
  int CallOnUseItem(ITEM_CODE itemCode);
  int GetEnableUseCnt(ITEM_CODE itemCode) const;
  void SetEnableUseCnt(ITEM_CODE itemCode, int count);
  // The held items of a stage record in list order, each given again (so re-added to
  // the carousel) with its uses: code 0, codes outside the item list and repeated codes
  // (the first counts) are left out, uses of 0 or less count as not held and uses are
  // capped at the list's count. One Warning names what was left out or capped.
  void RestoreHeldItems(const std::vector<int32_t>& codes, const std::vector<int32_t>& uses);
  void SelectItemCode(ITEM_CODE itemCode);
  void SelectItemCode_EX(ITEM_CODE itemCode);
  // Empties the carousel's selected slot; the code is not consulted.
  void UseItem(ITEM_CODE itemCode);

  engine::Ref<scr_03_91_FieldManagerCtrl> m_pFieldMngCtrl;
  scr_03_95_GetItemCtrl* m_pNowGetItemCtrl = nullptr;
  scr_03_95_GetPaintCtrl* m_pNowGetPaintCtrl = nullptr;
  std::shared_ptr<engine::TextAsset> m_pItemCodeListFile;
  std::vector<scr_03_91_FieldItemI> m_lstItems;
  std::vector<bool> m_aryHaveItemFLAG;
  std::vector<int> m_aryEnableUseCnt;

 private:
  bool InRange(ITEM_CODE itemCode) const;
  bool IsStageLoading() const;
  void ClearGetPending();
  std::weak_ptr<char> m_NowGetItemLife;
  std::weak_ptr<char> m_NowGetPaintLife;
  void ReqSnapshot() const;
};
