// The gate sub-stage: four gates, each a closed, an open and a cleared look, set by the
// gate hook at load; the cave icon by the start raises quest 1 to step 1 and changes to
// the living cave with its sound; a door leads to the question room.
#include "content/stages/CavePieces.h"
#include "content/stages/StagePieces.h"
#include "content/stages/StandInLook.h"
#include "field/interaction/scr_03_96_StageManagerCtrl.h"
#include "field/stages/stage08/scr_03_08_ActionIconStgChgCtrl.h"
#include "field/stages/stage08/scr_03_08_StageLoadProgAddProc.h"
#include "platform/audio/Clips.h"

namespace content::standin {
namespace {
using Q = scr_03_91_FieldQueStepMngCtrl;
using Gate = scr_03_08_StageLoadProgAddProc_Gate;
using Stage = scr_03_96_StageManagerCtrl;

// Gates by quest, out of quest order: the hook sorts them.
constexpr int kGateQuests[] = {2, 0, 3, 1};
constexpr int kClearSteps[] = {cave::kGateOneClearStep, 2, 4, 2};  // by quest
constexpr const char* kLooks[] = {"Closed", "Open", "Cleared"};
constexpr const char* kPictures[] = {"spr_03_08_Obj_Gate_Closed", "spr_03_08_Obj_Gate_Open", "spr_03_08_Obj_Gate_Cleared"};
}  // namespace

void AddCaveGate(engine::SceneBuilder& b) {
  auto root = b.Root("Gate");
  Gate* hook = root.Add<Gate>().Get();
  for (int i = 0; i < 4; ++i) {
    const int quest = kGateQuests[i];
    auto gate = root.Child("Gate_" + std::to_string(quest + 1)).Pos(OnRamp(-1.0f + 1.3f * float(quest), 2.8f, 1.0f));
    engine::Node* looks[3] = {};
    for (int k = 0; k < 3; ++k) {
      auto l = gate.Child(kLooks[k]).Active(k == 0);
      LookQuad(l, {1.0f, 1.2f}, kPictures[k]);
      looks[k] = l.node();
    }
    Gate::GateCtrlI& g = hook->ArrayGateCtrls[size_t(i)];
    g.ObjDisable = looks[0];
    g.ObjEnable = looks[1];
    g.ObjAfterClear = looks[2];
    g.MainQueType = static_cast<Q::MAIN_Q_TYPE>(quest);
    g.ClearMainQueStep = static_cast<Q::MAIN_Q_STEP>(kClearSteps[quest]);
  }
  if (auto mgr = b.Node("StageManager").Get<Stage>()) mgr->AddProcLoadProgress = hook;

  auto obj = b.Node("Obj");
  auto cave = obj.Child("Cave").Pos(OnRamp(3.4f, 2.2f, 0.0f));
  LookQuad(cave.Child("Mouth").Pos({0.0f, 0.6f, 0.05f}), {1.2f, 1.0f}, "spr_03_08_Obj_CaveMouth");
  // Around the start, so the icon shows as the stage begins.
  auto area = cave::IconArea(cave, "area_Cave", {-3.4f, 0.3f, -0.7f}, 2.0f);
  auto icon = cave.Child("icn_Cave").Pos({0.0f, 1.6f, -0.3f});
  cave::IconLook(icon, "spr_03_08_Icn_Cave");
  icon.Add<scr_03_08_ActionIconStgChgCtrl>([&](scr_03_08_ActionIconStgChgCtrl& c) {
    c.EnableArea_Object = area.node();
    c.MainQueType = Q::MAIN_Q_TYPE::NO_1;
    c.Achieve_MainQueStep = Q::MAIN_Q_STEP::STEP_01;
    c.SoundAudioClipData = engine::audio::Clips::Tone("se_03_08_Cave_Enter");
    c.StageChange.StageScene = "scn_03_08_01_00_Liv";
    c.StageChange.SubStageSceneIndex = Stage::eSUB_STAGE::_01;
    c.StageChange.CharTransformIndex = 0;
    c.StageChange.FadeOutTime = 0.3f;
    c.StageChange.FadeInTime = 0.3f;
  });
  cave::Door(obj, 7, 1, OnRamp(4.6f, 3.2f, 0.6f));
}

}  // namespace content::standin
