#pragma once
// The home screen's enumerations that the save record stores. The home classes are
// built with the home screens and name these types as their own
// (using eROOMID = scr_01_00_HomeBaseControl_eROOMID), so both spellings stay one type.
#include "platform/core/Enum.h"

ENGINE_ENUM(scr_01_00_HomeBaseControl_eROOMID,
    NONE = -1, No101 = 0, No102, No103, No201, No202, No203, No301, No302, No303, _nMAX)

enum class scr_01_00_HomeBgmControl_eBGM_LIST : int { COMP = 0, NORMAL = 1, TITLE = 2, MAX = 3 };
