// The save owner and its record: fresh values, start-up defaults, replacement of the
// live record and the layout tree search.
#include <gtest/gtest.h>

#include "data/scr_GameDataInfo_Json.h"
#include "tests/data/SampleRecord.h"
#include "tests/data/SaveDataFixture.h"

namespace {

using Info = scr_GameDataInfo;
using Cloth = Info::eCLOTH_STATE_LIST;
using savetest::Seal;

// Checks the save owner and the record it holds: what a new record contains, what start-up puts in
// it, and what happens when another record takes its place. The owner shares the live record
// through a shared_ptr, and _AtachUGDI swaps that pointer, so a reference from R() is good only
// until the next attach or start-up. Some tests go on through the store to show which values an
// attached record keeps and which a load refuses. The last ones need no owner at all.
class SaveRecordTest : public savetest::SaveDataTest {};

TEST_F(SaveRecordTest, FreshRecord) {
  // Built directly, without the owner or the store, so these values come from construction alone.
  // They differ from both the start-up defaults and those of an empty store: wall names, for one,
  // are unset here.
  const Info::UserGameDataI r;
  EXPECT_EQ(r.m_iCheckedNewsIndex, -1);
  EXPECT_EQ(r.m_eQuestionRoomId, Info::eROOMID::NONE);
  EXPECT_EQ(r.m_eOpenRoomId, Info::eROOMID::No101);
  EXPECT_EQ(r.m_LocalOptionSoundBgmValue, 1.0f);
  EXPECT_EQ(r.m_LocalOptionSoundSeValue, 1.0f);
  EXPECT_EQ(r.m_data_SealHaveUsedInfos.size(), 469u);
  EXPECT_EQ(r.m_data_ClothesOpenFlag.size(), 54u);
  EXPECT_EQ(r.m_data_StagePlayTime.size(), 10u);
  for (int s = 0; s < 9; ++s) {
    ASSERT_TRUE(r.m_data_FieldSaveDatas[s]);
    EXPECT_FALSE(r.m_data_FieldSaveDatas[s]->IsPlaying());
    for (const auto& f : r.m_data_OmakeSaveDatas[s].m_Data) ASSERT_TRUE(f);
    // The two slots must be separate objects, or progress written to one would appear in the
    // other.
    EXPECT_NE(r.m_data_OmakeSaveDatas[s].m_Data[0], r.m_data_OmakeSaveDatas[s].m_Data[1]);
    EXPECT_FALSE(r.m_RoomsSetWallSealNames[s].has_value());
    EXPECT_TRUE(r.m_RoomsSetItrSealSettingIList[s].m_InteriorSealSettingList->empty());
  }
  EXPECT_EQ(Info::InteriorSealSettingI().m_ItrSealObjName, "Unknow");
}

TEST_F(SaveRecordTest, StartUpDefaults) {
  // A mark on the old record: reading 0 afterwards proves that start-up replaces the record
  // instead of setting defaults over it.
  R().m_data_Pigments[0] = 5;
  G()._StartUpDataSet();
  const auto& r = R();
  EXPECT_EQ(r.m_data_Pigments[0], 0);  // a fresh record
  for (int room = 0; room < 9; ++room) {
    // Room 1 is the exception and gets neither a wall nor a floor name.
    if (room == 1) {
      EXPECT_FALSE(r.m_RoomsSetWallSealNames[room].has_value());
      EXPECT_FALSE(r.m_RoomsSetFloorSealNames[room].has_value());
    } else {
      EXPECT_EQ(r.m_RoomsSetWallSealNames[room], std::optional<std::string>("spr_01_01_Img_Itr_Wal_00_00"));
      EXPECT_EQ(r.m_RoomsSetFloorSealNames[room], std::optional<std::string>("spr_01_01_Img_Itr_Flo_00_00"));
    }
    EXPECT_EQ(r.m_data_ExtraStageLastClear[room], -1);
    EXPECT_EQ(r.m_data_RecordCheckLv[room], -1);
  }
  // Held comes first, then used. The 8 used equals the number of rooms given a wall and floor
  // above, rooms 0 to 8 without room 1, so a change to those rooms has to keep these counts in
  // step.
  EXPECT_EQ(r.m_data_SealHaveUsedInfos[421], Info::SealHaveUsedInfo(9, 8));
  EXPECT_EQ(r.m_data_SealHaveUsedInfos[373], Info::SealHaveUsedInfo(9, 8));
  EXPECT_EQ(r.m_data_SealHaveUsedInfos[0], Info::SealHaveUsedInfo(0, 0));
  EXPECT_EQ(r.m_eOpenRoomId, Info::eROOMID::NONE);
  EXPECT_EQ(r.m_OpenAnimnRoomId, 0u);
  for (int id = 0; id < 54; ++id) {
    Cloth want = Cloth::LOCK;
    if (id == 0) want = Cloth::OPEN;
    if (id >= 46) want = Cloth::NEW;
    EXPECT_EQ(r.m_data_ClothesOpenFlag[id], want) << id;
  }
  for (int m = 0; m < 12; ++m) EXPECT_EQ(r.m_data_MotionsOpenFlag[m], m != 11) << m;
  // Start-up only changes the record in memory; storing it takes a separate Save.
  EXPECT_TRUE(store.writes.empty());
}

TEST_F(SaveRecordTest, AttachReplacesTheLiveRecordWhole) {
  auto first = Info::Get_AtachUGDI();
  // The static getter and the owner's member give the same object, so a change made through one is
  // seen through the other.
  ASSERT_EQ(first, G().m_AtachUGDI);
  auto next = std::make_shared<Info::UserGameDataI>();
  next->m_data_ShareCount = 7;
  Info::_AtachUGDI(next);
  EXPECT_EQ(Info::Get_AtachUGDI(), next);
  EXPECT_EQ(G()._order_GetShareCount(), 7);
  Info::_AtachUGDI(nullptr);  // the live record is never none
  EXPECT_EQ(Info::Get_AtachUGDI(), next);
}

TEST_F(SaveRecordTest, ASecondOwnerRemovesItselfWithItsNode) {
  engine::Node* second = engine::Node::Create("Second");
  auto copy = second->Add<Info>();
  // The first owner stays registered in refacc. The newcomer destroys its whole node, and the
  // reference returned by Add then tests false, so a caller has to check it before use.
  EXPECT_EQ(Info::refacc.Get(), owner.Get());
  EXPECT_TRUE(second->IsDestroyed());
  EXPECT_FALSE(copy);
}

TEST_F(SaveRecordTest, TakeOverRecordRoundTripsThroughItsJsonForm) {
  savetest::FillSample(R(), 4, 3);
  const std::string text = engine::json::ToJson(R());
  auto parsed = std::make_shared<Info::UserGameDataI>();
  // The path is record to text, text to a second record, and that record attached; the final text
  // must match the first, so neither parsing nor attaching may lose a field.
  ASSERT_TRUE(engine::json::FromJson(text, *parsed));
  Info::_AtachUGDI(parsed);
  EXPECT_TRUE(savetest::SameText(engine::json::ToJson(R()), text));
}

// A take-over record goes live as it is: values this client does not know stay in the
// record and are written back, and readers check them where they index something.
TEST_F(SaveRecordTest, OutsideRecordIsKeptAsGivenWhenAttached) {
  const char* text = R"({
    "m_data_Pigments": [12000, -4],
    "m_eQuestionRoomId": 40, "m_eOpenRoomId": -7, "m_eNowCharaModelID": 99, "m_eNowHomeBgm": 3,
    "m_eQuestionRoom": [5, 1], "m_data_ClothesOpenFlag": [2, 9], "m_data_BonusStageTrophy": [4],
    "m_data_ExtraStageState": [-1], "m_eStage8ClearState": 3,
    "m_data_HaveGifts": [{"m_GiftItemTYPE": 7, "m_GiftItemID": 3}, {"m_GiftItemTYPE": 0, "m_GiftItemID": 12, "m_GiftCode": 5}],
    "m_RoomsSetItrSealSettingIList": [{"m_InteriorSealSettingList": [
        {"m_ItrSealObjName": "A", "m_Children": [{"m_ItrSealObjName": "B", "m_SetBaseLyaer": 8}]},
        {"m_ItrSealObjName": "C", "m_SetBaseLyaer": 12}]}]
  })";
  auto parsed = std::make_shared<Info::UserGameDataI>();
  ASSERT_TRUE(engine::json::FromJson(text, *parsed));
  // Taken from the parsed record rather than from the literal above, which leaves out many fields
  // and gives short arrays, and taken before the attach so that any change the attach makes would
  // show.
  const std::string given = engine::json::ToJson(*parsed);
  Info::_AtachUGDI(parsed);
  EXPECT_EQ(Info::Get_AtachUGDI(), parsed);
  EXPECT_TRUE(savetest::SameText(engine::json::ToJson(R()), given));
  // Still 12000: the limit of 9999 applied when a count is loaded from the store is not applied by
  // attaching.
  EXPECT_EQ(G()._order_GetNowPigmentNum(0), 12000);
  ASSERT_EQ(G()._order_GetNowOneGiftDataIList().size(), 2u);
  EXPECT_EQ(G()._order_GetNowOneGiftDataIList()[1]->m_GiftItemID, 12);

  // Where the values index something, they are checked there.
  EXPECT_EQ(scr_GiftInfo::_GetImageSprite(Info::eItemTYPE::Pigment, 12), nullptr);
  EXPECT_EQ(scr_GiftInfo::_GetImageSprite(static_cast<Info::eItemTYPE>(7), 3), nullptr);
  // Costume 99 lies beyond the 54 flags, so the getter answers LOCK instead of indexing with it.
  EXPECT_EQ(G()._order_GetClothesOpenFlag(static_cast<Info::eCharaModelID>(99)), Cloth::LOCK);
  EXPECT_EQ(CharaModelCatalogue::GetCharaModelDateInfo(G()._order_GetNowCharaModelID()), nullptr);
  // The record still holds 40; only the getter's answer falls back, and to No102, whereas a bad
  // stored open room falls back to No101.
  EXPECT_EQ(G()._order_GetQuestionOpenRoomId(), Info::eROOMID::No102);
}

