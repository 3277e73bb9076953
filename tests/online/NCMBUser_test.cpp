// The retrying log-in: at most five attempts, a frame apart, one answer per call.
#include <gtest/gtest.h>

#include <vector>

#include "online/zorvNCMBUser.h"
#include "platform/backend/Backend.h"
#include "platform/net/Reachability.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::backend::Call;
using engine::backend::Error;
namespace codes = engine::backend::codes;

// Sets up a client on a local server with one account, "player", for the retrying log-in. The
// log-in keeps its progress in static members, so tests check both the answers collected by Record
// and, through Cleared, that this state is empty again. Failures come from FailNextCalls or a
// wrong password.
class NCMBUser : public wftest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::net::Network::SetOverride(engine::net::NetworkReach::LocalNetwork);
    engine::backend::ServerOptions options;
    options.passwordIterations = 1000;  // fast sign-ups for tests
    client = &engine::backend::Backend::Open(DataDir(), options);
    client->Initialize("app", "key", "client", false, false, true);
    ASSERT_TRUE(client->GetServer()->SignUp("player", "right-password").Ok());
  }
  void TearDown() override {
    engine::backend::Backend::Close();
    EngineTest::TearDown();
  }
  // Appends every answer instead of keeping the last one, so a call that answers twice shows up in
  // the size.
  engine::backend::Done Record() {
    return [this](const Error& e) { answers.push_back(e); };
  }
  // Idle means that the name and password are dropped as well as the running flag and the counter.
  bool Cleared() const {
    return !zorvNCMBUser::IsRunning() && zorvNCMBUser::m_RetryNum == 0 && zorvNCMBUser::m_Name.empty() &&
           zorvNCMBUser::m_Password.empty();
  }

  engine::backend::Client* client = nullptr;
  std::vector<Error> answers;
};

TEST_F(NCMBUser, SucceedsAfterFailuresWithAFrameBetweenAttempts) {
  // Four failures are the most that five attempts can absorb. Attempt 1 goes out inside the call,
  // frame 1 brings its failure and frame 2 sends attempt 2; the fifth attempt reaches the server
  // and succeeds.
  client->FailNextCalls(Call::LogIn, 4);
  zorvNCMBUser::LogInAsyncRetry("player", "right-password", Record());
  EXPECT_EQ(client->CallCount(Call::LogIn), 1);
  RunFrames(1);  // the failure arrives; the next attempt waits a frame
  EXPECT_EQ(client->CallCount(Call::LogIn), 1);
  RunFrames(1);
  EXPECT_EQ(client->CallCount(Call::LogIn), 2);
  ASSERT_TRUE(RunUntil([&] { return !answers.empty(); }, 30));
  EXPECT_EQ(client->CallCount(Call::LogIn), 5);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_FALSE(answers[0].Failed());
  ASSERT_TRUE(client->CurrentUser());
  EXPECT_EQ(client->CurrentUser()->UserName(), "player");
  EXPECT_TRUE(Cleared());
}

TEST_F(NCMBUser, GivesUpAfterFiveAttemptsWithTheLastError) {
  zorvNCMBUser::LogInAsyncRetry("player", "wrong-password", Record());
  ASSERT_TRUE(RunUntil([&] { return !answers.empty(); }, 30));
  // The extra frames would expose a sixth attempt or a second answer.
  RunFrames(10);
  EXPECT_EQ(client->CallCount(Call::LogIn), zorvNCMBUser::RETRY_NUM);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_TRUE(answers[0].Is(codes::kUnauthorized)) << answers[0].ToString();
  EXPECT_TRUE(Cleared());
}

TEST_F(NCMBUser, OneAtATime) {
  zorvNCMBUser::LogInAsyncRetry("player", "right-password", Record());
  std::vector<Error> second;
  // The second call is refused with an error of its own while the first runs on undisturbed. It
  // sends no request, which is why the count below stays at 1.
  zorvNCMBUser::LogInAsyncRetry("other", "x", [&](const Error& e) { second.push_back(e); });
  EXPECT_TRUE(second.empty());  // never inside the call
  ASSERT_TRUE(RunUntil([&] { return !answers.empty() && !second.empty(); }, 30));
  ASSERT_EQ(second.size(), 1u);
  EXPECT_TRUE(second[0].Is(codes::kBadRequest));
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_FALSE(answers[0].Failed());
  EXPECT_EQ(client->CallCount(Call::LogIn), 1);
}

TEST_F(NCMBUser, CallbackMayStartTheNextLogIn) {
  // The static state must be cleared before the callback runs. Otherwise the inner call would be
  // refused as a second log-in, and its recorded answer would be a failure. The requests add up to
  // 5 + 1 = 6.
  zorvNCMBUser::LogInAsyncRetry("player", "wrong-password", [&](const Error&) {
    zorvNCMBUser::LogInAsyncRetry("player", "right-password", Record());
  });
  ASSERT_TRUE(RunUntil([&] { return !answers.empty(); }, 60));
  EXPECT_FALSE(answers[0].Failed());
  EXPECT_EQ(client->CallCount(Call::LogIn), zorvNCMBUser::RETRY_NUM + 1);
  EXPECT_TRUE(Cleared());
}

}  // namespace
