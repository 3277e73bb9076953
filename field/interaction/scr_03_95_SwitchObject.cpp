/*
 * Walks the two node lists in a fixed order, disabling first so that enabling wins.
 */
#include "field/interaction/scr_03_95_SwitchObject.h"

#include "platform/core/Node.h"

void scr_03_95_SwitchObject::ExecSwitchObject() const {
  for (const auto& n : DisableObjectList) {
    if (n) n->Activate(false);
  }
  for (const auto& n : EnableObjectList) {
    if (n) n->Activate(true);
  }
}