// Gifts of unknown kinds and ids, and seals on any layer, survive the store too.
// Gifts the box could not hand out (an unknown kind, an unknown pigment) are refused when
// read back; the pigment gift beside them is kept.
TEST_F(SaveRecordTest, UnknownLayersSurviveSaveAndLoadWhileUntakeableGiftsAreRefused) {
  auto rec = std::make_shared<Info::UserGameDataI>();
  // Kind 9 and pigment 12 are the two to be refused. The good gift comes last, so the test also
  // shows that a refused entry does not end the reading of the list.
  rec->m_data_HaveGifts = {savetest::Gift(1, static_cast<Info::eItemTYPE>(9), 4, 2, 0),
                           savetest::Gift(2, Info::eItemTYPE::Pigment, 12, 3, 0),
                           savetest::Gift(3, Info::eItemTYPE::Pigment, 8, 3, 0)};
  auto top = Seal("Top", 8, 1, 2, false);
  top->m_Children.push_back(Seal("Child", 40, 3, 4, true));
  rec->m_RoomsSetItrSealSettingIList[4].m_InteriorSealSettingList->push_back(top);
  Info::_AtachUGDI(rec);
  SaveDataManager::Save();
  // A fresh record goes in before Load, so the gifts and seals checked below can only have come
  // from the store.
  Info::_AtachUGDI(std::make_shared<Info::UserGameDataI>());
  SaveDataManager::Load();

  const auto gifts = G()._order_GetNowOneGiftDataIList();
  ASSERT_EQ(gifts.size(), 1u);
  EXPECT_EQ(gifts[0]->m_GiftCode, 3);
  EXPECT_EQ(gifts[0]->m_GiftItemID, 8);
  EXPECT_EQ(gifts[0]->m_GiftItemNUM, 3);
  const auto room = G()._gdiUtil_GetItrSealSettingIList(4);
  ASSERT_EQ(room->size(), 1u);
  // Layer 8 equals _nMax and the child's 40 lies far beyond it, yet both come back as they were;
  // code that indexes by layer has to check the range itself.
  EXPECT_EQ((*room)[0]->m_SetBaseLyaer, Info::InteriorSealSettingI::eSetBaseLayer::_nMax);
  ASSERT_EQ((*room)[0]->m_Children.size(), 1u);
  EXPECT_EQ(static_cast<int>((*room)[0]->m_Children[0]->m_SetBaseLyaer), 40);
}

