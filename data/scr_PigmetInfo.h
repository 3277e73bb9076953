#pragma once
// Carries the pigment kinds: eight colours and the rare one; _nMAX stands for all or none.
#include "platform/core/Component.h"
#include "platform/core/Enum.h"

class scr_PigmetInfo : public engine::Component {
 public:
  // Member names are data too (the mini games' trace).
  ENGINE_NESTED_ENUM(ePigmentID, _00_Blu = 0, _01_Red, _02_Yel, _03_Org, _04_Grn, _05_LBl, _06_Wht, _07_Pur, _08_Rar,
                     _nMAX)
};
