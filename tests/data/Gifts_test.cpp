// The gift record: its text form, tolerant reading, stale keys and list identity.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/data/SampleRecord.h"
#include "tests/data/SaveDataFixture.h"

namespace {

using Info = scr_GameDataInfo;
using GiftData = scr_GiftInfo::OneGiftDATA_I;
using savetest::Gift;

// Covers gift records from their stored text to the list kept by the game record. The text tests
// convert single gifts to and from the five-field form. The fixture tests go through the store:
// gifts are put under numbered keys or added to the record, then saved, loaded, listed and
// removed. GiftNum decides how many keys a load looks at, and gifts in the list are told apart by
// object, not by value.
class GiftsTest : public savetest::SaveDataTest {};

// In the source each separator is written with doubled backslashes; the stored text holds one on
// either side of the comma. The message goes out as its number, here 49.
TEST(GiftTextTest, FieldsStandBetweenBackslashCommaBackslash) {
  GiftData g(1, Info::eItemTYPE::Pigment, 8, 10, LanguageCommonData::eMSG_LIST::GIFT_INSTALL);
  EXPECT_EQ(g._GetSaveString(), "1\\,\\0\\,\\8\\,\\10\\,\\49");
  // The code is written in decimal, so 0x70010000 becomes 1879113728. The kind goes out as 2, the
  // negative count keeps its sign, and a value-initialised message becomes 0.
  EXPECT_EQ(GiftData(0x70010000, Info::eItemTYPE::Clothes, 53, -1, LanguageCommonData::eMSG_LIST{})._GetSaveString(), "1879113728\\,\\2\\,\\53\\,\\-1\\,\\0");
}

TEST(GiftTextTest, ParsingRules) {
  struct Case {
    const char* text;
    bool parses;
    int msg;
  };
  // There must be exactly five fields, and the first four must be whole numbers, with surrounding
  // spaces allowed. Four fields, six fields, 1.5 or x give no gift at all, whereas an unreadable
  // message only becomes 0.
  const Case cases[] = {
      {"1\\,\\0\\,\\8\\,\\10\\,\\49", true, 49},
      {" 1 \\,\\ 3\\,\\11\\,\\1\\,\\ 5", true, 5},
      {"1\\,\\0\\,\\8\\,\\10\\,\\msg", true, 0},  // the message alone may be anything
      {"1\\,\\0\\,\\8\\,\\10\\,\\", true, 0},
      {"1,0,8,10,49", false, 0},
      {"1\\,\\0\\,\\8\\,\\10", false, 0},
      {"1\\,\\0\\,\\8\\,\\10\\,\\49\\,\\1", false, 0},
      {"x\\,\\0\\,\\8\\,\\10\\,\\49", false, 0},
      {"1\\,\\0\\,\\8\\,\\1.5\\,\\49", false, 0},
      // kinds and ids this client does not know are still gifts
      {"1\\,\\4\\,\\0\\,\\10\\,\\49", true, 49},
      {"1\\,\\0\\,\\12\\,\\10\\,\\49", true, 49},
      {"1\\,\\1\\,\\39\\,\\10\\,\\49", true, 49},
      {"1\\,\\2\\,\\54\\,\\10\\,\\49", true, 49},
      {"1\\,\\3\\,\\-1\\,\\10\\,\\49", true, 49},
      {"", false, 0},
  };
  for (const Case& c : cases) {
    auto g = GiftData::_Create_from_SaveStr(c.text);
    ASSERT_EQ(g != nullptr, c.parses) << c.text;
    if (g) {
      EXPECT_EQ(static_cast<int>(g->m_eMsg), c.msg) << c.text;
    }
  }
}

TEST_F(GiftsTest, MalformedStoredGiftsAreDroppedAndTheRestKeepTheirOrder) {
  auto& p = store.Prefs();
  // The count covers Gift_0 to Gift_3. Gift_1 is unreadable and Gift_2 is never stored; both are
  // skipped, so the gifts of keys 0 and 3 end up at list positions 0 and 1.
  p.Put("GiftNum", int32_t(4));
  // Deliberately not 1: a nonzero value other than 1 must also read back as a set mark.
  p.Put("GiftNew", int32_t(3));
  p.Put("Gift_0", "7\\,\\0\\,\\1\\,\\2\\,\\50");
  p.Put("Gift_1", "garbage");
  p.Put("Gift_3", "9\\,\\0\\,\\5\\,\\1\\,\\52");
  EXPECT_TRUE(G()._order_Load_HaveGifts());
  const auto gifts = G()._order_GetNowOneGiftDataIList();
  ASSERT_EQ(gifts.size(), 2u);
  EXPECT_EQ(gifts[0]->m_GiftCode, 7);
  EXPECT_EQ(gifts[1]->m_GiftItemID, 5);
  EXPECT_TRUE(G()._order_GetGiftNewMark());
}

// The gift box hands out pigments only: other kinds, unknown pigments and counts outside
// 1..9999 are refused at load, each with a Warning naming its key.
TEST_F(GiftsTest, StoredGiftsTheBoxCouldNotHandOutAreRefusedWithAWarning) {
  struct Case {
    const char* text;
    bool kept;
  };
  const Case cases[] = {
      {"1\\,\\2\\,\\3\\,\\1\\,\\49", false},     // a costume
      {"1\\,\\3\\,\\0\\,\\1\\,\\49", false},     // a motion
      {"1\\,\\1\\,\\0\\,\\1\\,\\49", false},     // a seal sheet
      {"1\\,\\0\\,\\9\\,\\1\\,\\49", false},     // no such pigment
      {"1\\,\\0\\,\\-1\\,\\1\\,\\49", false},
      {"1\\,\\0\\,\\8\\,\\0\\,\\49", false},     // nothing to give
      {"1\\,\\0\\,\\8\\,\\-5\\,\\49", false},
      {"1\\,\\0\\,\\8\\,\\10000\\,\\49", false},
      {"1\\,\\0\\,\\8\\,\\9999\\,\\49", true},
      {"1\\,\\0\\,\\0\\,\\1\\,\\49", true},
  };
  auto& p = store.Prefs();
  p.Put("GiftNum", int32_t(std::size(cases)));
  for (std::size_t i = 0; i < std::size(cases); ++i) p.Put("Gift_" + std::to_string(i), cases[i].text);
  // Remembers where the log stood, so that only lines written by this load are searched.
  const auto before = LogLines().size();
  G()._order_Load_HaveGifts();
  const auto lines = LogLines();
  std::size_t kept = 0;
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].text);
    // The colon closes the key, so that Gift_1 would not match a line about Gift_10.
    const std::string key = "Gift_" + std::to_string(i) + ":";
    const bool warned = std::any_of(lines.begin() + static_cast<std::ptrdiff_t>(before), lines.end(),
                                    [&](const std::string& l) { return l.find(key) != std::string::npos; });
    // Works in both directions: a refused gift must be reported, and a kept one must not be.
    EXPECT_EQ(warned, !cases[i].kept);
    kept += cases[i].kept;
  }
  EXPECT_EQ(G()._order_GetNowOneGiftDataIList().size(), kept);
}

