// The news list: the switch, the language files on the stand-in, new and read marks,
// the stored read marks (the read items' indices) and the forcing rule.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "data/ConstantDefines.h"
#include "online/zorvNCMBNewsManager.h"
#include "platform/backend/Seed.h"
#include "platform/crypto/Bytes.h"
#include "platform/formats/DateTime.h"
#include "tests/online/BackendLoginFixture.h"
#include "tests/support/TimeZone.h"

namespace logintest {
namespace {

using zorvNCMB::NewsData;
using zorvNCMB::NewsJsonData;
using zorvNCMB::NewsListData;
using zorvNCMB::NewsManager;
using Err = NewsManager::eERROR_LIST;
using Lang = LangugeResourceManager::eLANG_LIST;
using engine::DateTime;

// With the default date and seven new days an item stays new until 27 December 10:00, which is
// after the fixed clock of the fixture.
NewsJsonData Item(int index, const std::string& update = "2026-12-20T10:00:00+01:00", int disp = 0) {
  NewsJsonData d;
  d.index = index;
  d.title = "t" + std::to_string(index);
  d.update = update;
  d.disp = disp;
  return d;
}

// Runs the news manager against the backend of the base fixture with the clock held at 26 December
// 2026, 12:00 in Berlin. Tests fill the server through Seed or PutFile and read a list through
// ReadList, which turns the callback into a plain result. The tests of read marks, new marks and
// forcing build their list or item directly and need no server data.
class NewsManagerTest : public BackendLoginTest {
 protected:
  void SetUp() override {
    BackendLoginTest::SetUp();
    news = engine::Node::Create("NewsManager")->Add<NewsManager>().Get();
    // The time zone member is constructed before SetUp runs, so this calendar time is taken as
    // Berlin time, +01:00.
    engine::WallClock::Set(*DateTime::FromCalendar(2026, 12, 26, 12, 0));
    RunFrames(1);
  }
  // An ASSERT in a helper leaves only the helper, so a failed seed marks the test as failed but
  // does not stop it.
  void Seed() {
    ASSERT_TRUE(engine::backend::Seed::ApplyFile(
        *client->GetServer(), std::filesystem::path(WF_SOURCE_ASSETS) / "backend" / "seed.json", WF_SOURCE_ASSETS));
  }
  // A second call with the same name replaces the file, which the parse tests use to swap
  // contents.
  void PutFile(const std::string& name, const std::string& text) {
    ASSERT_TRUE(client->GetServer()
                    ->PutFile(name, engine::crypto::AsBytes(text), engine::backend::Acl::PublicRead())
                    .Ok());
  }
  struct Read {
    bool done = false;
    std::shared_ptr<NewsListData> list;
    Err error = Err::NONE;
  };
  Read ReadList(Lang lang, int maxFrames = 120) {
    // The result is shared with the callback, so an answer that comes after the frame limit still
    // writes to live memory and not to a finished stack frame.
    auto r = std::make_shared<Read>();
    news->ReadNewsListData(
        [r](std::shared_ptr<NewsListData> l, Err e) {
          r->done = true;
          r->list = std::move(l);
          r->error = e;
        },
        lang);
    // EXPECT is used because ASSERT cannot return from a function with a result; after a timeout
    // the caller gets done as false and no list.
    EXPECT_TRUE(RunUntil([r] { return r->done; }, maxFrames));
    return *r;
  }
  static std::vector<bool> Marks(const NewsListData& l) {
    std::vector<bool> out;
    for (const auto& d : l.m_List) out.push_back(d.m_IsRead);
    return out;
  }

