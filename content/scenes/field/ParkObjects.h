#pragma once
// The Park's own objects and roots:
//   Obj/Crate        tagged "Field_SaveObjTop": saved as one object, children "Lid" and
//                    "Label" are not listed
//   Obj/Windmill     its animator turns "Vane" at speed 2; a creaking audio source
//   Obj/Smoke        particles playing;  Obj/Sparks  particles stopped
//   MapSequence      the map director "seq_03_01_Park_Map" (a bird crossing, looping)
//   Cat              children "CatBed" and "CatBed/Pillow";  CatWalk  two walk points
//   Dummy_Chara      an active stand-in figure the stage's start switches off
#include "platform/core/Object.h"
#include "platform/scene/SceneBuilder.h"

namespace engine::timeline {
class Director;
}

namespace content::park {

inline constexpr const char* kWindmillAnimator = "Field/Park/ant_03_01_Park_Windmill";
inline constexpr float kWindmillSpeed = 2.0f;

void RegisterParkAnimators();
void AddParkObjects(engine::NodeBuilder obj);
engine::Ref<engine::timeline::Director> AddParkMapSequence(engine::SceneBuilder& b);
void AddParkCatRoots(engine::SceneBuilder& b);
void AddParkDummyChara(engine::SceneBuilder& b);

}  // namespace content::park
