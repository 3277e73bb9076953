// Every key and value whole saves write for a record full of awkward values (negative and
// extreme integers, float edge values, escapes, text that is not ASCII or not UTF-8,
// empty and absent lists), against the lines written before: stored texts must not
// change byte for byte, whatever the writer does to be quicker. The second and third
// saves follow changes to a few members of some stage records, so texts made in part
// from the last ones are covered as well.
//
// WF_WRITE_GOLDEN=1 writes the file anew instead of comparing.
#include <gtest/gtest.h>

#include <cfloat>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "platform/storage/PrefValue.h"
#include "tests/data/SampleRecord.h"
#include "tests/data/SaveDataFixture.h"

namespace {

using Info = scr_GameDataInfo;
using U = scr_03_91_StgPlaceObjUpdateInfoI;

// Relative to the source tree: the test joins it to WF_SOURCE_DIR, so the directory the test runs
// in does not matter.
constexpr const char* kGolden = "tests/data/golden/save_awkward_values.txt";

// Notes each write as one escaped line: kind, key, value.
class NotingStore final : private savetest::MemoryPrefs, public savetest::ForwardingStore {
 public:
  // MemoryPrefs has to stay the first base. Bases are built in the order they are declared, so
  // prefsStore exists by the time ForwardingStore is given it.
  NotingStore() : ForwardingStore(prefsStore) {}
  void SetInt(std::string_view k, int32_t v) override { Note(k, v), ForwardingStore::SetInt(k, v); }
  void SetFloat(std::string_view k, float v) override { Note(k, v), ForwardingStore::SetFloat(k, v); }
  void SetString(std::string_view k, std::string_view v) override {
    Note(k, std::string(v)), ForwardingStore::SetString(k, v);
  }
  // Every save writes every key.
  uint64_t Revision() override { return 0; }

  // Never cleared between saves, so the comparison covers the order of the writes as well as their
  // texts.
  std::vector<std::string> lines;

