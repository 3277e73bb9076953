#pragma once
// One seal cell of a seal sheet: its picture shows whether the seal is made, can still be
// put or is used up, it grows and pulses while selected, and its click reports ClickSelect
// to the room editor while the editor's click gate is open. Interior cells are clicked
// through the pointer, wallpaper and floor cells through their button.
//
// Life: added to a sheet image (creation: catalogue row, own image, grey material, view)
// -> _CreateSetting (picture, frame, 2D box) -> _ViewRefresh after every count change ->
// _SelectedFocus / _LeaveFocus around a selection; the pulse steps every frame.
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Color.h"
#include "platform/ui/PointerEvents.h"

namespace engine::render {
class Material;
class Sprite;
}  // namespace engine::render
namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui

class scr_01_02_OneSealCtrlBase : public engine::Component {
 public:
  using SpritePtr = std::shared_ptr<engine::render::Sprite>;
  using MaterialPtr = std::shared_ptr<engine::render::Material>;
  static constexpr int kHeldMax = 9;
  static constexpr const char* kPulseColor = "_Color";

  static constexpr float m_ColorType = 255.0f;  // not read
  engine::Color m_FrameColor = engine::Color::White;
  engine::Color ResetColor = engine::Color::White;
  float m_Value = 0.0f;  // not read
  bool m_IsBig = true;
  bool m_IsCoolTime = false;
  int m_Material_MaxColorValue = 50;
  int m_Material_MinColorValue = 0;
  int m_Material_ChangeColorValue = 5;
  int m_WaitFlame = 7;
  int m_WaitCount = 0;
  float m_Material_ColorValue = 0.0f;
  bool m_IsMaterial_ColorValueBig = true;
  bool m_IsSealSelect = true;
  SpritePtr m_ImgSprite;
  engine::Ref<engine::ui::Image> m_FrameImage;
  engine::Ref<engine::ui::Image> m_priv_AtachImage;
  MaterialPtr m_GrayScaleMaterial;
  int m_SealUniqueIndex = -1;

  virtual void _ViewRefresh();
  virtual void _SelectedFocus();
  virtual void _CreateSetting(SpritePtr sprite, engine::ui::Image* frame);
  void _LeaveFocus();
  void SetVisibleFrame(bool visible);
  void SetFrameColor(int r, int g, int b);
  engine::Color GetFrameColor() const { return m_FrameColor; }

 protected:
  void OnCreate() override;
  void OnFrame() override;
  // The kind's sizes: the cell and its frame, normal and selected.
  virtual float CellScale(bool selected) const = 0;
  virtual float FrameScale(bool selected) const = 0;
  // ClickSelect to the editor, only while its click gate is open and the cell is a seal.
  void ReportClick();

 private:
  void SetScales(bool selected);
};

// An interior cell: 0.75 (frame 1.5), selected 0.8 (1.6); clicked by the pointer.
class scr_01_02_OneSealCtylTypeItrl : public scr_01_02_OneSealCtrlBase, public engine::ui::PointerClickHandler {
 public:
  void OnPointerClick(engine::ui::PointerEventData& e) override;

 protected:
  float CellScale(bool selected) const override { return selected ? 0.8f : 0.75f; }
  float FrameScale(bool selected) const override { return selected ? 1.6f : 1.5f; }
};

// A wallpaper or floor cell: 1, selected 1.06; clicked by its button, pulsing through the
// sprite-HSV material up to 40 by 2.
class scr_01_02_OneSealCtrlTypePaper : public scr_01_02_OneSealCtrlBase {
 public:
  engine::Ref<engine::ui::Button> m_priv_AtaciButton;
  void _OnClickButton_Seal() { ReportClick(); }

 protected:
  void OnCreate() override;
  float CellScale(bool selected) const override { return selected ? 1.06f : 1.0f; }
  float FrameScale(bool selected) const override { return selected ? 1.06f : 1.0f; }
};
