// The records' level checks and rate over save records set by hand: the edge cases of
// each count, and 1,000 random records against a plain re-implementation.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "screens/scr_10_05_RecordController.h"
#include "tests/screens/RecordSaveFixtures.h"
#include "tests/system/MessageWindowFixture.h"

namespace {
using Ctl = scr_10_05_RecordController;
using Type = Ctl::eRecordTYPE;
using Lv = Ctl::eRecordLEVEL;
using Room = scr_GameDataInfo::eROOMID;
using QState = scr_GameDataInfo::eQROOM_STATE_LIST;
using Seals = scr_SealInteriorInfo;
// Also the bound for random row numbers in the last test, which draws from 0 to kSeals - 1.
constexpr int kSeals = static_cast<int>(Seals::kRecordCount);

// The question seals of the fixture table: room No103 has three placed ones and one
// without a start position.
constexpr int kQuestionRows[] = {100, 101, 102};
// Its start position is given as -1, -1 below, which keeps it out of the deduction made for a room
// in edit.
constexpr int kUnplacedQuestionRow = 103;

// Works on the game's own record: SetUp starts it fresh and puts a fixed table in place of the
// question-seal lookup, tests then write fields through R() and read the verdict through Check().
// The deductions expected below rest on that table, so changing its rows changes the numbers in
// the tests.
class RecordControllerCheck : public msgwintest::MessageWindowTest {
 protected:
  void SetUp() override {
    MessageWindowTest::SetUp();
    game->_StartUpDataSet();
    Ctl::s_GetQustionData = [](Room room) {
      std::vector<Ctl::QuestionSeal> out;
      if (room != Room::No103) return out;
      for (int row : kQuestionRows) out.push_back({Name(row), 2, 3});
      out.push_back({Name(kUnplacedQuestionRow), -1, -1});
      return out;
    };
  }
  // Question seals are matched to catalogue rows by object name, so the fixture table takes its
  // names from the catalogue instead of spelling them out.
  static std::string Name(int row) { return Seals::m_SearDataInfoTable[static_cast<size_t>(row)].m_SealObjectName; }
  scr_GameDataInfo::UserGameDataI& R() { return *scr_GameDataInfo::Get_AtachUGDI(); }
  // Starts the count at -7, a value no test expects, so a path that returned without writing the
  // count would fail the comparison instead of passing as a plausible 0.
  static std::pair<bool, int> Check(Type t, Lv l) {
    int count = -7;
    const bool reached = Ctl::_GetLevelClearCheck(t, l, count);
    return {reached, count};
  }
  // Rows that hold seals in a fresh record (the default wallpaper and floor).
  std::vector<int> HeldRows() {
    std::vector<int> rows;
    for (int i = 0; i < kSeals; ++i) {
      if (R().m_data_SealHaveUsedInfos[static_cast<size_t>(i)].m_HaveNum > 0) rows.push_back(i);
    }
    return rows;
  }
};

TEST_F(RecordControllerCheck, TheTableKeepsItsThresholdsAndRewards) {
  EXPECT_EQ(Ctl::_CheckParam(1, 3).m_CheckMax, 467);  // every catalogue row but the two defaults
  EXPECT_EQ(Ctl::_CheckParam(2, 0).m_ItemID, 8);
  EXPECT_EQ(Ctl::_CheckParam(2, 0).m_ItemNUM, 10);
  EXPECT_EQ(Ctl::_CheckParam(8, 3).m_CheckMax, 35);
  EXPECT_EQ(Ctl::_CheckParam(6, 3).m_ItemTYPE, scr_GameDataInfo::eItemTYPE::Clothes);
  // Addresses are compared, not values: an index outside the table must give back the very element
  // [0][0], and a different row with equal contents would not pass.
  EXPECT_EQ(&Ctl::_CheckParam(9, 0), &Ctl::_CheckParam(0, 0));  // outside the table: [0][0]
  EXPECT_EQ(&Ctl::_CheckParam(3, -1), &Ctl::_CheckParam(0, 0));
}

// The two default rows hold 18 seals between them, and MakeSeal takes those off before it reports,
// so a new player starts at 0 and not at 18.
TEST_F(RecordControllerCheck, AFreshRecordReachesNothingAndHoldsEighteenSeals) {
  ASSERT_EQ(HeldRows().size(), 2u);
  for (int t = 0; t < Ctl::kTypeCount; ++t) {
    SCOPED_TRACE(t);
    EXPECT_FALSE(Check(Type(t), Lv::Lv1).first);
  }
  EXPECT_EQ(Check(Type::MakeSeal, Lv::Lv1).second, 0);
  EXPECT_EQ(Ctl::_AchievementRate(), 0);
  EXPECT_FALSE(Ctl::IsNewArrival(false));
}

// Held seals are 18 + 3 + 4 = 25, which leaves 7 without the defaults. With the room in EDIT its
// three placed question seals come off, giving 4. Row 103 is used but not held, so it adds nothing
// to the 7, and if it were deducted as well EDIT would give 3.
TEST_F(RecordControllerCheck, QuestionSealsOfARoomInEditDoNotCount) {
  for (int row : kQuestionRows) R().m_data_SealHaveUsedInfos[static_cast<size_t>(row)].m_HaveNum = 1;
  R().m_data_SealHaveUsedInfos[200].m_HaveNum = 4;  // 25 held
  R().m_data_SealHaveUsedInfos[kUnplacedQuestionRow].m_UsedNum = 1;  // no start position: counts
  struct Case {
    QState state;
    int count;
  } cases[] = {{QState::EDIT, 4}, {QState::OPEN, 7}};
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.state));
    game->_order_SetQuestionRoomState(Room::No103, c.state);
    EXPECT_EQ(Check(Type::MakeSeal, Lv::Lv3), std::make_pair(false, c.count));
    // A reached level reports its threshold and not the real count, so both 4 and 7 come back as 1
    // here.
    EXPECT_EQ(Check(Type::MakeSeal, Lv::Lv1), std::make_pair(true, 1));
  }
  // Distinct rows held or placed, less the two defaults.
  EXPECT_EQ(Check(Type::MakeSeal, Lv::Lv4), std::make_pair(false, 5));
}

