#pragma once
// The Park's small stage pieces (stage id 0):
//   BG/Far, BG/Near         background layers scrolled against the camera by 0.5 and 0.8
//   Obj/Chime               a sound touch event
//   Obj/Fountain            a sequence touch event; its sequence switches the sound object
//                           Obj/Fountain/Water on for 2 s; its animator's "Splash" state
//                           carries the state hook
//   Obj/Bridge              a move-at touch event walking to Obj/Bridge/Target
//   Obj/GateTrigger         trigger object: quest 2 step 2
//   Obj/DoorTrigger         trigger object once the treasure box is painted: quest 4 step 16
// Each trigger's sequence walks the character out of it.
#include "platform/scene/SceneBuilder.h"

namespace content::standin {

void AddParkSmallEvents(engine::SceneBuilder& b);

}  // namespace content::standin
