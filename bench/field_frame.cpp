// A headless field frame against a title frame, in one process: the game boots from a
// data folder made by the first-run script, the title runs for a warm-up and then N
// title frames are timed; each field case starts its stage the way --field does, waits
// for the stage start and a warm-up, and times N frames, idle or with the character
// walking a fixed route of taps. The ratio is the field's median frame over the title's
// (p99 beside it); the target is 1.3 for both.
#include <benchmark/benchmark.h>
#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "app/App.h"
#include "app/Options.h"
#include "bench/support/FirstRun.h"
#include "bench/support/Paired.h"
#include "platform/core/CallCost.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/ui/UiSystem.h"

namespace {

namespace fs = std::filesystem;

constexpr double kTarget = 1.3;
constexpr int kFrames = 600;
constexpr int kWarmUp = 90;
constexpr long long kMaxFrames = 6000;

fs::path Scratch() {
  static const bench::ScratchFolder folder("wf-bench-field-frame-");
  return folder.path;
}

// The data folder of a first run; made once per process.
const std::string& DataDir() {
  static const std::string dir = [] {
    const fs::path d = Scratch() / "data";
    bench::MakeFirstRunData(d.string());
    return d.string();
  }();
  return dir;
}

std::string WriteScript(const std::string& name, const std::string& text) {
  const fs::path p = Scratch() / name;
  std::ofstream(p) << text;
  return p.string();
}

struct Frames {
  std::vector<double> seconds;
  double cameraSearches = 0;  // per timed frame
  double layoutPasses = 0;
  double unsettledCalls = 0;  // layout calls that looked again
  // Shares of the frame spent in Camera::Main and in UI layout plus event dispatch, from
  // the engine's call costs over kFrames more frames after the timed ones (so the timed
  // frames never pay for the clock reads): the median frame's share.
  double cameraMainShare = 0;
  double uiShare = 0;
  double cameraMainCalls = 0;  // per frame
  double uiCalls = 0;
  bool ok = false;
};

// A virtual CPU of this machine can run the same code well over half as fast again as
// another (its host core shared or not), and a thread moves between them. The title's
// and the field's timed frames therefore run on one CPU, chosen once per case; the
// threads the game starts while it boots keep every CPU.
class PinnedFrames {
 public:
  explicit PinnedFrames(int cpu) : m_cpu(cpu) {}
  void Begin() {
    if (m_cpu < 0 || m_pinned || sched_getaffinity(0, sizeof m_before, &m_before) != 0) return;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(m_cpu, &one);
    m_pinned = sched_setaffinity(0, sizeof one, &one) == 0;
  }
  void End() {
    if (m_pinned) sched_setaffinity(0, sizeof m_before, &m_before);
    m_pinned = false;
  }
  ~PinnedFrames() { End(); }

