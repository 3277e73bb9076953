#pragma once
// The Park's cat, treasure box and action icons (stage id 0):
//   Cat                     the cat ("mdl_10_00_Cat_Mdl" under it) with its idle list
//                           "Field/FieldCatIdlingMotionList"; the stage's weights
//                           {0, 30, 30, 20, 10, 10}; MapSequence/seq_03_01_Park_CatWalk
//                           walks it (not played at load)
//   TreBox                  key paints a to d, the open lock, its cat sequence (step 10)
//   Obj/Kennel/icn_Kennel   quest 1 (steps 0 to 2): opens Obj/Kennel/bln_Kennel; box
//                           area of scale 2, disable factor 1.5, proxy Obj/Kennel/Board
//   Obj/Mailbox/icn_Mailbox quest 1 gets HASU; sphere area with its own "_dis" child
//   TreBox/icn_TreBox       the treasure box's in-sequence; capsule area
//   Obj/Door/icn_Door       the exit door (cat step 16)
//   Obj/Path/icn_Path       to sub-stage 0 at mark 1
//   Obj/Doghouse/icn_Doghouse  quest 1: its have-item sequence with HASU, else its own
//   Obj/Bench/icn_Bench     no area: shown by the bench balloon's sequence; plays the
//                           bench's sequence again
//   Markers/mk_Kennel, mk_Middle, mk_Door, mk_Path   walk-to points for scripts, right
//                           of the HUD's item row
#include "platform/scene/SceneBuilder.h"

namespace content::standin {

inline constexpr const char* kParkCatIdleList = "Field/FieldCatIdlingMotionList";
// The boot-icon track of the bench balloon's sequence, which shows Obj/Bench/icn_Bench.
inline constexpr const char* kBenchIconTrack = "Bench Icon";

void AddParkCat(engine::SceneBuilder& b);
// The icons, their areas, sequences and the walk-to markers.
void AddParkCatIcons(engine::SceneBuilder& b);

}  // namespace content::standin
