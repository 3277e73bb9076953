// The switch from home to the world map, headless and through the whole system flow (the
// request's fade, the scene manager's load, the map's creation and start, the fade-in),
// against the same switch to an empty scene in the same run. The figure is the step time
// of the frames the switch takes; the target is under 100 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "bench/support/Paired.h"
#include "content/RegisterAll.h"
#include "data/SaveDataManager.h"
#include "framework/zorvFadeControl.h"
#include "framework/zorvSceneManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Find.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/device/Device.h"
#include "platform/scene/Content.h"
#include "platform/scene/SceneBuilder.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Assets.h"
#include "platform/storage/Prefs.h"
#include "screens/scr_02_WorldMapController.h"
#include "system/scr_00_00_SystemBaseControl.h"
#include "system/scr_10_00_LoadBaseControl.h"

namespace {
using Ctl = scr_00_00_SystemBaseControl;
using Map = scr_02_WorldMapController;

constexpr float kDt = 1.0f / 30;
constexpr int kMaxFrames = 900;
constexpr double kTargetMs = 100.0;
constexpr const char* kHome = "scn_01_00_HomeBaseControl";
constexpr const char* kEmpty = "scn_Bench_Empty";

struct World {
  World() {
    engine::Log::SetEcho(false);
    engine::Assets::SetRoot(WF_SOURCE_ASSETS);
    SaveDataManager::SetStore(&store);
    prefs->Put("TermsOfService", int32_t(1));
    prefs->Put("GDPR_Etc", int32_t(1));
    prefs->Put("FirstPlayFlg", int32_t(3));
    prefs->Put("CheckedNewsIndex", int32_t(48));
    engine::device::DeviceSystem::Get().SetLanguageSetting("en_US.UTF-8");
    content::RegisterAll();
    engine::Content::Scene(kEmpty, [](engine::SceneBuilder& b) { b.Root(kEmpty); });
    engine::Scenes::Load(engine::Content::BootScene());
    ok = Until([] { auto* c = Ctl::refacc.Get(); return c && c->m_priv_CtrlStatus == 130; }) && Settled();
    if (ok) {
      Ctl::_RequestToHome(false, false);
      ok = Until([] { return engine::Scenes::Find(kHome) != nullptr; }) && Settled();
    }
  }
  ~World() {
    engine::Content::Clear();
    SaveDataManager::SetStore(nullptr);
    engine::Assets::ResetRoot();
  }
  bool Until(const std::function<bool()>& done) {
    for (int i = 0; i < kMaxFrames; ++i) {
      if (done()) return true;
      e.Step(kDt);
    }
    return done();
  }
  bool Settled() { return Until([] { return !engine::Exists<zorvFadeControl>(); }); }

  engine::Engine e;
  std::unique_ptr<engine::Prefs> prefs = engine::Prefs::InMemory();
  SaveDataManager::PrefsStore store{prefs.get()};
  bool ok = false;
};

// The baseline: the same loading screen, its fade-out swapping home for an empty scene
// that is ready at once.
void ToEmpty() {
  auto* o = scr_10_00_LoadBaseControl::_Instantiate(scr_10_00_LoadBaseControl::eNATIVE_CM_TYPE::NONE, false);
  if (!o) return;
  o->m_FadeControlEventHandler += [](zorvFadeControl* f, zorvFadeControl::eFadeEvent e) {
    if (e != zorvFadeControl::eFadeEvent::FadeOutEND) return;
    zorvSceneManager* m = zorvSceneManager::refacc.Get();
    if (!m) return;
    m->_Request_UnloadScene(kHome);
    m->_Request_LoadScene(kEmpty, nullptr, true, false);
    f->m_FadeIN_Enable = true;
  };
  o->_Kick(0.1f, 0.1f);
}

void BM_HomeToWorldMap(benchmark::State& state) {
  World w;
  if (!w.ok) {
    state.SkipWithError("the system did not reach home");
    return;
  }
  bool ok = true;
  bench::TimePaired(
      state, benchmark::kMillisecond, kTargetMs,
      [&] {
        Ctl::_RequestToWorldMap(false, false);
        ok &= w.Until([] { auto* m = engine::FindFirst<Map>(); return m && m->HasStarted(); }) && w.Settled();
      },
      [&] {
        ToEmpty();
        ok &= w.Until([] { return engine::Scenes::Find(kEmpty) != nullptr; }) && w.Settled();
      },
      [&] {
        Ctl::_RequestToHome(false, false);
        ok &= w.Until([] { return engine::Scenes::Find(kHome) != nullptr; }) && w.Settled();
      },
      [&] {
        if (zorvSceneManager* m = zorvSceneManager::refacc.Get()) m->_Request_UnloadScene(kEmpty);
        Ctl::_RequestToHome(false, false);
        ok &= w.Until([] { return engine::Scenes::Find(kHome) != nullptr; }) && w.Settled();
      });
  // The target is absolute (step time), not a ratio to the baseline.
  state.counters.erase("target");
  state.counters["target_ms"] = kTargetMs;
  if (!ok) state.SkipWithError("a switch did not finish");
}
BENCHMARK(BM_HomeToWorldMap)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
