// The seal catalogue: its invariants and counts, the telling rows, the cost rules over the
// whole table, the cost file's bad lines, lookups and picture binding.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "data/scr_SealInteriorInfo.h"
#include "data/scr_SealInteriorInfo_Build.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "tests/support/EngineFixture.h"

namespace {
using Info = scr_SealInteriorInfo;
using SetType = Info::eSetType;
using SealType = Info::eSealType;
using Pig = scr_PigmetInfo::ePigmentID;
// A reference to the live table, not a copy. The picture tests bind sprites through the class and
// read them back here, and the bad-line test copies the table before altering any row.
const auto& T = Info::m_SearDataInfoTable;

int Sheet(const Info::SealDataInfo& r) { return static_cast<int>(r.m_GrpID); }
// A row without a cost list totals 0, so callers that must tell a free row from a priced one look
// at the optional itself.
int Total(const Info::SealDataInfo& r) {
  int n = 0;
  if (r.m_UsePigList) {
    for (const auto& e : *r.m_UsePigList) n += e.m_num;
  }
  return n;
}
// Turns an absent list into an empty one. The two look alike here, which is why the telling rows
// also compare has_value().
std::vector<int> Points(const Info::SealDataInfo& r) { return r.m_ObjSetPointList.value_or(std::vector<int>{}); }

TEST(SealInteriorInfoTable, InvariantsAndCounts) {
  // Stops the test on a wrong size, because the row ranges below and the fixed indexes up to 468
  // in the other tests depend on it.
  ASSERT_EQ(T.size(), 469u);
  std::set<std::string> names;
  // Pairs of sheet and place on the sheet. No two rows may claim the same slot, even though the
  // same local number recurs on other sheets.
  std::set<std::pair<int, int>> slots;
  std::map<SetType, int> types;
  int withPoints = 0, topOnly = 0, topOnlyFloor = 0, topOnlyWall = 0;
  for (std::size_t i = 0; i < T.size(); ++i) {
    const auto& r = T[i];
    SCOPED_TRACE(r.m_SealObjectName);
    // insert() reports false in its second member when the name is already present, so a duplicate
    // fails at the second row that carries it.
    EXPECT_TRUE(names.insert(r.m_SealObjectName).second);
    EXPECT_TRUE(slots.insert({Sheet(r), r.m_LocalID}).second);
    EXPECT_EQ(r.m_SealImageName(), r.m_SealObjectName);
    // The rows lie in three unbroken blocks: 0 to 372 Itr, 373 to 420 Flo and 421 to 468 Wal,
    // which is 373 + 48 + 48 = 469. A row added to one block moves these borders.
    const SealType kind = i < 373 ? SealType::Itr : i < 421 ? SealType::Flo : SealType::Wal;
    EXPECT_EQ(r.m_SealType, kind);
    if (kind == SealType::Itr) {
      EXPECT_NE(r.m_SetType, SetType::Unknow);
      ++types[r.m_SetType];
    } else {
      // Floor and wall papers carry no placement data at all: no set type, no point list and no
      // judge grid.
      EXPECT_EQ(r.m_SetType, SetType::Unknow);
      EXPECT_FALSE(r.m_ObjSetPointList);
      EXPECT_EQ(r.m_JudgeGridUp, 0);
      EXPECT_EQ(r.m_JudgeGridBottom, 0);
    }
    // Only Floor_tsOK rows have a bottom grid, and it is 1. The rug in row 0 is one of them.
    EXPECT_EQ(r.m_JudgeGridBottom, r.m_SetType == SetType::Floor_tsOK ? 1 : 0);
    // The upper grid hangs on the name alone: 15 for names ending in "_Steps", such as row 107,
    // and 0 for the rest.
    const bool steps = r.m_SealObjectName.ends_with("_Steps");
    EXPECT_EQ(r.m_JudgeGridUp, steps ? 15 : 0);
    if (r.m_ObjSetPointList) {
      ++withPoints;
      // Counts lists that are exactly {-1}. A list that mixes -1 with other points, such as {4,
      // -1} in row 96, adds to withPoints but not to topOnly.
      if (Points(r) == std::vector<int>{-1}) {
        ++topOnly;
        // The comparison adds 0 or 1, so each list of this kind is sorted by set type without a
        // branch.
        topOnlyFloor += r.m_SetType == SetType::Floor_tsNG;
        topOnlyWall += r.m_SetType == SetType::Wall_tsOK;
      }
    }
  }
  // The five type counts add up to the whole Itr block: 270 + 55 + 22 + 15 + 11 = 373.
  EXPECT_EQ(types[SetType::Floor_tsNG], 270);
  EXPECT_EQ(types[SetType::Wall_tsNG], 55);
  EXPECT_EQ(types[SetType::Wall_tsOK], 22);
  EXPECT_EQ(types[SetType::Ceiling], 15);
  EXPECT_EQ(types[SetType::Floor_tsOK], 11);
  EXPECT_EQ(withPoints, 94);
  // 48 + 19 = 67, so the lone -1 occurs on Floor_tsNG and Wall_tsOK rows and on no other set type.
  EXPECT_EQ(topOnly, 67);
  EXPECT_EQ(topOnlyFloor, 48);
  EXPECT_EQ(topOnlyWall, 19);
}

// One row's expected values written out by hand, with the row index as the key, so a row that
// moves in the catalogue fails here even if its contents stay the same.
struct Telling {
  int row;
  const char* name;
  SealType type;
  int sheet, local;
  SetType set;
  // Empty stands for a row that has no list, not for one with an empty list.
  std::vector<int> points;
  int up, bottom;
  std::vector<std::pair<Pig, int>> cost;  // empty: free
};

TEST(SealInteriorInfoTable, TellingRowsInFull) {
  const Telling rows[] = {
      {0, "spr_01_01_Img_Itr_Bed_00_Rug", SealType::Itr, 1, 13, SetType::Floor_tsOK, {}, 0, 1, {{Pig::_00_Blu, 20}}},
      {1, "spr_01_01_Img_Itr_Bed_00_Bed", SealType::Itr, 1, 10, SetType::Floor_tsNG, {4}, 0, 0, {{Pig::_00_Blu, 40}}},
      {2, "spr_01_01_Img_Itr_Bed_00_Table", SealType::Itr, 1, 8, SetType::Floor_tsNG, {-1}, 0, 0,
       {{Pig::_00_Blu, 10}, {Pig::_01_Red, 5}}},
      {8, "spr_01_01_Img_Itr_Bed_00_Window", SealType::Itr, 1, 0, SetType::Wall_tsNG, {}, 0, 0, {{Pig::_00_Blu, 50}}},
      {12, "spr_01_01_Img_Itr_Bed_00_Shelf_A", SealType::Itr, 1, 12, SetType::Wall_tsOK, {-1}, 0, 0, {{Pig::_00_Blu, 10}}},
      {14, "spr_01_01_Img_Itr_Bed_01_Light", SealType::Itr, 2, 1, SetType::Ceiling, {}, 0, 0, {{Pig::_00_Blu, 8}}},
      {96, "spr_01_01_Img_Itr_Boy_01_Slide", SealType::Itr, 7, 12, SetType::Floor_tsNG, {4, -1}, 0, 0,
       {{Pig::_00_Blu, 20}, {Pig::_01_Red, 20}, {Pig::_02_Yel, 38}, {Pig::_03_Org, 20}}},
      {107, "spr_01_01_Img_Itr_Lan_00_Steps", SealType::Itr, 8, 0, SetType::Floor_tsNG, {5, 9, 13}, 15, 0,
       {{Pig::_02_Yel, 30}, {Pig::_03_Org, 60}}},
      {118, "spr_01_01_Img_Itr_Lan_01_Steps", SealType::Itr, 9, 0, SetType::Floor_tsNG, {2, 4}, 15, 0, {{Pig::_03_Org, 90}}},
      {239, "spr_01_01_Img_Itr_Stu_02_Bookshelf", SealType::Itr, 18, 0, SetType::Floor_tsNG, {3, 6, -1}, 0, 0,
       {{Pig::_01_Red, 4}, {Pig::_03_Org, 10}, {Pig::_05_LBl, 10}, {Pig::_07_Pur, 28}}},
      {284, "spr_01_01_Img_Itr_Rar_00_Slip", SealType::Itr, 21, 6, SetType::Floor_tsNG, {}, 0, 0,
       {{Pig::_00_Blu, 1}, {Pig::_01_Red, 1}, {Pig::_02_Yel, 1}, {Pig::_08_Rar, 50}}},
      {296, "spr_01_01_Img_Itr_Rar_01_Catwolk", SealType::Itr, 22, 3, SetType::Ceiling, {2}, 0, 0,
       {{Pig::_06_Wht, 1}, {Pig::_08_Rar, 14}}},
      {373, "spr_01_01_Img_Itr_Flo_00_00", SealType::Flo, 27, 0, SetType::Unknow, {}, 0, 0, {}},
      {421, "spr_01_01_Img_Itr_Wal_00_00", SealType::Wal, 33, 0, SetType::Unknow, {}, 0, 0, {}},
      {468, "spr_01_01_Img_Itr_Wal_05_07", SealType::Wal, 38, 7, SetType::Unknow, {}, 0, 0,
       {{Pig::_02_Yel, 3}, {Pig::_03_Org, 7}}},
  };
  for (const Telling& t : rows) {
    SCOPED_TRACE(t.name);
    const auto& r = T[static_cast<std::size_t>(t.row)];
    EXPECT_EQ(r.m_SealObjectName, t.name);
    EXPECT_EQ(r.m_SealType, t.type);
    EXPECT_EQ(Sheet(r), t.sheet);
    EXPECT_EQ(r.m_LocalID, t.local);
    EXPECT_EQ(r.m_SetType, t.set);
    // Fails on a list that is present but empty, which the comparison of the points themselves
    // would let through.
    EXPECT_EQ(r.m_ObjSetPointList.has_value(), !t.points.empty());
    EXPECT_EQ(Points(r), t.points);
    EXPECT_EQ(r.m_JudgeGridUp, t.up);
    EXPECT_EQ(r.m_JudgeGridBottom, t.bottom);
    // Flattened to pairs in table order. Comparing vectors makes the order of the pigments count
    // as well as their amounts.
    std::vector<std::pair<Pig, int>> cost;
    if (r.m_UsePigList) {
      for (const auto& e : *r.m_UsePigList) cost.emplace_back(e.m_id, e.m_num);
    }
    EXPECT_EQ(r.m_UsePigList.has_value(), !t.cost.empty());
    EXPECT_EQ(cost, t.cost);
  }
}

TEST(SealInteriorInfoCosts, RulesHoldOverTheWholeTable) {
  // Stops at once if the table reports a cost error, since the checks below would then only repeat
  // it row by row.
  ASSERT_EQ(Info::_CostTableError(), "");
  std::map<int, int> itrCounts, paperCounts;
  // Per room stem, the amount spent on each pigment.
  std::map<std::string, std::array<int, 9>> spent;
  for (std::size_t i = 0; i < T.size(); ++i) {
    const auto& r = T[i];
    SCOPED_TRACE(r.m_SealObjectName);
    const bool free = r.m_SealObjectName == "spr_01_01_Img_Itr_Flo_00_00" || r.m_SealObjectName == "spr_01_01_Img_Itr_Wal_00_00";
    // An ASSERT, because the optional is dereferenced just below for each row that is not free.
    ASSERT_EQ(r.m_UsePigList.has_value(), !free);
    if (free) continue;
    const auto& cost = *r.m_UsePigList;
    ASSERT_GE(cost.size(), 1u);
    ASSERT_LE(cost.size(), 4u);
    bool rare = false;
    for (std::size_t e = 0; e < cost.size(); ++e) {
      EXPECT_GE(cost[e].m_num, 1);
      EXPECT_LE(cost[e].m_num, 90);
      if (e > 0) {
        // Strictly ascending ids, so a pigment listed twice fails too.
        EXPECT_LT(static_cast<int>(cost[e - 1].m_id), static_cast<int>(cost[e].m_id));
      }
      rare |= cost[e].m_id == Pig::_08_Rar;
    }
    // Holds in both directions: a row on sheets 21 to 26 must use _08_Rar, and a row on another
    // sheet must not.
    EXPECT_EQ(rare, Sheet(r) >= 21 && Sheet(r) <= 26);
    if (r.m_SealType == SealType::Itr) {
      // Keyed by how many pigments the row needs, so row 2, with blue and red, adds to entry 2.
      ++itrCounts[static_cast<int>(cost.size())];
      EXPECT_GE(Total(r), 3);
      EXPECT_LE(Total(r), 100);
      // The prefix "spr_01_01_Img_Itr_" is 18 characters long, so the three that follow are the
      // room stem: "Bed" for row 0. A change to the prefix would shift every stem.
      const std::string room = r.m_SealObjectName.substr(18, 3);
      for (const auto& e : cost) spent[room][static_cast<std::size_t>(e.m_id)] += e.m_num;
    } else {
      ++paperCounts[static_cast<int>(cost.size())];
      // Papers cost 10 in total, apart from these three, which cost 11. Row 468 shows the usual
      // case with 3 yellow + 7 orange.
      const bool eleven = r.m_SealObjectName == "spr_01_01_Img_Itr_Flo_00_03" ||
                          r.m_SealObjectName == "spr_01_01_Img_Itr_Flo_00_07" ||
                          r.m_SealObjectName == "spr_01_01_Img_Itr_Wal_04_05";
      EXPECT_EQ(Total(r), eleven ? 11 : 10);
    }
  }
  // 75 + 183 + 75 + 40 = 373, so each Itr row is counted once.
  EXPECT_EQ(itrCounts, (std::map<int, int>{{1, 75}, {2, 183}, {3, 75}, {4, 40}}));
  // 6 + 29 + 27 + 32 = 94, the 96 papers less the two free ones.
  EXPECT_EQ(paperCounts, (std::map<int, int>{{1, 6}, {2, 29}, {3, 27}, {4, 32}}));
  // Each room's colours take more of its sheets' costs than any other colour.
  const std::map<std::string, std::vector<int>> lean = {{"Bed", {0}},    {"Kit", {1}},    {"Boy", {2, 0}},
                                                        {"Lan", {3}},    {"Liv", {4, 3}}, {"Bat", {6, 5}},
                                                        {"Stu", {6, 7, 1}}, {"Lad", {7, 5}}};
  for (const auto& [room, colours] : lean) {
    SCOPED_TRACE(room);
    // A room stem that matches no row gets an array of zeros here. Its least and most are then
    // both 0, and the strict comparison below fails instead of passing unnoticed.
    const auto& s = spent[room];
    int least = 1 << 30, most = 0;
    // Stops before id 8: _08_Rar belongs to sheets 21 to 26 and takes no part in a room's own
    // colours.
    for (int p = 0; p < 8; ++p) {
      const bool leans = std::find(colours.begin(), colours.end(), p) != colours.end();
      if (leans) least = std::min(least, s[static_cast<std::size_t>(p)]);
      else most = std::max(most, s[static_cast<std::size_t>(p)]);
    }
    // The weakest of the room's colours must still beat the strongest of the others. For "Boy",
    // pigments 2 and 0 must each exceed every one of 1, 3, 4, 5, 6 and 7.
    EXPECT_GT(least, most);
  }
}

// A cost text built from the checked-in one with one line changed.
std::string WithLine(int lineNo, const std::string& replacement) {
  std::string text(sealinfo::CheckedInCostText());
  std::size_t start = 0;
  for (int n = 1; n < lineNo; ++n) start = text.find('\n', start) + 1;
  const std::size_t end = text.find('\n', start);
  // The tail begins at the old line's newline, so the replacement is given without one. The chosen
  // line must end in a newline, or substr() would throw.
  return text.substr(0, start) + replacement + text.substr(end);
}

TEST(SealInteriorInfoCosts, ABadLineNamesItAndAddsNothing) {
  struct Bad {
    const char* name;
    std::string text;
    std::string said;
  };
  const std::string first = std::string(sealinfo::CheckedInCostText()).substr(0, 20);
  // One case per kind of refusal. Most answers name the line, but a row left out altogether has no
  // line to name, so "missing" expects the row instead. Its replacement starts with '#', which
  // must pass as a comment and not as a malformed line.
  const Bad rows[] = {
      {"header", WithLine(1, "row;pigment;amount"), "line 1:"},
      {"fields", WithLine(2, "3,0"), "line 2: needs row,pigment,amount"},
      {"number", WithLine(2, "3,zero,19"), "line 2: row, pigment and amount must be whole numbers"},
      {"row", WithLine(3, "469,0,5"), "line 3: row 469 is not a catalogue row"},
      {"fixed", WithLine(3, "107,0,5"), "line 3: row 107 has its cost in the catalogue"},
      {"pigment", WithLine(3, "4,9,5"), "line 3: pigment 9 is not 0 to 8"},
      {"amount", WithLine(3, "4,0,91"), "line 3: amount 91 is not 1 to 90"},
      {"order", WithLine(5, "5,0,7"), "line 5: row 5 lists its pigments out of ascending order"},
      {"missing", WithLine(2, "# row 3 left out"), "row 3 has no cost line"},
  };
  for (const Bad& b : rows) {
    SCOPED_TRACE(b.name);
    sealinfo::Table t = T;
    // The copy arrives with the costs already loaded, so they are cleared first; otherwise the
    // check below could not tell whether the failed parse had added any. Row 107 is cleared too,
    // so the "fixed" refusal cannot rest on its list being filled.
    for (auto& r : t) r.m_UsePigList.reset();
    const std::string why = sealinfo::ParseCostText(b.text, t);
    EXPECT_NE(why.find(b.said), std::string::npos) << why;
    for (const auto& r : t) EXPECT_FALSE(r.m_UsePigList) << r.m_SealObjectName;
  }
  sealinfo::Table t = T;
  // The unchanged text must parse without complaint, which shows that the refusals above come from
  // the changed line.
  EXPECT_EQ(sealinfo::ParseCostText(sealinfo::CheckedInCostText(), t), "");
}

TEST(SealInteriorInfoLookup, ByObjectAndImageName) {
  EXPECT_EQ(Info::_GetSealUniqueIndex("spr_01_01_Img_Itr_Bed_00_Rug"), 0);
  EXPECT_EQ(Info::_GetSealUniqueIndex("spr_01_01_Img_Itr_Wal_05_07"), 468);
  EXPECT_EQ(Info::_GetSealUniqueIndex("spr_01_01_Img_Itr_Bed_00_Sofa"), -1);
  EXPECT_EQ(Info::_GetSealUniqueIndex(""), -1);
  EXPECT_EQ(Info::_GetSealUniqueIndex_ForImageName("spr_01_01_Img_Itr_Kit_00_Fan"), 37);
  EXPECT_EQ(Info::_GetSealUniqueIndex_ForImageName(""), -1);
  int idx = -1;
  EXPECT_EQ(Info::_GetSearchSealDataInfo("nope", idx), nullptr);
  EXPECT_EQ(idx, -1);
  // Repeated with 7, because a failed search that wrote -1 into the index would go unseen when it
  // already held -1.
  idx = 7;
  EXPECT_EQ(Info::_GetSearchSealDataInfo("nope", idx), nullptr);
  EXPECT_EQ(idx, 7);
  // The result points into the table itself, not at a copy of the row.
  EXPECT_EQ(Info::_GetSearchSealDataInfo("spr_01_01_Img_Itr_Wal_05_07", idx), &T[468]);
  EXPECT_EQ(idx, 468);
}

class SealInteriorInfoPictures : public wftest::EngineTest {
 protected:
  static std::shared_ptr<engine::render::Sprite> Picture(const std::string& name, const std::string& texture) {
    auto tex = std::make_shared<engine::render::Texture>(texture, 4, 4);
    return engine::render::Sprite::Whole(name, tex);
  }
  // Looks at both slots of every row, so a picture bound to the wrong row or the wrong slot is
  // noticed as well.
  static bool AnyBound() {
    return std::any_of(T.begin(), T.end(), [](const auto& r) { return r.m_RefSprRsrcBase || r.m_RefSprRsrcFrame; });
  }
};

TEST_F(SealInteriorInfoPictures, AFrameTextureFillsTheFrameSlotOfItsRowOnly) {
  auto frame = Picture("spr_01_01_Img_Itr_Kit_00_Fan", "GrpS0004_F");
  Info::_SetRpfSprRsrc("GrpS0004", frame, true);
  EXPECT_EQ(T[37].m_RefSprRsrcFrame, frame);
  EXPECT_FALSE(T[37].m_RefSprRsrcBase);
  // Counts the filled slots over the whole table. Exactly one means that no other row took the
  // frame.
  int bound = 0;
  for (const auto& r : T) bound += (r.m_RefSprRsrcBase != nullptr) + (r.m_RefSprRsrcFrame != nullptr);
  EXPECT_EQ(bound, 1);
  // The table is static and outlives the test, so the picture is taken out again here.
  Info::_RefSprRsrcReset();
  EXPECT_FALSE(AnyBound());
}

TEST_F(SealInteriorInfoPictures, AnUnknownPictureOrRowChangesNothing) {
  // The first argument names a real seal, yet nothing may be bound: the sprite's own name is the
  // one looked up, and no row has it. The log line checked below quotes the texture's name.
  Info::_SetRpfSprRsrc("spr_01_01_Img_Itr_Kit_00_Fan", Picture("spr_01_01_Img_Itr_Kit_00_Sofa", "GrpS0004"), false);
  // -1 and 469 lie just outside the valid rows 0 to 468.
  Info::_SetRpfSprRsrc(-1, Picture("a", "b"), false);
  Info::_SetRpfSprRsrc(469, Picture("a", "b"), true);
  EXPECT_FALSE(AnyBound());
  const auto lines = LogLines();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Log: No Found Seal Item. ==> GrpS0004"), lines.end());
}

}  // namespace

