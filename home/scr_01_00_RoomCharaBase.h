#pragma once
// The roaming character and the cats of a room. The room shows and hides them by their
// objects' activity; their step machines, models and placement come with the character
// and cat classes' own work.
#include "platform/core/Component.h"

class scr_01_00_RoomCharaBase : public engine::Component {};

class scr_01_00_RoomCharaControl : public scr_01_00_RoomCharaBase {};

class scr_01_00_RoomCatControl : public scr_01_00_RoomCharaBase {};
