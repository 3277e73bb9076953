// The server's file is opened by its first request, after the work queued for that
// moment; the public-files host is registered when a host is first looked up.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/backend/Server.h"
#include "platform/net/Hosts.h"
#include "tests/support/EngineFixture.h"

namespace {

namespace fs = std::filesystem;
using engine::backend::Query;
using engine::backend::Record;
using engine::backend::Server;

Record Setting(int64_t day) {
  Record r("GameSetting");
  r.SetObjectId("GameSetting0001");
  r.Set("newday", day);
  r.SetAccessList(engine::backend::Acl::PublicRead());
  return r;
}

class OpenOnFirstUse : public wftest::EngineTest {};

TEST_F(OpenOnFirstUse, TheFirstRequestOpensTheFileAfterTheQueuedWork) {
  const fs::path dir = fs::path(DataDir()) / "server";
  const fs::path file = dir / Server::kDatabaseFile;
  {
    auto server = Server::Open(dir);
    int ran = 0;
    server->WhenOpened([&](Server& s) {
      ++ran;
      ASSERT_TRUE(s.PutRecord(Setting(7)).Ok());
    });
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(ran, 0);
    auto found = server->FindRecords("", Query("GameSetting"));
    ASSERT_TRUE(found.Ok());
    ASSERT_EQ(found.value.size(), 1u);
    EXPECT_EQ(found.value[0].GetInt("newday"), 7);
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(fs::exists(file));
    EXPECT_TRUE(server->IsPersistent());
    // Once open, queued work runs at once.
    server->WhenOpened([&](Server&) { ++ran; });
    EXPECT_EQ(ran, 2);
  }
  // What the first start wrote, the next one reads.
  auto again = Server::Open(dir);
  ASSERT_TRUE(again->PeekRecord("GameSetting", "GameSetting0001"));
}

TEST_F(OpenOnFirstUse, PublicFilesAreServedFromTheFirstLookup) {
  constexpr const char* kHost = "files.first-use.test";
  engine::backend::ServerOptions options;
  options.publicFilesPrefix = std::string("https://") + kHost + "/apps/a/publicFiles";
  {
    auto gone = Server::InMemory(options);
  }
  // A server gone before any lookup registers nothing.
  EXPECT_FALSE(engine::net::hosts::Has(kHost));
  auto server = Server::InMemory(options);
  EXPECT_TRUE(engine::net::hosts::Has(kHost));
  server.reset();
  EXPECT_FALSE(engine::net::hosts::Has(kHost));
}

}  // namespace
