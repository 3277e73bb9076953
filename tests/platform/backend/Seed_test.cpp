// The operator's seed: applied through the server's operator side, again and again
// without doubling anything; a bad seed changes nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/backend/Seed.h"
#include "platform/backend/Server.h"
#include "tests/support/EngineFixture.h"

namespace {

namespace fs = std::filesystem;
using engine::backend::Query;
using engine::backend::Seed;
using engine::backend::Server;

// Creates missing parent folders and replaces what the file held before, so one path can carry a
// new seed for each row. The stream is a temporary that closes at the end of the statement, so the
// whole text is on disk before anything reads it.
void Write(const fs::path& p, std::string_view text) {
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << text;
}

class BackendSeed : public wftest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    root = fs::path(DataDir()) / "assets";
    seedFile = root / "backend" / "seed.json";
    serverDir = fs::path(DataDir()) / "server";
  }
  // Each call opens the same folder, so a second server finds what the first one stored. That is
  // how a restart is played here.
  std::shared_ptr<Server> OpenServer() {
    engine::backend::ServerOptions o;
    o.passwordIterations = 1000;
    return Server::Open(serverDir, o);
  }
  // Looks through the whole log rather than the newest lines, so an error from an earlier step of
  // the test counts too.
  bool LoggedError() const {
    for (const auto& l : LogLines()) {
      if (l.starts_with("Error") && l.find("Backend seed") != std::string::npos) return true;
    }
    return false;
  }

  // Paths inside a seed are resolved against root, not against the folder of seedFile. The
  // server's data lies beside root, not under it.
  fs::path root, seedFile, serverDir;
};

// One case of each kind: a public record that nobody may write, a record only the role may touch,
// and a file whose bytes come from a path under root. The user "nobody" never signs up.
constexpr std::string_view kSeedText = R"({
  "roles": [{"name": "admin", "users": ["operator", "nobody"]}],
  "records": [{"class": "GameSetting", "objectId": "GameSetting0001", "fields": {"newday": 7, "changeHour": 4},
               "acl": {"*": {"read": true, "write": false}}},
              {"class": "AdminNote", "objectId": "Note0001", "fields": {"text": "for admins"},
               "acl": {"role:admin": {"read": true, "write": true}}}],
  "files": [{"name": "newslist_en.json", "path": "backend/news/en.json", "acl": {"*": {"read": true, "write": false}}}]
})";

// The server goes out of scope at the end of each pass, so the second pass reopens the stored data
// and applies the same seed over it.
TEST_F(BackendSeed, TwoStartsLeaveOneOfEach) {
  Write(seedFile, kSeedText);
  Write(root / "backend" / "news" / "en.json", R"({"list":[]})");
  for (int start = 0; start < 2; ++start) {
    SCOPED_TRACE(start);
    auto server = OpenServer();
    // The account must exist before the seed is applied, because the role names it as a user. On
    // the second start it is already in the stored data.
    if (start == 0) {
      ASSERT_TRUE(server->SignUp("operator", "operator-password").Ok());
    }
    // An unknown user in a role is no failure: the seed still applies and returns true, with a
    // warning.
    ASSERT_TRUE(Seed::ApplyFile(*server, seedFile, root));
    auto found = server->FindRecords("", Query("GameSetting"));
    ASSERT_TRUE(found.Ok());
    // On the second pass, one result shows that the fixed object id replaced the record instead of
    // adding another.
    ASSERT_EQ(found.value.size(), 1u);
    EXPECT_EQ(found.value[0].GetInt("newday"), 7);
    EXPECT_EQ(found.value[0].GetInt("changeHour"), 4);
    auto file = server->FetchFile("", "newslist_en.json");
    ASSERT_TRUE(file.Ok());
    EXPECT_EQ(engine::crypto::ToString(file.value), R"({"list":[]})");
    // Read-only for everyone; the role's member reads what only the role may.
    auto op = server->LogIn("operator", "operator-password");
    ASSERT_TRUE(op.Ok());
    EXPECT_TRUE(server->FetchRecord(op.value.session, "AdminNote", "Note0001").Ok());
    EXPECT_FALSE(server->FetchRecord("", "AdminNote", "Note0001").Ok());
    // The copy keeps its object id, so saving it is an update of the seeded record. Belonging to
    // the admin role does not help, as this record's list grants only reading.
    auto changed = found.value[0];
    changed.Set("newday", int64_t{1});
    EXPECT_FALSE(server->SaveRecord(op.value.session, changed).Ok());
  }
  bool warned = false;
  for (const auto& l : LogLines()) warned |= l.starts_with("Warning") && l.find("'admin'") != std::string::npos;
  EXPECT_TRUE(warned);  // "nobody" has not signed up
}

