// A save or load the store already holds is skipped, and only then: changes made
// through holders handed out earlier, other writers of the store and other stores all
// lead to real writes and reads.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "data/FieldStageSaveData.h"
#include "data/SaveGroupKeys.h"
#include "data/scr_GiftInfo_OneGiftDATA_I.h"
#include "data/scr_GameDataInfo_Json.h"
#include "platform/formats/RecordValues.h"
#include "tests/data/SampleRecord.h"
#include "tests/data/SaveDataFixture.h"

namespace {

using Info = scr_GameDataInfo;

// A store that cannot tell its revision: every save through it writes every key.
class FullStore final : public savetest::MemoryPrefs, public savetest::ForwardingStore {
 public:
  FullStore() : ForwardingStore(prefsStore) {}
  uint64_t Revision() override { return 0; }
};

// Changes made the way screens make them: through holders fetched before the last save.
struct Held {
  Info::FieldRecord stage;
  Info::FieldRecord extra;
  std::shared_ptr<Info::ItrSealList> room0;
  Info::GiftRef gift;
};

struct Change {
  const char* what;
  void (*apply)(Info& g, Held& h);
};

const Change kChanges[] = {
    {"stage pose zero to minus zero", [](Info&, Held& h) { h.stage->m_stChar.m_vPos.x = -0.0f; }},
    {"object change value deep in a stage record",
     [](Info&, Held& h) { h.extra->m_aryStgPlaceObjeUpdateMng[1]->m_lstInfos[0].m_lstUpdates->at(1).m_aryVal->at(0) = 7.0f; }},
    {"puzzle value", [](Info&, Held& h) { h.stage->m_aryStgPzlSaveDataMng[3]->m_lstPzlSaveDatas[0].m_lstIntVal[1] = 5; }},
    {"child seal position", [](Info&, Held& h) { (*h.room0)[0]->m_Children[0]->m_set_upx += 1; }},
    {"seal removed from a room", [](Info&, Held& h) { h.room0->pop_back(); }},
    {"gift count", [](Info&, Held& h) { h.gift->m_GiftItemNUM += 1; }},
    {"seal counts", [](Info& g, Held&) { g._order_SetSealHaveNum(5, 9); }},
    {"stage record replaced", [](Info& g, Held&) { g._order_field_Init(2); }},
    {"wall name none", [](Info& g, Held&) { g._gdiUtil_SetWallSealName(1, std::nullopt); }},
    {"whole record replaced", [](Info& g, Held&) {
       auto copy = std::make_shared<Info::UserGameDataI>(engine::record::DeepCopy(*g.m_AtachUGDI));
       copy->m_data_ShareCount += 1;
       Info::_AtachUGDI(copy);
     }},
};

class StoredRecordCacheTest : public savetest::SaveDataTest {
 protected:
  void SetUp() override {
    SaveDataTest::SetUp();
    savetest::FillSample(R(), 3, 2, 2);
    Hold();
  }
  void Hold() {
    held = {G()._order_field_GetFieldSaveData(0), G()._order_omake_GetFieldSaveData(4, 1),
            G()._gdiUtil_GetItrSealSettingIList(0), R().m_data_HaveGifts[0]};
  }
  // What the store would hold had every save written every key: a second store that
  // has seen the same saves.
  ::testing::AssertionResult HoldsWhatFullSavesWrite() {
    // Written past the gateway, which would take it for a save into another store.
    SaveDataManager::SetStore(&full);
    G().SetSaveData();
    full.Commit();
    SaveDataManager::SetStore(&store);
    const auto got = store.Prefs().Dump();
    const auto want = full.prefs->Dump();
    for (std::size_t i = 0; i < got.size() && i < want.size(); ++i) {
      if (!(got[i] == want[i])) {
        return ::testing::AssertionFailure() << got[i].key << " = " << got[i].value << ", want " << want[i].key
                                             << " = " << want[i].value;
      }
    }
    if (got.size() != want.size()) return ::testing::AssertionFailure() << got.size() << " keys, want " << want.size();
    return ::testing::AssertionSuccess();
  }

