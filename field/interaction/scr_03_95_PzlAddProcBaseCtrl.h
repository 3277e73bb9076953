#pragma once
// The base of the puzzle add-procedures that stage puzzles plug into; each gives its
// save record (the puzzle node's path and its own values).
#include <memory>

#include "field/core/scr_03_91_FieldStageSaveDataI.h"
#include "platform/core/Component.h"

class scr_03_95_PzlAddProcBaseCtrl : public engine::Component {
 public:
  virtual std::shared_ptr<scr_03_95_PzlAddProc_SaveDataBaseCtrl> SaveData() { return nullptr; }
};
