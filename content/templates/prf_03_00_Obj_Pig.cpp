// The pigment pickups and their animator.
#include <string>

#include "content/scenes/Scenes.h"
#include "content/templates/PigmentTemplates.h"
#include "field/interaction/scr_03_00_BasePigmentCtrl.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ClipBuilder.h"
#include "platform/anim/ControllerBuilder.h"
#include "platform/anim/Controllers.h"
#include "platform/anim/Curve.h"
#include "platform/audio/Clips.h"
#include "platform/physics3d/Collider3D.h"
#include "platform/render/SpriteView.h"
#include "platform/scene/Content.h"
#include "platform/scene/SceneBuilder.h"

namespace content {
namespace {
namespace anim = engine::anim;
using engine::Vec3;

// Registers one shared animator controller and a template for each of nine pigment kinds.
// BuildPickup assembles the node tree, a trigger box plus two tinted sprites, and gives the root a
// pickup component whose type is chosen by the template parameter. Each sprite gets its own
// Animator running the shared controller, and both animators are handed to the component so that
// it can fire the triggers. The kind number ties everything together: it selects the template
// name, the colour, the sizes and the sound.
constexpr const char* kPigmentTag = "Field_Pigment";

// Appears growing, bobs gently, and shrinks away when taken.
void BuildPigAnimator(anim::ControllerBuilder& c) {
  // These names are matched as text by the When calls below, so a trigger renamed here must be
  // renamed there too.
  c.Trigger("In").Trigger("Loop").Trigger("Get");
  auto& base = c.Layer("Base Layer");
  anim::ClipBuilder loop(1.0f, true);
  loop.Scale("", anim::Curve3::EaseInOut(0.0f, Vec3(1.0f), 1.0f, Vec3(1.1f)));
  // As the default state, the loop plays on a fresh pickup even if no trigger is ever fired.
  base.State("ani_03_00_Obj_Pig_LP", loop.Build("ani_03_00_Obj_Pig_LP")).Default();
  anim::ClipBuilder in(0.4f, false);
  in.Scale("", anim::Curve3::Linear(0.0f, Vec3(0.0f), 0.4f, Vec3(1.0f)));
  base.State("ani_03_00_Obj_Pig_IN", in.Build("ani_03_00_Obj_Pig_IN"));
  anim::ClipBuilder get(kPigGetSeconds, false);
  // Starts at 1.2, above the loop's peak of 1.1, so the pickup jumps out slightly before it
  // shrinks to nothing. The length is the shared kPigGetSeconds rather than a literal.
  get.Scale("", anim::Curve3::Linear(0.0f, Vec3(1.2f), kPigGetSeconds, Vec3(0.0f)));
  base.State(scr_03_00_BasePigmentCtrl::kGetState, get.Build(scr_03_00_BasePigmentCtrl::kGetState));
  base.AnyTransition("ani_03_00_Obj_Pig_IN").When("In").Duration(0.0f);
  base.AnyTransition("ani_03_00_Obj_Pig_LP").When("Loop").Duration(0.0f);
  base.AnyTransition(scr_03_00_BasePigmentCtrl::kGetState).When("Get").Duration(0.0f);
  // Exit time 1.0 means the whole 0.4 s clip has played, so a pickup that appeared goes on to bob
  // without a Loop trigger. The Get state has no such exit: it stays at scale zero until another
  // trigger arrives.
  base.Transition("ani_03_00_Obj_Pig_IN", "ani_03_00_Obj_Pig_LP").ExitTime(1.0f);
}

engine::Color KindColour(int kind) {
  // Indexed directly by kind with no range check, so kind must be 0 to 8. A new kind needs a row
  // here as well as a template name.
  static constexpr engine::Color kColours[9] = {
      {0.2f, 0.4f, 0.95f, 1.0f}, {0.9f, 0.2f, 0.2f, 1.0f},  {0.95f, 0.85f, 0.2f, 1.0f},
      {0.95f, 0.55f, 0.15f, 1.0f}, {0.25f, 0.75f, 0.3f, 1.0f}, {0.5f, 0.8f, 0.95f, 1.0f},
      {0.97f, 0.97f, 0.97f, 1.0f}, {0.6f, 0.3f, 0.8f, 1.0f},  {1.0f, 0.8f, 0.95f, 1.0f}};
  return kColours[kind];
}

template <typename Pickup>
void BuildPickup(engine::TemplateBuilder& t, int kind) {
  // Kind 8 is the rare one: larger sprites and a different sound.
  const bool rare = kind == 8;
  auto root = t.Root().Name(kPigmentTemplates[static_cast<size_t>(kind)]).Tag(kPigmentTag);
  // On the stage's layer: touch rays meet it, the camera's pointer raycaster does not, so a
  // tap on it walks the character there rather than counting as a touch on an object.
  root.Child("Trigger").Tag(kPigmentTag).Layer(kFieldStageLayer).Add<engine::physics3d::BoxCollider3D>(
      [](engine::physics3d::BoxCollider3D& c) {
        c.SetSize(Vec3(0.5f));
        c.SetTrigger(true);
      });
  auto picture = [](engine::NodeBuilder n, engine::Color colour, float size) {
    n.Add<engine::render::SpriteView>([colour, size](engine::render::SpriteView& v) {
      v.SetSize({size, size});
      v.SetColor(colour);
    });
    return n.Add<anim::Animator>([](anim::Animator& a) { a.SetController(anim::Controllers::Load(kPigAnimator)); });
  };
  // The effect sprite is the model's colour at 35% opacity and a larger size, 0.5 against 0.35, or
  // 0.7 against 0.45 for the rare kind, so it shows as a halo.
  engine::Color glow = KindColour(kind);
  glow.a = 0.35f;
  auto model = picture(root.Child("Model"), KindColour(kind), rare ? 0.45f : 0.35f);
  auto effect = picture(root.Child("Effect"), glow, rare ? 0.7f : 0.5f);
  root.Add<Pickup>([&](Pickup& p) {
    p.Anim_PigObj = model;
    p.Anim_Effect = effect;
    // For the silent kind the clip is left unassigned.
    if (kind != kSilentPigmentKind) {
      p.AudioClip_SE = engine::audio::Clips::Tone(rare ? "se_03_00_Obj_Pig_Get_Rare" : "se_03_00_Obj_Pig_Get");
    }
  });
}
}  // namespace

void RegisterPigmentTemplates() {
  engine::Content::Controller(kPigAnimator, BuildPigAnimator);
  // Kinds 0 to 7 share the normal component; the rare one is registered separately because its
  // component type differs. The lambda copies kind, so each template keeps its own number after
  // the loop moves on.
  for (int kind = 0; kind < 8; ++kind) {
    engine::Content::Template(kPigmentTemplates[static_cast<size_t>(kind)],
                              [kind](engine::TemplateBuilder& t) { BuildPickup<scr_03_00_NormalPigmentCtrl>(t, kind); });
  }
  engine::Content::Template(kPigmentTemplates[8],
                            [](engine::TemplateBuilder& t) { BuildPickup<scr_03_00_RarePigmentCtrl>(t, 8); });
}

}  // namespace content