 private:
  // The golden file is read back line by line, so an entry must stay on one line even when its
  // value holds a line break, as kTexts[3] does.
  void Note(std::string_view k, const engine::PrefValue& v) {
    lines.push_back(engine::DumpLine({std::string(k), engine::KindOf(v), engine::PrefValueText(v)}));
  }
};

// The fill functions pick from these tables by a running index. Adding, removing or moving an
// entry changes the values of many fields at once, and the golden file with them. 16777217 is 2^24
// + 1, which a float cannot hold, so it becomes 16777216 like the entry before it.
const float kFloats[] = {-0.0f,
                         0.0f,
                         FLT_TRUE_MIN,
                         -FLT_MIN,
                         FLT_MAX,
                         -FLT_MAX,
                         7.038531e-26f,
                         -7.038531e-26f,
                         1e-7f,
                         1e-5f,
                         1e-4f,
                         0.0001234f,
                         0.3f,
                         2.0f / 3.0f,
                         1.0f,
                         -2.5f,
                         100.0f,
                         16777216.0f,
                         16777217.0f,
                         123456789.0f,
                         1.5e15f,
                         9.999999e15f,
                         1e16f,
                         3.4e38f,
                         std::numeric_limits<float>::infinity(),
                         -std::numeric_limits<float>::infinity(),
                         std::numeric_limits<float>::quiet_NaN()};

const int32_t kInts[] = {0, -1, 1, 9, 10, -10, 99999, 1000000000, -1000000000,
                         std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min()};

// The broken entries cover different faults: bytes that never occur in UTF-8 and a lead byte with
// nothing after it, then an overlong slash and an encoded surrogate.
const char* const kTexts[] = {"",
                              "plain",
                              "quote \" and backslash \\",
                              "line\nbreak\ttab\rreturn\b\f",
                              "\x01\x1f control",
                              "caf\xc3\xa9 \xe6\x97\xa5\xe6\x9c\xac \xf0\x9f\x8c\xb8",
                              "broken \xff\xfe utf-8 \xc3",
                              "overlong \xc0\xaf and surrogate \xed\xa0\x80",
                              ",\\,\\/ separators"};

// The index wraps, so callers may count on without a limit: with 27 floats, F(27) is F(0) again.
// The tables have 27, 11 and 9 entries, so the same index meets changing combinations.
float F(std::size_t i) { return kFloats[i % std::size(kFloats)]; }
int32_t I(std::size_t i) { return kInts[i % std::size(kInts)]; }
std::string T(std::size_t i) { return kTexts[i % std::size(kTexts)]; }

// A stage record made of the awkward values, from index `seed` on.
void Awkward(scr_03_91_FieldStageSaveDataI& f, std::size_t seed) {
  // Counts the values drawn so far. Each later field depends on how many were drawn before it, so
  // a new field in the middle shifts all that follow.
  std::size_t n = seed;
  for (auto& s : f.m_stStep.m_arySubStepFlags) s = I(n++);
  f.m_stItem.m_lstHavItmCodes.clear();
  f.m_stItem.m_lstHavItmEnableUseCnts.clear();
  // Both lists grow together and keep the same length, 0 to 3 entries: seed 0 gives none, seed 11
  // gives three.
  for (std::size_t k = 0; k < seed % 4; ++k) {
    f.m_stItem.m_lstHavItmCodes.push_back(I(n++));
    f.m_stItem.m_lstHavItmEnableUseCnts.push_back(I(n++));
  }
  f.m_stItem.m_iGetPaintFLAG = I(n++);
  f.m_stItem.m_iDrawPaintFLAG = I(n++);
  // Fixed offsets instead of n++ here, because the order in which a call's arguments are evaluated
  // is not specified and the values could differ between compilers. The seven values used are
  // added to n afterwards.
  f.m_stChar.m_vPos = {F(n), F(n + 1), F(n + 2)};
  f.m_stChar.m_qRot = engine::QuatXYZW(F(n + 3), F(n + 4), F(n + 5), F(n + 6));
  n += 7;
  for (std::size_t s = 0; s < scr_03_91_FieldStageSaveDataI::kSubStageCount; ++s) {
    auto& infos = f.m_aryStgPlaceObjeUpdateMng[s]->m_lstInfos;
    infos.clear();
    for (std::size_t c = 0; c < (seed + s) % 3; ++c) {
      U info;
      info.m_strPath = T(n++);
      // Seed 0 leaves the first path without a list (c is 0), while seed 11 gives its second path
      // the empty one (c is 1, and 12 divides by 4).
      if ((seed + c) % 4 == 0) {
        // No change list at all, and one that is there but empty.
        if (c % 2 == 1) info.m_lstUpdates.emplace();
      } else {
        for (int type = 0; type < U::kUpdateTypeCount; ++type) {
          U::st_UpdateI u;
          u.m_eType = static_cast<U::eUPDATE_TYPE>(type);
          // A sprite name carries text instead of numbers. When n divides by 3 the text is left as
          // constructed. The empty text sits at indexes that divide by 9, so this branch never
          // assigns it.
          if (type == static_cast<int>(U::eUPDATE_TYPE::SPR_NAME)) {
            if (n % 3 != 0) u.m_strVal = T(n);
          } else if (n % 5 == 0) {
            u.m_aryVal.emplace();  // present but empty
          } else {
            u.m_aryVal.emplace();
            for (int k = 0; k < U::ValueCount(u.m_eType); ++k) u.m_aryVal->push_back(F(n + k));
            if (n % 7 == 0) u.m_strVal = T(n + 1);
          }
          // Up by one per change, however many values the change took, so neighbouring changes
          // hold overlapping runs of the float table.
          ++n;
          if (!info.m_lstUpdates) info.m_lstUpdates.emplace();
          info.m_lstUpdates->push_back(std::move(u));
        }
      }
      infos.push_back(std::move(info));
    }
    auto& puzzles = f.m_aryStgPzlSaveDataMng[s]->m_lstPzlSaveDatas;
    puzzles.clear();
    // Runs one step ahead of the path count above: a sub stage with two paths gets no puzzles, one
    // with none gets one puzzle.
    for (std::size_t c = 0; c < (seed + s + 1) % 3; ++c) {
      scr_03_95_PzlAddProc_SaveDataBaseCtrl p;
      p.m_strPath = T(n++);
      for (std::size_t k = 0; k < (seed + c) % 4; ++k) p.m_lstIntVal.push_back(I(n++));
      puzzles.push_back(std::move(p));
    }
  }
  for (auto& p : f.m_data_TempPigments) p = I(n++);
  f.m_IsPlaying = seed % 2 == 0;
}

// FillSample gives the record its shape, and the values are then overwritten in place. Fields not
// touched here keep their sample values, so a change to FillSample can change the golden file too.
void AwkwardRecord(Info::UserGameDataI& r) {
  savetest::FillSample(r, /*gifts=*/5, /*extraSealsPerRoom=*/3, /*changes=*/2);
  std::size_t n = 0;
  r.m_LocalOptionSoundBgmValue = F(n++);
  r.m_LocalOptionSoundSeValue = F(n++);
  for (auto& p : r.m_data_Pigments) p = I(n++);
  for (std::size_t g = 0; g < r.m_data_HaveGifts.size(); ++g) {
    *r.m_data_HaveGifts[g] = scr_GiftInfo::OneGiftDATA_I(I(n), static_cast<Info::eItemTYPE>(I(n + 1)), I(n + 2),
                                                         I(n + 3), static_cast<LanguageCommonData::eMSG_LIST>(I(n + 4)));
    n += 5;
  }
  for (std::size_t s = 0; s < 20; ++s) {
    const int32_t have = I(n++);
    r.m_data_SealHaveUsedInfos[s] = {have, I(n++)};
  }
  r.m_data_MakeSealCount = I(n++);
  // Wall and floor names take a text with line breaks and one that is not ASCII; the name reset
  // below covers a room without any.
  r.m_RoomsSetWallSealNames[1] = T(3);
  r.m_RoomsSetFloorSealNames[2] = T(5);
  r.m_RoomsSetWallSealNames[3].reset();
  for (int room = 0; room < Info::kRoomCount; ++room) {
    for (auto& seal : *r.m_RoomsSetItrSealSettingIList[room].m_InteriorSealSettingList) {
      // The name shares its index with the x position, so n moves by two for each seal.
      seal->m_ItrSealObjName = T(n);
      seal->m_set_upx = I(n++);
      seal->m_set_upy = I(n++);
    }
  }
  for (auto& t : r.m_data_StagePlayTime) t = F(n++);
  for (auto& e : r.m_data_ExtraStagePlayTime) {
    for (auto& t : e.m_PlayTime) t = F(n++);
  }
  for (auto& c : r.m_data_StageClearCounts) c = I(n++);
  // The largest unsigned 32-bit value; the same bits read as -1 in an int32_t.
  r.m_OpenAnimnRoomId = 0xFFFFFFFFu;
  // Steps of 11 vary the item counts: 0, 11, 22 and 33 leave 0, 3, 2 and 1 when divided by 4.
  for (std::size_t s = 0; s < r.m_data_FieldSaveDatas.size(); ++s) Awkward(*r.m_data_FieldSaveDatas[s], s * 11);
  for (std::size_t s = 0; s < r.m_data_OmakeSaveDatas.size(); ++s) {
    for (std::size_t e = 0; e < r.m_data_OmakeSaveDatas[s].m_Data.size(); ++e) {
      Awkward(*r.m_data_OmakeSaveDatas[s].m_Data[e], 100 + s * 13 + e * 5);
    }
  }
}

// A file that cannot be opened gives no lines, which the test then reports as a difference in
// size.
std::vector<std::string> ReadLines(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class WrittenTextTest : public savetest::SaveDataTest {};

TEST_F(WrittenTextTest, SavesOfAwkwardValuesWriteTheTextsWrittenBefore) {
  NotingStore noting;
  SaveDataManager::SetStore(&noting);
  AwkwardRecord(R());
  SaveDataManager::Save();
  // A few members of some stage records change; the rest of their texts comes from the
  // last ones.
  for (std::size_t s = 0; s < R().m_data_FieldSaveDatas.size(); s += 2) {
    auto& f = *R().m_data_FieldSaveDatas[s];
    f.m_stChar.m_vPos.y = F(s + 3);
    f.m_data_TempPigments[s % 9] = I(s + 5);
  }
  // One record both grows and shrinks: an item is added to the two parallel lists, and the puzzles
  // of one sub stage are emptied.
  for (auto& extra : R().m_data_OmakeSaveDatas) {
    auto& f = *extra.m_Data[1];
    f.m_stItem.m_lstHavItmCodes.push_back(I(7));
    f.m_stItem.m_lstHavItmEnableUseCnts.push_back(I(8));
    f.m_aryStgPzlSaveDataMng[4]->m_lstPzlSaveDatas.clear();
  }
  SaveDataManager::Save();
  // Then every stage record anew.
  for (std::size_t s = 0; s < R().m_data_FieldSaveDatas.size(); ++s) Awkward(*R().m_data_FieldSaveDatas[s], s * 7 + 3);
  // The extra stage records still hold what the second save wrote; only the main ones are new.
  SaveDataManager::Save();
  // Must come before the checks: a failed ASSERT or the skip leaves the function at once, and the
  // store would still point at the local noting.
  SaveDataManager::SetStore(&store);

  const auto file = std::filesystem::path(WF_SOURCE_DIR) / kGolden;
  // Any value of the variable counts, even 0 or an empty one. The skip keeps a run that wrote the
  // file from passing as a comparison.
  if (std::getenv("WF_WRITE_GOLDEN")) {
    std::ofstream out(file);
    for (const auto& line : noting.lines) out << line << '\n';
    GTEST_SKIP() << "wrote " << file;
  }
  const auto golden = ReadLines(file);
  // Checked first because the loop indexes both lists by the golden file's length.
  ASSERT_EQ(noting.lines.size(), golden.size());
  for (std::size_t i = 0; i < golden.size(); ++i) {
    ASSERT_TRUE(savetest::SameText(noting.lines[i], golden[i])) << "line " << i + 1;
  }
}

}  // namespace
