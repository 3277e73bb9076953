// Guards on the shared service: password change, unnamed file listing, the by-name
// miss limit, and several clients of the game on one server.
#include <gtest/gtest.h>

#include "platform/backend/Backend.h"
#include "platform/formats/DateTime.h"
#include "tests/platform/backend/BackendTestUtil.h"

using namespace engine;
using namespace engine::backend;

namespace {
// The clock is set by hand, so the tests of the one-minute limit step over its edges exactly and
// without waiting.
class GuardsTest : public wftest::BackendTest {
 protected:
  void SetUp() override {
    BackendTest::SetUp();
    WallClock::Set(*DateTime::FromCalendar(2026, 12, 26, 10, 0, 0, 0, DateTimeKind::Utc));
  }
  // The clock is shared by the whole process. If it stayed set, later tests would run on the fixed
  // date.
  void TearDown() override {
    WallClock::UseSystemClock();
    BackendTest::TearDown();
  }
  Error Fetch(Client& c, const std::string& name) {
    return Await([&](Done d) { c.FetchFile(name, [d](const Error& e, crypto::Bytes) { d(e); }); });
  }
  // Asks without a name, the kind of query the server narrows down. A failed query fails the test.
  std::vector<std::string> ListAll(Client& c) {
    std::vector<std::string> names;
    EXPECT_FALSE(Await([&](Done d) {
      c.FindFiles(FileQuery::All(), [&names, d](const Error& e, std::vector<FileInfo> infos) {
        for (auto& i : infos) names.push_back(i.name);
        d(e);
      });
    }));
    return names;
  }
};
}  // namespace

TEST_F(GuardsTest, ChangePasswordNeedsTheCurrentOneAndRetiresIt) {
  ASSERT_FALSE(SignUp(*a, "alice", "old-password"));
  ASSERT_FALSE(LogIn(*b, "alice", "old-password"));
  // Neither refusal changes the password: the third call still succeeds with the old one as the
  // current password.
  EXPECT_TRUE(Await([&](Done d) { a->ChangePassword("wrong", "new-password", d); }).Is(codes::kUnauthorized));
  EXPECT_TRUE(Await([&](Done d) { a->ChangePassword("old-password", "", d); }).Is(codes::kBadRequest));
  ASSERT_FALSE(Await([&](Done d) { a->ChangePassword("old-password", "new-password", d); }));
  // Refused calls are counted as well as the one that succeeded.
  EXPECT_EQ(a->CallCount(Call::ChangePassword), 3);

  auto c = MakeClient();
  EXPECT_TRUE(LogIn(*c, "alice", "old-password").Is(codes::kUnauthorized));
  EXPECT_FALSE(LogIn(*c, "alice", "new-password"));
  EXPECT_TRUE(b->CurrentUser());  // open sessions stay

  ASSERT_FALSE(Await([&](Done d) { c->LogOut(d); }));
  // The current password is right, but without a session there is no account to change it for.
  EXPECT_TRUE(Await([&](Done d) { c->ChangePassword("new-password", "x", d); }).Is(codes::kUnauthorized));
  a->FailNextCalls(Call::ChangePassword, 1);
  EXPECT_TRUE(Await([&](Done d) { a->ChangePassword("new-password", "x", d); }).Failed());
  EXPECT_FALSE(LogIn(*c, "alice", "new-password")) << "an injected failure changes nothing";
}

TEST_F(GuardsTest, UnnamedQueryListsOnlyWritableFiles) {
  ASSERT_FALSE(SignUp(*a, "alice"));
  ASSERT_FALSE(SignUp(*b, "bob"));
  const std::string takeOver = "InheritanceData_SUP1_ABCDEF.json";
  // Everyone may read this file but only its owner may write it. The other file has no list, so
  // both accounts may write it and both see it listed.
  Acl readAllWriteOwner = Acl::PublicRead().SetUser(a->CurrentUser()->ObjectId(), true, true);
  ASSERT_FALSE(Await([&](Done d) { a->SaveFile(takeOver, crypto::Bytes{1, 2}, readAllWriteOwner, d); }));
  ASSERT_FALSE(Await([&](Done d) { b->SaveFile("bobs.txt", crypto::Bytes{3}, std::nullopt, d); }));

  EXPECT_EQ(ListAll(*b), std::vector<std::string>{"bobs.txt"});
  EXPECT_EQ(ListAll(*a), (std::vector<std::string>{takeOver, "bobs.txt"}));
  EXPECT_FALSE(Fetch(*b, takeOver));  // still readable by its exact name
}

TEST_F(GuardsTest, TenMissesInAMinuteRefuseFetchesForAMinute) {
  ASSERT_FALSE(SignUp(*a, "alice"));
  ASSERT_FALSE(SignUp(*b, "guesser"));
  const std::string right = "InheritanceData_SUP1_ABCDEF.json";
  ASSERT_FALSE(Await([&](Done d) { a->SaveFile(right, crypto::Bytes{1}, Acl::PublicRead(), d); }));

  // Misses older than the window do not count.
  for (int i = 0; i < 9; ++i) EXPECT_TRUE(Fetch(*b, "old" + std::to_string(i) + ".json").Is(codes::kNotFound));
  // 61 seconds put the nine misses outside the window. Were they still counted, the next miss
  // would be the tenth and the fetch after it would be refused.
  WallClock::Advance(TimeSpan::FromSeconds(61));
  EXPECT_TRUE(Fetch(*b, "missing.json").Is(codes::kNotFound));
  EXPECT_FALSE(Fetch(*b, right));

  // With the miss just before, these make ten. The successful fetch in between did not clear the
  // count.
  for (int i = 0; i < 9; ++i) EXPECT_TRUE(Fetch(*b, "missing" + std::to_string(i) + ".json").Is(codes::kNotFound));
  // The refusal covers every fetch by this caller, even of a file that exists and is readable.
  EXPECT_TRUE(Fetch(*b, right).Is(codes::kTooMany));
  EXPECT_FALSE(Fetch(*a, right)) << "another caller is not refused";
  WallClock::Advance(TimeSpan::FromSeconds(59));
  EXPECT_TRUE(Fetch(*b, right).Is(codes::kTooMany));
  // Now 60 seconds have passed since the tenth miss: at 59 the caller is still refused, at 60
  // served again. The fetches refused meanwhile did not prolong the wait.
  WallClock::Advance(TimeSpan::FromSeconds(1));
  EXPECT_FALSE(Fetch(*b, right));
}

TEST_F(GuardsTest, AttachPointsTheGameClientAtAGivenServerKeepingItsSettings) {
  Client& first = Backend::Attach(server);
  first.Initialize("app-id", "app-key", "client-key", false, false, true);
  ASSERT_FALSE(SignUp(first, "alice"));
  EXPECT_TRUE(server->UserIdOf("alice"));

  auto other = Server::InMemory();
  // Attaching keeps the settings but drops the signed-in user, since a session belongs to the
  // server that gave it.
  Client& second = Backend::Attach(other);
  EXPECT_EQ(&second, &Backend::Instance());
  EXPECT_TRUE(second.IsInitialized());
  EXPECT_EQ(second.Settings().applicationId, "app-id");
  EXPECT_FALSE(second.CurrentUser());
  EXPECT_TRUE(LogIn(second, "alice").Is(codes::kUnauthorized));

  // Back on the first server the account is still there, because accounts live in the server and
  // not in the client.
  Backend::Attach(server);
  EXPECT_FALSE(LogIn(Backend::Instance(), "alice"));
  // Closes the process-wide client, which would otherwise stay attached to this test's server
  // after the test ends.
  Backend::Close();
}
