#pragma once
// One icon of the closet or sketch-book grid (on the icon template): the picture, the
// number with its prefix, the cursor frame and the NEW mark.
#include <memory>

#include "data/CharaModelCatalogue.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "system/scr_10_00_CmnNumBaseControl.h"

namespace engine::render {
class Sprite;
}
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

class scr_10_08_ClosetIcon : public engine::Component {
 public:
  engine::Ref<engine::ui::Image> m_Image;
  engine::Ref<engine::ui::Text> m_NoText;  // not written
  engine::Ref<scr_10_00_CmnNumBaseControl> m_NoNumCtrl;
  engine::Ref<engine::Node> m_Select;  // not written
  engine::Ref<engine::Node> m_SelectImage;
  engine::Ref<engine::Node> m_NewMark;
  CharaModelCatalogue::eCharaModelID m_ModelId = CharaModelCatalogue::eCharaModelID::_00_Def;

  void SetSprite(std::shared_ptr<engine::render::Sprite> sprite);
  void SetNo(int no);
  void SetVisible(bool isVisible);
  void SetVisibleNewMark(bool isVisible);
  // The number's digit count and prefix; the display is laid out again with them.
  void SetNumDigit(int newDigit);
  void SetBefChar(scr_10_00_CmnNumBaseControl::eBEF_CHAR newBefChar);
  bool IsNewMarkShown() const;
  bool IsCursorShown() const;

 private:
  void Relayout();
};
