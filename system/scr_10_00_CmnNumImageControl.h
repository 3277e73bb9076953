#pragma once
// The digit display of every screen: one UI image per slot, cloned from a base image,
// laid out right-aligned, left-aligned or centred around the base's anchor.
#include "platform/math/Color.h"
#include "system/scr_10_00_CmnNumBaseControl.h"

namespace engine::ui {
class Image;
class RectLayout;
}  // namespace engine::ui

class scr_10_00_CmnNumImageControl : public scr_10_00_CmnNumBaseControl {
 public:
  class ImageNumberCtr : public CmnNumberCtrl {
   public:
    ImageNumberCtr(engine::ui::Image* image, const std::shared_ptr<engine::render::Material>& material);
    engine::Ref<engine::ui::RectLayout> m_pRectT;
    engine::Ref<engine::ui::Image> m_pImage;
    void DrawNumber(const SpritePtr& sprite) override;
    void SetColor(engine::Color color);
  };

  engine::Ref<engine::ui::Image> ImageNumBase;  // the first slot; the others clone it

  void SetColor(engine::Color color);
  void Init() override;
  void ReplaceNumbers() override;

 private:
  void AddSlot(engine::ui::Image* image);
  void AddClone();
};
