#pragma once
// The menu route from the field to home. It comes with the field-integration issue.
#include "platform/core/Component.h"

class scr_03_00_FieldCmn_UIMngCtrl : public engine::Component {};
