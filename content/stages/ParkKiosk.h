#pragma once
// The Park's kiosk, the last two paints and the pigment places (stage id 0):
//   Obj/Kiosk/bln_Kiosk     a multi-process balloon of quest 2, open at load, with
//                           "btn_Talk"  its sequence, then quest 2 step 1
//                           "btn_Take"  hands out the leaf (STAGE01_HASU) once
//                           "btn_Use"   takes the leaf, again after each completed use
//                           "btn_Close" closes the balloon
//   Obj/Bush/bln_Bush       gives paint 2 (as the flower's balloon)
//   Obj/Lantern/bln_Lantern gives paint 3; its start sequence closes it
//   PigmentPlace/pos_Pigment_00 .. _05   places 0 to 5 of colours 0 to 5 along the front
#include "platform/scene/SceneBuilder.h"

namespace content::standin {

void AddParkKiosk(engine::SceneBuilder& b);

}  // namespace content::standin
