// The client: delivery on a later frame on the main thread, latency, fault injection,
// offline, two clients on one server, reset, push, the process-wide instance.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/backend/Backend.h"
#include "platform/core/Component.h"
#include "platform/core/Node.h"
#include "platform/storage/Sqlite.h"
#include "tests/platform/backend/BackendTestUtil.h"

using namespace engine;
using namespace engine::backend;
namespace fs = std::filesystem;

namespace {
// Notes in its per-frame call whether the answer had already arrived.
struct Watcher : Component {
  // Both pointers refer to locals of the test and are used without a check, so they must be set
  // before the first frame runs and stay valid while frames run.
  bool* answered = nullptr;
  std::vector<std::pair<uint64_t, bool>>* seen = nullptr;
  void OnFrame() override { seen->emplace_back(Engine::Current().Time().frame, *answered); }
};

class ClientTest : public wftest::BackendTest {};
}  // namespace

TEST_F(ClientTest, AnswersArriveOnALaterFrameOnTheMainThreadBetweenFrames) {
  RunFrames(2);
  bool answered = false;
  uint64_t answerFrame = 0;
  std::thread::id answerThread;
  std::vector<std::pair<uint64_t, bool>> seen;
  // Created after the two warm-up frames, so its first entry belongs to the first frame after the
  // request.
  Watcher* watcher = Node::Create("Watcher")->Add<Watcher>().Get();
  watcher->answered = &answered;
  watcher->seen = &seen;

  const uint64_t callFrame = E().Time().frame;
  a->SignUp("alice", "pw-0123456789", [&](const Error& e) {
    EXPECT_FALSE(e);
    answered = true;
    answerFrame = E().Time().frame;
    answerThread = std::this_thread::get_id();
  });
  // The callback must not run inside the call, even though the server is in the same process.
  EXPECT_FALSE(answered);
  EXPECT_FALSE(a->CurrentUser());  // the client's state changes with the answer
  RunFrames(2);
  ASSERT_TRUE(answered);
  EXPECT_EQ(answerFrame, callFrame + 1);
  EXPECT_EQ(answerThread, std::this_thread::get_id());
  // The first per-frame call after the request already saw the answer: it came in phase 3.
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen.front(), std::make_pair(callFrame + 1, true));
}

// With a latency of 3, calls made in frame F have no answer by F+2, and all three are answered in
// F+3 in the order they were made.
TEST_F(ClientTest, LatencyDelaysAnswersInOrder) {
  a->SetLatencyFrames(3);
  std::vector<std::pair<int, uint64_t>> order;
  const uint64_t callFrame = E().Time().frame;
  for (int i = 0; i < 3; ++i) {
    // The index is captured by value because the loop is long over when the callbacks run.
    a->FetchFile("missing.txt", [&, i](const Error&, crypto::Bytes) { order.emplace_back(i, E().Time().frame); });
  }
  RunFrames(2);
  EXPECT_TRUE(order.empty());
  RunFrames(1);
  ASSERT_EQ(order.size(), 3u);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(order[static_cast<size_t>(i)], std::make_pair(i, callFrame + 3));

  a->SetLatencyFrames(0);  // clamped: never inside the call
  EXPECT_EQ(a->LatencyFrames(), 1);
}

// A fault hits one call and is then spent: of three saves only the second fails, and only the
// first fetch does. Without an error of its own, an injected fault answers as a server error.
TEST_F(ClientTest, NthCallFailureInjection) {
  a->FailNthCall(Call::SaveRecord, 2);
  a->FailNthCall(Call::FetchFile, 1, Error::Service(codes::kNotFound, "injected"));
  std::vector<std::shared_ptr<Record>> recs;
  std::vector<Error> errors;
  for (int i = 0; i < 3; ++i) {
    recs.push_back(Record::Make("LogData"));
    errors.push_back(Await([&](Done d) { a->Save(recs.back(), d); }));
  }
  EXPECT_FALSE(errors[0]);
  EXPECT_TRUE(errors[1].Is(codes::kServerError));
  EXPECT_FALSE(errors[2]);
  EXPECT_TRUE(recs[1]->ObjectId().empty());  // the failed call never reached the server
  // The file is really there, so the not-found answer below can come only from the injected fault,
  // and the next fetch succeeds.
  ASSERT_TRUE(server->PutFile("news.json", crypto::AsBytes("{}"), Acl::PublicRead()).Ok());
  EXPECT_TRUE(Await([&](Done d) { a->FetchFile("news.json", [d](const Error& e, crypto::Bytes) { d(e); }); })
                  .Is(codes::kNotFound));
  EXPECT_FALSE(Await([&](Done d) { a->FetchFile("news.json", [d](const Error& e, crypto::Bytes) { d(e); }); }));
  // The call that failed by injection is counted too.
  EXPECT_EQ(a->CallCount(Call::SaveRecord), 3);
  EXPECT_EQ(b->CallCount(Call::SaveRecord), 0);  // counts and faults are per client

  a->FailNthCall(Call::LogIn, 1, Error::Network("dropped"));
  a->ClearFaults();
  EXPECT_FALSE(SignUp(*a, "alice"));
}

