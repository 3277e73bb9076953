#pragma once
// "scn_03_00_TreBox", loaded for every field stage but the tutorial: root "TreBoxMng"
// with the treasure-box manager, its three box sequences under "Sequence"
// ("seq_03_00_TreBox_IN", "_OUT", "_COMPLETE") and the box window on a hidden canvas
// "Canvas_TreBox/Window" with the images "img_TreBox_Lockless", "img_TreBox_Open" and
// "img_TreBox_Key" and the window's animator; the window is the box balloon, with the
// paint balloon beside it (TreBoxBalloons.h).
#include "platform/core/Object.h"
#include "platform/scene/SceneBuilder.h"

class scr_03_00_FieldCmn_TreBoxMngCtrl;
class scr_03_95_TUEC_BalloonTreBoxCtrl;

namespace content {

// What a scene holding the manager refers to: the manager, the box balloon on the
// window, the paint balloon over it and the root of the box sequences.
struct TreBoxManagerNodes {
  engine::Ref<scr_03_00_FieldCmn_TreBoxMngCtrl> manager;
  scr_03_95_TUEC_BalloonTreBoxCtrl* box = nullptr;
  engine::Node* paint = nullptr;
  engine::Node* sequences = nullptr;
};

// The manager, its three box sequences and the box window with its balloons, as the
// treasure-box scene has them; the tutorial's scene, where no box scene is loaded, holds
// the same.
TreBoxManagerNodes AddTreBoxManager(engine::SceneBuilder& b);
void BuildTreBoxScene(engine::SceneBuilder& b);

}  // namespace content
