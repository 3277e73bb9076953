#pragma once
// The Park's stage art and item pictures, on the stage manager's object: the art holder
// (cat material, 4 paint sprites, 4 paint and 4 box materials, the box's sprites and the
// 16 in-balloon lock sprites "spr_03_01_Bln_TreBox_LockOpen_0" to "_15") and the item
// sprite list for item codes 0 to 3.
#include "platform/core/Object.h"
#include "platform/scene/SceneBuilder.h"

class scr_03_96_StageInfoCtrl;

namespace content::park {

inline constexpr int kParkItemSprites = 4;

engine::Ref<scr_03_96_StageInfoCtrl> AddParkStageArt(engine::NodeBuilder stageMng);
void AddParkItemSprites(engine::NodeBuilder stageMng);

}  // namespace content::park
