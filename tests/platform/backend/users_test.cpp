// Users: sign-up, duplicate names, log-in and log-out, fields, deletion, password hashes.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/backend/Password.h"
#include "tests/platform/backend/BackendTestUtil.h"

using namespace engine;
using namespace engine::backend;

// Follows accounts through two clients: signing up or logging in sets CurrentUser, SaveUser sends
// its fields, and logging out or deleting the account clears it. Each client has its own session,
// so several tests act on one and check what the other sees. The later tests check the password
// hash functions directly, then open a server on a data directory and search its files and the log
// for the plain password.
class UsersTest : public wftest::BackendTest {};

TEST_F(UsersTest, SignUpTwiceWithOneNameGivesTheDuplicateError) {
  ASSERT_FALSE(SignUp(*a, "Alice16charsName"));
  auto user = a->CurrentUser();
  ASSERT_TRUE(user);
  EXPECT_EQ(user->UserName(), "Alice16charsName");
  EXPECT_TRUE(IsObjectId(user->ObjectId()));

  // Tries both a client that is already signed in and one that is not, with a password other than
  // the first, so the name alone causes the refusal.
  for (auto* c : {a.get(), b.get()}) {
    Error e = SignUp(*c, "Alice16charsName", "another-password");
    EXPECT_TRUE(e.Is(codes::kDuplicate)) << e.ToString();
    // Pins the literal code as well, so a changed value of the constant is noticed.
    EXPECT_EQ(e.code, "E409001");
    EXPECT_FALSE(e.IsNetwork());
  }
  EXPECT_EQ(a->CurrentUser(), user);  // the failed attempt changes nothing
  EXPECT_FALSE(b->CurrentUser());
  EXPECT_FALSE(SignUp(*b, "Bob16charsName00"));  // another name goes through
}

TEST_F(UsersTest, LogInChecksCredentialsAndLogOutEndsTheSession) {
  ASSERT_FALSE(SignUp(*a, "alice", "right-password"));
  struct Case {
    const char* name;
    // A wrong password, an unknown name and empty input all get the same error, so the answer does
    // not tell which names exist.
    const char* password;
  } wrong[] = {{"alice", "wrong-password"}, {"nobody", "right-password"}, {"alice", ""}, {"", ""}};
  for (const auto& c : wrong) {
    Error e = LogIn(*b, c.name, c.password);
    EXPECT_TRUE(e.Is(codes::kUnauthorized)) << c.name << ": " << e.ToString();
    EXPECT_FALSE(b->CurrentUser());
  }
  ASSERT_FALSE(LogIn(*b, "alice", "right-password"));
  ASSERT_TRUE(b->CurrentUser());
  // One account is now signed in on two clients, which the log-out check below depends on.
  EXPECT_EQ(b->CurrentUser()->ObjectId(), a->CurrentUser()->ObjectId());

  ASSERT_FALSE(Await([&](Done d) { b->LogOut(d); }));
  EXPECT_FALSE(b->CurrentUser());
  EXPECT_TRUE(a->CurrentUser());  // the other device's session stays
  EXPECT_FALSE(Await([&](Done d) { b->LogOut(d); }));  // logging out nobody succeeds
}

TEST_F(UsersTest, LogOutCanBeMadeToFail) {
  ASSERT_FALSE(SignUp(*a, "alice"));
  // The loop uses up exactly these five failures, so the sixth call goes through.
  a->FailNextCalls(Call::LogOut, 5);
  for (int i = 0; i < 5; ++i) {
    Error e = Await([&](Done d) { a->LogOut(d); });
    EXPECT_TRUE(e.Is(codes::kServerError)) << i;
    // A failed log-out must keep the user signed in, otherwise the next attempt would have nobody
    // to log out.
    EXPECT_TRUE(a->CurrentUser()) << i;
  }
  EXPECT_FALSE(Await([&](Done d) { a->LogOut(d); }));
  EXPECT_FALSE(a->CurrentUser());
  // Failed calls count too: five refused plus one that succeeded.
  EXPECT_EQ(a->CallCount(Call::LogOut), 6);
}

TEST_F(UsersTest, CustomFieldsIncludingAReferenceAreSaved) {
  ASSERT_FALSE(SignUp(*a, "alice"));
  auto player = Record::Make("PlayerData");
  // The record is saved before its reference is taken, since the server's answer is what gives it
  // an id.
  ASSERT_FALSE(Await([&](Done d) { a->Save(player, d); }));
  auto user = a->CurrentUser();
  EXPECT_FALSE(user->Contains("playerID"));
  user->Set("playerID", player->ToReference());
  user->Set("nickname", "Al");
  ASSERT_FALSE(Await([&](Done d) { a->SaveUser(d); }));

  // Logging in after SaveUser on the other client shows that the fields came from the server.
  ASSERT_FALSE(LogIn(*b, "alice"));
  auto seen = b->CurrentUser();
  EXPECT_EQ(seen->GetReference("playerID"), (Reference{"PlayerData", player->ObjectId()}));
  EXPECT_EQ(seen->GetString("nickname"), "Al");
  EXPECT_FALSE(seen->GetInt("nickname"));  // another kind reads as absent

  // The local Set is accepted; the server refuses the reserved name when the user is saved.
  user->Set("objectId", "forged");
  EXPECT_TRUE(Await([&](Done d) { a->SaveUser(d); }).Is(codes::kBadRequest));
}