  FullStore full;
  Held held;
};

TEST_F(StoredRecordCacheTest, AnUnchangedSaveWritesNothingButStillCommits) {
  SaveDataManager::Save();
  const std::size_t all = store.writes.size();
  EXPECT_GT(all, 865u);
  store.writes.clear();
  const int commits = store.commits;
  SaveDataManager::Save();
  EXPECT_TRUE(store.writes.empty());
  EXPECT_EQ(store.commits, commits + 1);
  EXPECT_TRUE(HoldsWhatFullSavesWrite());
}

TEST_F(StoredRecordCacheTest, ChangesThroughHeldHoldersAreWrittenAsAFullSaveWouldWriteThem) {
  SaveDataManager::Save();
  ASSERT_TRUE(HoldsWhatFullSavesWrite());
  for (const Change& c : kChanges) {
    c.apply(G(), held);
    store.writes.clear();
    SaveDataManager::Save();
    EXPECT_FALSE(store.writes.empty()) << c.what;
    EXPECT_TRUE(HoldsWhatFullSavesWrite()) << c.what;
    Hold();
  }
}

TEST_F(StoredRecordCacheTest, AnotherWriterOfTheStoreMakesTheNextSaveWriteEveryKey) {
  SaveDataManager::Save();
  const std::size_t all = store.writes.size();
  for (const char* key : {"StageClear_0", "TermsOfService"}) {
    store.Prefs().Put(key, int32_t(99));
    store.writes.clear();
    SaveDataManager::Save();
    EXPECT_EQ(store.writes.size(), all) << key;
  }
  EXPECT_EQ(store.Prefs().Int("StageClear_0"), R().m_data_StageClearCounts[0]);
}

TEST_F(StoredRecordCacheTest, OfTheStageRecordsOnlyTheChangedOneIsWritten) {
  SaveDataManager::Save();
  struct Row {
    const char* key;
    void (*apply)(Held& h);
  };
  const Row rows[] = {
      {"string FieldSaveData0", [](Held& h) { h.stage->m_stChar.m_vPos.y += 1.0f; }},
      {"string OmakeSaveData4_1", [](Held& h) { h.extra->m_data_TempPigments[2] += 1; }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.key);
    row.apply(held);
    store.writes.clear();
    SaveDataManager::Save();
    EXPECT_EQ(store.writes, std::vector<std::string>{row.key});
    EXPECT_TRUE(HoldsWhatFullSavesWrite());
  }
  store.writes.clear();
  SaveDataManager::Save();
  EXPECT_TRUE(store.writes.empty());
}

// A save of one changed stage record into a store on disk: what a second opening of
// the folder reads (as after a crash right after the commit) holds every key.
TEST_F(StoredRecordCacheTest, AChangedStageRecordIsDurableWithEveryOtherKey) {
  auto disk = engine::Prefs::Open(DataDir());
  SaveDataManager::PrefsStore onDisk(disk.get());
  SaveDataManager::SetStore(&onDisk);
  SaveDataManager::Save();
  held.stage->m_stChar.m_vPos.z = 3.5f;
  SaveDataManager::Save();
  SaveDataManager::SetStore(&store);
  auto reopened = engine::Prefs::Open(DataDir());
  EXPECT_EQ(reopened->String("FieldSaveData0"), held.stage->CurrentJsonText());
  SaveDataManager::Save();
  const auto want = store.Prefs().Dump();
  EXPECT_EQ(reopened->Dump(), want);
  EXPECT_GT(want.size(), 865u);
}

TEST_F(StoredRecordCacheTest, LoadUndoesChangesThatWereNotSaved) {
  SaveDataManager::Save();
  SaveDataManager::Load();
  Hold();
  const Info::UserGameDataI loaded = engine::record::DeepCopy(R());
  SaveDataManager::Load();
  ASSERT_TRUE(engine::record::Same(R(), loaded));
  for (const Change& c : kChanges) {
    c.apply(G(), held);
    SaveDataManager::Load();
    EXPECT_TRUE(engine::record::Same(R(), loaded)) << c.what << "\n"
                                                    << savetest::SameText(engine::json::ToJson(R()), engine::json::ToJson(loaded)).message();
    Hold();
  }
}

// Loads leave a stage record whose text cannot be read as it is, and still undo the
// changes of the others.
TEST_F(StoredRecordCacheTest, AStageTextThatCannotBeReadKeepsItsRecordLoadAfterLoad) {
  SaveDataManager::Save();
  store.Prefs().Put("FieldSaveData1", std::string_view("{broken"));
  SaveDataManager::Load();
  Hold();
  const float saved = held.stage->m_stChar.m_vPos.x;
  auto unreadable = G()._order_field_GetFieldSaveData(1);
  for (float x : {9.0f, -2.0f}) {
    SCOPED_TRACE(x);
    unreadable->m_stChar.m_vPos.x = x;
    held.stage->m_stChar.m_vPos.x = saved + x;
    SaveDataManager::Load();
    Hold();
    EXPECT_EQ(G()._order_field_GetFieldSaveData(1)->m_stChar.m_vPos.x, x);
    EXPECT_EQ(held.stage->m_stChar.m_vPos.x, saved);
  }
}

// A load into a record that took the live one's place reads it whole, and the copy it
// leaves holds the stage records' values, not that record's own holders: a change made
// through them is undone by the next load.
TEST_F(StoredRecordCacheTest, ALoadIntoAReplacedRecordReadsItWholeAndUndoesLaterChanges) {
  SaveDataManager::Save();
  SaveDataManager::Load();
  const Info::UserGameDataI loaded = engine::record::DeepCopy(R());
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    G()._StartUpDataSet();
    ASSERT_FALSE(engine::record::Same(R(), loaded));
    SaveDataManager::Load();
    EXPECT_TRUE(engine::record::Same(R(), loaded));
    Hold();
    held.stage->m_stChar.m_vPos.x += 1.0f;
    held.extra->m_data_TempPigments[2] += 1;
    SaveDataManager::Load();
    EXPECT_TRUE(engine::record::Same(R(), loaded));
  }
}

