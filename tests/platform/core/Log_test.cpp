// Which messages reach stderr and the message event, with output on, off and forced.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Log.h"

namespace engine {
namespace {

// One setting of the switches with its two expected results. They are separate because the routes
// differ: a warning with output off is printed but not raised, a plain message with output on the
// reverse.
struct Row {
  const char* what;
  LogType type;
  bool enabled, forced;
  LogType echoLevel;
  bool printed, raised;
};

// googletest finds this by argument type, so it must stay in Row's namespace.
void PrintTo(const Row& r, std::ostream* os) { *os << r.what; }

class LogRouting : public ::testing::TestWithParam<Row> {
 protected:
  // These settings are static and outlive a test, so they are put back even after a failed row.
  void TearDown() override {
    Log::SetEnabled(true);
    Log::SetForced(false);
    Log::SetEchoLevel(LogType::Warning);
    Log::SetEcho(false);
  }
};

TEST_P(LogRouting, ReachesStderrAndTheEventAsItsRowSays) {
  const Row& r = GetParam();
  Log::SetEcho(true);
  Log::SetEnabled(r.enabled);
  Log::SetForced(r.forced);
  Log::SetEchoLevel(r.echoLevel);
  bool raised = false;
  auto handler = [&raised](const std::string&, const std::string&, LogType) { raised = true; };
  Log::MessageReceived() += handler;
  ::testing::internal::CaptureStderr();
  Log::Write(r.type, "routed-message");
  const std::string err = ::testing::internal::GetCapturedStderr();
  // The handler refers to a local flag, so it must be gone before this test returns.
  Log::MessageReceived().Clear();
  EXPECT_EQ(err.find("routed-message") != std::string::npos, r.printed) << err;
  if (r.printed) { EXPECT_NE(err.find(std::string("[") + LogTypeName(r.type) + "]"), std::string::npos); }
  EXPECT_EQ(raised, r.raised);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, LogRouting,
    ::testing::Values(Row{"warning with output off", LogType::Warning, false, false, LogType::Warning, true, false},
                      Row{"error with output off", LogType::Error, false, false, LogType::Warning, true, false},
                      Row{"exception with output off", LogType::Exception, false, false, LogType::Warning, true, false},
                      Row{"plain message with output off", LogType::Log, false, false, LogType::Warning, false, false},
                      Row{"plain message with output on", LogType::Log, true, false, LogType::Warning, false, true},
                      Row{"warning with output on", LogType::Warning, true, false, LogType::Warning, true, true},
                      Row{"plain message under --log", LogType::Log, false, true, LogType::Log, true, true},
                      Row{"plain message, low level, output off", LogType::Log, false, false, LogType::Log, false,
                          false}),
    [](const ::testing::TestParamInfo<Row>& i) {
      // Test names take only letters, digits and underscores: "plain message under --log" becomes
      // plain_message_under___log.
      std::string n = i.param.what;
      for (char& c : n) {
        // The cast is needed because isalnum is undefined for negative char values.
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      }
      return n;
    });

}  // namespace
}  // namespace engine
