// Collection accessors: pigment clamping, seal counts and sheets, layouts, costumes and
// motions, the shop's unlocks and the ads-off flag.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/data/SampleRecord.h"
#include "tests/data/SaveDataFixture.h"

namespace {

using Info = scr_GameDataInfo;
using Cloth = Info::eCLOTH_STATE_LIST;
using Model = Info::eCharaModelID;
using Shop = Info::eShopItemTYPE;

// Drives the accessors through G() and checks the outcome by reading back through them, by looking
// into the record with R(), or in the log and the store. The recurring rule is that an id outside
// its catalogue changes nothing and reads as locked, absent or false. Most changes stay in memory;
// the ads-off offer is the case that also saves.
class CollectionTest : public savetest::SaveDataTest {
 protected:
  // The whole line must match, its prefix included, so the expected texts below are complete log
  // lines.
  bool Logged(const std::string& line) {
    const auto lines = LogLines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
};

TEST_F(CollectionTest, PigmentCountsStayWithin0To9999) {
  // Values outside the range are moved to the nearest end: -5 becomes 0 and 12000 becomes 9999.
  // The last case is the smallest int, written as a subtraction because its positive counterpart
  // does not fit in an int.
  const std::pair<int, int> cases[] = {{-5, 0}, {12000, 9999}, {9999, 9999}, {0, 0}, {42, 42}, {-2147483647 - 1, 0}};
  for (auto [given, kept] : cases) {
    G()._order_SetPigmentNum(8, given);
    EXPECT_EQ(G()._order_GetNowPigmentNum(8), kept) << given;
  }
}

TEST_F(CollectionTest, SealCountsAreCopies) {
  G()._order_SetSealHaveNum(2, 6);
  G()._order_SetSealUsedNum(2, 4);
  // The counts were set by row and are read by name: this name is row 2, so both ways must reach
  // the same 6 and 4.
  auto byName = G()._order_GetNowSealNumParams(std::string("spr_01_01_Img_Itr_Bed_00_Table"));
  ASSERT_TRUE(byName);
  EXPECT_EQ(*byName, Info::SealHaveUsedInfo(6, 4));
  byName->m_HaveNum = 100;
  // A fresh read still gives 6 after the earlier result was changed to 100. To alter a count,
  // callers must go through the setters.
  EXPECT_EQ(G()._order_GetNowSealNumParams(2)->m_HaveNum, 6);
  EXPECT_FALSE(G()._order_GetNowSealNumParams(std::string("spr_unknown")));
  // One past the last row, 468. Unknown names and rows give an empty result, not counts of zero.
  EXPECT_FALSE(G()._order_GetNowSealNumParams(469));
  EXPECT_FALSE(G()._order_GetNowSealNumParams(-1));
}

TEST_F(CollectionTest, OnlySheetGroups0To38AreHeld) {
  using Grp = Info::eSealSheetGrpID;
  // These two calls must be ignored, while 38 is the last group with a place in the record.
  // Reading an unheld group gives false.
  G()._order_SetHaveSealSheet(Grp::GrpS1000, true);
  G()._order_SetHaveSealSheet(Grp::MAX, true);
  G()._order_SetHaveSealSheet(Grp::GrpS0038, true);
  EXPECT_FALSE(G()._order_IsSealSheet(Grp::GrpS1000));
  EXPECT_FALSE(G()._order_IsSealSheet(Grp::MAX));
  EXPECT_FALSE(G()._order_IsSealSheet(Grp::Uknow));
  EXPECT_TRUE(G()._order_IsSealSheet(Grp::GrpS0038));
}

TEST_F(CollectionTest, RoomLayoutListIsLive) {
  auto list = G()._gdiUtil_GetItrSealSettingIList(3);
  // The seal is added through the returned pointer and no setter is called, yet the record below
  // already shows it. Unlike the seal counts, this list is shared with the record.
  list->push_back(savetest::Seal("A", 1, 0, 0, false));
  EXPECT_EQ(R().m_RoomsSetItrSealSettingIList[3].m_InteriorSealSettingList->size(), 1u);
  auto other = std::make_shared<Info::ItrSealList>();
  G()._gdiUtil_SetItrSealSettingIList(3, other);
  EXPECT_EQ(G()._gdiUtil_GetItrSealSettingIList(3), other);
  // Null is turned into an empty list, so a caller can always add to what the getter returns.
  G()._gdiUtil_SetItrSealSettingIList(3, nullptr);
  ASSERT_TRUE(G()._gdiUtil_GetItrSealSettingIList(3));
  EXPECT_TRUE(G()._gdiUtil_GetItrSealSettingIList(3)->empty());
  G()._gdiUtil_SetFloorSealName(3, "F");
  EXPECT_EQ(G()._gdiUtil_GetFloorSealName(3), std::optional<std::string>("F"));
}

TEST_F(CollectionTest, CostumeAndMotionIdsOutsideTheCatalogue) {
  EXPECT_EQ(G()._order_GetClothesOpenFlag(Model::_nMAX), Cloth::LOCK);
  G()._order_SetClothesOpenFlag(static_cast<Model>(-1), Cloth::OPEN);
  // Reading and writing both report a bad id by its number. The 54 comes from the read with _nMAX
  // above, the -1 from the write.
  EXPECT_TRUE(Logged("Log: scr_CharaModelInfo.eCharaModelID eModelID error!!:54"));
  EXPECT_TRUE(Logged("Log: scr_CharaModelInfo.eCharaModelID eModelID error!!:-1"));
  EXPECT_FALSE(G()._order_GetMotionsOpenFlag(Info::eCharaMotionID::_nMAX));
  G()._order_SetMotionsOpenFlag(static_cast<Info::eCharaMotionID>(-3), true);
  EXPECT_TRUE(Logged("Log: scr_CharaModelInfo.eCharaMotionID eMotionID error!!:12"));
  EXPECT_TRUE(Logged("Log: scr_CharaModelInfo.eCharaMotionID eMotionID error!!:-3"));
  // An invalid costume is not stored as the current one, and the default is read back instead. The
  // valid id afterwards shows that the setter does work.
  G()._order_SetNowCharaModelID(Model::_nMAX);
  EXPECT_EQ(G()._order_GetNowCharaModelID(), Model::_00_Def);
  G()._order_SetNowCharaModelID(Model::_73_Lg0);
  EXPECT_EQ(G()._order_GetNowCharaModelID(), Model::_73_Lg0);
}

TEST_F(CollectionTest, ClosetMarkFollowsTheCostumeStates) {
  // Asking for the mark has no lasting effect while no costume is new. The mark appears only when
  // a costume's state becomes NEW, so the two cannot disagree.
  G()._order_SetClosetNewMark(true);
  EXPECT_FALSE(G()._order_GetClosetNewMark());
  G()._order_SetClothesOpenFlag(Model::_86_Sg0, Cloth::NEW);
  EXPECT_TRUE(G()._order_GetClosetNewMark());
}

TEST_F(CollectionTest, ShopOffersUnlockTheirItems) {
  // This is costume 38, opened beforehand so that buying it can be seen to leave its state alone.
  // Clothes offer n belongs to costume 37 + n: offer 1 to 38, offer 2 to 39 and offer 7 to 44.
  // Only a locked costume becomes NEW.
  G()._order_SetClothesOpenFlag(Model::_07_Kig, Cloth::OPEN);
  G()._order_SetNowShopItemPurchased(Shop::Clothes, 2, true);  // costume 39
  G()._order_SetNowShopItemPurchased(Shop::Clothes, 1, true);  // costume 38, open already
  EXPECT_EQ(G()._order_GetClothesOpenFlag(static_cast<Model>(39)), Cloth::NEW);
  EXPECT_EQ(G()._order_GetClothesOpenFlag(static_cast<Model>(38)), Cloth::OPEN);
  G()._order_SetNowShopItemPurchased(Shop::Motion, 1, true);
  EXPECT_TRUE(G()._order_GetMotionsOpenFlag(Info::eCharaMotionID::_08_SHOES));
  EXPECT_TRUE(G()._order_GetNowShopItemPurchased(Shop::Motion, 1));
  // Clearing a purchase unlocks nothing, so costume 44 stays locked.
  G()._order_SetNowShopItemPurchased(Shop::Clothes, 7, false);
  EXPECT_EQ(G()._order_GetClothesOpenFlag(static_cast<Model>(44)), Cloth::LOCK);
  G()._order_SetNowShopItemPurchased(Shop::Clothes, 8, true);  // no such offer
  // Offers past the end, negative ones and unknown item types are ignored when set and read as not
  // purchased.
  G()._order_SetNowShopItemPurchased(Shop::Motion, -1, true);
  EXPECT_FALSE(G()._order_GetNowShopItemPurchased(Shop::Clothes, 8));
  EXPECT_FALSE(G()._order_GetNowShopItemPurchased(static_cast<Shop>(3), 0));
  // Purchases of costumes and motions change the record in memory alone; saving them is left to
  // the caller.
  EXPECT_TRUE(store.writes.empty());
}

TEST_F(CollectionTest, OptionOfferSwitchesAdsOffAndSavesBeforeItsCostume) {
  G()._order_SetNowShopItemPurchased(Shop::Option, 0, true);
  EXPECT_TRUE(G()._order_GetAdsDisable());
  EXPECT_TRUE(Logged("Log: SetAdsDisable:true"));
  // This offer saves by itself, and exactly once.
  EXPECT_EQ(store.commits, 1);
  EXPECT_EQ(store.Prefs().Int("AdsDisable"), 1);
  EXPECT_EQ(store.Prefs().Int("PurchasedOptions0"), 1);
  // The fallback of -1 tells a missing key from a stored 0, so this shows that the locked state
  // really was written. The costume becomes NEW only after that save, so its new state is in
  // memory and not yet in the store.
  EXPECT_EQ(store.Prefs().Int("ClothesOpenFlag45", -1), 0);  // saved while still locked
  EXPECT_EQ(G()._order_GetClothesOpenFlag(Model::_02_Nmk), Cloth::NEW);
}

}  // namespace
