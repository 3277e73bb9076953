#pragma once
// One layout of the pot balloon (top, middle, bottom, middle-bottom): its background for
// the pot it shows, the goods that lie in that pot, the character's hand over the top
// layout, and the touch events that take goods back out. A take-back tap counts only
// while the HUD's get-item presentation is not showing.
#include <functional>
#include <memory>

#include "field/stages/scr_03_07_Que01_PotMng.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace engine {
class Node;
namespace render {
class Sprite;
class SpriteView;
}  // namespace render
}  // namespace engine
class scr_03_07_Que01_Bln_PotCtrl;
class scr_03_07_Que01_PotCtrl;
class scr_03_95_TouchEventCtrl;

enum class scr_03_07_Que01_Bln_PotCtrl_ePOT_BLN_POS : int { TOP = 0, MID = 1, BTM = 2, MID_BTM = 3, nMAX = 4 };

class scr_03_07_Que01_PosPotBlnCtrl : public engine::Component {
 public:
  using ePOT_BLN_POS = scr_03_07_Que01_Bln_PotCtrl_ePOT_BLN_POS;
  using ePOT = scr_03_07_Que01_PotMng::ePOT;

  void SetActive(scr_03_07_Que01_Bln_PotCtrl* parCtrl, scr_03_07_Que01_PotCtrl* potCtrl, ePOT pot);
  // The goods of the pot shown; absent objects are skipped.
  void UpdateObjectActivation();
  // Keeps the event touchable; a tap runs onClick when the get-item presentation exists
  // and is hidden, then the touch is reset and enabled again.
  void TouchEvSub(scr_03_95_TouchEventCtrl* tchEvCtrl, const std::function<void()>& onClick);

  ePOT_BLN_POS Pos = ePOT_BLN_POS::MID;
  engine::Ref<engine::render::SpriteView> SprrBG;
  std::shared_ptr<engine::render::Sprite> SprBG_L;
  std::shared_ptr<engine::render::Sprite> SprBG_R;
  engine::Ref<engine::Node> CharHandObject;
  engine::Ref<engine::Node> KeyObject;
  engine::Ref<engine::Node> SmallIceObject;
  engine::Ref<engine::Node> BigIceObject;
  engine::Ref<scr_03_95_TouchEventCtrl> TchEv_GetKey;
  engine::Ref<scr_03_95_TouchEventCtrl> TchEv_GetSmallIce;
  engine::Ref<scr_03_95_TouchEventCtrl> TchEv_GetBigIce;

  engine::Ref<scr_03_91_FieldManagerCtrl> m_pFieldMngCtrl;
  engine::Ref<scr_03_07_Que01_Bln_PotCtrl> m_pParCtrl;
  engine::Ref<scr_03_07_Que01_PotCtrl> m_pPotCtrl;

 protected:
  void OnCreate() override;
  // The three take-back events, unless the field is paused.
  void OnFrame() override;
};