// Two ways to be offline: a switch on one client, and an override of the network state that the
// client consults as well.
TEST_F(ClientTest, OfflineGivesANetworkError) {
  a->SetOffline(true);
  Error e = SignUp(*a, "alice");
  EXPECT_TRUE(e.IsNetwork());
  EXPECT_EQ(e.kind, ErrorKind::Network);
  // A network error has no service code, so callers have to recognise it by its kind.
  EXPECT_TRUE(e.code.empty());
  EXPECT_FALSE(server->UserIdOf("alice"));  // nothing reached the server
  a->SetOffline(false);
  ASSERT_FALSE(SignUp(*a, "alice"));

  net::Network::SetOverride(net::NetworkReach::NotReachable);  // the app's --network none
  EXPECT_TRUE(Await([&](Done d) { a->LogOut(d); }).IsNetwork());
  // A log-out that could not be sent leaves the user signed in. The client drops its user only
  // when the request succeeds.
  EXPECT_TRUE(a->CurrentUser());
  net::Network::SetOverride(net::NetworkReach::CarrierData);
  EXPECT_FALSE(Await([&](Done d) { a->LogOut(d); }));
}

// A client without settings still answers through the callback, with a bad-request error. The same
// client works once it is initialized.
TEST_F(ClientTest, RequestsBeforeInitializeAreRefused) {
  Client c(server);
  EXPECT_FALSE(c.IsInitialized());
  EXPECT_TRUE(SignUp(c, "alice").Is(codes::kBadRequest));
  c.Initialize({"app", "appKey", "clientKey", false, true, false});
  EXPECT_EQ(c.Settings().applicationKey, "appKey");
  EXPECT_TRUE(c.Settings().useAnalytics);
  EXPECT_FALSE(SignUp(c, "alice"));
}

TEST_F(ClientTest, TwoClientsShareOneServer) {
  ASSERT_FALSE(SignUp(*a, "old_device"));
  ASSERT_FALSE(SignUp(*b, "new_device"));
  EXPECT_EQ(a->CurrentUser()->UserName(), "old_device");
  EXPECT_EQ(b->CurrentUser()->UserName(), "new_device");
  // The new device reads this record later through its id, so it has to be saved first: saving is
  // what gives it one.
  auto contact = Record::Make("ContactData");
  contact->Set("transitionCode", "ABC234");
  ASSERT_FALSE(Await([&](Done d) { a->Save(contact, d); }));
  // The new device logs in with the old device's account beside its own session.
  ASSERT_FALSE(LogIn(*b, "old_device"));
  auto seen = Record::FromReference(contact->ToReference());
  ASSERT_FALSE(Await([&](Done d) { b->Fetch(seen, d); }));
  EXPECT_EQ(seen->GetString("transitionCode"), "ABC234");
  EXPECT_EQ(a->CurrentUser()->UserName(), "old_device");
}

TEST_F(ClientTest, ResetAndDestructionDropAnswersOnTheirWay) {
  ASSERT_FALSE(SignUp(*a, "alice"));
  bool called = false;
  // This answer is still on its way when the client is reset, and its callback must never run.
  a->LogOut([&](const Error&) { called = true; });
  a->SetLatencyFrames(5);
  // Reset drops the user, the call counts and the latency set just above, but keeps the settings:
  // the log-in at the end is refused as unauthorized, not as coming from an uninitialized client.
  a->Reset();
  EXPECT_FALSE(a->CurrentUser());
  EXPECT_EQ(a->LatencyFrames(), 1);
  EXPECT_EQ(a->CallCount(Call::LogOut), 0);

  auto gone = MakeClient();
  gone->FetchFile("x.txt", [&](const Error&, crypto::Bytes) { called = true; });
  gone.reset();
  // Three frames are more than the default latency of one, so an answer that had survived the
  // reset or the destruction would have arrived by now.
  RunFrames(3);
  EXPECT_FALSE(called);

  // The client's reset left the account on the server. After the server's own reset the account is
  // gone, so the same log-in fails.
  server->Reset();
  EXPECT_TRUE(LogIn(*a, "alice").Is(codes::kUnauthorized));
}

