#pragma once
// The plaza, stage id 5's sub-stage 0, beside the way into the forest:
//   Question/Statues            the statue manager (its record: the four plates), and under
//                               "Statue_<s>" the take-back balloon "bln_Take_<s>" and the
//                               feeding balloon "bln_Feed_<s>" of each statue (one use entry
//                               per food, 49, 51, 50, 52; only its own food sets sub-step 0-3
//                               of quest 1: squirrel 49, rabbit 51, monkey 50, bear 52)
//   Obj/Statue_<Squ|Rab|Mky|Bea> a statue with its quest icon "icn_Statue_<s>" (in its area
//                               "area_Statue_<s>"), whose sequences open those balloons
//   Obj/Picnic                  the four foods in "bln_Picnic" ("tch_Acorn", "tch_Carrot",
//                               "tch_Banana", "tch_Salmon")
//   Obj/Fountain                the four coins 106-109 in "bln_Fountain" ("tch_Coin_<s>")
//   Question/Input/pzl_Input    the input window: switches "sw_Input_<n>" (4 panels, right
//                               2, 3, 1; "tch_Up_<n>" forward, "tch_Down_<n>" back), switch
//                               1 under "Cover" until the icon "icn_Uncover" (quest 1 step
//                               1) takes it off, the coin slot "tch_Coin"; solved: quest 1
//                               step 2
//   Obj/Bonfire                 the burning branch (item 38) in "bln_Bonfire"
//   Question/Candles/Tree_<n>   candle trees of 3, 4 and 5 candles (right: 101, 1010,
//                               11011) in their balloons "bln_Tree_<n>" ("Candle_<i>"), each
//                               setting sub-step n of quest 2 while right
//   Question/Lantern/pzl_Lantern  the garden lantern: quest 2 step 1 once the three are right
//   Obj/Snowman                 the snowman and its hand balloon "bln_Snowman" ("btn_Hand"),
//                               whose first two moves open the shed's doors Obj/Shed/Door_<n>
//   Markers/mk_Statue_<s>, mk_Input, mk_Candles   walk-to points
#include "platform/scene/SceneBuilder.h"

namespace content::plaza {

void AddStatues(engine::SceneBuilder& b);
void AddInputWindow(engine::SceneBuilder& b);
void AddCandles(engine::SceneBuilder& b);
void AddSnowman(engine::SceneBuilder& b);
// The pickups: foods, coins and the burning branch, and their carousel pictures.
void AddPickups(engine::SceneBuilder& b);

}  // namespace content::plaza
