// The flowers, the watcher, the cats and the stage end.
#include <string>

#include "content/stages/CavePieces.h"
#include "content/stages/FlowersPieces.h"
#include "content/stages/StagePieces.h"
#include "content/stages/StandInLook.h"
#include "field/interaction/scr_03_95_SubStepCtrl.h"
#include "field/interaction/scr_03_95_TEC_BalloonGetCtrls.h"
#include "field/stages/stage09/scr_03_09_Que02_CheckPlayMakeSwingBefCtrl.h"
#include "field/stages/stage09/scr_03_09_StageEnd.h"
#include "platform/anim/timeline/Director.h"
#include "platform/anim/timeline/TimelineBuilder.h"
#include "platform/render/Material.h"
#include "platform/render/MeshView.h"

namespace content::standin {
namespace {
using Q = scr_03_91_FieldQueStepMngCtrl;
namespace tl = engine::timeline;

// Makes a timeline with no tracks that does nothing but last the given number of seconds, for
// callers that need a sequence to play and wait on. The node it returns hangs under seqs and
// carries the Director.
engine::Node* Pause(engine::NodeBuilder seqs, const std::string& name, double seconds) {
  tl::TimelineBuilder t(seconds);
  auto seq = seqs.Child(name);
  seq.Add<tl::Director>([&](tl::Director& d) { d.SetAsset(t.Build("Sequence/" + name)); });
  return seq.node();
}

// Builds three pickups that share one hook. The hook sits on its own node, "FlowerList", so it
// stays active when a get disables its flower.
void Flowers(engine::NodeBuilder obj, engine::NodeBuilder seqs) {
  auto hookNode = obj.Child("FlowerList");
  auto* hook = hookNode.Add<scr_03_09_GetItem_AddProc_Flower>().Get();
  hook->MainQueType = Q::MAIN_Q_TYPE::NO_3;
  hook->MainQueSubStep = 0;
  for (int i = 0; i < 3; ++i) {
    const std::string name = "Flower_" + std::to_string(i);
    // The flowers stand one unit apart: i of 0, 1 and 2 gives x -4.4, -3.4 and -2.4.
    auto bln = cave::Pickup(obj, seqs, name, "STAGE09_FLOWER", OnRamp(-4.4f + 1.0f * float(i), 2.4f, 0.4f),
                            "spr_03_09_Obj_Flower");
    // Pickup hands back the balloon, and the flower is its parent. Disabling the flower therefore
    // takes the balloon away with it.
    engine::Node* flower = bln.node()->Parent();
    auto* get = bln.node()->Get<scr_03_95_TEC_BalloonGetItemCtrl>();
    get->MainQueType = Q::MAIN_Q_TYPE::NO_3;
    get->GetItem.AddProc = hook;
    get->GetItem.SwitchObject.DisableObjectList = {flower};
    // The hook lists the same nodes that the gets disable, in the order of their names.
    hook->ListFlowers.emplace_back(flower);
  }
}

void Cats(engine::SceneBuilder& b) {
  auto cats = b.Root("Cats");
  // One material instance is made before the loop and handed to both cats.
  auto material = std::make_shared<engine::render::Material>("mat_03_09_Cat");
  material->SetColor("_Color", {0.95f, 0.75f, 0.45f, 1.0f});
  for (int i = 0; i < 2; ++i) {
    auto cat = cats.Child("Cat_" + std::to_string(i)).Pos(OnRamp(3.4f + 0.9f * float(i), 2.2f, 0.3f));
    cat.Child("Body").Add<engine::render::SkinnedMeshView>([](engine::render::SkinnedMeshView& m) { m.SetBox({0.5f, 0.35f, 0.3f}); });
    // A part the cat shows only in some poses: hidden, it still takes the material.
    cat.Child("Tail").Pos({0.3f, 0.15f, 0.0f}).Active(i == 0).Add<engine::render::SkinnedMeshView>(
        [](engine::render::SkinnedMeshView& m) { m.SetBox({0.3f, 0.08f, 0.08f}); });
    cat.Add<scr_03_09_CatCtrl>([&](scr_03_09_CatCtrl& c) { c.CatMaterial = material; });
    Billboard(cat, {0.0f, 0.45f, 0.0f}, {0.4f, 0.4f}, "spr_03_09_Obj_Cat", 0.2f);
  }
}
}  // namespace

// Cats must run before the hook is added, because the hook goes on the root "Cats" made there. The
// "TreBox" root has to be in the scene by then too.
void AddFlowersEnd(engine::SceneBuilder& b, engine::NodeBuilder seqs) {
  auto obj = b.Node("Obj");
  Flowers(obj, seqs);
  obj.Child("Watcher").Add<scr_03_09_Que02_CheckPlayMakeSwingBefCtrl>(
      [&](scr_03_09_Que02_CheckPlayMakeSwingBefCtrl& w) { w.SeqObj = Pause(seqs, "seq_03_09_MakeSwing", 1.0); });
  Cats(b);
  auto hook = b.Node("Cats").Add<scr_03_09_QueCat_UseIteAddProc_CatsCtrl>();
  auto end = obj.Child("End").Pos(OnRamp(4.0f, 2.6f, 0.0f));
  // The whole garden: the icon shows wherever the player comes back to.
  auto area = cave::IconArea(end, "area_End", {-4.0f, 0.3f, 1.4f}, 16.0f);
  auto icon = end.Child("icn_End").Pos({0.0f, 1.4f, -0.3f});
  cave::IconLook(icon, "spr_03_09_Icn_End");
  icon.Add<scr_03_09_TEC_ActionIconMQCallSeqCtrl>([&](scr_03_09_TEC_ActionIconMQCallSeqCtrl& c) {
    // Open once the ball window is solved.
    c.MainQueType = Q::MAIN_Q_TYPE::NO_4;
    // Step 3 is the one the ball window achieves in the question room; at step 5 the icon is shut
    // again.
    c.Enable_MainQueStep = Q::MAIN_Q_STEP::STEP_03;
    c.Disable_MainQueStep = Q::MAIN_Q_STEP::STEP_05;
    c.EnableArea_Object = area.node();
    c.BootSequenceObject = Pause(seqs, "seq_03_09_End", 2.0);
    // The hook lives on the cats' root, not on the icon, and is only referred to from here.
    c.AddProc = hook.Get();
  });
  // The treasure flag: quest 2's sub-step 1 on the first frame the box's completion plays.
  if (engine::Node* box = b.Node("TreBox").node()->FindPath("Sequence/seq_03_00_Que_Tre_Completion_Obj")) {
    // FindPath gives a bare node, so it is wrapped in a builder to add components. If the path
    // isn't found, the whole block is skipped and no flag is set up.
    engine::NodeBuilder n(box, &b.context());
    n.Add<scr_03_95_SubStepCtrl>([](scr_03_95_SubStepCtrl& r) {
      r.MainQueType = Q::MAIN_Q_TYPE::NO_2;
      r.archive_MainQueSubStep = 1;
    });
    n.Add<scr_03_09_TreOpenFlagCtrl>();
  }
  // The first number is the sub-stage the door leads to: 1 is the question room, whose own door
  // back passes 0.
  cave::Door(obj, 1, 0, OnRamp(3.2f, 5.5f, 0.75f));
}

}  // namespace content::standin
