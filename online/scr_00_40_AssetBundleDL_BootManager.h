#pragma once
// The download screen's boot object: a marker on the scene with no behaviour.
#include "platform/core/Component.h"

class scr_00_40_AssetBundleDL_BootManager : public engine::Component {};
