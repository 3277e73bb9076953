// The Park's cat, its map walk and the treasure box's pieces; then the icons.
#include "content/stages/ParkCat.h"

#include <string>

#include "content/animators/FieldAnimators.h"
#include "field/interaction/scr_03_00_FieldCmn_CatCtrl.h"
#include "field/interaction/scr_03_00_FieldCmn_TreBoxCtrl.h"
#include "field/interaction/scr_03_96_StageManagerCtrl.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ClipBuilder.h"
#include "platform/anim/Controllers.h"
#include "platform/anim/Curve.h"
#include "platform/anim/timeline/Director.h"
#include "platform/anim/timeline/TimelineBuilder.h"
#include "platform/audio/Clips.h"
#include "platform/render/Material.h"
#include "platform/render/MeshView.h"
#include "platform/render/SpriteView.h"
#include "platform/storage/Assets.h"
#include "content/stages/StandInLook.h"

namespace content::standin {
namespace {
namespace tl = engine::timeline;
namespace anim = engine::anim;
using Cat = scr_03_00_FieldCmn_CatCtrl;
using Q = scr_03_91_FieldQueStepMngCtrl;

// Sets no sprite, only a size and a colour.
void Panel(engine::NodeBuilder n, engine::Vec2 size, engine::Color color) {
  n.Add<engine::render::SpriteView>([&](engine::render::SpriteView& v) {
    v.SetSize(size);
    v.SetColor(color);
  });
}

// The model: a body and a head as skinned boxes, the cat's animator and footsteps.
engine::NodeBuilder CatModel(engine::NodeBuilder cat) {
  // The child takes its name from the controller's own constant, so the model and the code that
  // looks for it cannot drift apart.
  auto model = cat.Child(Cat::STR_MODEL_OBJECT_PATH).Pos({0.0f, 0.35f, -0.1f});
  for (const auto& [name, pos, size] : {std::tuple{"Body", engine::Vec3(0.0f, 0.15f, 0.0f), engine::Vec3(0.6f, 0.3f, 0.3f)},
                                        std::tuple{"Head", engine::Vec3(0.3f, 0.35f, 0.0f), engine::Vec3(0.25f)}}) {
    model.Child(name).Pos(pos).Add<engine::render::SkinnedMeshView>([&](engine::render::SkinnedMeshView& v) {
      v.SetBox(size);
      // The part's name completes the material's name, giving "mat_10_00_Cat_Body" and
      // "mat_10_00_Cat_Head".
      v.SetMaterial(engine::render::Material::Create(std::string("mat_10_00_Cat_") + name));
    });
  }
  Billboard(model, {0.1f, 0.25f, 0.0f}, {0.9f, 0.75f}, "spr_03_00_StandIn_Cat", 0.3f);
  model.Add<anim::Animator>([](anim::Animator& a) { a.SetController(anim::Controllers::Load(kCatAnimator)); });
  model.Add<scr_03_00_FieldCmn_CatModelCtrl>([](scr_03_00_FieldCmn_CatModelCtrl& m) {
    m.ArrayFootStepSEs = {engine::audio::Clips::Tone("se_StandIn_Cat_Step_00"),
                          engine::audio::Clips::Tone("se_StandIn_Cat_Step_01")};
  });
  return model;
}

// Under "MapSequence": the cat walks to its second walk point and back.
engine::Ref<tl::Director> CatWalk(engine::SceneBuilder& b) {
  auto seq = b.Node("MapSequence").Child("seq_03_01_Park_CatWalk");
  engine::Node* cat = b.Node("Cat").node();
  // The start is read while the scene is being built, so the cat has to stand in its final place
  // by then. The clip stores positions and not offsets: if the cat were moved later, the walk
  // would still start from the old spot.
  const engine::Vec3 from = cat->LocalPosition();
  const engine::Vec3 to = from + engine::Vec3(1.5f, 0.1f, 0.0f);
  anim::ClipBuilder walk(4.0f, false);
  walk.Position("", anim::Curve3::Linear(0.0f, from, 2.0f, to));
  // Both halves meet at the far point at 2.0 s, so the path has no jump. From (0, 0, 0) the cat is
  // at (0.75, 0.05, 0) after 1 s, at (1.5, 0.1, 0) after 2 s and back at the start after 4 s.
  walk.Position("", anim::Curve3::Linear(2.0f, to, 4.0f, from));
  tl::TimelineBuilder t(4.0);
  t.Animation("Cat").Clip(0.0, 4.0, walk.Build("mot_03_01_Park_CatWalk"));
  auto asset = t.Build("MapSequence/seq_03_01_Park_CatWalk");
  return seq.Add<tl::Director>([&](tl::Director& d) {
    d.SetAsset(asset);
    d.SetBinding("Cat", cat);
  });
}

void TreBoxPieces(engine::SceneBuilder& b) {
  auto box = b.Node("TreBox");
  auto keys = box.Child("Keys").Pos({-3.0f, 2.6f, 6.0f});
  const char* names[] = {"spr_03_00_Que_Tre_Key_Pnt_a", "spr_03_00_Que_Tre_Key_Pnt_b", "spr_03_00_Que_Tre_Key_Pnt_c",
                         "spr_03_00_Que_Tre_Key_Pnt_d"};
  for (int i = 0; i < 4; ++i) {
    // The keys are 0.2 wide and 0.3 apart, at x 0, 0.3, 0.6 and 0.9, which leaves gaps of 0.1. The
    // open lock at x 0.45 sits below the middle of the row.
    Panel(keys.Child(names[i]).Pos({0.3f * float(i), 0.0f, 0.0f}), {0.2f, 0.2f}, {0.8f, 0.8f, 0.8f, 1.0f});
  }
  Panel(keys.Child("spr_03_00_Obj_TreBox_Rock_Open").Pos({0.45f, -0.3f, 0.0f}), {0.3f, 0.3f}, {0.9f, 0.8f, 0.3f, 1.0f});
  // No track is added, so this sequence moves nothing and just runs for its 1 s.
  tl::TimelineBuilder t(1.0);
  auto cat = box.Path("Sequence/seq_03_00_Que_Tre_Cat_Obj");
  cat.Add<tl::Director>([&](tl::Director& d) { d.SetAsset(t.Build("TreBox/Sequence/seq_03_00_Que_Tre_Cat_Obj")); });
  // If the box has no controller, the pieces are still built but nothing refers to the cat's
  // sequence.
  if (auto ctrl = box.Get<scr_03_00_FieldCmn_TreBoxCtrl>()) {
    ctrl->m_CatSeqObj = cat.node();
    ctrl->m_CatSeqStep = Q::MAIN_Q_STEP::STEP_10;
  }
}
}  // namespace

void AddParkCat(engine::SceneBuilder& b) {
  auto cat = b.Node("Cat");
  CatModel(cat);
  // Built ahead of the controller, because the controller's list of map playables takes this
  // Director.
  const auto walk = CatWalk(b);
  cat.Add<Cat>([&](Cat& c) {
    c.IdolingMotionList = engine::Assets::LoadText(kParkCatIdleList);
    c.ArrayMapPlayables = {walk};
  });
  if (auto stage = b.Node("StageMng").Get<scr_03_96_StageManagerCtrl>()) {
    // The weights add up to 100, so they read as percentages; the first entry has a share of 0.
    stage->ArrayCatIdolingMotionRatio = {0, 30, 30, 20, 10, 10};
  }
  TreBoxPieces(b);
  // The bench icon hangs on the bench and on its sequence, so AddParkBalloons has to run before
  // AddParkCat.
  AddParkCatIcons(b);
}

}  // namespace content::standin