TEST_F(GiftsTest, FiveThenThreeLeavesStaleKeysThatAreNotRead) {
  std::vector<Info::GiftRef> five;
  for (int i = 0; i < 5; ++i) five.push_back(Gift(100 + i, Info::eItemTYPE::Pigment, i, 1, 50));
  G()._order_AddGiftList(five, false);
  SaveDataManager::Save();
  G()._order_RemoveOneGiftDataIList(five[1]);
  G()._order_RemoveOneGiftDataIList(five[3]);
  SaveDataManager::Save();

  auto& p = store.Prefs();
  EXPECT_EQ(p.Int("GiftNum"), 3);
  // Gifts 100, 102 and 104 were rewritten to keys 0 to 2, which leaves the old texts of 103 and
  // 104 under keys 3 and 4. A load that went past GiftNum would bring 103 back and list 104 twice.
  EXPECT_EQ(p.String("Gift_3"), five[3]->_GetSaveString());
  EXPECT_EQ(p.String("Gift_4"), five[4]->_GetSaveString());
  G()._order_Load_HaveGifts();
  const auto gifts = G()._order_GetNowOneGiftDataIList();
  ASSERT_EQ(gifts.size(), 3u);
  EXPECT_EQ(gifts[0]->m_GiftCode, 100);
  EXPECT_EQ(gifts[1]->m_GiftCode, 102);
  EXPECT_EQ(gifts[2]->m_GiftCode, 104);
}

TEST_F(GiftsTest, AddWithLocalSaveWritesTheGiftKeysWithoutCommit) {
  G()._order_AddGiftList({Gift(1, Info::eItemTYPE::Pigment, 8, 10, 49)}, true);
  // Forgets the writes of the first add, so that what follows is recorded alone.
  store.writes.clear();
  // Clearing the mark writes nothing by itself, and it lets the GiftNew check below show that the
  // next add sets the mark again.
  G()._order_SetGiftNewMark(false);
  G()._order_AddGiftList({}, true);  // nothing for an empty list
  EXPECT_TRUE(store.writes.empty());
  G()._order_AddGiftList({Gift(2, Info::eItemTYPE::Pigment, 1, 1, 50), Gift(3, Info::eItemTYPE::Pigment, 2, 1, 50)}, true);
  EXPECT_EQ(store.Prefs().Int("GiftNum"), 3);
  EXPECT_EQ(store.Prefs().Int("GiftNew"), 1);
  // The whole list is written again, including the gift stored earlier: first the texts, then the
  // count, then the mark.
  EXPECT_EQ(store.writes, (std::vector<std::string>{"string Gift_0", "string Gift_1", "string Gift_2", "int GiftNum",
                                                     "int GiftNew"}));
  EXPECT_EQ(store.commits, 0);
}

TEST_F(GiftsTest, ListIsACopyHoldingTheRecordsOwnGifts) {
  auto a = Gift(1, Info::eItemTYPE::Pigment, 0, 1, 0);
  auto twin = Gift(1, Info::eItemTYPE::Pigment, 0, 1, 0);
  // The same gift object is added twice and takes two places; entries are not merged.
  G()._order_AddGiftList({a, a}, false);
  auto list = G()._order_GetNowOneGiftDataIList();
  list.clear();
  EXPECT_EQ(G()._order_GetNowOneGiftDataIList().size(), 2u);
  EXPECT_EQ(G()._order_GetNowOneGiftDataIList()[0], a);
  G()._order_RemoveOneGiftDataIList(twin);  // equal values, another gift
  EXPECT_EQ(G()._order_GetNowOneGiftDataIList().size(), 2u);
  G()._order_RemoveOneGiftDataIList(a);  // first occurrence only
  // One of the two entries of a is left, and removing gifts does not clear the new mark.
  EXPECT_EQ(G()._order_GetNowOneGiftDataIList().size(), 1u);
  EXPECT_TRUE(G()._order_GetGiftNewMark());
}

}  // namespace
