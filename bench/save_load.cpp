// Whole saves and loads of a full record against plain preference-store writes and
// reads of the very keys and values the save writes (captured from one), on an
// in-memory store and on the SQLite store in a temporary folder. Each case times its
// baseline in the same loop and reports `ratio` (case over baseline) and, where one is
// set, `target`.
//
// Every-key cases (with targets): a save after another writer (every key written again,
// values unchanged), a save of a record changed everywhere over a store holding another
// one, a load after another writer (every key read again), and the start-up load (every
// stage record parsed; its baseline adds a simdjson parse of the same texts). The cases
// where the project skips work the store already holds are reported beside them against
// the same every-key baselines, without a target.
#include <benchmark/benchmark.h>
#include <simdjson.h>
#include <stdlib.h>
#include <time.h>

#include <filesystem>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "bench/support/Paired.h"
#include "data/SaveDataManager.h"
#include "data/scr_GameDataInfo.h"
#include "data/scr_GameDataInfo_Json.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/formats/RecordValues.h"
#include "platform/storage/Prefs.h"
#include "tests/data/ForwardingStore.h"
#include "tests/data/SampleRecord.h"

namespace {

namespace fs = std::filesystem;
using Value = std::variant<int32_t, float, std::string>;
using Keys = std::vector<std::pair<std::string, Value>>;
using Record = scr_GameDataInfo::UserGameDataI;

constexpr double kSaveLoadTarget = 1.5;
constexpr double kLoadTarget = 2.0;
constexpr double kStartUpTarget = 2.0;

// Notes every key and value a save writes, in order, and counts reads. It cannot tell
// its revision, so every save through it writes every key.
class CapturingStore final : public savetest::ForwardingStore {
 public:
  explicit CapturingStore(engine::Prefs& p) : ForwardingStore(m_inner), m_inner(&p) {}
  int32_t GetInt(std::string_view k, int32_t d) override { return ++reads, ForwardingStore::GetInt(k, d); }
  float GetFloat(std::string_view k, float d) override { return ++reads, ForwardingStore::GetFloat(k, d); }
  std::string GetString(std::string_view k, std::string_view d) override {
    return ++reads, ForwardingStore::GetString(k, d);
  }
  std::string_view GetStringView(std::string_view k, std::string_view d) override {
    return ++reads, ForwardingStore::GetStringView(k, d);
  }
  void SetInt(std::string_view k, int32_t v) override { Note(k, v), ForwardingStore::SetInt(k, v); }
  void SetFloat(std::string_view k, float v) override { Note(k, v), ForwardingStore::SetFloat(k, v); }
  void SetString(std::string_view k, std::string_view v) override {
    Note(k, std::string(v)), ForwardingStore::SetString(k, v);
  }
  uint64_t Revision() override { return 0; }
  uint64_t KeyRevision(std::string_view k) override { return ++reads, ForwardingStore::KeyRevision(k); }

  Keys written;
  std::size_t reads = 0;

 private:
  void Note(std::string_view k, Value v) { written.emplace_back(std::string(k), std::move(v)); }
  SaveDataManager::PrefsStore m_inner;
};

struct TempDir {
  fs::path path;
  TempDir() {
    std::string t = (fs::temp_directory_path() / "wf-bench-save-XXXXXX").string();
    if (mkdtemp(t.data())) path = t;
  }
  ~TempDir() {
    std::error_code ec;
    if (!path.empty()) fs::remove_all(path, ec);
  }
};

// Every stored value moved by `k`, every stage record's pose and paints too: a record
// that differs from the sample in almost every key.
void Vary(Record& r, int k) {
  for (auto& c : r.m_data_StageClearCounts) c += k;
  for (auto& c : r.m_data_BonusStagePlayCounts) c += k;
  for (auto& e : r.m_data_ExtraStageClearCounts) {
    for (auto& c : e.m_CountsAry) c += k;
  }
  for (auto& c : r.m_data_ChangeModelStageClearCounts) c += k;
  for (auto& t : r.m_data_StagePlayTime) t += 0.25f * static_cast<float>(k);
  for (auto& e : r.m_data_ExtraStagePlayTime) {
    for (auto& t : e.m_PlayTime) t += 0.5f * static_cast<float>(k);
  }
  for (auto& p : r.m_data_Pigments) p += k;
  for (auto& c : r.m_data_RecordItemGetParams) c += k;
  for (auto& c : r.m_data_RecordCheckLv) c += k;
  for (auto& s : r.m_data_SealHaveUsedInfos) s = {s.m_HaveNum + k, s.m_UsedNum};
  r.m_data_MakeSealCount += k;
  r.m_data_ShareCount += k;
  r.m_LocalOptionSoundBgmValue = 0.125f * static_cast<float>(k);
  auto vary = [k](scr_GameDataInfo::FieldRecord& f) {
    f->m_stChar.m_vPos.x += static_cast<float>(k);
    f->m_stItem.m_iGetPaintFLAG ^= k;
    for (auto& p : f->m_data_TempPigments) p += k;
  };
  for (auto& f : r.m_data_FieldSaveDatas) vary(f);
  for (auto& o : r.m_data_OmakeSaveDatas) {
    for (auto& f : o.m_Data) vary(f);
  }
}

// A live owner holding a full record saved to a store in memory or in a temporary
// folder; `keys` are the keys and values one whole save writes, in order. At scale s
// the record holds 10s gifts, 10s/4 more placed seals in each room and s object
// changes in each of the 45 field records (scale 4: 40 gifts, 93 seals, 4 changes).
struct World {
  World(bool onDisk, int scale)
      : prefs(onDisk ? engine::Prefs::Open(dir.path) : engine::Prefs::InMemory()), store(prefs.get()) {
    engine::Log::SetEcho(false);
    SaveDataManager::SetStore(&store);
    owner = engine::Node::Create("GameDataInfo")->Add<scr_GameDataInfo>();
    savetest::FillSample(*owner->m_AtachUGDI, 10 * scale, 10 * scale / 4, scale);
    keys = Capture();
    SaveDataManager::Save();
  }
  ~World() { SaveDataManager::SetStore(nullptr); }

