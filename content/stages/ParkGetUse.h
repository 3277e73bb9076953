#pragma once
// The Park's get and use balloons (stage id 0), all open at load in a row above the
// stage, their objects below them:
//   Obj/Tree/bln_Tree     gives the frog (quest 0); its step add-procedure sets sub-steps
//                         3 and 4 from 2 and raises quest 0 to step 3
//   Obj/Pond/bln_Pond     takes the frog (quest 0, step 4), correct and wrong sequences;
//                         1.5 s after the use the Park reloads (sub-stage 0, mark 1)
//   Obj/Boat/bln_Boat     takes the leaf, then gives the ship
//   Obj/Fence/bln_Fence   two areas taking the leaf and the ship, a waiting and an
//                         after-all sequence
//   Obj/Stall/bln_Stall   one of the leaf or the ship, each with a wrong sequence
//   Obj/Shelf/bln_Shelf   every one of frog, leaf and ship; the first entry's check shows
//   Obj/Flower/bln_Flower gives paint 0 and hides at the tap   } in a lower row, clear of
//   Obj/Rock/bln_Rock     gives paint 1; its start sequence     } the HUD's buttons
//                         closes it
// Their sequences are under the "Sequence" root, named "seq_03_01_<object>_<what>".
#include "field/core/scr_03_91_FieldPaintMngCtrl.h"
#include "platform/math/Vec.h"
#include "platform/scene/SceneBuilder.h"

namespace content::standin {

void AddParkGetUse(engine::SceneBuilder& b);
// A get-paint balloon of quest 3 as the flower's: an object at `at`, its balloon above
// it (hidden at the tap, or closed by a start sequence when asked) and the object's
// "_Show" and "_Got" sequences.
void AddParkPaintBalloon(engine::NodeBuilder obj, engine::NodeBuilder seqs, const char* name, engine::Vec3 at,
                         scr_03_91_FieldPaintMngCtrl::PAINT_IDX_CODE paint, bool withStart);

}  // namespace content::standin
