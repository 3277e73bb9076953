/*
 * Turns a seal's counts into the look of its cell and drives the pulse of the selected one.
 * Creation finds the seal by node name and fetches the image and grey material, which
 * _CreateSetting passes on to the frame, so creation must come first. _ViewRefresh derives the
 * unselected look from the counts and drops the selection; _SelectedFocus lays the selected look
 * over it until _LeaveFocus refreshes again. OnFrame keeps the pulse value moving but writes it to
 * a material only while the cell is selected. Clicks of both cell kinds end in ReportClick, which
 * hands the cell to the room editor.
 */
#include "home/scr_01_02_OneSealCtrlBase.h"

#include "data/scr_GameDataInfo.h"
#include "data/scr_SealInteriorInfo.h"
#include "data/scr_SysCommonRsrcInfo.h"
#include "home/scr_01_02_RoomEditController.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

using Cell = scr_01_02_OneSealCtrlBase;
using Editor = scr_01_02_RoomEditController;

namespace {
// Null when the common resources do not exist.
Cell::MaterialPtr CommonMaterial(bool hsv) {
  scr_SysCommonRsrcInfo* rsrc = scr_SysCommonRsrcInfo::Instance();
  if (!rsrc) return nullptr;
  return hsv ? rsrc->m_InstanceMat_SpriteHSV : rsrc->m_InstanceMat_GrayScale;
}
}  // namespace

void Cell::OnCreate() {
  const std::string& name = node()->Name();
  m_SealUniqueIndex = scr_SealInteriorInfo::_GetSealUniqueIndex(name);
  // A cell the catalogue lacks stays grey and never reports a click.
  if (m_SealUniqueIndex < 0) engine::Log::Warning("seal cell {} names no seal of the catalogue", name);
  m_priv_AtachImage = node()->Get<engine::ui::Image>();
  m_GrayScaleMaterial = CommonMaterial(false);
  // m_IsSealSelect starts out true, so this refresh is also what leaves a new cell unselected. No
  // frame has been given yet, and the frame steps are skipped.
  _ViewRefresh();
}

void scr_01_02_OneSealCtrlTypePaper::OnCreate() {
  m_priv_AtaciButton = node()->Get<engine::ui::Button>();
  if (engine::ui::Button* b = m_priv_AtaciButton.Get()) {
    // The handler holds a reference that it checks on each click, so a click arriving after the
    // cell is gone does nothing.
    engine::Ref<scr_01_02_OneSealCtrlTypePaper> self = this;
    b->Clicked().Connect([self] {
      if (auto* c = self.Get()) c->_OnClickButton_Seal();
    });
  }
  Cell::OnCreate();
  // Has to follow the base creation, which stores the greyscale material in this same field.
  m_GrayScaleMaterial = CommonMaterial(true);
  m_Material_ChangeColorValue = 2;
  m_Material_MaxColorValue = 40;
  m_Material_MinColorValue = 0;
}

void Cell::SetScales(bool selected) {
  node()->SetLocalScale({CellScale(selected), CellScale(selected), 1.0f});
  if (engine::ui::Image* f = m_FrameImage.Get()) {
    f->node()->SetLocalScale({FrameScale(selected), FrameScale(selected), 1.0f});
  }
}

void Cell::SetVisibleFrame(bool visible) {
  if (engine::ui::Image* f = m_FrameImage.Get()) f->node()->Activate(visible);
}

void Cell::SetFrameColor(int r, int g, int b) {
  m_FrameColor = engine::Color(float(r) / 255.0f, float(g) / 255.0f, float(b) / 255.0f, 1.0f);
}

void Cell::_CreateSetting(SpritePtr sprite, engine::ui::Image* frame) {
  m_ImgSprite = sprite;
  m_FrameImage = frame;
  if (frame) {
    frame->SetMaterial(m_GrayScaleMaterial);
    frame->node()->Activate(false);
  }
  // One unit is 100 pixels: a 75 by 150 picture gives a box of 0.75 by 1.5. Without a sprite the
  // box has no size.
  const engine::Vec2 size = sprite ? sprite->PixelSize() / 100.0f : engine::Vec2(0.0f);
  auto box = node()->Add<engine::physics2d::BoxCollider2D>();
  box->SetSize(size);
  // Raises the box by half its height so that its bottom edge lies at the node's origin.
  box->SetOffset({0.0f, size.y / 2.0f});
}

