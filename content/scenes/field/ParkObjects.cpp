#include "content/scenes/field/ParkObjects.h"

#include "content/stages/FieldStageStandIn.h"
#include "content/stages/ParkLoaders.h"
#include "content/timelines/field/ParkTimelines.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ClipBuilder.h"
#include "platform/anim/ControllerBuilder.h"
#include "platform/anim/Controllers.h"
#include "platform/anim/fx/Particles.h"
#include "platform/anim/timeline/Director.h"
#include "platform/audio/Clips.h"
#include "platform/audio/Source.h"
#include "platform/render/SpriteView.h"
#include "platform/scene/Content.h"

namespace content::park {
namespace {
using engine::Vec3;
namespace anim = engine::anim;
namespace tl = engine::timeline;

// The ground height depends on z alone, taken from a default stage layout. The lift is half the
// picture's height for the crate, windmill and figure, for example 1.2 for the 2.4 high windmill,
// so a centred picture stands on the ground.
Vec3 OnGround(float x, float z, float lift = 0.0f) {
  return {x, standin::GroundHeight(standin::StageLayout{}, z) + lift, z};
}

void Panel(engine::NodeBuilder n, engine::Vec2 size, engine::Color color) {
  n.Add<engine::render::SpriteView>([&](engine::render::SpriteView& v) {
    v.SetSize(size);
    v.SetColor(color);
  });
}

void BuildWindmillAnimator(anim::ControllerBuilder& c) {
  anim::ClipBuilder turn(4.0f, true);
  // The path "Vane" must match the windmill's child name. A linear turn from 0 to 360 ends where
  // it began, so the loop shows no jump; at animator speed 2 one turn takes 2 s instead of 4.
  turn.Rotation("Vane", anim::Curve3::Linear(0.0f, Vec3(0.0f), 4.0f, {0.0f, 0.0f, 360.0f}));
  c.Layer("Base Layer").State("Turn", turn.Build("mot_03_01_Park_Windmill_Turn")).Default();
}

// The flag picks a whole look, not just the start state. Playing gives slow, large puffs, about 4
// x 2 = 8 alive at once; otherwise they are quick, tiny sparks that do not start with the node.
void Puffs(engine::NodeBuilder n, bool playing, engine::Color color) {
  n.Add<engine::fx::Particles>([&](engine::fx::Particles& p) {
    p.m_Loop = true;
    p.m_Rate = playing ? 4.0f : 12.0f;
    p.m_Lifetime = playing ? 2.0f : 0.4f;
    p.m_Speed = playing ? 0.4f : 1.5f;
    p.m_Size = playing ? 0.3f : 0.05f;
    p.m_Color = color;
    p.m_PlayOnEnable = playing;
  });
}
}  // namespace

void RegisterParkAnimators() { engine::Content::Controller(kWindmillAnimator, BuildWindmillAnimator); }

void AddParkObjects(engine::NodeBuilder obj) {
  auto crate = obj.Child("Crate").Tag("Field_SaveObjTop").Pos(OnGround(-4.0f, 4.5f, 0.5f));
  standin::AddParkSpriteLoader(crate, standin::kParkObjectsSheet, "spr_03_01_Park_Crate", {1.0f, 1.0f});
  // The lid spans 0.475 to 0.625 above the crate's centre, so it overlaps the crate's top edge at
  // 0.5 and leaves no gap.
  Panel(crate.Child("Lid").Pos({0.0f, 0.55f, 0.0f}), {1.0f, 0.15f}, {0.6f, 0.4f, 0.2f, 1.0f});
  // The small z offset keeps the label off the crate's own plane, where the two would share one
  // depth.
  Panel(crate.Child("Label").Pos({0.0f, 0.0f, -0.05f}), {0.4f, 0.25f}, {0.95f, 0.95f, 0.85f, 1.0f});

  auto mill = obj.Child("Windmill").Pos(OnGround(4.5f, 6.5f, 1.2f));
  standin::AddParkSpriteLoader(mill, standin::kParkObjectsSheet, "spr_03_01_Park_Windmill", {1.6f, 2.4f});
  Panel(mill.Child("Vane").Pos({0.0f, 0.8f, -0.1f}), {1.8f, 0.2f}, {0.9f, 0.9f, 0.9f, 1.0f});
  mill.Add<anim::Animator>([](anim::Animator& a) {
    a.SetController(anim::Controllers::Load(kWindmillAnimator));
    a.SetSpeed(kWindmillSpeed);
  });
  mill.Add<engine::audio::Source>([](engine::audio::Source& s) {
    s.SetClip(engine::audio::Clips::Load("Sounds/SE/snd_03_01_se_Park_Windmill"));
    s.SetLoop(true);
    s.SetMinDistance(1.0f);
    s.SetMaxDistance(10.0f);
  });

  Puffs(obj.Child("Smoke").Pos(OnGround(-6.5f, 7.0f, 2.5f)), true, {0.8f, 0.8f, 0.8f, 0.6f});
  Puffs(obj.Child("Sparks").Pos(OnGround(2.0f, 5.0f, 0.5f)), false, {1.0f, 0.8f, 0.3f, 1.0f});
}

// The bird is bound through kParkMapBirdTrack, which must name the track in ParkMapTimeline. The
// director is returned so that the caller can refer to it.
engine::Ref<tl::Director> AddParkMapSequence(engine::SceneBuilder& b) {
  auto seq = b.Root("MapSequence").Child("seq_03_01_Park_Map");
  auto bird = seq.Child("Bird").Pos({-9.0f, 4.5f, 9.0f});
  Panel(bird, {0.4f, 0.2f}, {0.3f, 0.3f, 0.35f, 1.0f});
  return seq.Add<tl::Director>([&](tl::Director& d) {
    d.SetAsset(ParkMapTimeline());
    d.SetWrapMode(tl::Wrap::Loop);
    d.SetPlayOnEnable(true);
    d.SetBinding(kParkMapBirdTrack, bird.node());
  });
}

void AddParkCatRoots(engine::SceneBuilder& b) {
  auto cat = b.Root("Cat").Pos(OnGround(-6.0f, 3.0f));
  // The bed's position is relative to "Cat" and the pillow's to the bed, so moving the root moves
  // them together.
  auto bed = cat.Child("CatBed").Pos({0.0f, 0.2f, 0.0f});
  Panel(bed, {1.0f, 0.4f}, {0.7f, 0.3f, 0.3f, 1.0f});
  Panel(bed.Child("Pillow").Pos({0.0f, 0.15f, -0.05f}), {0.6f, 0.2f}, {0.95f, 0.9f, 0.8f, 1.0f});
  auto walk = b.Root("CatWalk");
  // Unlike the bed, the walk points carry full ground positions, because their root is given no
  // position of its own.
  walk.Child("Walk_00").Pos(OnGround(-6.0f, 2.0f));
  walk.Child("Walk_01").Pos(OnGround(-3.5f, 2.5f));
}

void AddParkDummyChara(engine::SceneBuilder& b) {
  Panel(b.Root("Dummy_Chara").Pos(OnGround(0.0f, 1.5f, 0.6f)), {0.6f, 1.2f}, {0.5f, 0.7f, 0.9f, 0.5f});
}

}  // namespace content::park
