/*
 * Builds a small maze from plain nodes and gives tests the means to change maps and read the
 * result. SetUp wires the manager with what it draws and plays, runs one frame and empties the
 * sequence queue, so a test sees only its own requests. A test then adds gates and routes, may
 * call Init on the manager for a fresh start, and moves with Change, which steps frames until the
 * manager reports no change. Results are read from the save data, the trace, the character's
 * position and the active state of nodes.
 */
#pragma once
// A forest maze built in code over the hub's fixture: the three gate positions with the
// objects the maze draws, 13 maps that start as walls (a test adds the gates it needs),
// route puzzles with held sequences, the fade template and a loaded item list that knows
// the forest's keys.
#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

#include "content/RegisterAll.h"
#include "content/templates/Templates.h"
#include "field/interaction/scr_03_00_FieldAudioClipManager.h"
#include "field/stages/scr_03_06_PhantomForestMng.h"
#include "framework/zorvUtils.h"
#include "platform/core/Node.h"
#include "platform/render/SpriteView.h"
#include "tests/field/FieldGetFixture.h"
#include "tests/support/TestClips.h"

namespace fieldtest {

class ForestTest : public FieldGetTest {
 protected:
  using M = scr_03_06_PhantomForestMng;
  using Map = M::eMAP_ID;
  using G = M::eGATE_ID;
  using K = M::eKEY_ID;
  using C = M::eCONSTELLATION_ID;
  using Step = scr_03_91_FieldQueStepMngCtrl::MAIN_Q_STEP;
  using Type = scr_03_91_FieldQueStepMngCtrl::MAIN_Q_TYPE;

  void SetUp() override {
    FieldGetTest::SetUp();
    content::RegisterAll();
    engine::Node::Create("zorvUtils")->Add<zorvUtils>()->m_AtachObjectFadeCtrlPrf =
        engine::TemplateRef{content::kFadeTemplate};
    items->Init(hub.Get(), List(KeyList()));
    start = engine::Node::Create("Field_StartPos");
    start->SetPosition({0.0f, 0.0f, 1.5f});
    stage->PlayerStartTransform = start;
    engine::Node* q = engine::Node::Create("Question");
    engine::Node* host = engine::Node::Create("PhantomForest", q);
    m = host->Add<M>().Get();
    for (int g = 0; g < 3; ++g) AddGateInfo(g);
    for (int i = 0; i < M::kMaps; ++i) {
      maps[i] = engine::Node::Create(M::MapName(static_cast<Map>(i)), host)->Add<scr_03_06_PhantomForest_MapCtrl>().Get();
      // Map i gets the constellation with the same number, so a route can be written straight from
      // the maps it passes.
      maps[i]->ConstellationID = static_cast<C>(i);
      maps[i]->PlaceOwlType = M::eOWL_TYPE::NONE;
      m->ArrayMapCtrls[static_cast<size_t>(i)] = maps[i];
    }
    m->KeyBoxObject = Obj("KeyBox");
    for (int k = 0; k < M::kKeys; ++k) {
      M::KeyBoxInfoI& box = m->ArrayKeyBoxInfos[static_cast<size_t>(k)];
      box.CoverObject = Obj(fmt::format("Cover_{}", k));
      box.KeyObject = Obj(fmt::format("Key_{}", k));
      box.BlnTchEv = engine::Node::Create(fmt::format("tch_Key_{}", k))->Add<scr_03_95_TouchEventCtrl>();
    }
    m->Map13CharStartPos = Obj("Map13_CharStart");
    // Away from the start position and the three gate places, so the character's position tells
    // which one was used.
    m->Map13CharStartPos->SetPosition({3.0f, 0.0f, 3.0f});
    m->Map13ReturnColObj = Obj("Map13");
    for (int i = 0; i < 3; ++i) {
      m->ArrayRootPzlInfo[static_cast<size_t>(i)].SeqObj_OnCorrect = Obj(fmt::format("correct_{}", i));
      m->ArrayRootPzlInfo[static_cast<size_t>(i)].SeqObj_ReleaseKey = Obj(fmt::format("release_{}", i));
      // Route i releases key i + 1 and reaches step 2 + 2i: keys 1, 2, 3 and steps 2, 4, 6. Key 0
      // is released by no route.
      m->ArrayRootPzlInfo[static_cast<size_t>(i)].ReleaseKeyID = static_cast<K>(i + 1);
      m->ArrayRootPzlInfo[static_cast<size_t>(i)].ArchiveStep = static_cast<Step>(2 + 2 * i);
    }
    Route(0, {C::_02_TAURUS, C::_03_GEMINI, C::_04_CANCER});
    se = Obj("SE_CloseGate")->Add<scr_03_00_FieldAudioClipData>().Get();
    se->AudioClipData = wftest::MakeClip("Sounds/se_close", 5.0f);
    m->SE_CloseGate = se;
    RunFrames(1);
    queue->reqs.clear();
  }