// A tree deeper than the layout text holds is kept whole while live; the store then
// gives back its first 32 levels.
TEST_F(SaveRecordTest, DeepTreesStayWholeUntilStored) {
  auto top = Seal("L0", 1, 0, 0, false);
  // n only walks down the chain. Each parent owns its child through m_Children, so top keeps all
  // 40 levels, L0 to L39, alive.
  auto* n = top.get();
  for (int d = 1; d < 40; ++d) {
    n->m_Children.push_back(Seal("L" + std::to_string(d), 1, 0, 0, false));
    n = n->m_Children[0].get();
  }
  auto rec = std::make_shared<Info::UserGameDataI>();
  rec->m_RoomsSetItrSealSettingIList[3].m_InteriorSealSettingList->push_back(top);
  Info::_AtachUGDI(rec);
  EXPECT_TRUE(top->IsCheck("L39"));
  G()._order_Save_RoomEditData(3);
  // The count covers nested seals as well as top-level ones: one top seal with 39 below it gives
  // 40, even though a load returns fewer.
  EXPECT_EQ(store.Prefs().Int("RoomEdit_3_SealNum"), 40);
  G()._order_Load_RoomEditData(3);
  const auto& loaded = *(*G()._gdiUtil_GetItrSealSettingIList(3))[0];
  // L0 is the first level, so L31 is the 32nd and the last to come back.
  EXPECT_TRUE(loaded.IsCheck("L31"));
  EXPECT_FALSE(loaded.IsCheck("L32"));
}

