// The ring buffer, the captured log lines and the masking of credentials.
#include "framework/zorvUtilLogger.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "platform/storage/Prefs.h"
#include "tests/support/EngineFixture.h"

namespace {

// Exercises a fixed-size ring buffer on its own, then a logger that hands back its lines as a
// list, as the last line or as a file. The ring cases read the content through List, which walks
// one enumerator to its end, so each call is a complete listing. The logger cases run on
// LoggerTest, which opens the preference store before a logger exists, and feed lines either
// straight into Logger or through engine::Log once AttachLogger was called. ChattyLogger uses that
// second path to write into the ring it is being listed from.
std::vector<std::string> List(zorvUtilRingBuffer<std::string>& ring) {
  std::vector<std::string> out;
  for (auto it = ring.GetEnumerator(); it.MoveNext();) out.push_back(it.Current());
  return out;
}

// The game opens its preference store at start; the logger reads credentials from it.
class LoggerTest : public wftest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Prefs::OpenInstance(DataDir());
  }
};

// Logs a line of its own while the listing is half way, as a consumer of the list may.
class ChattyLogger : public zorvUtilLogger {
 public:
  using zorvUtilLogger::zorvUtilLogger;
  // GetLogList formats each line through this method, so the override runs in the middle of a
  // listing. It writes at index 1, so the list needs at least two lines to set it off. The method
  // is const; the ring changes through the attached engine log instead.
  std::string PrintLogFormat(const std::string& log, int idx) const override {
    if (idx == 1) engine::Log::Info("written while listing");
    return zorvUtilLogger::PrintLogFormat(log, idx);
  }
};

}  // namespace

TEST(RingBufferTest, KeepsTheLastItemsOldestFirst) {
  struct Case {
    int size;
    std::vector<std::string> written, listed;
  };
  // Four writes into size 3 push out "a". Sizes 0 and -4 act as size 1: after "a" and "b" just "b"
  // is left.
  const Case cases[] = {
      {3, {"a", "b", "c", "d"}, {"b", "c", "d"}},
      {3, {"a", "b"}, {"a", "b"}},
      {0, {"a", "b"}, {"b"}},
      {-4, {"a"}, {"a"}},
      {5, {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.size);
    zorvUtilRingBuffer<std::string> ring(c.size);
    for (const auto& w : c.written) ring.Enqueue(w);
    EXPECT_EQ(List(ring), c.listed);
    const std::string* current = ring.CurrentItem();
    // Before the first write there is no current item and the pointer is null, so callers have to
    // check it.
    if (c.written.empty()) {
      EXPECT_EQ(current, nullptr);
    } else {
      ASSERT_NE(current, nullptr);
      EXPECT_EQ(*current, c.written.back());
    }
    EXPECT_FALSE(ring.CheckWarnEnumerator());
  }
}

TEST(RingBufferTest, AWriteDuringAListingIsFlagged) {
  zorvUtilRingBuffer<std::string> ring(3);
  for (const char* w : {"a", "b", "c"}) ring.Enqueue(w);
  auto it = ring.GetEnumerator();
  ASSERT_TRUE(it.MoveNext());
  EXPECT_EQ(it.Current(), "a");
  ring.Enqueue("d");  // overwrites "a"; the listing reads on from the slot after it
  std::vector<std::string> rest;
  while (it.MoveNext()) rest.push_back(it.Current());
  // The listing ends at "c", the newest item when it began; "d" is stored but not reported by this
  // enumerator.
  EXPECT_EQ(rest, (std::vector<std::string>{"b", "c"}));
  EXPECT_TRUE(ring.CheckWarnEnumerator());
  // The flag does not stick: after a fresh listing with no write in between it reads false again.
  EXPECT_EQ(List(ring), (std::vector<std::string>{"b", "c", "d"}));
  EXPECT_FALSE(ring.CheckWarnEnumerator());
}

TEST_F(LoggerTest, ALineCarriesTimeTypeMessageAndStackTrace) {
  zorvUtilLogger logger(4);
  logger.m_NewLineCode_Cut = true;
  logger.Logger("x", "y", engine::LogType::Log);
  const auto lines = logger.GetLogList();
  ASSERT_EQ(lines.size(), 1u);
  // The index fills four columns, so 0 becomes "   0". With the cut on, the newline before the
  // stack trace shows as [LF] and the entry stays on one line.
  EXPECT_TRUE(std::regex_match(lines[0], std::regex(R"(   0 \| \d{4}/\d\d/\d\d \d\d:\d\d:\d\d \| \[Log\] x\[LF\]\[<stackTrace>\] y)")))
      << lines[0];
  // The last log keeps its real newline although the cut is on.
  EXPECT_TRUE(logger.GetLastLog().ends_with("| [Log] x\n[<stackTrace>] y"));
  // Index -1 leaves out the number column; CR and LF are replaced one by one.
  EXPECT_EQ(logger.PrintLogFormat("a\r\nb", -1), "a[CR][LF]b");
  logger.m_NewLineCode_Cut = false;
  EXPECT_EQ(logger.PrintLogFormat("a\nb", 12), "  12 | a\nb");
}

TEST_F(LoggerTest, CapturesTheEngineLogOnlyWhileAttached) {
  zorvUtilLogger logger(1024);
  engine::Log::Info("before");
  logger.AttachLogger();
  logger.AttachLogger();  // once only
  engine::Log::Warning("during");
  logger.DetachLogger();
  engine::Log::Info("after");
  const auto lines = logger.GetLogList();
  // A single line proves two things: nothing is captured before attaching or after detaching, and
  // the second attach did not register again, which would store "during" twice.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("| [Warning] during\n"), std::string::npos);
}

TEST_F(LoggerTest, ALineWrittenWhileListingEndsTheListWithTheWarning) {
  ChattyLogger logger(8);
  logger.AttachLogger();
  for (const char* w : {"a", "b", "c"}) engine::Log::Info("{}", w);
  const auto lines = logger.GetLogList();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), zorvUtilLogger::kWarnLine);
  // Pins the wording too, so a changed constant fails here even though the line above still holds.
  EXPECT_EQ(lines.back(), "ログ出力中にログ書き込みがありました。");
}

