// The pigment list: the nine held counts as its displays show them.
#include <gtest/gtest.h>

#include "screens/scr_10_06_PigListController.h"
#include "system/scr_10_00_CmnNumBaseControl.h"
#include "tests/screens/MenuPopupFixture.h"

namespace {
using Ctl = scr_10_06_PigListController;

// Sets three of the nine counts on the save owner, opens the list and compares all displays in
// order, so a swapped display fails as well as a wrong number.
class PigListControllerTest : public menupopuptest::MenuPopupTest {};

TEST_F(PigListControllerTest, EachDisplayShowsItsPigmentsHeldCount) {
  game->_order_SetPigmentNum(0, 7);
  game->_order_SetPigmentNum(4, 1234);
  game->_order_SetPigmentNum(8, 9999);
  Ctl* c = Open<Ctl>("scn_10_06_PigList");
  ASSERT_NE(c, nullptr);
  std::vector<int> shown;
  // A missing display is recorded as -1, which matches no expected count.
  for (const auto& d : c->m_ArryPigCntCtrl) shown.push_back(d ? d->m_iNumber : -1);
  EXPECT_EQ(shown, (std::vector<int>{7, 0, 0, 0, 1234, 0, 0, 0, 9999}));
}

}  // namespace
