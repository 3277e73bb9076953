// One swipe frame of the field's touch handling over a stage of 200 colliders, 20 of them
// under the finger (10 sound events the pointer raycast sees, 10 ground boards the touch
// ray meets): the dispatch's pointer raycast and classification, the move request's
// touch ray and candidates, the ranking and one not-over-wall segment ray per ground
// candidate. Against the bare pointer raycast plus the same touch ray and segment casts.
#include <benchmark/benchmark.h>

#include "bench/support/Paired.h"
#include "content/scenes/Scenes.h"
#include "field/core/scr_03_91_FieldCharMoveManagerCtrl.h"
#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/core/scr_03_91_FieldTchEvManagerCtrl.h"
#include "field/core/scr_03_91_FieldTouchManagerCtrl.h"
#include "field/core/scr_03_92_FieldCharaCtrl.h"
#include "field/interaction/scr_03_95_TouchEventKinds.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/physics3d/Collider3D.h"
#include "platform/physics3d/Physics3D.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/PointerRouter.h"

namespace {

using engine::Vec2;
using engine::Vec3;
namespace p3 = engine::physics3d;
using Hub = scr_03_91_FieldManagerCtrl;
using Phase = scr_03_91_FieldTouchManagerCtrl::deviUtilTouchScrnCtrl::eSTATE;

constexpr benchmark::TimeUnit kUnit = benchmark::kMicrosecond;
constexpr double kTarget = 1.5;
// The total, including both kinds under the finger: 10 sounds, 10 ground boards and 180 boxes off
// to the side.
constexpr int kColliders = 200;
constexpr int kUnderFinger = 10;  // of each kind

engine::Node* Box(const char* name, Vec3 at, Vec3 size) {
  engine::Node* n = engine::Node::Create(name);
  n->SetPosition(at);
  n->Add<p3::BoxCollider3D>()->SetSize(size);
  return n;
}

// The scene and a hand-made touch state for one swipe frame. Sounds stand at z 0 to 9, the
// character at z 12 and the boards at z 20 to 29, with sounds and boards all on the line x = y = 0
// that the screen centre looks along.
struct Stage {
  Stage() {
    engine::Log::SetEcho(false);
    engine::Node* cam = engine::Node::Create("cam");
    cam->SetPosition({0.0f, 0.0f, -10.0f});
    auto c = cam->Add<engine::render::Camera>();
    c->SetOrthographic(true);
    c->SetMain(true);
    c->SetRaycasts3D(true);
    // Clears the stage layer's bit, so the camera's pointer raycast passes over the ground boards,
    // which are put on that layer below.
    c->SetRaycastMask(~(1u << content::kFieldStageLayer));
    for (int i = 0; i < kUnderFinger; ++i) {
      Box("sound", {0.0f, 0.0f, float(i)}, Vec3(0.5f))->Add<scr_03_95_TEC_CallSECtrl>();
      engine::Node* g = Box("ground", {0.0f, 0.0f, 20.0f + float(i)}, {4.0f, 4.0f, 0.2f});
      g->SetTag("Field_Ground");
      g->SetLayer(content::kFieldStageLayer);
    }
    // Starts at 20 to leave room for the boxes already made. Integer division gives rows of ten: i
    // = 20 lands at x 6, y -8 and i = 199 at x 15, y 9, all clear of the centre line.
    for (int i = 2 * kUnderFinger; i < kColliders; ++i) {
      Box("aside", {6.0f + float(i % 10), float(i / 10) - 10.0f, 5.0f}, Vec3(0.5f));
    }
    engine::Node* chara = engine::Node::Create("obj_Char");
    chara->SetPosition({0.0f, -2.0f, 12.0f});
    hub = engine::Node::Create("hub")->Add<Hub>().Get();
    hub->m_pCharCtrl = chara->Add<scr_03_92_FieldCharaCtrl>();
    // These steps come before the touch state is written, since the lines below reach through
    // manager pointers that this constructor does not fill itself.
    for (int i = 0; i < 3; ++i) e.Step(1.0f / 30.0f);
    finger = engine::render::Screen::Size() * 0.5f;
    auto& tch = *hub->m_pTchMngCtrl->m_pTchCtrl;
    // Written by hand in place of real input. The engine is not stepped again after this; the
    // benchmark calls the managers directly.
    tch.m_eState = Phase::MOVED;
    tch.m_vPos = finger;
    hub->m_pTchMngCtrl->m_fSwipeSec = 1.0f;
    hub->CharMoveMngCtrl->m_bSwipeMovingBef = true;
    hub->m_bIsCallStageStart = true;
  }
  engine::Engine e;
  Hub* hub = nullptr;
  Vec2 finger{0.0f};
};

void BM_FieldTouchSwipeFrame(benchmark::State& state) {
  static Stage stage;
  Hub& hub = *stage.hub;
  // Worked out once, as neither the camera nor the finger moves during the runs.
  const Vec3 w = engine::render::Camera::Main()->ToWorld(Vec3(stage.finger, 0.0f));
  const Vec3 from = hub.m_pCharCtrl->node()->Position();
  size_t hits = 0, candidates = 0;
  bench::TimePaired(
      state, kUnit, kTarget,
      [&] {
        // Dispatch, move request and ranking run in this order because each uses what the one
        // before left behind; the candidates are counted before the ranking call.
        hub.m_pTchEvMngCtrl->CallUpdate(&hub);
        hub.CharMoveMngCtrl->CallUpdate(&hub, hub.EventSequenceMngCtrl.get(), 1.0f / 30.0f);
        candidates = hub.CharMoveMngCtrl->m_pReqMoveAt->m_aryMoveAtPosList.size();
        auto target = hub.CharMoveMngCtrl->GetMoveAtPosI(&hub);
        benchmark::DoNotOptimize(target);
      },
      [&] {
        hits = engine::ui::PointerRouter::HitAll(stage.finger).size();
        // Starts at z -100, in front of every collider. No layer mask is passed, so the tag test
        // below is what limits the segment casts to ground boards.
        const auto ray = p3::CastRayAll(Vec3(w.x, w.y, -100.0f), Vec3(0.0f, 0.0f, 1.0f));
        for (const p3::RayHit3D& h : ray) {
          if (h.tag != "Field_Ground") continue;
          const Vec3 v = h.point - from;
          const float len = engine::Length(v);
          // Dividing by len needs a nonzero length. The character stands 2 below the line and
          // about 8 short of the nearest board, so len is at least about 8.
          auto seg = p3::CastRayAll(from, v / len, len);
          benchmark::DoNotOptimize(seg);
        }
      });
  // Both counts are left over from the last run of their side and show whether the scene gave the
  // intended load.
  state.counters["pointer_hits"] = double(hits);
  state.counters["candidates"] = double(candidates);
}

}  // namespace

BENCHMARK(BM_FieldTouchSwipeFrame)->UseManualTime()->Unit(kUnit);
