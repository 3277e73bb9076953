#pragma once
// The older field HUD. Its route from the field to home is here; the rest of the HUD
// comes with the older-HUD issue.
#include "platform/core/Component.h"

class scr_03_00_FieldCmn_UIMngCtrl : public engine::Component {
 public:
  // Leaves the field for home: the visit's play time added, the stage record stored as
  // playing and the whole record saved, home requested with the visit's pigments, the
  // field music stopped, the quit reported; the field shuts down at the fade-out's end.
  // Nothing without a field.
  static void _Field_to_Home();
};