TEST_F(RecordControllerCheck, TheSubtractionStopsAtZero) {
  for (int row : kQuestionRows) R().m_data_SealHaveUsedInfos[static_cast<size_t>(row)].m_HaveNum = 1;
  game->_order_SetQuestionRoomState(Room::No103, QState::EDIT);
  EXPECT_EQ(Check(Type::MakeSeal, Lv::Lv1), std::make_pair(false, 0));  // 21 held: 3, less 3
}

// Two rules run through the cases: a reached level reports its threshold (7 shares against 5 give
// 5), an unreached one its real count (12 gifts stay 12). Some records also change what they count
// with the level: bonus Lv1 takes the sum of the stages, the higher levels the smallest of the
// first three, so {5, 5, 4} counts as 4.
TEST_F(RecordControllerCheck, CountsOfEachRecordAsTheTableSays) {
  struct Case {
    const char* name;
    // A plain function pointer, so the setters in the table can't capture anything; what they need
    // has to come in through the record.
    void (*set)(scr_GameDataInfo::UserGameDataI&);
    Type type;
    Lv level;
    bool reached;
    int count;
  } cases[] = {
      {"bonus Lv2 by the smallest of the first three", [](auto& r) { r.m_data_BonusStagePlayCounts = {5, 5, 4}; },
       Type::BonusStage, Lv::Lv2, true, 1},
      {"bonus Lv3", [](auto& r) { r.m_data_BonusStagePlayCounts = {5, 5, 4}; }, Type::BonusStage, Lv::Lv3, false, 4},
      {"bonus Lv4", [](auto& r) { r.m_data_BonusStagePlayCounts = {5, 5, 4}; }, Type::BonusStage, Lv::Lv4, false, 4},
      {"bonus Lv1 by the sum", [](auto& r) { r.m_data_BonusStagePlayCounts = {0, 0, 0, 0, 0, 0, 0, 1}; },
       Type::BonusStage, Lv::Lv1, true, 1},
      {"costume clears in 8 of 9 stages", [](auto& r) { r.m_data_ChangeModelStageClearCounts = {1, 1, 1, 1, 1, 1, 1, 1, 0}; },
       Type::ChangeClothPlay, Lv::Lv4, false, 0},
      {"costume clears summed", [](auto& r) { r.m_data_ChangeModelStageClearCounts = {4, 0, 0, 0, 0, 0, 0, 0, 0}; },
       Type::ChangeClothPlay, Lv::Lv3, false, 4},
      {"the tutorial", [](auto& r) { r.m_data_FirstPlayFlag = 1; }, Type::StageClear, Lv::Lv1, true, 1},
      {"the fifth stage", [](auto& r) { r.m_data_StageClearCounts[4] = 2; }, Type::StageClear, Lv::Lv2, true, 1},
      {"the ninth stage not yet", [](auto& r) { r.m_data_StageClearCounts[7] = 1; }, Type::StageClear, Lv::Lv4, false,
       0},
      {"shares above the threshold", [](auto& r) { r.m_data_ShareCount = 7; }, Type::Share, Lv::Lv2, true, 5},
      {"gifts", [](auto& r) { r.m_data_RecvGiftCount = 12; }, Type::GetGift, Lv::Lv3, false, 12},
      {"doubled rewards", [](auto& r) { r.m_data_Pigx2Num = 10; }, Type::WatchMovCM, Lv::Lv1, true, 10},
      {"extra stages summed",
       [](auto& r) { r.m_data_ExtraStageClearCounts[0].m_CountsAry = {5, 3, 0, 0}; }, Type::ExtraStage, Lv::Lv2, true,
       8},
      {"extra stages cleared once each",
       [](auto& r) { r.m_data_ExtraStageClearCounts[0].m_CountsAry = {5, 3, 0, 0}; }, Type::ExtraStage, Lv::Lv4, false,
       2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from a fresh record; otherwise the counts set by earlier cases would add to
    // the later ones.
    game->_StartUpDataSet();
    c.set(R());
    EXPECT_EQ(Check(c.type, c.level), std::make_pair(c.reached, c.count));
  }
}

// AchieveRecord tests its levels in order against a running total that includes the ones just
// passed. From 32 the first three bring it to 35, which is exactly what Lv4 asks; without its own
// levels it would stop at 32 and never get there.
TEST_F(RecordControllerCheck, AchieveRecordCountsItsOwnLevels) {
  // Every level of records 0 to 7 reached: 32 elsewhere, then 33, 34, 35 and 36 with its own.
  auto& r = R();
  recordtest::ReachEveryLevelBeforeAchieveRecord(r);
  EXPECT_EQ(Check(Type::AchieveRecord, Lv::Lv4), std::make_pair(true, 35));
  r.m_data_Pigx2Num = 50;  // 31 elsewhere: 34 with its first three, one short of 35
  EXPECT_EQ(Check(Type::AchieveRecord, Lv::Lv4), std::make_pair(false, 34));
  EXPECT_EQ(Check(Type::AchieveRecord, Lv::Lv3), std::make_pair(true, 20));
  // 25 misses the last two levels of WatchMovCM, where 50 missed one, so the total starts one
  // lower again.
  r.m_data_Pigx2Num = 25;  // 30 elsewhere: 33
  EXPECT_EQ(Check(Type::AchieveRecord, Lv::Lv4), std::make_pair(false, 33));
}

// The share is taken of 36 levels, nine records with four each: 18 collected give 50, and 1 gives
// 2.77, cut to 2. In the last case 9 and -3 are outside 0 to 4 and count as nothing; clamping 9 to
// 4 would give 11, and a raw sum of 6 would give 16.
TEST_F(RecordControllerCheck, TheRateTruncatesTheShareOfCollectedLevels) {
  struct Case {
    std::array<int32_t, 9> collected;
    int rate;
  } cases[] = {{{4, 4, 4, 4, 2, 0, 0, 0, 0}, 50}, {{1, 0, 0, 0, 0, 0, 0, 0, 0}, 2}, {{4, 4, 4, 4, 4, 4, 4, 4, 4}, 100},
               {{9, -3, 0, 0, 0, 0, 0, 0, 0}, 0}};
  for (const auto& c : cases) {
    R().m_data_RecordItemGetParams = c.collected;
    EXPECT_EQ(Ctl::_AchievementRate(), c.rate);
  }
}

// The counts written out once more from the record alone.
struct Plain {
  // A reference, so Count() reads the record as it stands at the time of the call, not as it was
  // when Plain was built.
  const scr_GameDataInfo::UserGameDataI& r;
  bool editRoom103;

  // Sums held seals only, yet a question row comes off when it is held or merely placed. A placed
  // one can thus take away a seal it never added, which is why each step stops at zero: with 20
  // held and three rows only placed, the count goes 2, 1, 0, 0.
  int Held() const {
    long sum = 0;
    for (const auto& s : r.m_data_SealHaveUsedInfos) sum += s.m_HaveNum;
    int count = std::max<long>(0, sum - 18);
    if (!editRoom103) return count;
    for (int row : kQuestionRows) {
      const auto& s = r.m_data_SealHaveUsedInfos[static_cast<size_t>(row)];
      if (s.m_HaveNum > 0 || s.m_UsedNum >= 1) count = std::max(0, count - 1);
    }
    return count;
  }
  // Counts rows, not seals, and makes no deduction for a room in edit. The 2 stands for the
  // default wallpaper and floor rows.
  int Distinct() const {
    int n = 0;
    for (const auto& s : r.m_data_SealHaveUsedInfos) n += (s.m_HaveNum > 0 || s.m_UsedNum >= 1) ? 1 : 0;
    return std::max(0, n - 2);
  }
  // Gives the real count, before it is cut to the threshold; the caller does the cutting. t and l
  // are the numeric values of the record type and level.
  int Count(int t, int l) const {
    switch (t) {
      // Lv1 looks at the lowest bit of the flag alone, so 2 or 62 does not count as played. Lv2 to
      // Lv4 ask for a clear of the fifth, eighth and ninth stage, and more clears of one stage
      // still count as 1.
      case 0: return l == 0 ? (r.m_data_FirstPlayFlag & 1 ? 1 : 0) : (r.m_data_StageClearCounts[size_t(l == 1 ? 4 : l == 2 ? 7 : 8)] > 0);
      case 1: return l == 3 ? Distinct() : Held();
      case 2: return r.m_data_ShareCount;
      case 3: {
        const auto& b = r.m_data_BonusStagePlayCounts;
        int all = 0;
        for (int v : b) all += v;
        return l == 0 ? all : std::min({b[0], b[1], b[2]});
      }
      case 4: {
        int sum = 0, stages = 0;
        for (int v : r.m_data_ChangeModelStageClearCounts) sum += v, stages += v >= 1;
        // Lv4 is all or nothing: nine different stages give 1, eight give 0 however often they
        // were cleared.
        return l == 3 ? (stages == 9 ? 1 : 0) : sum;
      }
      case 5: return r.m_data_RecvGiftCount;
      case 6: return r.m_data_Pigx2Num;
      case 7: {
        int sum = 0, cleared = 0;
        for (const auto& s : r.m_data_ExtraStageClearCounts) {
          for (int v : s.m_CountsAry) sum += v, cleared += v >= 1;
        }
        return l == 3 ? cleared : sum;
      }
      // Calls Count() for records 0 to 7 only, so the recursion ends after one step. The
      // thresholds come from the controller's own table: the counting is checked independently
      // here, the table values are not.
      default: {
        int n = 0;
        for (int tt = 0; tt < 8; ++tt) {
          for (int ll = 0; ll < 4; ++ll) n += Count(tt, ll) >= Ctl::_CheckParam(tt, ll).m_CheckMax;
        }
        for (int ll = 0; ll < 4; ++ll) n += n >= Ctl::_CheckParam(8, ll).m_CheckMax;
        return n;
      }
    }
  }
};

TEST_F(RecordControllerCheck, AgreesWithAPlainReadingOverRandomRecords) {
  std::mt19937 rng(kSeed);
  // Both ends are included, so upTo(3) == 0 is true about one time in four.
  auto upTo = [&](int max) { return std::uniform_int_distribution<int>(0, max)(rng); };
  for (int i = 0; i < 1000; ++i) {
    game->_StartUpDataSet();
    auto& r = R();
    r.m_data_FirstPlayFlag = upTo(63);
    for (auto& v : r.m_data_StageClearCounts) v = upTo(3) == 0 ? upTo(2) : 0;
    // About a quarter of the records get as many draws as there are rows, the rest at most 40.
    // Rows can repeat, with the later draw winning, and a default row can be overwritten, so
    // totals below 18 and the stop at zero come up too.
    const int sealRows = upTo(3) == 0 ? kSeals : upTo(40);
    for (int n = 0; n < sealRows; ++n) {
      auto& s = r.m_data_SealHaveUsedInfos[static_cast<size_t>(upTo(kSeals - 1))];
      s.m_HaveNum = upTo(4);
      s.m_UsedNum = upTo(2);
    }
    // The game and the plain count must be given the same room state, or their deductions would
    // differ.
    const bool edit = upTo(1) == 1;
    game->_order_SetQuestionRoomState(Room::No103, edit ? QState::EDIT : QState::OPEN);
    r.m_data_ShareCount = upTo(25);
    for (auto& v : r.m_data_BonusStagePlayCounts) v = upTo(12);
    for (auto& v : r.m_data_ChangeModelStageClearCounts) v = upTo(2);
    r.m_data_RecvGiftCount = upTo(30);
    r.m_data_Pigx2Num = upTo(110);
    for (auto& s : r.m_data_ExtraStageClearCounts) {
      for (auto& v : s.m_CountsAry) v = upTo(2);
    }
    const Plain plain{r, edit};
    for (int t = 0; t < Ctl::kTypeCount; ++t) {
      for (int l = 0; l < Ctl::kLevelCount; ++l) {
        const int count = plain.Count(t, l), max = Ctl::_CheckParam(t, l).m_CheckMax;
        // Same rule as Check(): a reached level shows its threshold, an unreached one its count.
        const auto want = std::make_pair(count >= max, count >= max ? max : count);
        ASSERT_EQ(Check(Type(t), Lv(l)), want) << "record " << i << " type " << t << " level " << l;
      }
    }
  }
}
}  // namespace
