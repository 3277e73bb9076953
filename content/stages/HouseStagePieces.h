#pragma once
// Stage id 1's own scripts on the test stage, placed clear of the test pieces:
//   living room (sub-stage 0)  root "Stage_02_00" with the cake table
//                              "Obj/spr_03_02_Obj_Liv_TableCake" (a_00, a_01, b_0, b_00
//                              with the fork, c, d; b_00 hidden) and the table's load
//                              hook, which lives here because this scene has the root
//                              (its class is named for the stage of the story it shows);
//                              "Obj/BookShelf/bln_BookShelf", the use-items balloon of
//                              quest 3 taking the three books (sub-steps 0, 1, 2) with
//                              the bookshelf hook
//   kids' room (sub-stage 2)   three get-item balloons "Obj/Book_N/bln_Book_N" (books
//                              2, 4 and 5) and the toy dog "Question/ToyDog/pzl_ToyDog",
//                              a push-order puzzle [1, 0, 2] over "dog_0" .. "dog_2" and
//                              "dog_Reset" that shows "Obj/DogAsleep" and raises quest 2
//                              to step 4 when solved
// Each balloon opens again from a tap on its object.
#include "platform/scene/SceneBuilder.h"

namespace content::standin {

void AddHouseStagePieces(engine::SceneBuilder& b, int sub);

}  // namespace content::standin
