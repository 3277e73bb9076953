#pragma once
// The after-sequence list of a sequence object: steps run in array order when the
// event-sequence queue has completed the object's sequence.
#include <vector>

#include "field/core/scr_03_94_ProcAftSeqBaseCtrl.h"
#include "platform/core/Object.h"

class scr_03_91_ProcAftSeqMng : public engine::Component {
 public:
  void Exec(scr_03_91_FieldManagerCtrl* pFieldMngCtrl, engine::Node* seqObj,
            scr_03_95_TouchEventBaseCtrl* tchEvBaseCtrl) {
    // A copy: a step may change the list.
    const std::vector<engine::Ref<scr_03_94_ProcAftSeqBaseCtrl>> procs = ArrayProcAfterPlay;
    for (const auto& p : procs) {
      if (scr_03_94_ProcAftSeqBaseCtrl* proc = p.Get()) proc->ExecProc(pFieldMngCtrl, seqObj, tchEvBaseCtrl);
    }
  }

  std::vector<engine::Ref<scr_03_94_ProcAftSeqBaseCtrl>> ArrayProcAfterPlay;
};
