// The stage record's three passes over a stage's objects, each against the plainest code
// that does the same work on the same nodes:
//   TakeSnapshot of a sub-stage of 500 classified objects (one in ten moved) against
//   building the same 500 placement entries and comparing them with the on-load ones in
//   a plain loop;
//   GetPlaceObjeMng_ThisTime over 2,000 objects against reading the same values from the
//   same nodes into a plain array;
//   PlaceObjUpdate of 2,000 one-update records (found by path) against setting the same
//   records' positions on nodes already found.
// Objects lie under root "Obj" in groups of 50; every fourth has a sprite view and every
// eighth an audio source.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/support/Paired.h"
#include "data/FieldStageSaveData.h"
#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/interaction/scr_03_96_StageManagerCtrl.h"
#include "field/interaction/scr_03_96_StgPlacementObjMng.h"
#include "platform/audio/Source.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/render/SpriteView.h"

namespace {
using Stage = scr_03_96_StageManagerCtrl;
using Info = scr_03_91_StgPlaceObjUpdateInfoI;
constexpr benchmark::TimeUnit kUnit = benchmark::kMicrosecond;
// Shared by the Field constructor, which names the groups, and BM_FieldPlaceObjUpdate2000, which
// rebuilds each object's path by dividing by it.
constexpr int kGroup = 50;

// A stage built once and then read by the timed code. The constructor makes the node tree first,
// then has the stage classify it and record the on-load placements, and only then links the stage
// to the hub. Sprites go on indexes divisible by 4 and audio sources on those divisible by 8, so
// an object with audio always has a sprite view too: 500 objects give 125 views and 63 sources.
struct Field {
  explicit Field(int objects) {
    engine::Log::SetEcho(false);
    hub = engine::Node::Create("scr_03_91_FieldManagerCtrl")->Add<scr_03_91_FieldManagerCtrl>().Get();
    engine::Node* obj = engine::Node::Create("Obj");
    // The inner bound on objects lets the last group run short: 120 objects would make groups of
    // 50, 50 and 20, while 500 and 2,000 fill 10 and 40 groups exactly.
    for (int g = 0; g * kGroup < objects; ++g) {
      engine::Node* group = engine::Node::Create("Group_" + std::to_string(g), obj);
      for (int i = g * kGroup; i < objects && i < (g + 1) * kGroup; ++i) {
        engine::Node* n = engine::Node::Create("obj_" + std::to_string(i), group);
        n->SetLocalPosition({float(i % 17), 0.5f, float(i % 13)});
        if (i % 4 == 0) n->Add<engine::render::SpriteView>()->SetSize({1.0f, 1.0f});
        if (i % 8 == 0) n->Add<engine::audio::Source>()->SetMaxDistance(10.0f);
        nodes.push_back(n);
      }
    }
    stage = engine::Node::Create("StageManager")->Add<Stage>().Get();
    stage->ClassifyStageObjects(obj);
    // Must come before anything is moved: BM_FieldTakeSnapshot500 shifts objects afterwards and
    // counts the differences from these entries.
    stage->CollectPlacementObjectsInfo_OnLoad();
    hub->m_pStageMngCtrl = stage;
    e.Step(1.0f / 30.0f);
  }
  // As a member it is constructed before the constructor body runs, so the engine exists when the
  // first node is created.
  engine::Engine e;
  scr_03_91_FieldManagerCtrl* hub = nullptr;
  Stage* stage = nullptr;
  std::vector<engine::Node*> nodes;
};

struct Values {
  bool on;
  engine::Vec3 pos;
  engine::Quat rot;
  engine::Vec3 scale;
  bool hasSprite;
  engine::Vec2 size;
  engine::Color col;
  float maxD, minD;
};

// Copies one node's values. Without a sprite view or an audio source the matching fields keep the
// false, empty or zero values set here; hasSprite also stays false for a view that holds no
// sprite.
Values Read(const engine::Node& n) {
  Values v{n.IsOwnActive(), n.LocalPosition(), n.LocalRotation(), n.LocalScale(), false, {}, {}, 0.0f, 0.0f};
  if (const auto* s = n.Get<engine::render::SpriteView>()) {
    v.hasSprite = s->GetSprite() != nullptr;
    v.size = s->Size();
    v.col = s->GetColor();
  }
  if (const auto* a = n.Get<engine::audio::Source>()) {
    v.maxD = a->MaxDistance();
    v.minD = a->MinDistance();
  }
  return v;
}

void BM_FieldTakeSnapshot500(benchmark::State& state) {
  // The library may call this function several times while it settles the iteration count; static
  // keeps one scene for all the calls.
  static Field f(500);
  // Moves objects 0, 10, up to 490, which is 50 of them. Their on-load y was 0.5, so y = 9 is a
  // change for each, whatever x and z were, and repeating the move on a later call alters nothing.
  for (size_t i = 0; i < f.nodes.size(); i += 10) f.nodes[i]->SetLocalPosition({9.0f, 9.0f, 9.0f});
  scr_03_91_FieldStageSaveDataI record;
  const auto& onLoad = f.stage->GetPlaceObjeMng_OnLoad()->m_lstInfos;
  int changed = 0;
  bench::TimePaired(
      state, kUnit, 2.0, [&] { record.TakeSnapshot(f.hub); },
      [&] {
        // Reset on each run, so the count covers one pass.
        changed = 0;
        for (size_t i = 0; i < f.stage->m_lstAllStgObjI.size(); ++i) {
          const auto& o = f.stage->m_lstAllStgObjI[i];
          const scr_03_96_StgPlacementObjInfoI now(o.m_strFullPath, *o.m_pNode.Get());
          // Paired by index alone, so the on-load list must keep the order and length of
          // m_lstAllStgObjI.
          const auto& was = *onLoad[i];
          const engine::Vec3 d = now.m_vPos - was.m_vPos;
          // Adds 0 or 1 per object, however many values differ. The position limit is on the
          // squared distance, so 1e-10 means 1e-5 units; object 0 moves by (9, 8.5, 9), a squared
          // distance of 234.25. The remaining values, apart from the rotation with its dot product
          // limit, are compared exactly.
          changed += now.m_bIsEnable != was.m_bIsEnable || d.x * d.x + d.y * d.y + d.z * d.z >= 1e-10f ||
                     engine::Dot(now.m_qRot, was.m_qRot) <= 0.999999f || now.m_vScal != was.m_vScal ||
                     now.m_strSprName != was.m_strSprName || now.m_vSprSize != was.m_vSprSize ||
                     !(now.m_colSpr == was.m_colSpr) || now.m_fAcMaxDistance != was.m_fAcMaxDistance ||
                     now.m_fAcMinDistance != was.m_fAcMinDistance;
        }
        benchmark::DoNotOptimize(changed);
      });
  state.counters["objects"] = double(f.stage->m_lstAllStgObjI.size());
  state.counters["changes"] = double(record.m_aryStgPlaceObjeUpdateMng[0]->m_lstInfos.size());
}

void BM_FieldPlacementThisTime2000(benchmark::State& state) {
  static Field f(2000);
  // Sized before timing, so the plain side only overwrites elements and never grows the vector.
  std::vector<Values> plain(f.stage->m_lstAllStgObjI.size());
  bench::TimePaired(
      state, kUnit, 1.5,
      [&] {
        // mng leaves scope inside the lambda, so letting go of the result is timed as well.
        auto mng = f.stage->GetPlaceObjeMng_ThisTime();
        benchmark::DoNotOptimize(mng);
      },
      [&] {
        for (size_t i = 0; i < f.stage->m_lstAllStgObjI.size(); ++i) plain[i] = Read(*f.stage->m_lstAllStgObjI[i].m_pNode.Get());
        benchmark::DoNotOptimize(plain.data());
      });
  state.counters["objects"] = double(plain.size());
}

void BM_FieldPlaceObjUpdate2000(benchmark::State& state) {
  static Field f(2000);
  std::vector<Info> records;
  std::vector<engine::Node*> direct;
  for (size_t i = 0; i < f.nodes.size(); ++i) {
    const engine::Vec3 p{float(i % 7), 1.0f, float(i % 11)};
    Info r;
    // The path has to match the names given in the Field constructor: object 120 becomes
    // "Obj/Group_2/obj_120".
    r.AddUpdate("Obj/Group_" + std::to_string(i / kGroup) + "/obj_" + std::to_string(i), Info::eUPDATE_TYPE::POS,
                 std::vector<float>{p.x, p.y, p.z});
    records.push_back(std::move(r));
    direct.push_back(f.nodes[i]);
  }
  // Copies the records instead of moving them, because the plain side still reads its own. Each
  // timed run then passes only the shared pointer.
  const auto list = std::make_shared<const std::vector<Info>>(records);
  bench::TimePaired(
      state, kUnit, 3.0, [&] { f.stage->StartTask(f.stage->PlaceObjUpdate(list)); },
      [&] {
        // The same records' values, on nodes found beforehand.
        for (size_t i = 0; i < records.size(); ++i) {
          // Each record holds a single update whose values were stored as x, y, z, hence the first
          // entry and the indexes 0 to 2.
          const engine::FloatList& v = *(*records[i].m_lstUpdates)[0].m_aryVal;
          direct[i]->SetLocalPosition({v[0], v[1], v[2]});
        }
      });
  state.counters["records"] = double(records.size());
  state.counters["stage_objects"] = double(f.stage->m_lstAllStgObjI.size());
}

}  // namespace

// Manual time makes the library use the time reported through the state, not the whole loop body,
// in which both sides run.
BENCHMARK(BM_FieldTakeSnapshot500)->UseManualTime()->Unit(kUnit);
BENCHMARK(BM_FieldPlacementThisTime2000)->UseManualTime()->Unit(kUnit);
BENCHMARK(BM_FieldPlaceObjUpdate2000)->UseManualTime()->Unit(kUnit);