  // 47 rows, so the forest's codes 41 to 46 are known items of one use.
  static std::string KeyList() {
    std::string s;
    for (int i = 0; i <= 46; ++i)
      s += fmt::format("{{\"m_strStageCode\":\"STAGE06\",\"m_strExStageCode\":\"\",\"m_strCode\":\"I{}\",\"m_strName\":\"\"}}\n", i);
    return s;
  }
  engine::Node* Obj(const std::string& name) { return engine::Node::Create(name); }
  void AddGateInfo(int g) {
    M::GateInfoI& gi = m->ArrayGateInfos[static_cast<size_t>(g)];
    const std::string n = M::GateName(static_cast<G>(g));
    gi.GateObject = Obj("Gate_" + n);
    gi.WallObject = Obj("Wall_" + n);
    gi.OpenObject = Obj("Open_" + n);
    gi.CloseObject = Obj("Close_" + n);
    gi.LockONObject = Obj("LockOn_" + n);
    gi.LockOFFObject = Obj("LockOff_" + n);
    gi.ActIconAreaObject = Obj("IconArea_" + n);
    gi.CharaPlacePosObject = Obj("Arrive_" + n);
    // Gates 0, 1 and 2 get x = -4, 0 and 4, so an arrival can be told by x alone.
    gi.CharaPlacePosObject->SetPosition({-4.0f + 4.0f * static_cast<float>(g), 0.0f, 5.0f});
    gi.KeyRenderer = Obj("KeyPic_" + n)->Add<engine::render::SpriteView>();
    m->ArrayCloseGateSeqObj[static_cast<size_t>(g)] = Obj("close_" + n);
  }
  // Adds one direction only: the gate goes to `map` alone, and a way back takes a second call with
  // the two ends exchanged.
  scr_03_06_PhantomForest_GateCtrl* Gate(Map map, G g, Map dest, G at, K key = K::NONE) {
    auto* gate = engine::Node::Create("Gate", maps[static_cast<int>(map)]->node())->Add<scr_03_06_PhantomForest_GateCtrl>().Get();
    gate->DestinationMapID = dest;
    gate->DestinationGateID = at;
    gate->NeedKeyID = key;
    maps[static_cast<int>(map)]->ArrayGateCtrlCtrl[static_cast<size_t>(g)] = gate;
    return gate;
  }
  void Route(int id, std::vector<C> route) { m->ArrayRootPzlInfo[static_cast<size_t>(id)].ArrayCorrectRootID = std::move(route); }
  // One whole map change: the request and the fade run out.
  void Change(Map map, G at) {
    m->ReqMapChage(map, at);
    RunUntilIdle();
  }
  // The limit keeps a change that does not end from hanging the test. Reaching it is not reported,
  // so the caller has to check the outcome itself.
  void RunUntilIdle(int frames = 40) {
    for (int i = 0; i < frames && m->IsMapChange(); ++i) RunFrames(1);
  }
  scr_03_91_FieldQueStepMngCtrl& Quests() { return *hub->m_pQueStepMngCtrl; }
  std::vector<int> Saved() { return m->SaveData()->m_lstIntVal; }
  // Cuts off what stands before the marker and keeps the trace order, so tests can compare whole
  // lines by index.
  std::vector<std::string> Forest() const {
    std::vector<std::string> out;
    for (const auto& l : trace)
      if (auto p = l.find("field forest"); p != std::string::npos) out.push_back(l.substr(p));
    return out;
  }
  engine::Vec3 CharAt() const { return hub->m_pCharCtrl->node()->Position(); }
  // Reads the node's own flag, so an inactive parent goes unnoticed. An empty reference also gives
  // false, which means a false result does not prove that the node exists.
  bool On(const engine::Ref<engine::Node>& n) const { return n && n->IsOwnActive(); }

  M* m = nullptr;
  // Filled up to M::kMaps, so the size has to follow that constant.
  scr_03_06_PhantomForest_MapCtrl* maps[13] = {};
  engine::Node* start = nullptr;
  scr_03_00_FieldAudioClipData* se = nullptr;
};

}  // namespace fieldtest
