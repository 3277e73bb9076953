// The seal peel and paste effect of the room editor and the bubble shown where a pasted
// seal appears.
#include "content/templates/SealEffectTemplates.h"
#include "home/SealImageEffect.h"
#include "home/scr_01_02_PutBubbleEffectCtrl.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ClipBuilder.h"
#include "platform/anim/Controllers.h"
#include "platform/audio/Clips.h"
#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/render/Material.h"
#include "platform/render/SpriteView.h"
#include "platform/render/Sprites.h"
#include "platform/scene/Content.h"
#include "platform/scene/SceneBuilder.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/UiBuilder.h"

namespace content {
namespace {
namespace anim = engine::anim;
// Used both as the clip's length and as the time of its last scale key, so the growth always fills
// the clip. Change it here and the two stay in step.
constexpr float kBubbleSeconds = 0.6f;

}  // namespace

// Registers three pieces that refer to each other by name: the effect template holds a reference
// to the bubble template, and the bubble loads the controller. Renaming one means using the same
// constant on both sides.
void RegisterSealEffectTemplates() {
  engine::Content::Controller(kSealBubbleAnimator, [](anim::ControllerBuilder& c) {
    auto& base = c.Layer("Base Layer");
    anim::ClipBuilder grow(kBubbleSeconds, false);
    // The bubble grows from 0.4 to 1.3 times its size over 0.6 s, easing at both ends; z stays at
    // 1 because the picture is flat.
    grow.Scale("", anim::Curve3::EaseInOut(0.0f, {0.4f, 0.4f, 1.0f}, kBubbleSeconds, {1.3f, 1.3f, 1.0f}));
    base.State("EffectStart", grow.Build("eff_01_02_Bubble")).Default();
    // This state has no clip; it only marks that the growth is over.
    base.State("EffectEnd");
    base.Transition("EffectStart", "EffectEnd").ExitTime(1.0f);
  });
  engine::Content::Template(kSealBubbleTemplate, [](engine::TemplateBuilder& t) {
    // The placeholder size is declared before the sprite of the same name is loaded below.
    engine::render::Placeholders::Declare(kSealBubblePicture, {120.0f, 120.0f});
    auto root = t.Root();
    root.Add<engine::render::SpriteView>(
        [](engine::render::SpriteView& v) { v.SetSprite(engine::render::Sprites::Load(kSealBubblePicture)); });
    root.Add<anim::Animator>([](anim::Animator& a) { a.SetController(anim::Controllers::Load(kSealBubbleAnimator)); });
    root.Add<scr_01_02_PutBubbleEffectCtrl>();
  });
  engine::Content::Template(kSealImageEffectTemplate, [](engine::TemplateBuilder& t) {
    auto root = t.Root();
    root.With(engine::ui::build::Rect(engine::ui::Anchors::Center, {0.0f, 0.0f}, {120.0f, 120.0f}));
    root.Add<engine::ui::Image>([](engine::ui::Image& img) {
      img.SetMaterial(engine::render::Material::Create("mat_01_02_SealPeel", engine::render::shaders::kSealPeel));
      // The image starts disabled, so a freshly spawned effect draws nothing until it is enabled.
      img.SetEnabled(false);
    });
    root.Add<SealImageEffect>([](SealImageEffect& e) {
      e.m_EffTemplate = engine::TemplateRef{kSealBubbleTemplate};
      e.m_SE_PeelMov = engine::audio::Clips::Load(kSealPeelSound);
      // Opaque while the line crosses the first half, then fading out.
      e.m_SealAnimCurve = anim::Curve::EaseInOut(0.5f, 1.0f, 1.0f, 0.0f);
    });
  });
}

}  // namespace content