TEST_F(ClientTest, PushInstallationAndEvents) {
  Client push(server);
  std::vector<std::optional<std::string>> registrations;
  std::vector<PushPayload> notices;
  push.registrationFinished += [&](const std::optional<std::string>& err) { registrations.push_back(err); };
  push.notificationReceived += [&](const PushPayload& p) { notices.push_back(p); };
  // The first flag asks for push registration. The result comes with the next frame, not inside
  // this call, and an empty optional means success.
  push.Initialize("app", "key", "client", true, false, false);
  EXPECT_TRUE(registrations.empty());
  RunFrames(1);
  ASSERT_EQ(registrations.size(), 1u);
  EXPECT_FALSE(registrations[0]);
  push.RaiseRegistrationFinished("no token");
  push.RaiseNotification({{"message", "hello"}});
  RunFrames(1);
  ASSERT_EQ(registrations.size(), 2u);
  EXPECT_EQ(registrations[1], "no token");
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0].at("message"), "hello");

  // Fetched once and used to the end: saving and deleting write the object id into this same
  // object.
  auto inst = push.CurrentInstallation();
  EXPECT_TRUE(inst->ObjectId().empty());
  // Nothing has been saved yet, so there is nothing to delete and the answer is not found.
  EXPECT_TRUE(Await([&](Done d) { push.DeleteInstallation(d); }).Is(codes::kNotFound));
  EXPECT_TRUE(inst->Add("language", "ja"));
  EXPECT_FALSE(inst->Add("language", "ko"));  // add only adds
  ASSERT_FALSE(Await([&](Done d) { push.SaveInstallation(d); }));
  const std::string id = inst->ObjectId();
  ASSERT_TRUE(IsObjectId(id));
  // Set replaces the value where Add refused to. As the object already has an id, the second save
  // updates it and the id stays the same.
  inst->Set("language", "ko");
  ASSERT_FALSE(Await([&](Done d) { push.SaveInstallation(d); }));
  EXPECT_EQ(inst->ObjectId(), id);
  EXPECT_EQ(inst->GetString("language"), "ko");
  // A successful delete also clears the id held locally, leaving the object as it was before its
  // first save.
  ASSERT_FALSE(Await([&](Done d) { push.DeleteInstallation(d); }));
  EXPECT_TRUE(inst->ObjectId().empty());
}

TEST_F(ClientTest, ProcessWideInstanceOnTheDataFolder) {
  // Without Open the process-wide client runs on a server in memory. Open then replaces both the
  // server and the client.
  Backend::Initialize("app", "key", "client", false, false, false);
  EXPECT_FALSE(Backend::Instance().GetServer()->IsPersistent());
  Client& c = Backend::Open(DataDir());
  EXPECT_TRUE(c.GetServer()->IsPersistent());
  EXPECT_FALSE(c.IsInitialized());  // a fresh client: the settings come first again
  Backend::Initialize("app", "key", "client", false, false, false);
  ASSERT_FALSE(SignUp(Backend::Instance(), "dave"));
  // Closing and opening again stands for a restart: the account comes back from the file, but the
  // settings have to be given anew.
  Backend::Close();
  Client& again = Backend::Open(DataDir());
  again.Initialize("app", "key", "client", false, false, false);
  EXPECT_FALSE(LogIn(again, "dave"));
}

TEST_F(ClientTest, DamagedDatabaseIsMovedAside) {
  {
    // These bytes are no SQLite header, so the file cannot be read as a database at all. The inner
    // block closes the stream before the server opens the file.
    std::ofstream out(DataDir() + "/" + Server::kDatabaseFile, std::ios::binary);
    out << std::string(4096, 'x');
  }
  auto s = Server::Open(DataDir());
  // The server goes on with a new file and does not fall back to memory.
  EXPECT_TRUE(s->IsPersistent());
  Client c(s);
  c.Initialize("app", "key", "client", false, false, false);
  EXPECT_FALSE(SignUp(c, "erin"));
  bool logged = false;
  for (const auto& line : LogLines()) logged = logged || line.find("damaged") != std::string::npos;
  EXPECT_TRUE(logged);
}

