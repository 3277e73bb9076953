// The home's boot from status 0 to 18, headless: the seal-sprite list read and its 469
// pictures registered, the hub room's scene loaded and its room attached, against the
// same boot with no sprite list in the same run. The figure is the wall time of the
// frames the boot takes.
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

#include "bench/support/Paired.h"
#include "content/RegisterAll.h"
#include "data/SaveDataManager.h"
#include "data/scr_SealInteriorInfo.h"
#include "framework/zorvSceneManager.h"
#include "home/scr_01_00_HomeBaseControl.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/scene/Content.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Assets.h"
#include "platform/storage/Prefs.h"
#include "system/scr_00_00_SystemBaseControl.h"

namespace {
using Ctl = scr_00_00_SystemBaseControl;
using Home = scr_01_00_HomeBaseControl;

constexpr float kDt = 1.0f / 30;
constexpr int kMaxFrames = 900;
constexpr double kTargetMs = 100.0;

struct World {
  World() {
    engine::Log::SetEcho(false);
    engine::Assets::SetRoot(WF_SOURCE_ASSETS);
    SaveDataManager::SetStore(&store);
    prefs->Put("TermsOfService", int32_t(1));
    prefs->Put("GDPR_Etc", int32_t(1));
    prefs->Put("FirstPlayFlg", int32_t(39));
    prefs->Put("CheckedNewsIndex", int32_t(48));
    engine::device::DeviceSystem::Get().SetLanguageSetting("en_US.UTF-8");
    content::RegisterAll();
    engine::Scenes::Load(engine::Content::BootScene());
    ok = Until([] { auto* c = Ctl::refacc.Get(); return c && c->m_priv_CtrlStatus == 130; });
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
  // Loads home (without its sprite list when bare) and runs until it has booted.
  bool Boot(bool bare) {
    zorvSceneManager* m = zorvSceneManager::refacc.Get();
    if (!m) return false;
    m->_Request_LoadScene(
        Home::kSceneName,
        [bare](engine::AsyncOperation&) {
          if (Home* h = Home::refacc.Get(); h && bare) h->ItrSpriteListFile = nullptr;
        },
        true, false);
    return Until([] { const Home* h = Home::refacc.Get(); return h && h->m_HomeCtrlStatus == Home::kStatusBooted; });
  }
  bool Leave() {
    if (zorvSceneManager* m = zorvSceneManager::refacc.Get()) m->_Request_UnloadScene(Home::kSceneName);
    return Until([] { return !Home::refacc.Get() && !engine::Scenes::Find(Home::kSceneName); });
  }

  engine::Engine e;
  std::unique_ptr<engine::Prefs> prefs = engine::Prefs::InMemory();
  SaveDataManager::PrefsStore store{prefs.get()};
  bool ok = false;
};

void BM_HomeBoot(benchmark::State& state) {
  World w;
  if (!w.ok) {
    state.SkipWithError("the system did not reach the title");
    return;
  }
  bool ok = true;
  bench::TimePaired(
      state, benchmark::kMillisecond, kTargetMs, [&] { ok &= w.Boot(false); }, [&] { ok &= w.Boot(true); },
      [&] { ok &= w.Leave(); }, [&] { ok &= w.Leave(); });
  state.counters.erase("target");
  state.counters["target_ms"] = kTargetMs;
  if (!ok) state.SkipWithError("a boot did not finish");
}
BENCHMARK(BM_HomeBoot)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
