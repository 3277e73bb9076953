#pragma once
// The plates of the plaza's four animal statues: which food lies on each. A puzzle that
// never answers, kept for its saved record (the four plates in statue order). A fresh
// start puts DefaultFoodPlaces on the plates (NONE past its end).
// Under --trace: "field statue <statue> food <food>" at every change.
#include <array>
#include <vector>

#include "field/core/scr_03_91_FieldItemMngCtrl.h"
#include "field/interaction/scr_03_95_PzlAddProcBaseCtrl.h"

class scr_03_06_Que01_StatueMngCtrl : public scr_03_95_PzlAddProcBaseCtrl {
 public:
  using ITEM_CODE = scr_03_91_FieldItemMngCtrl::ITEM_CODE;
  enum class eSTATUE_TYPE : int { SQUIRREL = 0, RABBIT = 1, MONKEY = 2, BEAR = 3, nMAX = 4 };
  enum class eFOOD_TYPE : int { NONE = -1, ACORN = 0, CARROT = 1, BANANA = 2, FISH = 3, nMAX = 4 };
  static constexpr int kStatues = static_cast<int>(eSTATUE_TYPE::nMAX);

  // Index: eFOOD_TYPE.
  static const std::array<ITEM_CODE, 4> ArrayFoodItemCodeList;

  void CallOnEnable() override {}
  void CallOnDisable() override {}
  eANSWER_STATE CallUpdate(scr_03_91_FieldManagerCtrl* /*pFieldMngCtrl*/, float /*deltaTime*/) override {
    return eANSWER_STATE::BEF;
  }
  SaveDataPtr SaveData() override;
  // A record of at least four values, each a food or NONE, gives the plates; any other
  // leaves them at their defaults with a Warning.
  void RefLoadData() override;

  // The plate holds the food of that item code, NONE when no food has it.
  void SetFood(eSTATUE_TYPE statue, ITEM_CODE itemCode);
  // The plate is emptied.
  void GetFood(eSTATUE_TYPE statue);
  // NONE outside the statues, and before the plates are set.
  eFOOD_TYPE GetSetFood(eSTATUE_TYPE statue) const;
  // STAGE00_NONE for NONE and anything outside the foods.
  static ITEM_CODE GetFoodItemCode(eFOOD_TYPE food);
  static eFOOD_TYPE FoodOf(ITEM_CODE itemCode);

  std::vector<eFOOD_TYPE> DefaultFoodPlaces = std::vector<eFOOD_TYPE>(kStatues, eFOOD_TYPE::NONE);
  std::vector<eFOOD_TYPE> m_arySetFood;

 protected:
  void OnStart() override;

 private:
  void SetDefaults();
  void Place(eSTATUE_TYPE statue, eFOOD_TYPE food);
};
