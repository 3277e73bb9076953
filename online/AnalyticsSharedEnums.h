#pragma once
// Enumerations of the field manager, the menu bar and the gallery that the analytics
// names read. Their classes name them as their own
// (using eFieldStageID = scr_03_91_FieldManagerCtrl_eFieldStageID), so both spellings
// stay one type; member names are data ("TresureBrowse_" + "STAGE_03").
#include "platform/core/Enum.h"

ENGINE_ENUM(scr_03_91_FieldManagerCtrl_eFieldStageID,
    _01 = 0, _02, _03, _04, _05, _06, _07, _08, _09, _Tutorial, _nMAX)

ENGINE_ENUM(scr_03_91_FieldManagerCtrl_eFieldExStageID, _NONE = -1, _01 = 0, _02, _03, _04, _nMAX)

ENGINE_ENUM(scr_10_01_MenuIconController_eMenuMainMode,
    None = 0, RoomIdle, RoomEdit, RoomSelect, WorldMap, Field, Field_EX, MiniGame)

ENGINE_ENUM(scr_10_07_00_Gallery_EntranceController_eGALLERY_OBJ_ID,
    STAGE_01 = 0, STAGE_02, STAGE_03, STAGE_04, STAGE_05, STAGE_06, STAGE_07, STAGE_08, STAGE_09, OPENING, nMAX)
