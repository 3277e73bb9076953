#pragma once
// A small puzzle for stage tests: its state is a few integers (zero at start), saved and
// restored in order, and it answers what the test sets.
#include <memory>
#include <vector>

#include "field/interaction/scr_03_95_PzlAddProcBaseCtrl.h"

namespace fieldtest {

struct TestPuzzle : scr_03_95_PzlAddProcBaseCtrl {
  std::vector<int32_t> values = std::vector<int32_t>(3, 0);
  eANSWER_STATE answer = eANSWER_STATE::BEF;
  int inits = 0;

  void Init(scr_03_91_FieldManagerCtrl* hub) override {
    scr_03_95_PzlAddProcBaseCtrl::Init(hub);
    ++inits;
  }
  void CallOnEnable() override {}
  void CallOnDisable() override {}
  eANSWER_STATE CallUpdate(scr_03_91_FieldManagerCtrl*, float) override { return answer; }
  SaveDataPtr SaveData() override {
    SaveDataPtr r = NewSaveData();
    for (int32_t v : values) r->AddIntVal(v);
    return r;
  }
  void RefLoadData() override {
    if (!m_pLoadData) return;
    const auto& in = m_pLoadData->m_lstIntVal;
    for (size_t i = 0; i < values.size() && i < in.size(); ++i) values[i] = in[i];
  }
};

}  // namespace fieldtest
