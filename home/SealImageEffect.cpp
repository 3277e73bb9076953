/*
 * Moves a cut line over a picture frame by frame, first to peel it off and later to paste it.
 * StartTurn sets the texture, its region and the line values for both directions; StartPaste sets
 * no line values of its own, so a peel has to come first. OnFrame then advances m_eStep, moves the
 * line and runs the end callback. Peel and paste share the material, m_FlipSize and the step, so
 * one must end before the other starts.
 */
#include "home/SealImageEffect.h"

#include <glm/vec4.hpp>

#include "framework/zorvUtilSoundManager.h"
#include "framework/zorvUtils.h"
#include "home/scr_01_01_RoomInteriorCtrl.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/scene/Spawn.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectLayout.h"

using Effect = SealImageEffect;
using Step = Effect::eSTEP_LIST;
namespace shaders = engine::render::shaders;

namespace {
// A line end a + b - 1, computed the long way over the diagonal's half length.
float LineEnd(float a, float b) {
  constexpr float kRoot2 = 1.4142135f;
  // The root factors cancel out: the corner (1, 1) gives 1 and (0, 0) gives -1.
  return ((a + b) * kRoot2 * 0.5f / kRoot2) * 2.0f - 1.0f;
}
}  // namespace

void Effect::OnStart() {
  if (engine::Node* n = node()) m_RectTrans = n->Get<engine::ui::RectLayout>();
  Init();
}

// An image set in the scene data wins over the one on the node. StartTurn and StartPaste call this
// again while there is no material, so they do not depend on OnStart having run.
void Effect::Init() {
  if (!m_Image && node()) m_Image = node()->Get<engine::ui::Image>();
  if (engine::ui::Image* img = m_Image.Get()) m_Material = img->GetMaterial();
}

void Effect::Hide() {
  if (engine::ui::Image* img = m_Image.Get()) img->SetEnabled(false);
}

void Effect::SetFlip(float v) {
  // Stored even without a material, because OnFrame reads it to decide when the line has crossed.
  m_FlipSize = v;
  if (m_Material) m_Material->SetFloat("_Flip", v);
}

void Effect::SetAlpha(float a) {
  m_Alpha = a;
  if (m_Material) m_Material->SetFloat("_Alpha", a);
}

void Effect::StartTurn(engine::ui::Image* image, std::function<void()> peelEnd) {
  // A refused call drops peelEnd without running it; the callback of the running effect stays in
  // place.
  if (IsPaste()) {
    engine::Log::Info("StartTurn exec error");
    return;
  }
  if (node()) node()->Activate(true);
  m_PeelOffEnd = std::move(peelEnd);
  if (!m_Material) Init();
  if (!m_Material) {
    engine::Log::Warning("SealImageEffect {}: no image to draw the peel with", node() ? node()->Name() : "");
    return;
  }
  m_Material->SetShader(std::string(shaders::kSealPeel));
  const auto& spr = image ? image->GetSprite() : nullptr;
  const auto& tex = spr ? spr->GetTexture() : nullptr;
  m_Material->SetTexture("_OrgTex", tex);
  m_Material->SetFloat("_Dir", 1.0f);
  // Invisible until the START step sets the alpha to 1 on the next frame.
  m_Material->SetFloat("_Alpha", 0.0f);
  // The whole texture unless the sprite gives a region: pixels 256 to 384 of a 1024 wide texture
  // become u 0.25 to 0.375.
  float umin = 0.0f, vmin = 0.0f, umax = 1.0f, vmax = 1.0f;
  if (spr && tex && tex->Width() > 0 && tex->Height() > 0) {
    const engine::Rect r = spr->PixelRect();
    const float tw = static_cast<float>(tex->Width()), th = static_cast<float>(tex->Height());
    umin = r.x / tw;
    vmin = r.y / th;
    umax = (r.x + r.width) / tw;
    vmax = (r.y + r.height) / th;
  }
  m_Material->SetVector("_UVValue", {umin, vmin, umax, vmax});
  if (image && image->node() && node()) {
    // Lays the effect exactly over the seal it replaces.
    node()->SetLocalScale(image->node()->LocalScale());
    node()->SetPosition(image->node()->Position());
  }
  m_CutStartVal = LineEnd(umax, vmax);
  m_CutEndVal = LineEnd(umin, vmin);
  // For a whole texture the line runs from 1 to -1, so each frame moves it by 2 / 15, about 0.133.
  m_CutMoveSize = (m_CutStartVal - m_CutEndVal) / static_cast<float>(kLineFrames);
  // The paste line u - v runs from the top-left corner to the bottom-right one.
  m_PasteStartVal = LineEnd(umin, 1.0f - vmax);
  // v is flipped to 1 - v for this diagonal, so a whole texture gives a line from -1 to 1, rising
  // where the cut line falls.
  m_PasteEndVal = LineEnd(umax, 1.0f - vmin);
  m_PasteMoveSize = (m_PasteEndVal - m_PasteStartVal) / static_cast<float>(kLineFrames);
  if (engine::ui::Image* img = m_Image.Get()) img->SetEnabled(true);
  m_eStep = Step::START;
}

