// A commit of 1,000 changed keys through Prefs, against the same rows written
// straight to SQLite in one transaction with the same schema and pragmas.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/storage/Prefs.h"

namespace {

namespace fs = std::filesystem;
constexpr int kKeys = 1000;

struct TempDir {
  fs::path path;
  TempDir() {
    // mkdtemp rewrites the six X's in place, so the template has to be a mutable string; t then
    // names the folder it made.
    std::string t = (fs::temp_directory_path() / "wf-bench-XXXXXX").string();
    path = mkdtemp(t.data()) ? fs::path(t) : fs::temp_directory_path();
  }
  ~TempDir() {
    std::error_code ec;
    fs::remove_all(path, ec);
  }
};

std::vector<std::string> Keys() {
  std::vector<std::string> keys;
  for (int i = 0; i < kKeys; ++i) keys.push_back("StageClear_" + std::to_string(i));
  return keys;
}

void BM_PrefsCommit1000(benchmark::State& state) {
  // Declared before the store, so it is destroyed after it and the folder is removed once the
  // store is gone.
  TempDir dir;
  auto keys = Keys();
  auto prefs = engine::Prefs::Open(dir.path);
  int32_t round = 0;
  for (auto _ : state) {
    ++round;
    // The round shifts every value, so no key keeps its old one: key 5 gets 1005 in round 1 and
    // 2005 in round 2.
    for (int i = 0; i < kKeys; ++i) prefs->Put(keys[i], round * kKeys + i);
    if (!prefs->Commit()) state.SkipWithError("commit failed");
  }
  state.SetItemsProcessed(state.iterations() * kKeys);
}

void BM_RawSqliteCommit1000(benchmark::State& state) {
  TempDir dir;
  auto keys = Keys();
  sqlite3* db = nullptr;
  sqlite3_open((dir.path / "raw.sqlite").c_str(), &db);
  sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
  // In WAL mode, FULL syncs the log at each commit, so every iteration pays for a sync.
  sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
  sqlite3_exec(db,
               "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID",
               nullptr, nullptr, nullptr);
  sqlite3_stmt* put = nullptr;
  sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?, 0, ?)", -1, &put, nullptr);
  int64_t round = 0;
  for (auto _ : state) {
    ++round;
    sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    for (int i = 0; i < kKeys; ++i) {
      // SQLITE_STATIC makes SQLite keep a pointer instead of copying the text, which holds because
      // keys outlives the statement and is not changed.
      sqlite3_bind_text(put, 1, keys[i].data(), static_cast<int>(keys[i].size()), SQLITE_STATIC);
      sqlite3_bind_int64(put, 2, round * kKeys + i);
      sqlite3_step(put);
      // A stepped statement has to be reset before new values can be bound to it.
      sqlite3_reset(put);
    }
    if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) state.SkipWithError("commit failed");
  }
  // The statement goes first: sqlite3_close refuses with SQLITE_BUSY while one is still open.
  sqlite3_finalize(put);
  sqlite3_close(db);
  state.SetItemsProcessed(state.iterations() * kKeys);
}

}  // namespace

BENCHMARK(BM_PrefsCommit1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RawSqliteCommit1000)->Unit(benchmark::kMicrosecond);
