#pragma once
// Enumerations of the player character that the catalogue's rows carry. The character
// class names them as its own (using eIDOLING_MOTION = scr_03_92_FieldCharaCtrl_eIDOLING_MOTION),
// so both spellings stay one type; the values are the animator's "iIdlePtn".
#include "platform/core/Enum.h"

ENGINE_ENUM(scr_03_92_FieldCharaCtrl_eIDOLING_MOTION,
    DEF = 0, LOOK_A = 1, SQUAT = 2, IYA = 3, LOOK_B = 4, GROWTH = 5, SLEEPY = 6, C_CHECK = 7, TONTON = 8,
    SONG = 9, SAMUI = 10, SLEEP = 11)
