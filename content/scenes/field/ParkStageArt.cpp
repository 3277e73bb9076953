/*
 * Fills two components on the stage manager's node with the Park's art. Sprites are loaded and
 * materials created under names built from an index, so a picture's number is also its place in
 * the component's array. AddParkStageArt and AddParkItemSprites do not depend on each other and
 * can run in either order.
 */
#include "content/scenes/field/ParkStageArt.h"

#include <fmt/format.h>

#include <string>

#include "content/stages/FieldStandInCharaPieces.h"
#include "field/interaction/scr_03_96_StageInfoCtrl.h"
#include "field/interaction/scr_03_96_StageItemSprListCtrl.h"
#include "platform/render/Material.h"
#include "platform/render/Sprites.h"

namespace content::park {
namespace {
// Callers pass the bare picture name; the Park's folder is added here only.
std::shared_ptr<engine::render::Sprite> ParkSprite(const std::string& name) {
  return engine::render::Sprites::Load("Sprites/Field/Park/" + name);
}
}  // namespace

engine::Ref<scr_03_96_StageInfoCtrl> AddParkStageArt(engine::NodeBuilder stageMng) {
  return stageMng.Add<scr_03_96_StageInfoCtrl>([](scr_03_96_StageInfoCtrl& a) {
    using engine::render::Material;
    a.CatMaterial = Material::Create("mat_03_01_Cat");
    // One bound serves three arrays, so the two material lists must be at least as long as the
    // paint sprite list.
    for (size_t i = 0; i < a.PaintObjectListEX.size(); ++i) {
      a.PaintObjectListEX[i] = ParkSprite(fmt::format("spr_03_01_Paint_{}", i));
      a.PaintMaterialList[i] = Material::Create(fmt::format("mat_03_01_Paint_{}", i));
      a.TresureBoxMaterialList[i] = Material::Create(fmt::format("mat_03_01_TreBox_{}", i));
    }
    for (size_t i = 0; i < a.ArrayTresureBoxLockOpenSprite_InBln.size(); ++i) {
      a.ArrayTresureBoxLockOpenSprite_InBln[i] = ParkSprite(fmt::format("spr_03_01_Bln_TreBox_LockOpen_{}", i));
    }
    a.TresureBoxBGSprite = ParkSprite("spr_03_01_TreBox_BG");
    a.TresureBoxLockOpenSprite = ParkSprite("spr_03_01_TreBox_LockOpen");
    a.GetTresureSpriteAtClear = ParkSprite("spr_03_01_TreBox_Get");
    a.CharNotDoorOpenBalloonSprite = standin::StandInNotDoorOpenSprite();
    a.TresureBoxLocklessSprite = ParkSprite("spr_03_01_TreBox_Lockless");
    a.TresureBoxOpenSprite = ParkSprite("spr_03_01_TreBox_Open");
    a.TresureBoxKeySprite = ParkSprite("spr_03_01_TreBox_Key");
  });
}

void AddParkItemSprites(engine::NodeBuilder stageMng) {
  stageMng.Add<scr_03_96_StageItemSprListCtrl>([](scr_03_96_StageItemSprListCtrl& l) {
    for (int code = 0; code < kParkItemSprites; ++code) {
      // The item code is the index, so the order matters: code 3 loads "spr_03_01_Itm_03" into
      // index 3, provided the list starts empty.
      l.ArraySpriteList.push_back(ParkSprite(fmt::format("spr_03_01_Itm_{:02}", code)));
    }
  });
}

}  // namespace content::park
