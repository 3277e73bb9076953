#pragma once
// A step a sequence object runs after its sequence has completed (the after-sequence
// list calls them in order): the hub, the sequence object and the touch event that
// booted it, which may be null.
#include "platform/core/Component.h"

namespace engine {
class Node;
}
class scr_03_91_FieldManagerCtrl;
class scr_03_95_TouchEventBaseCtrl;

class scr_03_94_ProcAftSeqBaseCtrl : public engine::Component {
 public:
  virtual void ExecProc(scr_03_91_FieldManagerCtrl* pFieldMngCtrl, engine::Node* seqObj,
                        scr_03_95_TouchEventBaseCtrl* tchEvBaseCtrl) = 0;
};
