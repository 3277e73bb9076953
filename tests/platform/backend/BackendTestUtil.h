/*
 * Runs backend requests from a test as if they were synchronous: Await starts one, steps engine
 * frames until its callback comes, and returns the error it was given. The clients a and b are
 * made against one shared server with the same application keys, so what one stores the other can
 * be tested against. SignUp and LogIn are thin wrappers over Await with the same default password,
 * so an account made by one can be entered by the other.
 */
#pragma once
// A headless engine with an in-memory backend server, two initialised clients and a
// helper that waits for one answer.
#include <functional>
#include <memory>
#include <string>

#include "platform/backend/Client.h"
#include "platform/net/Reachability.h"
#include "tests/support/EngineFixture.h"

namespace wftest {

class BackendTest : public EngineTest {
 protected:
  static constexpr const char* kPublicFilesHost = "https://files.backend.test";
  static constexpr const char* kPublicFilesPrefix = "https://files.backend.test/apps/test-app/publicFiles";
  void SetUp() override {
    EngineTest::SetUp();
    // Fixes the reported network state, so that requests do not depend on the connection of the
    // machine running the tests.
    engine::net::Network::SetOverride(engine::net::NetworkReach::LocalNetwork);
    engine::backend::ServerOptions options;
    options.publicFilesPrefix = kPublicFilesPrefix;
    server = engine::backend::Server::InMemory(options);
    a = MakeClient();
    b = MakeClient();
  }
  void TearDown() override {
    // The clients go before the server they were made with, and all three before the engine is
    // taken down.
    a.reset();
    b.reset();
    server.reset();
    EngineTest::TearDown();
  }

  std::unique_ptr<engine::backend::Client> MakeClient() {
    auto c = std::make_unique<engine::backend::Client>(server);
    c->Initialize("app-id", "app-key", "client-key", false, false, true);
    return c;
  }

  // Starts a request with a callback and steps frames until it answers.
  engine::backend::Error Await(const std::function<void(engine::backend::Done)>& start, int maxFrames = 10) {
    struct Answer {
      bool called = false;
      engine::backend::Error error;
    };
    auto answer = std::make_shared<Answer>();  // outlives a test that gives up waiting
    start([answer](const engine::backend::Error& e) {
      answer->called = true;
      answer->error = e;
    });
    // An answer must arrive in a later frame, never from within the call that asked for it.
    EXPECT_FALSE(answer->called) << "answered inside the call";
    // EXPECT is used because the ASSERT macros cannot return from a function that has a result. On
    // a timeout the test is marked as failed but goes on, with an Error that no answer has filled
    // in.
    EXPECT_TRUE(RunUntil([&] { return answer->called; }, maxFrames)) << "no answer";
    return answer->error;
  }

  engine::backend::Error SignUp(engine::backend::Client& c, const std::string& name,
                                const std::string& password = "pw-0123456789") {
    return Await([&](engine::backend::Done d) { c.SignUp(name, password, d); });
  }
  engine::backend::Error LogIn(engine::backend::Client& c, const std::string& name,
                               const std::string& password = "pw-0123456789") {
    return Await([&](engine::backend::Done d) { c.LogIn(name, password, d); });
  }

  std::shared_ptr<engine::backend::Server> server;
  std::unique_ptr<engine::backend::Client> a;
  std::unique_ptr<engine::backend::Client> b;
};

}  // namespace wftest
