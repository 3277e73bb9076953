// Foot steps, treasure box and door balloon sprite of the stand-in stages.
#include "content/stages/FieldStandInCharaPieces.h"

#include <string>

#include "content/scenes/Scenes.h"
#include "content/stages/FieldStageStandIn.h"
#include "field/core/scr_03_92_FieldCharFootStepEffCtrl.h"
#include "field/interaction/scr_03_00_FieldCmn_TreBoxCtrl.h"
#include "platform/anim/fx/Particles.h"
#include "platform/anim/timeline/Director.h"
#include "platform/anim/timeline/TimelineBuilder.h"
#include "platform/audio/Clips.h"
#include "platform/physics3d/Collider3D.h"
#include "platform/render/Sprites.h"
#include "platform/scene/Content.h"

namespace content::standin {
namespace {
using StepSet = scr_03_92_FieldCharFootStepEffCtrl;

// One kind of ground underfoot. Each row yields an effect template, a pair of step sounds and a
// step set that carries the row's tag.
struct Ground {
  const char* tag;
  const char* kind;  // in the effect's and the clips' names
  engine::Color color;
};
const Ground kGrounds[] = {{"Untagged", "Def", {0.8f, 0.75f, 0.6f, 1.0f}}, {kSandTag, "Sand", {0.95f, 0.85f, 0.4f, 1.0f}}};

// Used both to register the template and to refer to it from the step set, so the two names cannot
// drift apart.
std::string EffectName(const Ground& g) { return std::string("prf_03_00_Eff_FootStep_") + g.kind; }

// A puff of dust at each step: a burst that the character restarts.
void RegisterEffect(const Ground& g) {
  const std::string name = EffectName(g);
  // Templates are looked up by name, so when one with this name is already registered it is kept
  // and not registered again.
  if (engine::Content::Find<engine::TemplateKind>(name)) return;
  const engine::Color color = g.color;
  // The colour is captured by value at both levels, so neither callback depends on this function's
  // locals if it runs later.
  engine::Content::Template(name, [color](engine::TemplateBuilder& t) {
    t.Root().Add<engine::fx::Particles>([color](engine::fx::Particles& p) {
      p.m_Loop = false;
      // With a zero rate and no looping, the burst of six is the whole puff.
      p.m_Rate = 0.0f;
      p.m_Burst = 6;
      p.m_Duration = 0.4f;
      p.m_Lifetime = 0.4f;
      p.m_Speed = 0.6f;
      p.m_Spread = 70.0f;
      p.m_Size = 0.08f;
      p.m_Color = color;
      p.m_PlayOnEnable = false;
    });
  });
}

// Adds no tracks: the result is an empty timeline one second long, which gives the director an
// asset to run without moving anything.
std::shared_ptr<engine::timeline::TimelineAsset> BoxSequence(const std::string& name) {
  engine::timeline::TimelineBuilder t(1.0);
  return t.Build("Sequence/" + name);
}
}  // namespace

// Makes one set per ground, returned in table order with the untagged ground first, and lays a
// patch of sand to step on.
std::vector<engine::Ref<StepSet>> AddStandInFootSteps(engine::SceneBuilder& b) {
  std::vector<engine::Ref<StepSet>> sets;
  auto root = b.Root("FootStep");
  for (const Ground& g : kGrounds) {
    RegisterEffect(g);
    const std::string kind = g.kind;
    const std::string tag = g.tag;
    sets.push_back(root.Child("FootStep_" + kind).Add<StepSet>([&](StepSet& s) {
      s.ColliderTag = tag;
      s.FootStepEffObj = engine::TemplateRef{EffectName(g)};
      s.SetFootStepSEList({engine::audio::Clips::Load("Sounds/SE/snd_03_00_se_FootStep_" + kind + "_00"),
                           engine::audio::Clips::Load("Sounds/SE/snd_03_00_se_FootStep_" + kind + "_01")});
    }));
  }
  // The patch follows the default layout's slope, so on a ramp with another rise or base its
  // height would not match.
  const StageLayout l;
  const float x0 = 1.0f, x1 = 3.0f, z0 = 1.2f, z1 = 3.0f;
  const float zm = (z0 + z1) / 2.0f;
  // Centred on the slope at the patch's middle: z = 2.1 gives y = 0.525. The box is 0.3 + 0.25 *
  // 1.8 = 0.75 high, so it spans 0.15 to 0.9 while the ramp under it climbs from 0.3 to 0.75,
  // leaving 0.15 to spare at either end.
  auto patch = b.Root("obj_StandIn_Sand").Tag(kSandTag).Layer(kFieldStageLayer).Pos({(x0 + x1) / 2.0f, GroundHeight(l, zm), zm});
  patch.Add<engine::physics3d::BoxCollider3D>([&](engine::physics3d::BoxCollider3D& c) {
    // Thick enough to hold the feet over the whole slope of the ramp below it.
    c.SetSize({x1 - x0, 0.3f + l.rise * (z1 - z0), z1 - z0});
    // A trigger reports the overlap without blocking, so the character can walk through the patch.
    c.SetTrigger(true);
  });
  return sets;
}

void AddStandInTreBox(engine::SceneBuilder& b) {
  auto box = b.Root("TreBox");
  box.Add<scr_03_00_FieldCmn_TreBoxCtrl>();
  auto seq = box.Child("Sequence");
  for (const char* name : {"seq_03_00_Que_Tre_Paint_a_Obj", "seq_03_00_Que_Tre_Paint_b_Obj",
                           "seq_03_00_Que_Tre_Paint_c_Obj", "seq_03_00_Que_Tre_Paint_d_Obj",
                           "seq_03_00_Que_Tre_Completion_Obj"}) {
    // Copied into a string that the callback captures by value; it names both the child node and
    // its timeline asset.
    const std::string n = name;
    seq.Child(n).Add<engine::timeline::Director>([n](engine::timeline::Director& d) { d.SetAsset(BoxSequence(n)); });
  }
}

std::shared_ptr<engine::render::Sprite> StandInNotDoorOpenSprite() {
  return engine::render::Sprites::Load("Sprites/Field/spr_03_00_Bln_Que_Catdoor_NotOpen");
}

}  // namespace content::standin