  Keys Capture() {
    CapturingStore capture(*prefs);
    SaveDataManager::SetStore(&capture);
    SaveDataManager::Save();
    SaveDataManager::SetStore(&store);
    return std::move(capture.written);
  }

  // Another part of the game writes to the store.
  void OtherWrite() { prefs->Put("TermsOfService", ++otherWrites); }

  void RawWrite(const Keys& k) {
    for (const auto& entry : k) std::visit([&](const auto& v) { prefs->Put(entry.first, v); }, entry.second);
    if (!prefs->Commit()) engine::Log::Error("bench: raw commit failed");
  }

  void RawRead() {
    for (const auto& [key, value] : keys) {
      switch (value.index()) {
        case 0: benchmark::DoNotOptimize(prefs->Int(key, 0)); break;
        case 1: benchmark::DoNotOptimize(prefs->Float(key, 0.0f)); break;
        default: benchmark::DoNotOptimize(prefs->StringView(key, "")); break;
      }
    }
  }

  engine::Engine engine;
  TempDir dir;
  std::unique_ptr<engine::Prefs> prefs;
  SaveDataManager::PrefsStore store;
  engine::Ref<scr_GameDataInfo> owner;
  Keys keys;
  int32_t otherWrites = 0;
};

double ThreadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// The case and its baseline in alternation (bench/support/Paired.h), `setup` untimed
// before each case; a target of 0 reports the ratio without one. Beside the wall times,
// the CPU time of each side (an fsync waits without it): `cpu_figure` and `cpu_baseline`
// (medians, µs) and `cpu_ratio` (median of the per-iteration ratios).
template <typename Setup, typename Measured, typename Baseline>
void Paired(benchmark::State& state, double target, Setup&& setup, Measured&& measured, Baseline&& baseline) {
  std::vector<double> cpuCase, cpuBaseline, cpuRatios;
  auto onCpu = [](std::vector<double>& into, auto& f) {
    const double t0 = ThreadCpuSeconds();
    f();
    into.push_back(ThreadCpuSeconds() - t0);
  };
  setup();
  bench::TimePaired(
      state, benchmark::kMicrosecond, target, [&] { onCpu(cpuCase, measured); },
      [&] {
        onCpu(cpuBaseline, baseline);
        if (cpuBaseline.back() > 0.0) cpuRatios.push_back(cpuCase.back() / cpuBaseline.back());
      },
      [] {}, setup);
  if (target <= 0) state.counters.erase("target");
  state.counters["cpu_figure"] = bench::Median(cpuCase) * 1e6;
  state.counters["cpu_baseline"] = bench::Median(cpuBaseline) * 1e6;
  state.counters["cpu_ratio"] = bench::Median(cpuRatios);
}

bool OnDisk(const benchmark::State& state) { return state.range(0) != 0; }
int Scale(const benchmark::State& state) { return static_cast<int>(state.range(1)); }

// Another writer wrote since the last save: the save writes every key again (values
// unchanged); the baseline writes the same keys and values after another write too.
void BM_SaveEveryKey(benchmark::State& state) {
  World w(OnDisk(state), Scale(state));
  Paired(
      state, kSaveLoadTarget, [&] { w.OtherWrite(); },
      [&] { SaveDataManager::Save(); },
      [&] {
        w.OtherWrite();
        w.RawWrite(w.keys);
      });
  state.counters["keys"] = static_cast<double>(w.keys.size());
}

// The record changed almost everywhere since the store was written: three records in
// turn, so that the save writes record n+1 over n and the baseline n+2 over n+1, and
// over three iterations both make the same changes.
void BM_SaveEveryKeyChanged(benchmark::State& state) {
  World w(OnDisk(state), Scale(state));
  Record& live = *w.owner->m_AtachUGDI;
  std::vector<Record> records;
  std::vector<Keys> keys;
  for (int k = 0; k < 3; ++k) {
    records.push_back(engine::record::DeepCopy(live));
    Vary(records.back(), k);
    engine::record::CopyInto(live, records.back());
    keys.push_back(w.Capture());
  }
  w.RawWrite(keys[0]);
  std::size_t next = 1;
  Paired(
      state, kSaveLoadTarget, [&] { engine::record::CopyInto(live, records[next]); },
      [&] { SaveDataManager::Save(); },
      [&] {
        next = (next + 1) % 3;
        w.RawWrite(keys[next]);
        next = (next + 1) % 3;
      });
}

// Another writer wrote since the last load: every key is looked up again (a text whose
// key kept its revision is not parsed again; `keys` counts those look-ups too).
void BM_LoadEveryKey(benchmark::State& state) {
  World w(OnDisk(state), Scale(state));
  SaveDataManager::Load();
  Paired(
      state, kLoadTarget, [&] { w.OtherWrite(); }, [&] { SaveDataManager::Load(); }, [&] { w.RawRead(); });
  CapturingStore capture(*w.prefs);
  SaveDataManager::SetStore(&capture);
  SaveDataManager::Load();
  SaveDataManager::SetStore(&w.store);
  state.counters["keys"] = static_cast<double>(capture.reads);
}

// The load at start-up: over the start-up record, so every stage record is parsed;
// against the raw reads plus a simdjson parse of every stage record's text.
void BM_LoadAtStartUp(benchmark::State& state) {
  World w(OnDisk(state), Scale(state));
  std::vector<const std::string*> stageKeys;
  for (const auto& [key, value] : w.keys) {
    if (key.starts_with("FieldSaveData") || key.starts_with("OmakeSaveData")) stageKeys.push_back(&key);
  }
  simdjson::dom::parser parser;
  std::size_t bytes = 0;
  Paired(
      state, kStartUpTarget, [&] { w.owner->_StartUpDataSet(); }, [&] { SaveDataManager::Load(); },
      [&] {
        w.RawRead();
        for (const std::string* key : stageKeys) {
          const std::string_view text = w.prefs->StringView(*key, "");
          auto doc = parser.parse(text.data(), text.size(), true);
          if (doc.error()) engine::Log::Error("bench: simdjson refused a stage record");
          benchmark::DoNotOptimize(doc.value_unsafe());
          bytes += text.size();
        }
      });
  state.counters["stage_records"] = static_cast<double>(stageKeys.size());
  state.counters["stage_bytes"] = static_cast<double>(bytes) / static_cast<double>(state.iterations());
}

// Skipped work, reported beside the every-key cases: nothing changed since the last
// save or load, or one stage record changed since the last save.
void BM_SaveUnchanged_Skips(benchmark::State& state) {
  World w(OnDisk(state), Scale(state));
  // The store holds the last save again before each one.
  Paired(
      state, 0, [] { SaveDataManager::Save(); }, [&] { SaveDataManager::Save(); },
      [&] {
        w.OtherWrite();
        w.RawWrite(w.keys);
      });
}

void BM_SaveOneStageChanged_Skips(benchmark::State& state) {
  World w(OnDisk(state), Scale(state));
  auto stage = w.owner->_order_field_GetFieldSaveData(0);
  Paired(
      state, 0,
      [&] {
        SaveDataManager::Save();
        stage->m_stItem.m_iGetPaintFLAG ^= 1;
      },
      [&] { SaveDataManager::Save(); },
      [&] {
        w.OtherWrite();
        w.RawWrite(w.keys);
      });
}

void BM_LoadUnchanged_Skips(benchmark::State& state) {
  World w(OnDisk(state), Scale(state));
  SaveDataManager::Load();
  Paired(
      state, 0, [] {}, [&] { SaveDataManager::Load(); }, [&] { w.RawRead(); });
}

// Both stores at scale 4; in memory also scales 1 and 16 (the cost should grow with the
// record as the raw work does).
void Stores(benchmark::internal::Benchmark* b) {
  b->ArgNames({"disk", "scale"})->Args({0, 4})->Args({1, 4})->Args({0, 1})->Args({0, 16});
  b->UseManualTime()->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_SaveEveryKey)->Apply(Stores);
BENCHMARK(BM_SaveEveryKeyChanged)->Apply(Stores);
BENCHMARK(BM_LoadEveryKey)->Apply(Stores);
BENCHMARK(BM_LoadAtStartUp)->Apply(Stores);
BENCHMARK(BM_SaveUnchanged_Skips)->Apply(Stores);
BENCHMARK(BM_SaveOneStageChanged_Skips)->Apply(Stores);
BENCHMARK(BM_LoadUnchanged_Skips)->Apply(Stores);

}  // namespace
