// The seal sheets' and making window's builders: 38 sheets of catalogue seals, each with
// its frame; the question sheets carrying exactly their rooms' seals to make (Q001 only
// the chest); the window's paths and nine panels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/home/SealSheetContent.h"
#include "home/scr_01_02_PigmentPanelController.h"
#include "home/scr_01_02_RoomEditSealMakeWindowController.h"
#include "platform/core/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "system/scr_10_00_CmnNumImageControl.h"
#include "tests/support/SourceAssetsFixture.h"

namespace {
using SealSheetContent = wftest::SourceAssetsTest;

// Lists the names of the direct children that carry an Image, in child order. Deeper nodes are not
// visited and children without an Image are left out, so the result can be compared with an exact
// list.
std::vector<std::string> Images(engine::Node* sheet) {
  std::vector<std::string> out;
  for (engine::Node* c : sheet->Children()) {
    if (c->Get<engine::ui::Image>()) out.push_back(c->Name());
  }
  return out;
}

TEST_F(SealSheetContent, SheetsHoldTheirSealsAndTheQuestionSheetsOnlyWhatIsToBeMade) {
  engine::Node* canvas = engine::Node::Create("Canvas");
  content::BuildSealSheetFrame(engine::NodeBuilder(canvas, nullptr));
  engine::Node* frame = canvas->FindPath(content::kSealSheetFrame);
  ASSERT_NE(frame, nullptr);
  int sheets = 0;
  // The total is summed over the three tabs. The question sheets hang under their own "Question"
  // node and do not count towards the 38.
  for (const char* tab : {"Tab_Interior", "Tab_Floor", "Tab_Wall"}) {
    sheets += static_cast<int>(frame->FindPath(std::string(tab) + "/SheetSet")->Children().size());
  }
  EXPECT_EQ(sheets, 38);
  engine::Node* rugSheet = frame->FindPath("Tab_Interior/SheetSet/prf_01_02_Seat_GrpS0001");
  ASSERT_NE(rugSheet, nullptr);
  // Checked before the parity below, because an empty sheet has zero images and would pass as
  // even.
  EXPECT_FALSE(Images(rugSheet).empty());
  EXPECT_EQ(Images(rugSheet).size() % 2, 0u);  // every seal with its frame
  // The comparison covers order and length: the "_F" image has to come before the seal's own, and
  // any further image on the sheet fails.
  EXPECT_EQ(Images(frame->FindPath("Question/SheetSet/prf_01_02_Seat_Q001")),
            (std::vector<std::string>{"spr_01_01_Img_Itr_Bed_01_Chest_F", "spr_01_01_Img_Itr_Bed_01_Chest"}));
  // For this sheet its presence is enough; the contents are not compared.
  EXPECT_NE(frame->FindPath("Question/SheetSet/prf_01_02_Seat_Q008"), nullptr);
}

// Builds the window under a bare canvas, with no controller started, and checks the references the
// builder filled in.
TEST_F(SealSheetContent, TheMakingWindowHasItsPathsAndNinePanels) {
  engine::Node* canvas = engine::Node::Create("Canvas");
  content::BuildSealMakeWindow(engine::NodeBuilder(canvas, nullptr));
  auto* w = canvas->FindInSubtree<scr_01_02_RoomEditSealMakeWindowController>(true);
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->m_btn_Make && w->m_btn_Dupl && w->m_btn_Put && w->m_text_SealHaveNum && w->m_CmnNumCtrl_SealUsedNum);
  // Each panel reference is tested before its parts are read, since an empty one could not be
  // followed.
  for (const auto& p : w->m_PigPanels) {
    ASSERT_TRUE(p);
    EXPECT_TRUE(p->m_img_Slash && p->m_CmnNumCtrl_HaveNum && p->m_CmnNumCtrl_MakeNum && p->m_HaveMax);
  }
}

}  // namespace
