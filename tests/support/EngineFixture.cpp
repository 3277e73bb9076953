/*
 * Gives each test a new engine with a fixed random seed and a temporary folder, then steps it by
 * hand in fixed frames. Process-wide statics are reset before the engine is built and again after
 * it is destroyed, so state does not leak between tests. The log handler shares ownership of the
 * message list it fills.
 */
#include "tests/support/EngineFixture.h"

#include <cstdlib>

#include "platform/core/Log.h"
#include "platform/core/Statics.h"

namespace wftest {

TempDir::TempDir() {
  std::string tmpl = (std::filesystem::temp_directory_path() / "wftest-XXXXXX").string();
  char* made = mkdtemp(tmpl.data());
  if (!made) throw std::runtime_error("mkdtemp failed");
  m_path = made;
}

TempDir::~TempDir() {
  // With an error code, a failed removal does not throw out of the destructor.
  std::error_code ec;
  std::filesystem::remove_all(m_path, ec);
}

void EngineTest::SetUp() {
  engine::Statics::ResetAll();
  engine::Log::SetEnabled(true);
  engine::Log::SetEcho(std::getenv("WF_TEST_LOG") != nullptr);
  engine::Log::SetEchoLevel(engine::LogType::Log);
  m_log = std::make_shared<std::vector<std::string>>();
  auto log = m_log;
  engine::Log::MessageReceived().Clear();
  engine::Log::MessageReceived() += [log](const std::string& msg, const std::string&, engine::LogType t) {
    log->push_back(std::string(engine::LogTypeName(t)) + ": " + msg);
  };
  m_data = std::make_unique<TempDir>();
  m_engine = std::make_unique<engine::Engine>();
  m_engine->Rand().Seed(kSeed);
}

void EngineTest::TearDown() {
  m_engine.reset();
  engine::Log::MessageReceived().Clear();
  engine::Statics::ResetAll();
  m_data.reset();
}

void EngineTest::RunFrames(int n) {
  for (int i = 0; i < n; ++i) m_engine->Step(kFrame);
}

bool EngineTest::RunUntil(const std::function<bool()>& pred, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (pred()) return true;
    m_engine->Step(kFrame);
  }
  // Checks once more, since the last step may have made the condition true.
  return pred();
}

}  // namespace wftest