void Effect::StartPaste(scr_01_01_RoomInteriorCtrl* interior, std::function<void()> pasteEnd) {
  m_PasteObj = interior;
  engine::Node* picture = interior ? interior->GetSpriteTransform() : nullptr;
  const zorvUtils* utils = zorvUtils::refacc.Get();
  const engine::render::Camera* cam = utils ? utils->m_Camera.Get() : nullptr;
  if (picture && m_RectTrans && m_RectTrans->node() && cam) {
    // The picture is in the world and the effect on the screen, so the position goes through the
    // util camera; the effect keeps its own z.
    const engine::Vec3 s = cam->ToScreen(picture->Position());
    engine::Node* rect = m_RectTrans->node();
    rect->SetPosition({s.x, s.y, rect->Position().z});
  }
  // Hidden while the effect stands in for it; EndPaste shows it again.
  if (interior && interior->node()) interior->node()->Activate(false);
  if (node()) node()->Activate(true);
  m_PasteEnd = std::move(pasteEnd);
  if (!m_Material) Init();
  if (m_Material) {
    m_Material->SetShader(std::string(shaders::kSealPaste));
    m_Material->SetFloat("_Dir", 0.0f);
  }
  m_eStep = Step::PASTE_START;
}

void Effect::EndPaste() {
  scr_01_01_RoomInteriorCtrl* interior = m_PasteObj.Get();
  engine::Node* picture = interior ? interior->GetSpriteTransform() : nullptr;
  if (m_EffTemplate && picture) {
    if (engine::Node* bubble = engine::Spawn(m_EffTemplate, picture)) {
      const engine::Vec3 at = picture->Position();
      bubble->SetPosition({at.x, at.y, kBubbleZ});
    }
  }
  // Shown before the callback runs, so the callback finds the interior active.
  if (interior && interior->node()) interior->node()->Activate(true);
  // Runs while the step is still PASTE_WAIT, so IsPaste is true inside the callback and a
  // StartTurn from there is refused.
  if (auto done = std::move(m_PasteEnd)) {
    m_PasteEnd = nullptr;
    done();
  }
  Hide();
  m_eStep = Step::END;
  if (m_SE_PeelMov) {
    if (auto* sound = zorvUtil::SoundManager::Instance()) sound->PlaySE(m_SE_PeelMov, false);
  }
}

void Effect::OnFrame() {
  // Gives 1 at from and 0 at to. The peel passes its end as from, so progress rises from 0 to 1;
  // the paste passes its start, so the curve is read backwards from 1 to 0. Peeling from 1 to -1,
  // a line at 0 gives 0.5.
  const auto progress = [](float v, float from, float to) { return 1.0f - (v - from) / (to - from); };
  switch (m_eStep) {
    case Step::START:
      if (node()) node()->Activate(true);
      SetFlip(m_CutStartVal);
      SetAlpha(1.0f);
      m_eStep = Step::WAIT;
      break;
    case Step::WAIT:
      SetFlip(m_FlipSize - m_CutMoveSize);
      SetAlpha(m_SealAnimCurve.Evaluate(progress(m_FlipSize, m_CutEndVal, m_CutStartVal)));
      // The test is strict, so a line landing exactly on the end takes one more frame.
      if (m_FlipSize < m_CutEndVal) {
        if (m_Material) m_Material->SetFloat("_Alpha", 0.0f);
        // Set before the callback, unlike in EndPaste, so peelEnd may call StartPaste. The Hide
        // after it does no harm then, as PASTE_START enables the image again on the next frame.
        m_eStep = Step::END;
        if (auto done = std::move(m_PeelOffEnd)) {
          m_PeelOffEnd = nullptr;
          done();
        }
        Hide();
      }
      break;
    case Step::PASTE_START:
      if (node()) {
        engine::Vec3 s = node()->LocalScale();
        // Undoes the scale the peel copied from the sheet's seal; z is kept.
        node()->SetLocalScale({1.0f, 1.0f, s.z});
      }
      if (engine::ui::Image* img = m_Image.Get()) img->SetEnabled(true);
      SetFlip(m_PasteStartVal);
      SetAlpha(0.0f);
      m_WaitFrame = kPasteWait;
      m_eStep = Step::PASTE_START_WAIT;
      break;
    case Step::PASTE_START_WAIT:
      // Counts down seconds, not frames, from kPasteWait; the line first moves in the frame after
      // this drops below 0.
      m_WaitFrame -= engine::Engine::Current().Time().delta;
      if (m_WaitFrame < 0.0f) m_eStep = Step::PASTE_WAIT;
      break;
    case Step::PASTE_WAIT:
      SetFlip(m_FlipSize + m_PasteMoveSize);
      SetAlpha(m_SealAnimCurve.Evaluate(progress(m_FlipSize, m_PasteStartVal, m_PasteEndVal)));
      if (m_FlipSize > m_PasteEndVal) EndPaste();
      break;
    case Step::NONE:
    case Step::END:
      break;
  }
}