  // Fixes the zone, so dates without an offset and the clock do not depend on the machine.
  wftest::TimeZone zone{"Europe/Berlin"};
  NewsManager* news = nullptr;
};

TEST_F(NewsManagerTest, SwitchOffAnswersAnEmptyListBeforeReturning) {
  bool called = false;
  news->ReadNewsListData(
      [&](std::shared_ptr<NewsListData> l, Err e) {
        called = true;
        ASSERT_TRUE(l);
        EXPECT_TRUE(l->m_List.empty());
        EXPECT_EQ(e, Err::NONE);
      },
      Lang::ENGLISH);
  // No frame has run, so the answer must have come inside the call itself.
  EXPECT_TRUE(called);
  EXPECT_EQ(client->CallCount(Call::FetchFile), 0);
}

TEST_F(NewsManagerTest, EachLanguageReadsItsSeededFile) {
  Seed();
  UseServer(true);
  struct Case {
    Lang lang;
    const char* file;
  };
  const Case cases[] = {{Lang::JAPANESE, "jp"}, {Lang::ENGLISH, "en"},   {Lang::SPAIN, "es"},
                        {Lang::CHINA_KAN, "ch_kan"}, {Lang::CHINA_HAN, "ch_han"}, {Lang::HANGUL, "ko"},
                        {static_cast<Lang>(42), "en"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    EXPECT_EQ(NewsManager::NewsFileName(c.lang), std::string("newslist_") + c.file + ".json");
    const Read r = ReadList(c.lang);
    EXPECT_EQ(r.error, Err::NONE);
    ASSERT_TRUE(r.list);
    EXPECT_GE(r.list->m_List.size(), 2u);
    EXPECT_LE(r.list->m_List.size(), 3u);
    EXPECT_EQ(Marks(*r.list), std::vector<bool>(r.list->m_List.size(), false));  // never saved: unread
  }
  // New within the seeded 7 days: the item of 2026-12-20 10:00 +09:00 is, the one of the 1st is not.
  const Read r = ReadList(Lang::ENGLISH);
  ASSERT_TRUE(r.list);
  EXPECT_FALSE(r.list->m_List[0].m_IsNew);
  // 20 December 10:00 +09:00 is 02:00 in Berlin; seven days later is 27 December 02:00, still
  // ahead of the clock. The first item ran out on 8 December.
  EXPECT_TRUE(r.list->m_List[1].m_IsNew);
}

TEST_F(NewsManagerTest, FileAndParseErrors) {
  UseServer(true);
  Seed();
  // Three ways to fail after a good download: JSON cut off, JSON without the news array, and bytes
  // that are not UTF-8 under a key that has nothing to do with news.
  PutFile("newslist_jp.json", "{\"news\": [");
  EXPECT_EQ(ReadList(Lang::JAPANESE).error, Err::ANALYZE);
  PutFile("newslist_jp.json", "{\"other\": []}");
  EXPECT_EQ(ReadList(Lang::JAPANESE).error, Err::ANALYZE);
  PutFile("newslist_jp.json", "{\"news\": [], \"x\": \"\xff\xfe\"}");
  EXPECT_EQ(ReadList(Lang::JAPANESE).error, Err::ANALYZE);
  client->FailNextCalls(Call::FetchFile, 1);
  const Read r = ReadList(Lang::HANGUL);
  EXPECT_EQ(r.error, Err::FILE);
  EXPECT_FALSE(r.list);
}

TEST_F(NewsManagerTest, AMissingFileIsFile) {
  UseServer(true);
  // Only the settings record is stored, so the settings query succeeds and the missing file is the
  // one thing left to fail. The fetch count of 1 shows that it is not tried again.
  engine::backend::Record r(ConstantDefines::NCMBDataStoreClass::GAMESETTING);
  r.SetObjectId("GameSetting0001");
  r.ReplaceFields({{"newday", int64_t{7}}, {"changeHour", int64_t{4}}});
  r.SetAccessList(engine::backend::Acl::PublicRead());
  ASSERT_TRUE(client->GetServer()->PutRecord(r).Ok());
  const Read read = ReadList(Lang::SPAIN);
  EXPECT_EQ(read.error, Err::FILE);
  EXPECT_FALSE(read.list);
  EXPECT_EQ(client->CallCount(Call::FetchFile), 1);
}

TEST_F(NewsManagerTest, AFailedSettingsQueryIsSetting) {
  UseServer(true);
  // Five failures in a row keep a repeated query from succeeding. Without settings no file may be
  // requested.
  client->FailNextCalls(Call::FindRecords, 5);
  const Read r = ReadList(Lang::ENGLISH);
  EXPECT_EQ(r.error, Err::SETTING);
  EXPECT_EQ(client->CallCount(Call::FetchFile), 0);
}

TEST_F(NewsManagerTest, DetailFilesAreFetchedByNameWhateverTheSwitch) {
  Seed();
  std::optional<std::string> text;
  // INFO_NONE serves as the mark for "not answered yet", since both expected answers have other
  // values. It has to be set again before the second read, or the wait would end at once.
  Err error = Err::INFO_NONE;
  news->ReadNewsDetailData("newslist_en.json", [&](std::optional<std::string> t, Err e) {
    text = std::move(t);
    error = e;
  });
  ASSERT_TRUE(RunUntil([&] { return error != Err::INFO_NONE; }, 10));
  EXPECT_EQ(error, Err::NONE);
  ASSERT_TRUE(text);
  EXPECT_NE(text->find("Welcome to Wispfell"), std::string::npos);
  error = Err::INFO_NONE;
  news->ReadNewsDetailData("no_such_file.json", [&](std::optional<std::string> t, Err e) {
    text = std::move(t);
    error = e;
  });
  ASSERT_TRUE(RunUntil([&] { return error != Err::INFO_NONE; }, 10));
  EXPECT_EQ(error, Err::FILE);
  EXPECT_FALSE(text);
}

TEST_F(NewsManagerTest, SavedMarksComeBackAndANewItemIsUnread) {
  NewsListData list({Item(1), Item(2), Item(3)}, 7);
  // A new list starts with its items marked read; this call is what turns them unread when nothing
  // is stored.
  list.LoadIsRead();
  EXPECT_EQ(Marks(list), (std::vector<bool>{false, false, false}));
  list.m_List[0].m_IsRead = true;
  list.m_List[2].m_IsRead = true;
  list.SaveIsRead();
  EXPECT_EQ(engine::Prefs::Instance().String("NCMBNewsReadFlag"), "{\"list\":[1,3]}");
  // A second prefs object reads from the folder, so the value must have been written out and not
  // just held in memory.
  auto other = engine::Prefs::Open(DataDir());  // committed
  EXPECT_EQ(other->String("NCMBNewsReadFlag"), "{\"list\":[1,3]}");

  NewsListData again({Item(1), Item(2), Item(3)}, 7);
  again.LoadIsRead();
  EXPECT_EQ(Marks(again), Marks(list));

  // An item added to the file after the save has never been read.
  NewsListData grown({Item(4), Item(1), Item(2), Item(3)}, 7);
  // Marks are matched by index and not by position: the new item 4 at the front stays unread,
  // while 1 and 3 keep their marks one place further down.
  grown.LoadIsRead();
  EXPECT_EQ(Marks(grown), (std::vector<bool>{false, true, false, true}));
}

TEST_F(NewsManagerTest, AStoredIndexMarksOnlyTheFirstItemSharingIt) {
  engine::Prefs::Instance().Put("NCMBNewsReadFlag", "{\"list\":[5]}");
  NewsListData list({Item(5), Item(5), Item(6)}, 7);
  list.LoadIsRead();
  EXPECT_EQ(Marks(list), (std::vector<bool>{true, false, false}));
  // Both read: both come back read.
  list.m_List[1].m_IsRead = true;
  // With both items read, saving and loading brings back two marks, so the rule that a single
  // stored 5 marks one item loses nothing here.
  list.SaveIsRead();
  NewsListData again({Item(5), Item(5), Item(6)}, 7);
  again.LoadIsRead();
  EXPECT_EQ(Marks(again), (std::vector<bool>{true, true, false}));
}

TEST_F(NewsManagerTest, ARecordWithoutAListCountsEveryItemUnread) {
  // The three records lack the list, hold a number in its place, or are not JSON. None of them may
  // leave the initial read marks standing.
  for (const char* stored : {"{}", "{\"list\": 3}", "not json"}) {
    SCOPED_TRACE(stored);
    engine::Prefs::Instance().Put("NCMBNewsReadFlag", stored);
    NewsListData list({Item(1), Item(2)}, 7);
    list.LoadIsRead();
    EXPECT_EQ(Marks(list), (std::vector<bool>{false, false}));
  }
}

TEST_F(NewsManagerTest, NewWhileNowIsBeforeTheDatePlusTheNewDays) {
  struct Case {
    const char* update;
    int newDay;
    bool isNew;
  };
  // The limit itself is excluded: 20 December 12:00:01 plus 6 days is one second after now and
  // new, while 12:00:00 gives exactly now and is not. With 0 days only a future date is new. An
  // unreadable date counts as 26 November, so 7 days end on 3 December and 40 days reach 5
  // January.
  const Case cases[] = {
      {"2026-12-20T12:00:01+01:00", 6, true},  {"2026-12-20T12:00:00+01:00", 6, false},
      {"2026-12-27T00:00:00+01:00", 0, true},  {"2026-12-26T11:00:00+01:00", 0, false},
      {"12/24/2026 9:00:00 AM", 7, true},      {"garbage", 7, false},  // a month ago
      {"garbage", 40, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.update);
    NewsListData list({Item(1, c.update)}, c.newDay);
    EXPECT_EQ(list.m_List[0].m_IsNew, c.isNew);
    // The constructor leaves items read; LoadIsRead was not called.
    EXPECT_TRUE(list.m_List[0].m_IsRead);
  }
}

TEST_F(NewsManagerTest, ForcingByDisp) {
  // Rows: disp; forced when read+new, read+old, unread+new, unread+old.
  struct Case {
    int disp;
    bool readNew, readOld, unreadNew, unreadOld;
  };
  // A disp of 1 asks for unread, 2 for unread and new, 3 forces regardless and 4 asks for new
  // alone. 0 and the unknown 5 force nothing.
  const Case cases[] = {
      {0, false, false, false, false}, {1, false, false, true, true}, {2, false, false, true, false},
      {3, true, true, true, true},     {4, true, false, true, false}, {5, false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.disp);
    NewsData d;
    d.m_JsonData.disp = c.disp;
    auto forced = [&](bool read, bool isNew) {
      d.m_IsRead = read;
      d.m_IsNew = isNew;
      return d.IsForceNews();
    };
    EXPECT_EQ(forced(true, true), c.readNew);
    EXPECT_EQ(forced(true, false), c.readOld);
    EXPECT_EQ(forced(false, true), c.unreadNew);
    EXPECT_EQ(forced(false, false), c.unreadOld);
  }
}

}  // namespace
}  // namespace logintest
