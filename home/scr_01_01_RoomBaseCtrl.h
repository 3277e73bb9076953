#pragma once
// The root of one room scene, attached to the home one at a time. The rooms' issues give
// it its layers, grid and decoration; the menu bar only asks which controller is attached.
#include "platform/core/Component.h"

class scr_01_01_RoomBaseCtrl : public engine::Component {};
