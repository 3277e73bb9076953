#pragma once
// The phantom forest, stage id 5's sub-stage 1: one area of three gate positions rebuilt
// by the maze manager "Question/PhantomForest" as 13 maps.
//   Gates/Gate_<L|C|R>     arch, wall, open (with its passage "pass_<g>"), closed and
//                          locked looks, the lock's key balloon "bln_Lock_<g>", the icon
//                          "icn_Gate_<g>" in its area, plate, lights and switch
//   Gates/Arrive_<g>       where the character stands after coming through
//   Obj/KeyBox             the box, its compartments and "bln_KeyBox" (four keys)
//   Owls/Owl_0<n>          owls with the return offer "icn_Owl_0<n>" and "bln_Owl_0<n>"
//   Obj/Hint_0<n>, Obj/Paint, Obj/Sign, Obj/ReleaseMask
//   Map13                  the return area shown only on map _13: "icn_Return", the
//                          rotation puzzles' icon "icn_RotPzl" (ForestRotPzl.cpp) and the
//                          stand-in "bln_StandIn_Purple" (the purple key, step 10)
//   Question/RotPzl/bln_RotPzl  the piece puzzle "pzl_Piece" (step 6, sub-step 1) and
//                          the dial puzzle "pzl_Dial" (step 7, sub-step 2)
//   Markers/mk_Gate_<g>, mk_Front_<g>, mk_KeyBox, mk_Owl, mk_Map13  walk-to points
// Maps (constellation of _k is k - 1; a gate "->_NN g" arrives at gate g there, keys in
// brackets; linked gates lock on both sides):
//   _01 L closed, C ->_02 C [red], R ->_10 R [yellow]; key box
//   _02 L ->_03 R, C ->_01 C [red], R ->_05 L     _03 L ->_04 R, R ->_02 L
//   _04 L ->_05 R, R ->_03 L; paint               _05 L ->_02 R, C ->_06 C [blue], R ->_04 L; owl 0
//   _06 L ->_07 R, C ->_05 C [blue], R closed; owl 1
//   _07 L ->_08 R, R ->_06 L                      _08 L ->_09 R, C ->_10 C [yellow], R ->_07 L
//   _09 L ->_06 R (one way), R ->_08 L            _10 L ->_11 R, C ->_08 C, R ->_01 R [yellow]; owl 2
//   _11 L ->_12 R [green], C ->_13 C, R ->_10 L  _12 L closed, C -> goal [purple], R ->_11 L [green]
//   _13 C ->_11 C; the return area
// Routes: _00 [_03 _04 _05] blue, step 2; _01 [_07 _08 _09 _06] yellow, step 4; _02
// [_10 _11 _13] green, step 8 (from step 7 on). Keys used raise steps 1, 3, 5, 9 and 11.
#include "platform/scene/SceneBuilder.h"

class scr_03_06_PhantomForestMng;

namespace content::forest {

void AddForest(engine::SceneBuilder& b);

// Parts of AddForest, one file each.
void AddGates(engine::SceneBuilder& b, scr_03_06_PhantomForestMng& m);
void AddExtras(engine::SceneBuilder& b, scr_03_06_PhantomForestMng& m);
void AddMap13(engine::SceneBuilder& b, scr_03_06_PhantomForestMng& m);
void AddMaps(engine::SceneBuilder& b, scr_03_06_PhantomForestMng& m);
// The rotation puzzles' icon (under map _13's area) and balloon.
void AddRotPzl(engine::SceneBuilder& b, engine::NodeBuilder area13);

}  // namespace content::forest
