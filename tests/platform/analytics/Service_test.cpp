// The stand-in analytics service: which events it accepts, what it keeps and writes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/analytics/Analytics.h"
#include "platform/core/Statics.h"
#include "tests/support/EngineFixture.h"

using namespace engine::analytics;

namespace {

// Sends events to the analytics service and checks the answer to each call, the events kept in
// memory and the lines in the log file. The service is static, so everything is reset before and
// after each test, and a test has to initialise it before an event can be accepted. An accepted
// event is both written and kept; a refused one, or one whose write fails, is not kept. Events
// with a folder go to a log file there, one JSON line each.
class AnalyticsService : public ::testing::Test {
 protected:
  void SetUp() override { engine::Statics::ResetAll(); }
  void TearDown() override { engine::Statics::ResetAll(); }
  wftest::TempDir dir;
};

// The names k0, k1 and so on are all different. Setting the same name twice would replace the
// value and leave fewer than n parameters.
Params Many(int n) {
  Params p;
  for (int i = 0; i < n; ++i) p.Set("k" + std::to_string(i), i);
  return p;
}

TEST_F(AnalyticsService, RefusesBeforeInitialiseOverTenParametersAndEmptyNames) {
  // This call counts as refused too, although the service has not been initialised yet.
  EXPECT_EQ(Service::LevelStart("Stage1", {}), Answer::NotInitialised);
  Service::Initialize({});
  struct Case {
    Answer got;
    Answer expected;
  };
  // The calls run while the table is built, from top to bottom. Ten parameters are the most
  // allowed. An ad offer may leave its network empty but not its name, and an item needs a name
  // even when its context is given.
  const Case cases[] = {
      {Service::LevelStart("Stage1", Many(10)), Answer::Accepted},
      {Service::LevelComplete("Stage1", Many(11)), Answer::TooManyParameters},
      {Service::LevelQuit("", {}), Answer::EmptyName},
      {Service::AdOffer(AdType::Rewarded, "", "", {}), Answer::EmptyName},
      {Service::AdOffer(AdType::Rewarded, "", "AdHint", {}), Answer::Accepted},
      {Service::StoreItemClick(StoreType::Premium, "", {}), Answer::EmptyName},
      {Service::ItemAcquired(AcquisitionType::Soft, "Achv", 0.0f, "", {}), Answer::EmptyName},
      {Service::ScreenVisit("Camera_Home", {}), Answer::Accepted},
  };
  for (const Case& c : cases) EXPECT_EQ(AnswerName(c.got), AnswerName(c.expected));
  // Accepted are the level start, the offer named AdHint and the screen visit. The other five rows
  // and the early call make the 6 refusals.
  EXPECT_EQ(Service::Recorded().size(), 3u);
  EXPECT_EQ(Service::RefusedCount(), 6);
}

TEST_F(AnalyticsService, WritesOneJsonLinePerAcceptedEventInOrder) {
  Service::Initialize(dir.Path());
  Service::LevelComplete("Stage3", {{"is_first_clear", true}, {"clear_time", int32_t(2)}});
  Service::AdSkip(AdType::Rewarded, "", "AdGift", {{"gift_id", std::string("ClrStage4")}});
  Service::StoreOpened(StoreType::Premium, {{"shop_place", std::string("Home")}});
  Service::ItemAcquired(AcquisitionType::Soft, "Achv", 0.0f, "AchvNum_Lv1", {});
  // The file is read while the service is still running, so each line has to be in it by the time
  // its call returns.
  std::ifstream in(Service::LogFile());
  std::vector<std::string> lines;
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  // Parameters keep the order in which they were given. For an acquired item, the second argument
  // is written as context and the fourth as the event's name.
  const std::vector<std::string> expected = {
      R"({"event":"level_complete","name":"Stage3","params":{"is_first_clear":true,"clear_time":2}})",
      R"({"event":"ad_skip","name":"AdGift","ad_type":"rewarded","ad_network":"","params":{"gift_id":"ClrStage4"}})",
      R"({"event":"store_opened","name":"premium","store_type":"premium","params":{"shop_place":"Home"}})",
      R"({"event":"item_acquired","name":"AchvNum_Lv1","acquisition_type":"soft","context":"Achv","amount":0,"params":{}})",
  };
  EXPECT_EQ(lines, expected);
}

TEST_F(AnalyticsService, FloatsKeepTheirShortestTextAndParamsReplaceInPlace) {
  Params p{{"play_time", 0.1f}, {"score", int32_t(5)}};
  // Replacing a value keeps its place, so play_time is still written before score. The whole
  // number -1.0 is written as -1.
  p.Set("play_time", -1.0f);
  Event e{EventKind::LevelQuit, "No101", p, {}, {}, {}, {}, {}, 0.0f};
  EXPECT_EQ(Service::ToJsonLine(e), R"({"event":"level_quit","name":"No101","params":{"play_time":-1,"score":5}})");
  e.params.Set("play_time", 0.1f);
  // The comma belongs to the search: it proves the number ends after 0.1, where widening the float
  // to a double would add digits such as 0.10000000149.
  EXPECT_NE(Service::ToJsonLine(e).find("\"play_time\":0.1,"), std::string::npos);
}

// A file that cannot be opened gives an empty list, so callers check the number of lines before
// they look into one.
std::vector<std::string> ReadLines(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  return lines;
}

TEST_F(AnalyticsService, AFailedWriteIsReportedAndTheEventIsNotKept) {
  // Every write to /dev/full fails with "no space left".
  std::filesystem::create_symlink("/dev/full", dir.Path() / Service::kLogFileName);
  Service::Initialize(dir.Path());
  // The failure has to come back from the very call that caused it, so the service cannot leave
  // the line in a buffer and answer before it is written.
  EXPECT_EQ(AnswerName(Service::LevelStart("Stage1", {})), AnswerName(Answer::WriteFailed));
  EXPECT_EQ(AnswerName(Service::ScreenVisit("Camera_Home", {})), AnswerName(Answer::WriteFailed));
  EXPECT_TRUE(Service::Recorded().empty());
}

// Initialising with a folder that does not exist neither creates it nor stops the service. Each
// event tries the file again, so the first one after the folder appears is accepted.
TEST_F(AnalyticsService, AFileThatCannotBeOpenedFailsUntilItCan) {
  const auto folder = dir.Path() / "later";
  Service::Initialize(folder);
  EXPECT_EQ(AnswerName(Service::LevelStart("Stage1", {})), AnswerName(Answer::WriteFailed));
  std::filesystem::create_directory(folder);
  EXPECT_EQ(AnswerName(Service::LevelStart("Stage2", {})), AnswerName(Answer::Accepted));
  const auto lines = ReadLines(folder / Service::kLogFileName);
  // Stage1 is lost, not saved up: only the event sent after the folder was created is in the file.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("\"Stage2\""), std::string::npos);
}

TEST_F(AnalyticsService, MemoryKeepsTheLatestEventsAndTheFileKeepsAll) {
  Service::Initialize(dir.Path());
  // Three more than memory holds, so Stage0 to Stage2 are pushed out and Stage3 becomes the oldest
  // one kept.
  const size_t total = Service::kMaxRecorded + 3;
  for (size_t i = 0; i < total; ++i) Service::LevelStart("Stage" + std::to_string(i), {});
  const auto kept = Service::Recorded();
  ASSERT_EQ(kept.size(), Service::kMaxRecorded);
  EXPECT_EQ(kept.front().name, "Stage3");
  EXPECT_EQ(kept.back().name, "Stage" + std::to_string(total - 1));
  // The limit applies to memory only; the file has a line for every event.
  EXPECT_EQ(ReadLines(Service::LogFile()).size(), total);
}

}  // namespace