 private:
  int m_cpu;
  bool m_pinned = false;
  cpu_set_t m_before{};
};

double Percentile(std::vector<double> v, double q) {
  if (v.empty()) return 0.0;
  std::sort(v.begin(), v.end());
  const auto i = static_cast<std::size_t>(q * double(v.size() - 1) + 0.5);
  return v[std::min(i, v.size() - 1)];
}

// Runs the game until `ready` is traced, then kWarmUp frames, then times kFrames.
Frames Session(app::Options o, const std::string& ready, int cpu) {
  engine::Log::SetEcho(false);
  o = bench::TimedRun(o, DataDir());
  std::ostringstream out;
  Frames f;
  long long frame = 0, readyAt = -1;
  std::chrono::steady_clock::time_point t0;
  std::uint64_t searches0 = 0, passes0 = 0, unsettled0 = 0, camera0 = 0, ui0 = 0;
  std::vector<double> cameraShares, uiShares;  // per counted frame: a preempted frame stays one frame
  long long counted = 0;
  PinnedFrames pinned(cpu);
  auto& camera = engine::call_cost::cameraMain;
  auto& ui = engine::call_cost::uiLayoutAndDispatch;
  camera = {};
  ui = {};
  o.beforeFrame = [&] {
    if (readyAt >= 0 && frame == readyAt + kWarmUp) {
      searches0 = engine::render::Camera::MainSearches();
      passes0 = engine::ui::UiSystem::LayoutPasses();
      unsettled0 = engine::ui::UiSystem::UnsettledCalls();
    }
    engine::call_cost::on = f.seconds.size() == std::size_t(kFrames);
    camera0 = camera.nanos;
    ui0 = ui.nanos;
    t0 = std::chrono::steady_clock::now();
  };
  o.afterFrame = [&] {
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    ++frame;
    if (readyAt < 0) {
      if (out.view().find(ready) != std::string_view::npos) {
        readyAt = frame;
        pinned.Begin();  // for the warm-up too
      }
      out.str({});
      return frame < kMaxFrames;
    }
    out.str({});
    if (frame <= readyAt + kWarmUp) return true;
    if (f.seconds.size() < std::size_t(kFrames)) {
      f.seconds.push_back(s);
      if (f.seconds.size() == std::size_t(kFrames)) {
        f.cameraSearches = double(engine::render::Camera::MainSearches() - searches0) / kFrames;
        f.layoutPasses = double(engine::ui::UiSystem::LayoutPasses() - passes0) / kFrames;
        f.unsettledCalls = double(engine::ui::UiSystem::UnsettledCalls() - unsettled0) / kFrames;
      }
      return true;
    }
    cameraShares.push_back(double(camera.nanos - camera0) * 1e-9 / s);
    uiShares.push_back(double(ui.nanos - ui0) * 1e-9 / s);
    return ++counted < kFrames;
  };
  app::Run(o, out);
  pinned.End();
  engine::call_cost::on = false;
  f.ok = counted == kFrames;
  if (f.ok) {
    f.cameraMainShare = bench::Median(cameraShares);
    f.uiShare = bench::Median(uiShares);
    f.cameraMainCalls = double(camera.calls) / kFrames;
    f.uiCalls = double(ui.calls) / kFrames;
  }
  return f;
}

Frames Title(int cpu) { return Session(app::Options{}, "scene activated scn_40_00_Title", cpu); }

Frames Field(int stage, const std::string& route, int cpu) {
  app::Options o;
  o.fieldStage = stage;
  if (!route.empty()) o.script = route;
  return Session(o, "field stage start", cpu);
}

// Taps between two points for the whole run, waiting for each walk.
std::string Route(const std::string& waitFor, const std::string& a, const std::string& b) {
  std::string s = waitFor + "\n";
  for (int i = 0; i < 40; ++i) s += a + "\nwait 45\n" + b + "\nwait 45\n";
  return s;
}

void RunCase(benchmark::State& state, int stage, const std::string& route) {
  Frames title, field;
  std::vector<double> ratios, p99s;
  const int cpu = sched_getcpu();
  for (auto _ : state) {
    title = Title(cpu);
    field = Field(stage, route, cpu);
    if (!title.ok || !field.ok) {
      state.SkipWithError("the title or the stage did not start");
      return;
    }
    const double t = bench::Median(title.seconds), f = bench::Median(field.seconds);
    state.SetIterationTime(f);
    ratios.push_back(f / t);
    p99s.push_back(Percentile(field.seconds, 0.99) / Percentile(title.seconds, 0.99));
  }
  constexpr double us = 1e6;
  state.counters["ratio"] = bench::Median(ratios);
  state.counters["target"] = kTarget;
  state.counters["figure"] = bench::Median(field.seconds) * us;
  state.counters["baseline"] = bench::Median(title.seconds) * us;
  state.counters["p99"] = Percentile(field.seconds, 0.99) * us;
  state.counters["p99_baseline"] = Percentile(title.seconds, 0.99) * us;
  state.counters["p99_ratio"] = bench::Median(p99s);
  // Work done per frame while nothing of the UI changes: whole-tree searches for the
  // main camera and UI layout passes over a changed subtree.
  state.counters["camera_searches_per_frame"] = field.cameraSearches;
  state.counters["layout_passes_per_frame"] = field.layoutPasses;
  state.counters["title_layout_passes_per_frame"] = title.layoutPasses;
  state.counters["unsettled_layout_calls_per_frame"] = field.unsettledCalls;
  state.counters["title_unsettled_layout_calls_per_frame"] = title.unsettledCalls;
  // Targets: Camera::Main under 1 % of the frame, layout plus dispatch under 10 %.
  state.counters["camera_main_share_pct"] = field.cameraMainShare * 100;
  state.counters["ui_layout_dispatch_share_pct"] = field.uiShare * 100;
  state.counters["title_ui_layout_dispatch_share_pct"] = title.uiShare * 100;
  state.counters["camera_main_calls_per_frame"] = field.cameraMainCalls;
  state.counters["ui_layout_dispatch_calls_per_frame"] = field.uiCalls;
}

void BM_FieldFrame_Park_Idle(benchmark::State& s) { RunCase(s, 0, ""); }
void BM_FieldFrame_Stage1_Idle(benchmark::State& s) { RunCase(s, 1, ""); }
void BM_FieldFrame_Park_Walk(benchmark::State& s) {
  RunCase(s, 0, WriteScript("park-route.txt", Route("wait-node bln_Signpost 900", "tap 800 420", "tap 1250 420")));
}
void BM_FieldFrame_Stage1_Walk(benchmark::State& s) {
  RunCase(s, 1, WriteScript("stage1-route.txt", Route("wait-node tap_StandIn_Ground_A 900", "tap-node tap_StandIn_Ground_A",
                                                      "tap-node tap_StandIn_Ground_B")));
}

}  // namespace

BENCHMARK(BM_FieldFrame_Park_Idle)->UseManualTime()->Iterations(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FieldFrame_Stage1_Idle)->UseManualTime()->Iterations(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FieldFrame_Park_Walk)->UseManualTime()->Iterations(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FieldFrame_Stage1_Walk)->UseManualTime()->Iterations(1)->Unit(benchmark::kMicrosecond);
