// Room layouts in the store: pre-order entries with depths, the 32-level parent table
// and entries that are skipped.
#include <gtest/gtest.h>

#include "tests/data/SampleRecord.h"
#include "tests/data/SaveDataFixture.h"

namespace {

using Info = scr_GameDataInfo;
using savetest::Seal;

class RoomLayoutTest : public savetest::SaveDataTest {
 protected:
  void StoreEntries(int room, const std::vector<std::string>& entries) {
    auto& p = store.Prefs();
    p.Put("RoomEdit_" + std::to_string(room) + "_SealNum", static_cast<int32_t>(entries.size()));
    for (std::size_t i = 0; i < entries.size(); ++i) {
      p.Put("RoomEdit_" + std::to_string(room) + "_Itr" + std::to_string(i), entries[i]);
    }
  }
  const Info::ItrSealList& Room(int room) { return *G()._gdiUtil_GetItrSealSettingIList(room); }
};

// Names of a tree in pre-order, each prefixed by its depth.
void Flatten(const Info::ItrSealList& list, int depth, std::vector<std::string>& out) {
  for (const auto& n : list) {
    out.push_back(std::to_string(depth) + n->m_ItrSealObjName);
    Flatten(n->m_Children, depth + 1, out);
  }
}

TEST_F(RoomLayoutTest, TreeIsWrittenPreOrderAndReadBackTheSame) {
  auto a = Seal("A", 2, 1, 2, false);
  auto b = Seal("B", 3, 3, 4, true);
  b->m_Children.push_back(Seal("C", 7, -5, 6, false));
  a->m_Children.push_back(b);
  auto list = std::make_shared<Info::ItrSealList>(Info::ItrSealList{a, Seal("D", 1, 0, 0, false)});
  G()._gdiUtil_SetItrSealSettingIList(2, list);
  G()._order_Save_RoomEditData(2);

  auto& p = store.Prefs();
  EXPECT_EQ(p.String("RoomEdit_2_Itr0"), "0,A,2,1,2,0");
  EXPECT_EQ(p.String("RoomEdit_2_Itr1"), "1,B,3,3,4,1");
  EXPECT_EQ(p.String("RoomEdit_2_Itr2"), "2,C,7,-5,6,0");
  EXPECT_EQ(p.String("RoomEdit_2_Itr3"), "0,D,1,0,0,0");
  EXPECT_EQ(p.Int("RoomEdit_2_SealNum"), 4);

  G()._order_Load_RoomEditData(2);
  EXPECT_NE(G()._gdiUtil_GetItrSealSettingIList(2), list);
  std::vector<std::string> names;
  Flatten(Room(2), 0, names);
  EXPECT_EQ(names, (std::vector<std::string>{"0A", "1B", "2C", "0D"}));
  const auto& c = *Room(2)[0]->m_Children[0]->m_Children[0];
  EXPECT_EQ(c.m_SetBaseLyaer, Info::InteriorSealSettingI::eSetBaseLayer::NoPlace);
  EXPECT_EQ(c.m_set_upx, -5);
  EXPECT_TRUE(Room(2)[0]->m_Children[0]->m_IsFlip);
}

TEST_F(RoomLayoutTest, EntryWithoutParentIsDroppedButStillParentsDeeperOnes) {
  StoreEntries(5, {"0,X,2,0,0,0", "2,Y,2,0,0,0", "3,Z,2,0,0,0"});
  G()._order_Load_RoomEditData(5);
  std::vector<std::string> names;
  Flatten(Room(5), 0, names);
  EXPECT_EQ(names, (std::vector<std::string>{"0X"}));
}

TEST_F(RoomLayoutTest, MalformedEntriesAreSkipped) {
  // Each case stands between a valid top seal P and a valid depth-1 seal Q; a skipped
  // entry leaves Q under P.
  const char* bad[] = {
      "1,B,2,0,0",       "1,B,2,0,0,0,0", "x,B,2,0,0,0", "1,B,two,0,0,0", "1,B,2,1.5,0,0",
      "1,B,2,0,,0",      "32,B,2,0,0,0",  "-1,B,2,0,0,0", "1,B,,0,0,0",   "1,B,8x,0,0,0",
      "",
  };
  for (const char* entry : bad) {
    StoreEntries(6, {"0,P,2,0,0,0", entry, "1,Q,2,0,0,0"});
    G()._order_Load_RoomEditData(6);
    std::vector<std::string> names;
    Flatten(Room(6), 0, names);
    EXPECT_EQ(names, (std::vector<std::string>{"0P", "1Q"})) << entry;
  }
}

// Depths 0..31 fill the parent table; an entry at 32 would index past it and is
// dropped, so the seal at 31 keeps no child and the next entry still finds its parent.
TEST_F(RoomLayoutTest, DeepestStorableLevelAndMirroring) {
  std::vector<std::string> entries;
  for (int d = 0; d < 32; ++d) entries.push_back(std::to_string(d) + ",L" + std::to_string(d) + ",0,0,0," + (d % 2 ? "1" : "true"));
  entries.push_back("32,Deeper,0,0,0,0");
  entries.push_back("31,Sibling,0,0,0,0");
  StoreEntries(7, entries);
  G()._order_Load_RoomEditData(7);
  const Info::InteriorSealSettingI* n = Room(7)[0].get();
  for (int d = 1; d < 31; ++d) {
    ASSERT_EQ(n->m_Children.size(), 1u) << d;
    n = n->m_Children[0].get();
    EXPECT_EQ(n->m_IsFlip, d % 2 == 1);  // only "1" reads as mirrored
  }
  ASSERT_EQ(n->m_Children.size(), 2u);
  EXPECT_EQ(n->m_Children[0]->m_ItrSealObjName, "L31");
  EXPECT_TRUE(n->m_Children[0]->m_Children.empty());
  EXPECT_EQ(n->m_Children[1]->m_ItrSealObjName, "Sibling");
  EXPECT_FALSE(Room(7)[0]->IsCheck("Deeper"));
}

// Any decimal layer is kept, the enumeration's own count member (8) among them: a layer
// is checked where it picks something, not by dropping the seal.
TEST_F(RoomLayoutTest, EveryDecimalLayerSurvivesSaveAndLoad) {
  const int layers[] = {0, 7, 8, 12, 2147483647, -1};
  auto list = std::make_shared<Info::ItrSealList>();
  for (int layer : layers) list->push_back(Seal("S" + std::to_string(layer), layer, layer, 1, false));
  G()._gdiUtil_SetItrSealSettingIList(3, list);
  G()._order_Save_RoomEditData(3);
  EXPECT_EQ(store.Prefs().String("RoomEdit_3_Itr2"), "0,S8,8,8,1,0");
  G()._order_Load_RoomEditData(3);
  ASSERT_EQ(Room(3).size(), std::size(layers));
  for (std::size_t i = 0; i < std::size(layers); ++i) {
    SCOPED_TRACE(layers[i]);
    EXPECT_EQ(static_cast<int>(Room(3)[i]->m_SetBaseLyaer), layers[i]);
    EXPECT_EQ(Room(3)[i]->m_set_upx, layers[i]);
  }
}

TEST_F(RoomLayoutTest, LongerFormerLayoutKeysStay) {
  StoreEntries(1, {"0,A,2,0,0,0", "0,B,2,0,0,0", "0,C,2,0,0,0"});
  G()._gdiUtil_SetItrSealSettingIList(1, std::make_shared<Info::ItrSealList>(Info::ItrSealList{Seal("N", 1, 0, 0, false)}));
  G()._order_Save_RoomEditData(1);
  EXPECT_EQ(store.Prefs().Int("RoomEdit_1_SealNum"), 1);
  EXPECT_EQ(store.Prefs().String("RoomEdit_1_Itr2"), "0,C,2,0,0,0");
  G()._order_Load_RoomEditData(1);
  ASSERT_EQ(Room(1).size(), 1u);
  EXPECT_EQ(Room(1)[0]->m_ItrSealObjName, "N");
}

// A load that reads the layout the record already holds keeps it; a list held elsewhere
// as well is made anew, so that what the other holder does later stays out of the record,
// and so is one that differs in any field or below.
TEST_F(RoomLayoutTest, ALayoutReadAgainIsKeptOnlyWhereNobodyElseHoldsIt) {
  StoreEntries(4, {"0,P,2,1,2,0", "1,Q,3,4,5,1", "0,R,2,0,0,0"});
  G()._order_Load_RoomEditData(4);
  const Info::ItrSealList* first = &Room(4);
  G()._order_Load_RoomEditData(4);
  EXPECT_EQ(&Room(4), first);

  auto other = G()._gdiUtil_GetItrSealSettingIList(4);
  G()._order_Load_RoomEditData(4);
  EXPECT_NE(&Room(4), other.get());
  other->clear();
  std::vector<std::string> names;
  Flatten(Room(4), 0, names);
  EXPECT_EQ(names, (std::vector<std::string>{"0P", "1Q", "0R"}));
  other.reset();

  StoreEntries(4, {"0,P,2,1,2,0", "1,Q,3,4,5,0", "0,R,2,0,0,0"});
  G()._order_Load_RoomEditData(4);
  EXPECT_FALSE(Room(4)[0]->m_Children[0]->m_IsFlip);
}

}  // namespace
