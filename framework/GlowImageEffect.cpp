/*
 * Swings an outline size between two bounds, one step per frame, and writes it with the opacity
 * and colour to the material. SetImage hands the material the picture's texture and takes over its
 * scale and position once, without following later moves; show repeats this for the remembered
 * picture.
 */
#include "framework/GlowImageEffect.h"

#include "platform/core/Node.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectLayout.h"

void GlowImageEffect::Init() {
  // Fills only what is still empty, so it can run from both OnStart and SetImage, whichever comes
  // first.
  if (!m_Image) m_Image = Get<engine::ui::Image>();
  if (!m_RectTransform) m_RectTransform = Get<engine::ui::RectLayout>();
  if (!m_Material && m_Image) m_Material = m_Image->GetMaterial();
}

void GlowImageEffect::OnStart() {
  Init();
  m_IsBig = true;
}

void GlowImageEffect::OnFrame() {
  if (m_IsBig) {
    m_Value += m_OutlineMoveSize;
    // With a maximum of 5 and a step of 0.5, 4.8 becomes 5.3, is cut to 5 and turns round; the
    // next frame gives 4.5.
    if (m_Value > m_OutlineMaxSize) {
      m_Value = m_OutlineMaxSize;
      m_IsBig = false;
    }
  } else {
    m_Value -= m_OutlineMoveSize;
    if (m_Value < m_OutlineMinSize) {
      m_Value = m_OutlineMinSize;
      m_IsBig = true;
    }
  }
  if (!m_Material) return;
  m_Material->SetFloat("_OutLineSize", m_Value);
  m_Material->SetFloat("_Alpha", m_OutlineConcentration);
  m_Material->SetColor("_OutLineColor", m_OutlineColor);
}

void GlowImageEffect::SetImage(engine::ui::Image* image) {
  Init();
  m_OrgImage = image;
  if (!image) return;
  const auto& sprite = image->GetSprite();
  const auto& tex = sprite ? sprite->GetTexture() : nullptr;
  if (m_Material && tex && tex->Width() > 0 && tex->Height() > 0) {
    const engine::Rect r = sprite->PixelRect();
    const float w = static_cast<float>(tex->Width());
    const float h = static_cast<float>(tex->Height());
    m_Material->SetTexture("_OrgTex", tex);
    // The sprite's corners as fractions of its texture: x = 64 and width 32 in a 256 wide texture
    // give 0.25 to 0.375.
    m_Material->SetVector("_UVValue", engine::Vec4(r.x / w, r.y / h, (r.x + r.width) / w, (r.y + r.height) / h));
  }
  if (m_Material) m_Material->SetFloat("_OutLineSize", m_Value);
  if (engine::Node* from = image->node()) {
    node()->SetLocalScale(from->LocalScale());
    node()->SetPosition(from->Position());
  }
  node()->Activate(true);
  if (m_Image) m_Image->SetEnabled(true);
}

void GlowImageEffect::Hide() { node()->Activate(false); }
void GlowImageEffect::show() { SetImage(m_OrgImage.Get()); }