TEST_F(StoredRecordCacheTest, LoadReadsWhatAnotherWriterChanged) {
  SaveDataManager::Save();
  SaveDataManager::Load();
  store.Prefs().Put("ShareCount", int32_t(77));
  SaveDataManager::Load();
  EXPECT_EQ(R().m_data_ShareCount, 77);
  SaveDataManager::DeleteAll();
  SaveDataManager::Load();
  EXPECT_EQ(R().m_data_ShareCount, 0);
}

// A load skips the stage records whose keys nobody wrote since they were read, and
// reads again one whose key another writer changed, also in a store opened anew.
TEST_F(StoredRecordCacheTest, LoadReadsAStageRecordWhoseKeyChanged) {
  // Notes the texts read.
  struct Noting final : savetest::ForwardingStore {
    using ForwardingStore::ForwardingStore;
    std::string_view GetStringView(std::string_view k, std::string_view d) override {
      read.emplace_back(k);
      return ForwardingStore::GetStringView(k, d);
    }
    std::vector<std::string> read;
  };
  auto disk = engine::Prefs::Open(DataDir());
  SaveDataManager::PrefsStore onDisk(disk.get());
  Noting noting(onDisk);
  SaveDataManager::SetStore(&noting);
  SaveDataManager::Save();
  SaveDataManager::Load();
  Hold();
  const float x = held.stage->m_stChar.m_vPos.x;
  auto moved = [stage = engine::record::DeepCopy(*held.stage), x](float by) mutable {
    stage.m_stChar.m_vPos.x = x + by;
    return stage.ToJsonText();
  };
  disk->Put("FieldSaveData0", moved(4.0f));
  noting.read.clear();
  SaveDataManager::Load();
  EXPECT_EQ(G()._order_field_GetFieldSaveData(0)->m_stChar.m_vPos.x, x + 4.0f);
  auto wasRead = [&](const char* key) { return std::ranges::count(noting.read, key) == 1; };
  EXPECT_TRUE(wasRead("FieldSaveData0"));
  EXPECT_FALSE(wasRead("OmakeSaveData4_1"));
  disk->Commit();
  // Another opening of the folder writes the key; the first one's copy is gone.
  {
    auto second = engine::Prefs::Open(DataDir());
    second->Put("FieldSaveData0", moved(2.0f));
    second->Commit();
  }
  disk.reset();
  disk = engine::Prefs::Open(DataDir());
  SaveDataManager::PrefsStore reopened(disk.get());
  SaveDataManager::SetStore(&reopened);
  SaveDataManager::Load();
  EXPECT_EQ(G()._order_field_GetFieldSaveData(0)->m_stChar.m_vPos.x, x + 2.0f);
  SaveDataManager::SetStore(&store);
}