TEST_F(UsersTest, DeleteCurrentUserEndsTheAccount) {
  // With nobody signed in, both calls are refused as unauthorized.
  EXPECT_TRUE(Await([&](Done d) { a->DeleteCurrentUser(d); }).Is(codes::kUnauthorized));
  EXPECT_TRUE(Await([&](Done d) { a->SaveUser(d); }).Is(codes::kUnauthorized));
  ASSERT_FALSE(SignUp(*a, "alice"));
  // The second session must exist before the deletion, so that its end can be checked below.
  ASSERT_FALSE(LogIn(*b, "alice"));
  ASSERT_FALSE(Await([&](Done d) { a->DeleteCurrentUser(d); }));
  EXPECT_FALSE(a->CurrentUser());
  EXPECT_TRUE(LogIn(*a, "alice").Is(codes::kUnauthorized));
  // The other session died with the user.
  EXPECT_TRUE(Await([&](Done d) { b->SaveUser(d); }).Is(codes::kUnauthorized));
  EXPECT_FALSE(SignUp(*a, "alice"));  // the name is free again
}

TEST(PasswordTest, Pbkdf2HmacSha256KnownAnswers) {
  // len counts bytes and hex has two digits for each, so 32 gives 64 digits. The 64-byte case
  // needs two SHA-256 blocks, and 4096 iterations test the repeated rounds.
  struct Case {
    const char* password;
    const char* salt;
    int iterations;
    size_t len;
    const char* hex;
  } cases[] = {
      {"password", "salt", 1, 32, "1205e6fc161dddfb14f8287977a37bcd63783cab6d92f937beb974ae29ac28af"},
      {"password", "salt", 4096, 32, "c5e99f135ad1f1ab1a7a8b1647f2e6c444cbc2788dc83cdd2b05aa5405d79f43"},
      {"passwd", "salt", 1, 64,
       "55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"
       "49ca9cccf179b645991664b39d77ef317c71b845b1e30bd509112041d3a19783"},
  };
  for (const auto& c : cases) {
    auto got = Pbkdf2HmacSha256(c.password, crypto::AsBytes(c.salt), c.iterations, c.len);
    EXPECT_EQ(crypto::ToHex(got), c.hex) << c.password << " " << c.iterations;
  }
  // Zero iterations give an empty result, not a weakly derived key.
  EXPECT_TRUE(Pbkdf2HmacSha256("p", crypto::AsBytes("s"), 0, 32).empty());

  PasswordHash h1 = HashPassword("secret", 1000), h2 = HashPassword("secret", 1000);
  EXPECT_NE(h1.salt, h2.salt);  // salted: one password, two hashes
  EXPECT_NE(h1.hash, h2.hash);
  EXPECT_TRUE(VerifyPassword("secret", h1));
  // One letter differs in case, which is enough to fail.
  EXPECT_FALSE(VerifyPassword("Secret", h1));
}

class StoredUsersTest : public wftest::BackendTest {};

TEST_F(StoredUsersTest, PasswordsNeverReachTheDatabaseOrTheLog) {
  // Long and distinctive, so a match in the files or the log can't be a coincidence.
  const std::string password = "Pw-Plain-Text-1234";
  {
    // The inner scope ends this client before the files are read and before a second server opens
    // the same directory.
    Client c(Server::Open(DataDir()));
    c.Initialize("app", "key", "client", false, false, false);
    ASSERT_TRUE(c.GetServer()->IsPersistent());
    ASSERT_FALSE(SignUp(c, "carol", password));
    ASSERT_FALSE(LogIn(c, "carol", password));
    EXPECT_TRUE(LogIn(c, "carol", "wrong").Is(codes::kUnauthorized));
  }
  std::string db;
  // SQLite may keep recent writes in the "-wal" file, so both are searched. A file that doesn't
  // exist adds nothing to db.
  for (const char* suffix : {"", "-wal"}) {
    std::ifstream in(DataDir() + "/" + Server::kDatabaseFile + suffix, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    db += s.str();
  }
  // Finding the user name proves that real data was read; without it the password check would also
  // pass on empty text.
  EXPECT_NE(db.find("carol"), std::string::npos);
  EXPECT_EQ(db.find(password), std::string::npos);
  for (const auto& line : LogLines()) EXPECT_EQ(line.find(password), std::string::npos) << line;

  // The account survives a restart of the server.
  Client again(Server::Open(DataDir()));
  again.Initialize("app", "key", "client", false, false, false);
  EXPECT_FALSE(LogIn(again, "carol", password));
}
