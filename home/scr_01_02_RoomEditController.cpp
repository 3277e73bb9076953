#include "home/scr_01_02_RoomEditController.h"

#include "platform/core/Statics.h"

ENGINE_STATICS_RESET([] { scr_01_02_RoomEditController::m_eNowMode = scr_01_02_RoomEditController::eMODE_LIST::NORMAL; });