TEST_F(BackendSeed, ABadSeedIsAnErrorAndChangesNothing) {
  Write(root / "outside.txt", "x");
  // This file exists, so the row with the name "../x" can fail only for its name.
  Write(root / "backend" / "ok.json", "{}");
  const std::string record = R"({"class":"GameSetting","objectId":"GameSetting0001","fields":{"newday":7},
                                 "acl":{"*":{"read":true,"write":false}}})";
  struct Row {
    const char* name;
    std::string text;
  };
  // Each row is meant to break one rule: 1.5 is no accepted field value, "a-b" no object id, "1x"
  // no class name, and a record without "acl" is refused rather than left open.
  const Row rows[] = {
      {"not json", "{\"records\": ["},
      {"not an object", "[]"},
      {"records not a list", R"({"records": {}})"},
      {"bad class", R"({"records":[{"class":"1x","objectId":"a","fields":{},"acl":{}}]})"},
      {"bad object id", R"({"records":[{"class":"A","objectId":"a-b","fields":{},"acl":{}}]})"},
      {"bad field", R"({"records":[{"class":"A","objectId":"a","fields":{"x":1.5},"acl":{}}]})"},
      {"no access list", R"({"records":[{"class":"A","objectId":"a","fields":{}}]})"},
      {"bad role", R"({"roles":[{"name":"a b"}]})"},
      {"path leaves the folder",
       R"({"files":[{"name":"x.txt","path":"backend/../../outside.txt","acl":{"*":{"read":true,"write":false}}}]})"},
      {"absolute path", R"({"files":[{"name":"x.txt","path":"/etc/passwd","acl":{"*":{"read":true,"write":false}}}]})"},
      {"missing file", R"({"files":[{"name":"x.txt","path":"backend/no.json","acl":{"*":{"read":true,"write":false}}}]})"},
      {"bad file name", R"({"files":[{"name":"../x","path":"backend/ok.json","acl":{"*":{"read":true,"write":false}}}]})"},
  };
  auto server = OpenServer();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // A good record before the bad part: nothing at all is applied.
    std::string text = row.text;
    // Puts a good record in front of the bad part. For example, {"roles":[...]} loses its first
    // brace through substr(1) and becomes {"records":[record],"roles":[...]}. Rows that are about
    // records, or not objects at all, stay as they are.
    if (text.starts_with("{\"files\"") || text.starts_with("{\"roles\"")) {
      text = "{\"records\":[" + record + "]," + text.substr(1);
    }
    Write(seedFile, text);
    // Counted for each row, so the error checked below must be a new line and not one left by the
    // row before.
    const size_t before = LogLines().size();
    EXPECT_FALSE(Seed::ApplyFile(*server, seedFile, root));
    const auto log = LogLines();
    ASSERT_GT(log.size(), before);
    EXPECT_TRUE(log.back().starts_with("Error: Backend seed")) << log.back();
    // All rows share one server, so a record that slipped in with one row would also fail the rows
    // after it.
    EXPECT_FALSE(server->PeekRecord("GameSetting", "GameSetting0001"));
  }
  EXPECT_FALSE(Seed::ApplyFile(*server, root / "none.json", root));
  EXPECT_TRUE(LoggedError());
}

// Reads the seed in the source tree instead of one written by the test, so a change to these
// shipped values has to be made here as well.
TEST_F(BackendSeed, TheShippedSeedHoldsTheGameSettings) {
  auto server = OpenServer();
  ASSERT_TRUE(Seed::ApplyFile(*server, fs::path(WF_SOURCE_ASSETS) / "backend" / "seed.json", WF_SOURCE_ASSETS));
  auto found = server->FindRecords("", Query("GameSetting"));
  ASSERT_TRUE(found.Ok());
  ASSERT_EQ(found.value.size(), 1u);
  EXPECT_EQ(found.value[0].GetInt("newday"), 7);
  EXPECT_EQ(found.value[0].GetInt("changeHour"), 4);
}

}  // namespace
