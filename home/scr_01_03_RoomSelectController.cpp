#include "home/scr_01_03_RoomSelectController.h"

#include "platform/core/Statics.h"

ENGINE_STATICS_RESET([] { scr_01_03_RoomSelectController::m_ref_StartRoomID = scr_01_00_HomeBaseControl_eROOMID::No102; });
