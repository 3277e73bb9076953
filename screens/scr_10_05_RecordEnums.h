#pragma once
// The records' row and level enumerations, shared by the controller and its rows; the
// controller names them as its own (scr_10_05_RecordController::eRecordTYPE).
#include "platform/core/Enum.h"

ENGINE_ENUM(scr_10_05_RecordController_eRecordTYPE, StageClear = 0, MakeSeal, Share, BonusStage, ChangeClothPlay,
            GetGift, WatchMovCM, ExtraStage, AchieveRecord, _nMAX)
ENGINE_ENUM(scr_10_05_RecordController_eRecordLEVEL, Lv1 = 0, Lv2, Lv3, Lv4, _nMAX)
