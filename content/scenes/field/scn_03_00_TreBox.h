#pragma once
// "scn_03_00_TreBox", loaded for every field stage but the tutorial: root "TreBoxMng"
// with the treasure-box manager, its three box sequences under "Sequence"
// ("seq_03_00_TreBox_IN", "_OUT", "_COMPLETE") and the box window on a hidden canvas
// "Canvas_TreBox/Window" with the images "img_TreBox_Lockless", "img_TreBox_Open" and
// "img_TreBox_Key" and the window's animator; the window is the box balloon, with the
// paint balloon beside it (TreBoxBalloons.h).
#include "platform/scene/SceneBuilder.h"

namespace content {

void BuildTreBoxScene(engine::SceneBuilder& b);

}  // namespace content
