#pragma once
// Stage id 4's pieces on the stand-in ground of "scn_03_05_City":
//   Obj/Battery/bln_Battery      hands out the battery (STAGE05_BATTERY), sub-step 0 of
//                                quest 3 at the tap
//   Obj/Cup/bln_Cup              hands out the empty cup: quests 1 and 4 to step 1
//   Obj/Signal/bln_Signal        the signal button "btn_Signal": the first press plays a
//                                1 s sequence, then quest 2 step 2 and its sub-step 1;
//                                later presses only its short one
//   Question/PowerBoard00/pzl_Board00  the battery slot "tch_Battery" (a 1 s sequence with
//                                the battery selected) and the switch "tch_Switch";
//                                solved: quest 3 step 1 and the second board shows
//   Question/PowerBoard01/pzl_Board01  16 turning panels "pnl_<r>_<c>", lamps "L0" .. "L3"
//                                left and "R0" .. "R2" right, 20 + 12 wire pieces and the
//                                reset button "btn_Reset"; solved: quest 3 step 2
#include "platform/scene/SceneBuilder.h"

namespace content::standin::city {

void AddCityPieces(engine::SceneBuilder& b);
// The two boards (CityBoards.cpp).
void AddPowerBoards(engine::SceneBuilder& b, engine::NodeBuilder seqs);

}  // namespace content::standin::city