TEST_F(LoggerTest, WriteFileWritesTheListAndReportsFailure) {
  zorvUtilLogger logger(2);
  // Needed for the comparison below: each entry has a newline before its stack trace, and getline
  // would otherwise split it in two.
  logger.m_NewLineCode_Cut = true;
  for (const char* w : {"a", "b", "c"}) logger.Logger(w, "", engine::LogType::Error);
  const auto file = std::filesystem::path(DataDir()) / "log.txt";
  ASSERT_TRUE(logger.WriteFile(file));
  std::ifstream in(file);
  std::vector<std::string> read;
  for (std::string l; std::getline(in, l);) read.push_back(l);
  EXPECT_EQ(read, logger.GetLogList());
  ASSERT_EQ(read.size(), 2u);
  EXPECT_NE(read[0].find("[Error] b"), std::string::npos);
  // The parent folders do not exist; the call returns false and does not create them.
  EXPECT_FALSE(logger.WriteFile(std::filesystem::path(DataDir()) / "no" / "such" / "log.txt"));
}

TEST_F(LoggerTest, CredentialsNeverReachTheCapturedLines) {
  engine::Prefs::DeclareProtected("NCMBPassword");
  engine::Prefs& store = engine::Prefs::OpenInstance(DataDir());
  ASSERT_TRUE(engine::Prefs::IsProtected("NCMBPassword"));
  store.Put("NCMBSupportID", "SUP4711X");
  store.Put("NCMBUserName", "user-8c1f2e");
  store.Put("NCMBPassword", "pw-Zq81-secret");
  zorvUtilLogger::AddSecret("TKO9XY");
  zorvUtilLogger::AddSecret("TKO9XY-long");  // contains another secret: masked whole

  zorvUtilLogger logger(16);
  logger.AttachLogger();
  // The values are logged as plain arguments with no key beside them, so masking has to find them
  // by value.
  engine::Log::Info("ID:{} user {} pass {}", "SUP4711X", "user-8c1f2e", "pw-Zq81-secret");
  engine::Log::Write(engine::LogType::Error, "take-over TKO9XY-long failed", "at SUP4711X");
  store.Put("NCMBSupportID", "SUP0000NEW");  // a new account: masked from the next line on
  engine::Log::Info("new id SUP0000NEW");

  const auto file = std::filesystem::path(DataDir()) / "report.txt";
  ASSERT_TRUE(logger.WriteFile(file));
  std::stringstream all;
  all << std::ifstream(file).rdbuf();
  const std::string text = all.str();
  for (const char* secret : {"SUP4711X", "user-8c1f2e", "pw-Zq81-secret", "TKO9XY", "SUP0000NEW"}) {
    EXPECT_EQ(text.find(secret), std::string::npos) << secret;
  }
  EXPECT_NE(text.find("ID:**** user **** pass ****"), std::string::npos) << text;
  // If the shorter secret were replaced first, "-long" would be left behind the asterisks. The
  // stack trace is masked like the message.
  EXPECT_NE(text.find("take-over **** failed\n[<stackTrace>] at ****"), std::string::npos) << text;
  EXPECT_NE(text.find("new id ****"), std::string::npos);
  EXPECT_EQ(logger.Mask("plain text"), "plain text");
  // The declarations are static and would otherwise carry over into later tests.
  engine::Prefs::ClearProtectedDeclarations();
}
