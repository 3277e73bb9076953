// The executable ends without its static teardown: what was written last before the end
// is there on the next start, and the backend's database is left closed (its log written
// back into it).
#include <gtest/gtest.h>

#include <filesystem>

#include "app/App.h"
#include "platform/backend/Backend.h"
#include "platform/storage/PackageCache.h"
#include "platform/storage/Prefs.h"
#include "tests/support/EngineFixture.h"

namespace {

namespace fs = std::filesystem;
using engine::backend::Record;

constexpr const char* kRecordId = "LastWrite00001";

// In the child: the stores opened as the game opens them, one change each, not committed.
void WriteLastAndEnd(const fs::path& dir) {
  engine::Prefs::OpenInstance(dir);
  engine::PackageCache::OpenInstance(dir);
  auto& client = engine::backend::Backend::Open(dir);
  engine::Prefs::Instance().Put("LastKey", 7);
  Record r("GameSetting");
  r.SetObjectId(kRecordId);
  r.Set("newday", int64_t{9});
  if (!client.GetServer()->PutRecord(r).Ok()) ::_exit(1);
  app::EndProcess(3);
}

class EndProcess : public wftest::EngineTest {};

TEST_F(EndProcess, WhatWasWrittenLastIsThereOnTheNextStart) {
  const fs::path dir = DataDir();
  EXPECT_EXIT(WriteLastAndEnd(dir), ::testing::ExitedWithCode(3), "");

  EXPECT_FALSE(fs::exists(dir / (std::string(engine::backend::Server::kDatabaseFile) + "-wal")));
  auto prefs = engine::Prefs::Open(dir);
  ASSERT_TRUE(prefs);
  EXPECT_EQ(prefs->Int("LastKey"), 7);
  auto server = engine::backend::Server::Open(dir);
  auto record = server->PeekRecord("GameSetting", kRecordId);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->GetInt("newday"), 9);
}

}  // namespace
