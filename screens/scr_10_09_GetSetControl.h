#pragma once
// One row of the gift box, on the row template: the take button, the gift's name, count
// and picture. The box hooks its handler; a take-button press reports the row to it.
#include <functional>
#include <memory>

#include "data/scr_GameDataInfo.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/scene/TemplateRef.h"

namespace engine::render {
class Sprite;
}
namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui
class scr_10_00_CmnNumBaseControl;

class scr_10_09_GetSetControl : public engine::Component {
 public:
  using GiftRef = scr_GameDataInfo::GiftRef;
  using SpritePtr = std::shared_ptr<engine::render::Sprite>;
  using GiftOnClickEventHandller = std::function<void(scr_10_09_GetSetControl*)>;

  // Set in the scene.
  engine::Ref<engine::ui::Button> m_AtachGetButton;
  engine::Ref<engine::ui::Text> m_AtachiItemText;
  engine::Ref<engine::ui::Text> m_AtachiCountText;  // not written
  engine::Ref<scr_10_00_CmnNumBaseControl> m_AtachNumCtrl_Count;
  engine::Ref<engine::ui::Image> m_AtachiItemImage;
  SpritePtr m_DelAdSprite;  // the take button without the video mark

  GiftOnClickEventHandller m_GiftOnClickEventHandller;
  GiftRef m_AtachGiftDataI;

  // The picture of m_AtachiItemImage; none without an image.
  SpritePtr m_AtaciImageSprite() const;
  void m_AtaciImageSprite(SpritePtr sprite);

  // A new row of the template showing the gift; none without the template or a gift.
  static scr_10_09_GetSetControl* _Create(const GiftRef& _GiftDataI, const engine::TemplateRef& _InstatncePrf_Get_Set);
  // Bound to the take button.
  void _OnClick_GetGift();

 protected:
  void OnStart() override;
};