#include <filesystem>
#include <fstream>

#include "content/home/SealPictures.h"
#include "platform/render/Sprites.h"
#include "platform/storage/Assets.h"

namespace {

class SealInteriorInfoPictureSizes : public wftest::EngineTest {
 protected:
  // A size file under a fresh asset folder: the checked-in one with one line changed.
  void WriteSizes(int lineNo, const std::string& replacement) {
    std::ifstream in(std::string(WF_SOURCE_ASSETS) + "/home/SealPictureSizes.csv");
    std::string line, text;
    // Counts from 1, so a lineNo of 0 matches no line and copies the file unchanged.
    for (int n = 1; std::getline(in, line); ++n) text += (n == lineNo ? replacement : line) + "\n";
    std::filesystem::create_directories(DataDir() + "/home");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the asset root is pointed at it.
    std::ofstream(DataDir() + "/home/SealPictureSizes.csv") << text;
    engine::Assets::SetRoot(DataDir());
  }
  void TearDown() override {
    // The root is set through a static call and would otherwise still point at this test's folder
    // when later tests run.
    engine::Assets::ResetRoot();
    wftest::EngineTest::TearDown();
  }
};

TEST_F(SealInteriorInfoPictureSizes, ABadLineDeclaresNothingAndNamesIt) {
  struct Bad {
    const char* name;
    int line;
    std::string text, said;
  };
  const Bad rows[] = {
      {"fields", 3, "spr_01_01_Img_Itr_Bed_00_Bed,235", "line 3: needs name,width,height"},
      {"size", 4, "spr_01_01_Img_Itr_Bed_00_Table,0,78", "line 4: width and height must be 1 to 4096 pixels"},
      {"order", 2, "spr_01_01_Img_Itr_Bed_00_Bed,235,125", "line 2: spr_01_01_Img_Itr_Bed_00_Bed is not the seal of catalogue row 0"},
  };
  for (const Bad& b : rows) {
    SCOPED_TRACE(b.name);
    WriteSizes(b.line, b.text);
    // The log grows from case to case. Its size is kept so that an old message cannot pass for the
    // new one.
    const std::size_t before = LogLines().size();
    EXPECT_FALSE(content::DeclareSealPictures());
    // In the first two cases the lines before the bad one are good, yet their sheet must stay
    // undeclared: the file counts as a whole or not at all.
    EXPECT_FALSE(engine::render::Placeholders::IsSheetDeclared("Home/Seals/GrpS0001"));
    const auto lines = LogLines();
    ASSERT_GT(lines.size(), before);
    EXPECT_NE(lines.back().find(b.said), std::string::npos) << lines.back();
  }
  WriteSizes(0, "");
  EXPECT_TRUE(content::DeclareSealPictures());
  EXPECT_TRUE(engine::render::Placeholders::IsSheetDeclared("Home/Seals/GrpS0001_F"));
}

}  // namespace
