#pragma once
// A stage's art, filled in the stage scene: cat, paint and treasure-box materials and the
// sprites the box, the balloons and the door icon show.
#include <memory>
#include <vector>

#include "platform/core/Component.h"

namespace engine::render {
class Material;
class Sprite;
}  // namespace engine::render

class scr_03_96_StageInfoCtrl : public engine::Component {
 public:
  using MaterialPtr = std::shared_ptr<engine::render::Material>;
  using SpritePtr = std::shared_ptr<engine::render::Sprite>;

  MaterialPtr CatMaterial;
  std::vector<SpritePtr> PaintObjectListEX = std::vector<SpritePtr>(4);
  std::vector<MaterialPtr> PaintMaterialList = std::vector<MaterialPtr>(4);
  std::vector<MaterialPtr> TresureBoxMaterialList = std::vector<MaterialPtr>(4);
  SpritePtr TresureBoxBGSprite;
  std::vector<SpritePtr> ArrayTresureBoxLockOpenSprite_InBln = std::vector<SpritePtr>(16);
  SpritePtr TresureBoxLockOpenSprite;
  SpritePtr GetTresureSpriteAtClear;
  SpritePtr CharNotDoorOpenBalloonSprite;
  SpritePtr TresureBoxLocklessSprite;
  SpritePtr TresureBoxOpenSprite;
  SpritePtr TresureBoxKeySprite;
};