void Cell::_ViewRefresh() {
  SetScales(false);
  engine::ui::Image* frame = m_FrameImage.Get();
  if (frame) frame->SetColor(ResetColor);
  SetVisibleFrame(false);

  engine::ui::Image* image = m_priv_AtachImage.Get();
  const scr_GameDataInfo* g = scr_GameDataInfo::refacc.Get();
  // Empty without game data, for a cell outside the catalogue, or when the lookup has no counts;
  // the cell is then grey with its frame hidden.
  const auto counts = g && m_SealUniqueIndex >= 0 ? g->_order_GetNowSealNumParams(m_SealUniqueIndex) : std::nullopt;
  if (!counts) {
    if (image) image->SetMaterial(m_GrayScaleMaterial);
  } else {
    if (image) {
      image->SetMaterial(nullptr);
      // Undoes the disabling that an earlier used-up state may have left behind.
      image->SetEnabled(true);
    }
    // From 9 used on, the frame alone stands in for the picture. A cell without a frame keeps its
    // picture enabled, so it does not vanish.
    if (counts->m_UsedNum > kHeldMax - 1) {
      SetVisibleFrame(true);
      if (frame) {
        if (image) image->SetEnabled(false);
        frame->SetMaterial(nullptr);
      }
    } else if (counts->m_HaveNum <= 0) {
      if (image) image->SetMaterial(m_GrayScaleMaterial);
    } else {
      SetVisibleFrame(true);
      // With 3 held and 2 used, one is left and the picture is in colour; with 3 used it turns
      // grey, but the frame stays.
      if (image) image->SetMaterial(counts->m_HaveNum - counts->m_UsedNum > 0 ? nullptr : m_GrayScaleMaterial);
    }
  }
  m_IsSealSelect = false;
}

void Cell::_SelectedFocus() {
  SetScales(true);
  if (engine::ui::Image* frame = m_FrameImage.Get()) {
    frame->SetMaterial(nullptr);
    frame->SetColor(m_FrameColor);
  }
  const Editor* editor = Editor::refacc.Get();
  if (engine::ui::Image* image = m_priv_AtachImage.Get()) image->SetMaterial(editor ? editor->m_HSV_Material : nullptr);
  m_IsSealSelect = true;
  SetVisibleFrame(true);
}

void Cell::_LeaveFocus() {
  if (engine::ui::Image* image = m_priv_AtachImage.Get()) {
    // Only the alpha is reset and the tint is kept; the refresh below then picks the material
    // again from the counts.
    engine::Color c = image->GetColor();
    c.a = 1.0f;
    image->SetColor(c);
    image->SetMaterial(nullptr);
  }
  _ViewRefresh();
}

void Cell::OnFrame() {
  m_Value += m_IsBig ? 0.01f : -0.01f;
  if (m_Value >= 2.0f || m_Value <= 0.0f) m_IsBig = !m_IsBig;

  const float step = float(m_Material_ChangeColorValue);
  // Holds the value at its minimum between pulses. With m_WaitFlame at 7 the pause lasts 8 frames,
  // because the count must exceed it. At the default step of 5 up to 50, a cycle is 10 frames up,
  // 10 down and 8 of rest.
  if (m_IsCoolTime) {
    if (++m_WaitCount > m_WaitFlame) {
      m_WaitCount = 0;
      m_IsCoolTime = false;
    }
  } else if (m_IsMaterial_ColorValueBig) {
    m_Material_ColorValue += step;
    if (m_Material_ColorValue >= float(m_Material_MaxColorValue)) {
      // Clamped, so a step that does not divide the range evenly cannot overshoot it.
      m_Material_ColorValue = float(m_Material_MaxColorValue);
      m_IsMaterial_ColorValueBig = false;
    }
  } else {
    m_Material_ColorValue -= step;
    if (m_Material_ColorValue <= float(m_Material_MinColorValue)) {
      m_Material_ColorValue = float(m_Material_MinColorValue);
      m_IsMaterial_ColorValueBig = true;
      m_IsCoolTime = true;
    }
  }
  // The steps above run for unselected cells too, so a newly selected cell joins the pulse
  // wherever it stands.
  if (!m_IsSealSelect) return;
  engine::ui::Image* image = m_priv_AtachImage.Get();
  if (const MaterialPtr& m = image ? image->SharedMaterial() : nullptr; m) {
    // The value is on a 0 to 255 scale: 50 becomes a grey of about 0.2.
    const float v = m_Material_ColorValue / 255.0f;
    m->SetColor(kPulseColor, engine::Color(v, v, v, 1.0f));
  }
}

void Cell::ReportClick() {
  Editor* editor = Editor::refacc.Get();
  if (!editor || !editor->m_IsClickEnable || m_SealUniqueIndex < 0) return;
  editor->_OneSealMakeEditActioCallBackFunc(Editor::eOneSealMakeEditActionCode::ClickSelect, this);
}

void scr_01_02_OneSealCtylTypeItrl::OnPointerClick(engine::ui::PointerEventData&) { ReportClick(); }
