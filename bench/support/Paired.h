#pragma once
// A case and its baseline timed in alternation, one run of each per iteration, so a busy
// machine slows both alike. The reported time is the case's; the counters follow the
// summary's convention: `ratio` (median of the per-iteration ratios), `target`, and
// `figure` and `baseline` (medians, in the benchmark's time unit). Register the case
// with UseManualTime().
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace bench {

inline double Median(std::vector<double> v) {
  if (v.empty()) return 0.0;
  auto mid = v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2);
  std::nth_element(v.begin(), mid, v.end());
  return *mid;
}

inline double UnitSeconds(benchmark::TimeUnit u) {
  switch (u) {
    case benchmark::kSecond: return 1.0;
    case benchmark::kMillisecond: return 1e-3;
    case benchmark::kMicrosecond: return 1e-6;
    default: return 1e-9;
  }
}

struct PairedTimes {
  double caseSeconds = 0.0;      // median
  double baselineSeconds = 0.0;  // median
};

// Seconds the call took.
template <typename F>
double TimeOnce(F&& f) {
  const auto t0 = std::chrono::steady_clock::now();
  f();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// afterCase and afterBaseline run untimed after their side (clean-up between runs).
template <typename Case, typename Baseline, typename AfterCase, typename AfterBaseline>
PairedTimes TimePaired(benchmark::State& state, benchmark::TimeUnit unit, double target, Case&& runCase,
                       Baseline&& runBaseline, AfterCase&& afterCase, AfterBaseline&& afterBaseline) {
  std::vector<double> cases, baselines, ratios;
  for (auto _ : state) {
    const double tc = TimeOnce(runCase);
    afterCase();
    const double tb = TimeOnce(runBaseline);
    afterBaseline();
    state.SetIterationTime(tc);
    cases.push_back(tc);
    baselines.push_back(tb);
    if (tb > 0.0) ratios.push_back(tc / tb);
  }
  PairedTimes out{Median(cases), Median(baselines)};
  const double scale = UnitSeconds(unit);
  state.counters["ratio"] = Median(ratios);
  state.counters["target"] = target;
  state.counters["figure"] = out.caseSeconds / scale;
  state.counters["baseline"] = out.baselineSeconds / scale;
  return out;
}

template <typename Case, typename Baseline>
PairedTimes TimePaired(benchmark::State& state, benchmark::TimeUnit unit, double target, Case&& runCase,
                       Baseline&& runBaseline) {
  return TimePaired(state, unit, target, runCase, runBaseline, [] {}, [] {});
}

}  // namespace bench
