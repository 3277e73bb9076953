// One whole save and one whole load of a full record, against plain preference-store
// writes and reads of the same keys and values: with nothing changed since the last
// one, with one stage record changed, and after another writer of the store (when
// every key is written or read again).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "data/SaveDataManager.h"
#include "data/scr_GameDataInfo.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/storage/Prefs.h"
#include "tests/data/ForwardingStore.h"
#include "tests/data/SampleRecord.h"

namespace {

using Value = std::variant<int32_t, float, std::string>;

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

  std::vector<std::pair<std::string, Value>> written;
  std::size_t reads = 0;

 private:
  void Note(std::string_view k, Value v) { written.emplace_back(std::string(k), std::move(v)); }
  SaveDataManager::PrefsStore m_inner;
};

// A live owner holding a full record: 40 gifts, 93 placed seals, 4 object changes in
// each of the 45 field records.
struct World {
  World() : prefs(engine::Prefs::InMemory()), store(prefs.get()) {
    engine::Log::SetEcho(false);
    SaveDataManager::SetStore(&store);
    owner = engine::Node::Create("GameDataInfo")->Add<scr_GameDataInfo>();
    savetest::FillSample(*owner->m_AtachUGDI, 40, 10, 4);
    CapturingStore capture(*prefs);
    SaveDataManager::SetStore(&capture);
    SaveDataManager::Save();
    keys = std::move(capture.written);
    SaveDataManager::SetStore(&store);
  }
  ~World() { SaveDataManager::SetStore(nullptr); }

  engine::Engine engine;
  std::unique_ptr<engine::Prefs> prefs;
  SaveDataManager::PrefsStore store;
  engine::Ref<scr_GameDataInfo> owner;
  std::vector<std::pair<std::string, Value>> keys;
};

// Nothing changed since the last save: the store already holds every value.
void BM_Save(benchmark::State& state) {
  World w;
  for (auto _ : state) SaveDataManager::Save();
  state.counters["keys"] = static_cast<double>(w.keys.size());
}

// One stage record changed since the last save, as after a step of play.
void BM_SaveOneStageChanged(benchmark::State& state) {
  World w;
  auto stage = w.owner->_order_field_GetFieldSaveData(0);
  for (auto _ : state) {
    stage->m_stItem.m_iGetPaintFLAG ^= 1;
    SaveDataManager::Save();
  }
}

// Another part of the game wrote to the store since: every key is written again.
void BM_SaveAfterAnotherWrite(benchmark::State& state) {
  World w;
  int32_t n = 0;
  for (auto _ : state) {
    w.prefs->Put("TermsOfService", ++n);
    SaveDataManager::Save();
  }
}

void BM_RawWrites(benchmark::State& state) {
  World w;
  engine::Prefs& p = *w.prefs;
  for (auto _ : state) {
    for (const auto& entry : w.keys) {
      std::visit([&](const auto& v) { p.Put(entry.first, v); }, entry.second);
    }
    p.Commit();
  }
}

// Nothing changed since the last load.
void BM_Load(benchmark::State& state) {
  World w;
  for (auto _ : state) SaveDataManager::Load();
  CapturingStore capture(*w.prefs);
  SaveDataManager::SetStore(&capture);
  SaveDataManager::Load();
  SaveDataManager::SetStore(&w.store);
  state.counters["keys"] = static_cast<double>(capture.reads);
}

// Another part of the game wrote to the store since: every key is read again (the
// stage records find their texts unchanged).
void BM_LoadAfterAnotherWrite(benchmark::State& state) {
  World w;
  SaveDataManager::Load();
  int32_t n = 0;
  for (auto _ : state) {
    w.prefs->Put("TermsOfService", ++n);
    SaveDataManager::Load();
  }
}

// The load at start-up: over the start-up record, so every stage record is parsed.
void BM_LoadAtStartUp(benchmark::State& state) {
  World w;
  for (auto _ : state) {
    state.PauseTiming();
    w.owner->_StartUpDataSet();
    state.ResumeTiming();
    SaveDataManager::Load();
  }
}

void BM_RawReads(benchmark::State& state) {
  World w;
  engine::Prefs& p = *w.prefs;
  for (auto _ : state) {
    for (const auto& [key, value] : w.keys) {
      switch (value.index()) {
        case 0: benchmark::DoNotOptimize(p.Int(key, 0)); break;
        case 1: benchmark::DoNotOptimize(p.Float(key, 0.0f)); break;
        default: benchmark::DoNotOptimize(p.String(key, "")); break;
      }
    }
  }
}

BENCHMARK(BM_Save)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveOneStageChanged)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveAfterAnotherWrite)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RawWrites)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Load)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadAfterAnotherWrite)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadAtStartUp)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RawReads)->Unit(benchmark::kMicrosecond);

}  // namespace
