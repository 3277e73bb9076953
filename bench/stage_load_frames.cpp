// The Park's load frame by frame: the game boots headless from a first run's data folder
// (so the start reads a save) straight into the Park, as --field 0 does, and the main
// thread's CPU time of every frame from the first to the stage start is recorded. Each
// boot runs in a child process of its own, so no cache of an earlier run is warm. The
// figure is the worst frame; the baseline is half the 33 ms budget of a 30 fps frame, so
// the ratio holds at 1.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/Options.h"
#include "bench/support/FirstRun.h"
#include "bench/support/Paired.h"
#include "platform/core/Log.h"

namespace {

namespace fs = std::filesystem;

constexpr double kBudgetMs = 16.0;
constexpr long long kMaxFrames = 3000;

// Runs `body` in a child process and returns what it wrote; empty when it failed.
std::vector<double> InChild(const std::function<std::vector<double>()>& body) {
  int fds[2];
  if (::pipe(fds) != 0) return {};
  const pid_t pid = ::fork();
  if (pid < 0) return {};
  if (pid == 0) {
    ::close(fds[0]);
    const std::vector<double> v = body();
    const auto* p = reinterpret_cast<const char*>(v.data());
    std::size_t left = v.size() * sizeof(double);
    while (left > 0) {
      const ssize_t n = ::write(fds[1], p, left);
      if (n <= 0) ::_exit(1);
      p += n;
      left -= std::size_t(n);
    }
    ::_exit(0);
  }
  ::close(fds[1]);
  std::string bytes;
  char buf[4096];
  for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) > 0;) bytes.append(buf, std::size_t(n));
  ::close(fds[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return {};
  std::vector<double> v(bytes.size() / sizeof(double));
  std::copy_n(bytes.data(), v.size() * sizeof(double), reinterpret_cast<char*>(v.data()));
  return v;
}

const std::string& DataDir() {
  static const bench::ScratchFolder folder("wf-bench-stage-load-");
  static const std::string dir = [] {
    const fs::path d = folder.path / "data";
    InChild([&] {
      engine::Log::SetEcho(false);
      bench::MakeFirstRunData(d.string());
      return std::vector<double>{0.0};
    });
    return d.string();
  }();
  return dir;
}

double ThreadCpuSeconds() {
  timespec ts{};
  ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

// CPU time of each frame from boot to the stage start; empty when the stage never started.
std::vector<double> BootPark() {
  engine::Log::SetEcho(false);
  app::Options o;
  o.fieldStage = 0;
  o = bench::TimedRun(o, DataDir());
  std::ostringstream out;
  std::vector<double> frames;
  bool started = false;
  double t0 = 0.0;
  o.beforeFrame = [&] { t0 = ThreadCpuSeconds(); };
  o.afterFrame = [&] {
    frames.push_back(ThreadCpuSeconds() - t0);
    if (out.view().find("field stage start") != std::string_view::npos) {
      started = true;
      return false;
    }
    out.str({});
    return frames.size() < std::size_t(kMaxFrames);
  };
  app::Run(o, out);
  if (!started) frames.clear();
  return frames;
}

void BM_ParkLoadWorstFrame(benchmark::State& state) {
  DataDir();
  std::vector<double> worst, total, frames, at;
  for (auto _ : state) {
    const std::vector<double> l = InChild(BootPark);
    if (l.empty()) {
      state.SkipWithError("the Park did not start");
      return;
    }
    const auto it = std::max_element(l.begin(), l.end());
    state.SetIterationTime(*it);
    worst.push_back(*it * 1e3);
    at.push_back(double(it - l.begin() + 1));
    double sum = 0.0;
    for (double s : l) sum += s;
    total.push_back(sum * 1e3);
    frames.push_back(double(l.size()));
  }
  const double w = bench::Median(worst);
  state.counters["figure"] = w;
  state.counters["baseline"] = kBudgetMs;
  state.counters["ratio"] = w / kBudgetMs;
  state.counters["target"] = 1.0;
  state.counters["worst_frame"] = bench::Median(at);
  state.counters["load_cpu_ms"] = bench::Median(total);
  state.counters["frames"] = bench::Median(frames);
}
BENCHMARK(BM_ParkLoadWorstFrame)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
