// The rewards an extra stage pays, as the pop-up shows them and the stage clear reads them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/scr_02_WorldMapExtraStagePoupCtrl.h"
#include "system/scr_00_00_SystemBaseLinks.h"
#include "tests/data/SaveDataFixture.h"

namespace {
using Popup = scr_02_WorldMapExtraStagePoupCtrl;
using Links = scr_00_00_SystemBaseLinks;

// Checks which rewards an extra stage pays for a given stage, extra stage and set of saved clear
// counts. Text flattens a reward list into one string, so a case is a single comparison. Clears
// writes the counts into the live record that GetExStageGift reads, so it has to run before the
// query. The last test reaches the same rewards through the links that InstallLinks fills.
std::string Text(const std::vector<Popup::GiftPARAM_I>& gifts) {
  std::string s;
  for (const auto& g : gifts) {
    if (!s.empty()) s += ", ";
    s += std::to_string(g.m_ItemTYPE) + ":" + std::to_string(g.m_ItemID) + "x" + std::to_string(g.m_ItemNUM);
  }
  return s;
}

class WorldMapExtraStageGifts : public savetest::SaveDataTest {
 protected:
  // Writes from extra stage 0 upwards. Counts beyond the end of a short list keep their old value,
  // so the caller sets all four to zero first.
  void Clears(int stage, std::vector<int> counts) {
    for (int ex = 0; ex < static_cast<int>(counts.size()); ++ex) {
      G()._order_SetExtraStageClearParam(stage, ex, counts[static_cast<std::size_t>(ex)]);
    }
  }
};

TEST_F(WorldMapExtraStageGifts, ByClearCounts) {
  struct Case {
    const char* what;
    int stage;
    std::vector<int> counts;
    int ex;
    const char* gifts;  // type:id x count (Pigment 0, Clothes 2; rare pigment 8)
  };
  // Indexes start at 0, so "stage 4 extra 4" is 3 and 3. On stage 9 the sum of the counts picks
  // the cleared reward: {1, 1, 0, 0} sums to 2, even, and pays pigment 4 for extra 1, while {2, 1,
  // 2, 0} sums to 5, odd, and pays pigment 2 for extra 3. The damaged row sums to -3, whose
  // remainder by 2 is -1 in C++, and must still count as odd.
  const Case cases[] = {
      {"stage 1 extra 1 not cleared", 0, {}, 0, "0:0x20, 0:8x1"},
      {"stage 1 extra 2 not cleared: a costume", 0, {}, 1, "2:0x1, 0:8x1"},
      {"stage 1 extra 1 cleared once", 0, {1}, 0, "0:0x30, 0:8x1"},
      {"stage 4 extra 4 not cleared", 3, {1, 1, 1}, 3, "2:7x1, 0:8x1"},
      {"stage 8 extra 3 cleared", 7, {0, 0, 2}, 2, "0:7x30, 0:8x1"},
      {"stage 9 extra 4 not cleared", 8, {1, 0, 0, 0}, 3, "2:17x1, 0:8x1"},
      {"stage 9, even total, extra 1", 8, {1, 1, 0, 0}, 0, "0:4x30, 0:8x1"},
      {"stage 9, even total, extra 4", 8, {1, 1, 1, 1}, 3, "0:7x30, 0:8x1"},
      {"stage 9, odd total, extra 1", 8, {1, 0, 0, 0}, 0, "0:0x30, 0:8x1"},
      {"stage 9, odd total, extra 3", 8, {2, 1, 2, 0}, 2, "0:2x30, 0:8x1"},
      {"stage 9, damaged negative total", 8, {1, -4, 0, 0}, 0, "0:0x30, 0:8x1"},
      {"stage outside the tables", 9, {}, 0, ""},
      {"extra stage outside the tables", 0, {}, 4, ""},
      {"negative extra stage", 0, {}, -1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (int s = 0; s < 9; ++s) Clears(s, {0, 0, 0, 0});
    // The row with stage 9 lies past the tables, so nothing is written for it.
    if (c.stage < 9) Clears(c.stage, c.counts);
    EXPECT_EQ(Text(Popup::GetExStageGift(c.stage, c.ex)), c.gifts);
  }
}

TEST_F(WorldMapExtraStageGifts, WithoutASaveOwnerNothingCountsAsCleared) {
  engine::Destroy(owner->node());
  RunFrames(1);
  // The amount is 20, the reward before a first clear, and not the 30 paid after one.
  EXPECT_EQ(Text(Popup::GetExStageGift(0, 0)), "0:0x20, 0:8x1");
}

TEST_F(WorldMapExtraStageGifts, TheSystemBaseReadsThemThroughItsLinks) {
  Popup::InstallLinks();
  // An empty link cannot be called, so the test stops here if one was not filled.
  ASSERT_TRUE(Links::GetExStageGift);
  ASSERT_TRUE(Links::ArrayGiftModelList);
  EXPECT_EQ(Text(Links::GetExStageGift(2, 1)), "2:4x1, 0:8x1");
  const int models[] = {8, 9, 10, 11, 12, 13, 14, 16, 17, 19, 21, 22, 24, 25, 26, 28, 30, 31};
  for (int i = 0; i < 18; ++i) EXPECT_EQ(Links::ArrayGiftModelList(i), models[i]) << i;
  // 18 entries make 17 the last valid index; one past either end must give kNoCostume.
  EXPECT_EQ(Links::ArrayGiftModelList(18), Links::kNoCostume);
  EXPECT_EQ(Links::ArrayGiftModelList(-1), Links::kNoCostume);
}

}  // namespace