// The texts a load parses (placed seals, gifts, seal counts) are parsed again when their
// keys changed since the last load, whoever wrote them.
TEST_F(StoredRecordCacheTest, LoadReadsEveryParsedTextWhoseKeyChanged) {
  SaveDataManager::Save();
  SaveDataManager::Load();
  SaveDataManager::Load();
  struct Row {
    std::string key;
    std::string text;
    std::function<bool(const Info::UserGameDataI& r)> read;
  };
  scr_GiftInfo::OneGiftDATA_I gift = *R().m_data_HaveGifts[1];
  gift.m_GiftItemNUM += 1;
  const Row rows[] = {
      {"RoomEdit_4_Itr0", "0,SealX,1,11,12,1",
       [](const Info::UserGameDataI& r) {
         const auto& seals = *r.m_RoomsSetItrSealSettingIList[4].m_InteriorSealSettingList;
         return !seals.empty() && seals[0]->m_ItrSealObjName == "SealX" && seals[0]->m_set_upx == 11;
       }},
      {"Gift_1", gift._GetSaveString(),
       [gift](const Info::UserGameDataI& r) { return r.m_data_HaveGifts.size() > 1 && *r.m_data_HaveGifts[1] == gift; }},
      {std::string(savekeys::SealHave()[3]), "2/3",
       [](const Info::UserGameDataI& r) { return r.m_data_SealHaveUsedInfos[3] == Info::SealHaveUsedInfo(3, 2); }},
  };
  for (const Row& row : rows) {
    store.Prefs().Put(row.key, row.text);
    SaveDataManager::Load();
    EXPECT_TRUE(row.read(R())) << row.key;
    SaveDataManager::Load();
    EXPECT_TRUE(row.read(R())) << row.key << ", loaded again";
  }
}

TEST_F(StoredRecordCacheTest, EachStoreIsTrackedApart) {
  SaveDataManager::Save();
  auto otherPrefs = engine::Prefs::InMemory();
  SaveDataManager::PrefsStore second(otherPrefs.get());
  SaveDataManager::SetStore(&second);
  SaveDataManager::Save();
  SaveDataManager::SetStore(&store);
  EXPECT_EQ(otherPrefs->Dump().size(), store.Prefs().Dump().size());
  EXPECT_EQ(otherPrefs->String("FieldSaveData3"), store.Prefs().String("FieldSaveData3"));
}

}  // namespace

namespace perturb {

// Changes a value so that its saved form changes: the first entry of a list or array,
// the first field of a record, the held value of a holder.
template <typename T>
void Change(T& v);

template <typename T>
void ChangeFirstField(T& v) {
  const auto f = std::get<0>(EngineRecordFields(std::type_identity<T>{}));
  Change(v.*f.member);
}

template <typename T>
void Change(T& v) {
  if constexpr (std::is_same_v<T, bool>) {
    v = !v;
  } else if constexpr (std::is_enum_v<T>) {
    v = static_cast<T>(static_cast<std::underlying_type_t<T>>(v) == 0 ? 1 : 0);
  } else if constexpr (std::is_arithmetic_v<T>) {
    v = v == T(0) ? T(1) : T(0);
  } else if constexpr (std::is_same_v<T, std::string>) {
    v += "x";
  } else if constexpr (engine::json::Record<T>) {
    ChangeFirstField(v);
  } else if constexpr (requires { v.emplace(); }) {
    if (!v) v.emplace();
    Change(*v);
  } else if constexpr (requires { v.reset(); *v; }) {  // holders (the copy holds its own)
    ASSERT_TRUE(v);
    Change(*v);
  } else {  // arrays and vectors
    ASSERT_FALSE(v.empty());
    Change(v[0]);
  }
}

}  // namespace perturb

// Every field a save writes, changed alone, reaches the store as a full save writes it.
TEST_F(StoredRecordCacheTest, EveryFieldChangedAloneIsWritten) {
  for (int room = 0; room < Info::kRoomCount; ++room) G()._gdiUtil_SetWallSealName(room, "wall");
  SaveDataManager::Save();
  std::apply(
      [&](const auto&... f) {
        auto one = [&](const auto& field) {
          auto copy = std::make_shared<Info::UserGameDataI>(engine::record::DeepCopy(R()));
          perturb::Change(*copy.*field.member);
          Info::_AtachUGDI(copy);
          SaveDataManager::Save();
          EXPECT_TRUE(HoldsWhatFullSavesWrite()) << field.name;
        };
        (one(f), ...);
      },
      EngineRecordFields(std::type_identity<Info::UserGameDataI>{}));
}