TEST(InteriorTreeTest, SearchIsDepthFirstParentBeforeChildren) {
  auto a = Seal("A", 1, 0, 0, false);
  auto b = Seal("B", 1, 0, 0, false);
  auto dupDeep = Seal("dup", 1, 1, 1, false);
  auto dupLater = Seal("dup", 1, 2, 2, false);
  b->m_Children.push_back(dupDeep);
  a->m_Children = {b, dupLater};
  // The tree is A with children B and dupLater, and B holds dupDeep. Depth first goes through B
  // before A's second child and finds dupDeep; a search level by level would find dupLater.
  EXPECT_EQ(a->GetInteriorSeal("dup"), dupDeep.get());
  EXPECT_EQ(a->GetInteriorSeal("A"), a.get());
  EXPECT_EQ(a->GetInteriorSeal("none"), nullptr);
  EXPECT_TRUE(a->IsCheck("B"));
  // The search only goes down from the node it is called on, so B does not see its parent A.
  EXPECT_FALSE(b->IsCheck("A"));

  // Parent and child share a name here, and the parent is the one returned.
  auto twin = Seal("B", 1, 0, 0, false);
  twin->m_Children.push_back(Seal("B", 1, 0, 0, false));
  EXPECT_EQ(twin->GetInteriorSeal("B"), twin.get());
}

// Derives from EngineTest directly, so unlike the fixtures above it brings no owner.
class NoOwnerTest : public wftest::EngineTest {};

TEST_F(NoOwnerTest, StaticEntriesDoNothingWithoutALiveOwner) {
  savetest::RecordingStore store;
  SaveDataManager::SetStore(&store);
  EXPECT_EQ(Info::Get_AtachUGDI(), nullptr);
  // With no owner to hold it, the record is dropped, and the getter still answers null.
  Info::_AtachUGDI(std::make_shared<Info::UserGameDataI>());
  EXPECT_EQ(Info::Get_AtachUGDI(), nullptr);
  SaveDataManager::Initialize();
  SaveDataManager::Save();
  SaveDataManager::Load();
  // A store was set, so the empty list shows that Save stopped for want of an owner, not of a
  // store.
  EXPECT_TRUE(store.writes.empty());
  // The store is a local, so its address is taken back before it goes out of scope.
  SaveDataManager::SetStore(nullptr);
}

}  // namespace