// A file that opens but fails the check at open (another schema, a dropped table, garbled
// rows) or is cut to 0 bytes is moved aside with one Warning, and a new one is made.
TEST_F(ClientTest, AFileThatFailsItsCheckIsMovedAsideWithOneWarning) {
  const fs::path file = fs::path(DataDir()) / Server::kDatabaseFile;
  struct Case {
    const char* what;
    const char* sql;  // run on a database made by the server; null: a 0-byte file
  };
  const Case cases[] = {
      {"another schema", "DROP TABLE users; DROP TABLE sessions; DROP TABLE roles; DROP TABLE records;"
                         "DROP TABLE files; DROP TABLE installations; CREATE TABLE scores(a, b)"},
      {"a dropped table", "DROP TABLE records"},
      {"garbled rows", "INSERT INTO installations(object_id, fields, created, updated) VALUES('x', '{oops', 1, 2)"},
      {"a 0-byte file", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::error_code ec;
    // Each case starts from an empty folder. Otherwise a file set aside by an earlier case could
    // take the name ending in "damaged-1" that is expected below.
    for (const auto& e : fs::directory_iterator(DataDir())) fs::remove_all(e.path(), ec);
    // The file is made only when the server is first used, so the temporary server is asked a
    // question to create the tables and is then destroyed. The plain connection that follows works
    // on a file no server holds.
    if (c.sql) {
      { Server::Open(DataDir())->IsPersistent(); }
      engine::sql::Db db;
      ASSERT_EQ(db.Open(file.string()), SQLITE_OK);
      ASSERT_EQ(db.Exec(c.sql), SQLITE_OK) << db.Error();
    } else {
      std::ofstream(file, std::ios::binary).flush();
    }
    const std::size_t before = LogLines().size();
    auto s = Server::Open(DataDir());
    EXPECT_TRUE(s->IsPersistent());
    Client client(s);
    client.Initialize("app", "key", "client", false, false, false);
    EXPECT_FALSE(SignUp(client, "erin"));
    const auto lines = LogLines();
    std::vector<std::string> told;
    for (std::size_t i = before; i < lines.size(); ++i) {
      // Here rfind with position 0 tests whether the line starts with the text. Errors are
      // gathered along with the warning, so an error beside it makes two lines and fails the
      // count.
      if (lines[i].rfind("Warning: Backend", 0) == 0 || lines[i].rfind("Error: ", 0) == 0) told.push_back(lines[i]);
    }
    ASSERT_EQ(told.size(), 1u) << ::testing::PrintToString(told);
    EXPECT_NE(told[0].find(file.string()), std::string::npos);
    EXPECT_TRUE(fs::exists(file.string() + ".damaged-1"));
  }
}

// Another process holding the write lock costs a request a few milliseconds and answers
// it as a failure to retry; the next request after the lock goes succeeds.
TEST_F(ClientTest, AHeldWriteLockFailsTheRequestAtOnceAndALaterOneSucceeds) {
  auto s = Server::Open(DataDir());
  // This also makes the server open its file before the lock is taken, so the lock meets a request
  // and not the opening.
  ASSERT_TRUE(s->IsPersistent());
  Client client(s);
  client.Initialize("app", "key", "client", false, false, false);
  engine::sql::Db other;
  ASSERT_EQ(other.Open((fs::path(DataDir()) / Server::kDatabaseFile).string()), SQLITE_OK);
  // BEGIN IMMEDIATE takes SQLite's write lock at once. A plain BEGIN would wait for the first
  // write and hold nothing back here.
  ASSERT_EQ(other.Exec("BEGIN IMMEDIATE"), SQLITE_OK);
  const auto start = std::chrono::steady_clock::now();
  const Error busy = SignUp(client, "frank");
  // A few milliseconds; the bound is loose so a busy machine cannot fail it.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1000));
  EXPECT_TRUE(busy.Is(codes::kServerError)) << busy.ToString();
  ASSERT_EQ(other.Exec("ROLLBACK"), SQLITE_OK);
  // The same name is free, so the refused request left no half-made account behind.
  EXPECT_FALSE(SignUp(client, "frank"));
}

// A counter at its end is told as such, not as a full disk.
TEST_F(ClientTest, AnExhaustedIdCounterHasItsOwnError) {
  auto s = Server::Open(DataDir());
  // Asking opens the file and creates the tables. SQLite makes sqlite_sequence only along with a
  // table that uses AUTOINCREMENT, so the insert below needs this first.
  ASSERT_TRUE(s->IsPersistent());
  {
    engine::sql::Db db;
    ASSERT_EQ(db.Open((fs::path(DataDir()) / Server::kDatabaseFile).string()), SQLITE_OK);
    // The value is the largest signed 64-bit integer, 2^63 - 1. With the counter there SQLite has
    // no next id to give and answers SQLITE_FULL, the same code as for a full disk.
    ASSERT_EQ(db.Exec("INSERT INTO sqlite_sequence(name, seq) VALUES('users', 9223372036854775807)"), SQLITE_OK)
        << db.Error();
  }
  Client client(s);
  client.Initialize("app", "key", "client", false, false, false);
  const Error e = SignUp(client, "gina");
  EXPECT_TRUE(e.Is(codes::kServerError)) << e.ToString();
  bool told = false;
  for (const auto& line : LogLines()) told = told || line.find("the id counter of users is exhausted") != std::string::npos;
  EXPECT_TRUE(told);
}
