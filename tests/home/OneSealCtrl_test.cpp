// Seal cells: the view over held, used and the count record, the selected look, the
// pulse frame by frame and the click report behind the editor's gate.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Find.h"
#include "platform/ui/Button.h"
#include "tests/home/SealSheetFixture.h"

namespace {
using namespace sealsheettest;
// The same string names the count record and the sheet's image node, so Counts and RugCell have to
// be given the same name to meet.
constexpr const char* kRug = "spr_01_01_Img_Itr_Bed_00_Rug";

class OneSealCtrl : public SealSheetTest {
 protected:
  // A started interior sheet with the rug's cell (and its frame) and one more image.
  Cell* RugCell(const std::string& name = kRug) {
    engine::Node* sheet = SheetNode(engine::Node::Create("Canvas"), "prf_01_02_Seat_GrpS0001", {name});
    // The type is set before the frame below runs, so the sheet already has it when it starts; the
    // cell is looked up only after that frame.
    sheet->Add<scr_01_02_OneSealSheetTypeItrlCtrl>()->SetSealType(scr_01_02_OneSealSheetBaseCtrl::SEALTYPE::Itrl);
    RunFrames(1);
    return sheet->FindPath(name)->Get<Cell>();
  }
};

// Each row sets the counts, builds a fresh sheet, selects the cell and then refreshes it. 3 held
// with 2 used leaves one to put and shows the plain picture, while 3 of 3 keeps the picture but
// greys it. 9 of 9 turns the picture off altogether, so being fully used is not by itself what
// decides between greyed and hidden.
TEST_F(OneSealCtrl, TheViewFollowsHeldUsedAndTheRecord) {
  struct Row {
    const char* name;
    const char* seal;
    int held, used;
    // Expected state: the frame node active, the picture enabled, and the picture drawn with the
    // grey material.
    bool frame, picture, greyed;
  };
  const Row rows[] = {
      {"used up", kRug, 9, 9, true, false, false},
      {"all put", kRug, 3, 3, true, true, true},
      {"one left", kRug, 3, 2, true, true, false},
      {"none held", kRug, 0, 0, false, true, true},
      {"no record", "spr_01_01_Img_Itr_NoSuchSeal", 0, 0, false, true, true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // Counts are written only for the rug; the other name is left without a record so that the
    // missing entry itself is tested.
    if (std::string(r.seal) == kRug) Counts(kRug, r.held, r.used);
    Cell* cell = RugCell(r.seal);
    ASSERT_NE(cell, nullptr);
    // Selecting first gives the refresh something to undo: the flag and both scales must be back
    // at their unselected values.
    cell->_SelectedFocus();
    cell->_ViewRefresh();
    EXPECT_FALSE(cell->m_IsSealSelect);
    EXPECT_EQ(cell->m_FrameImage->node()->IsOwnActive(), r.frame);
    EXPECT_EQ(cell->m_priv_AtachImage->enabled(), r.picture);
    EXPECT_EQ(cell->m_priv_AtachImage->SharedMaterial() == grey, r.greyed);
    EXPECT_FLOAT_EQ(cell->node()->LocalScale().x, 0.75f);
    EXPECT_FLOAT_EQ(cell->m_FrameImage->node()->LocalScale().x, 1.5f);
    // The cell's grandparent is the Canvas made in RugCell, so this removes the row's whole tree
    // before the next row builds its own.
    engine::Destroy(cell->node()->Parent()->Parent());
    RunFrames(1);
  }
}

TEST_F(OneSealCtrl, TheSelectedLookGrowsTakesTheSheetColourAndTheEditorsMaterial) {
  Counts(kRug, 2, 0);
  Cell* cell = RugCell();
  ASSERT_NE(cell, nullptr);
  EXPECT_FALSE(cell->m_IsSealSelect);  // the first refresh cleared it
  cell->_SelectedFocus();
  EXPECT_TRUE(cell->m_IsSealSelect);
  EXPECT_FLOAT_EQ(cell->node()->LocalScale().x, 0.8f);
  // Cell and frame grow by the same ratio: 0.75 to 0.8 and 1.5 to 1.6 are both 16/15.
  EXPECT_FLOAT_EQ(cell->m_FrameImage->node()->LocalScale().x, 1.6f);
  EXPECT_EQ(cell->m_priv_AtachImage->SharedMaterial(), pulse);
  EXPECT_EQ(cell->m_FrameImage->GetColor(), engine::Color(100 / 255.0f, 140 / 255.0f, 210 / 255.0f, 1.0f));
  cell->_LeaveFocus();
  EXPECT_FALSE(cell->m_IsSealSelect);
  // With 2 held and none used the cell is not greyed, so leaving gives no material at all rather
  // than the grey one.
  EXPECT_EQ(cell->m_priv_AtachImage->SharedMaterial(), nullptr);
  EXPECT_FLOAT_EQ(cell->node()->LocalScale().x, 0.75f);
}

// 0 -> 50 by 5 in 10 frames, back in 10, then 8 frames held at 0; "_Color" only while selected.
TEST_F(OneSealCtrl, ThePulseRisesFallsAndHoldsFrameByFrame) {
  Counts(kRug, 2, 0);
  Cell* cell = RugCell();
  ASSERT_NE(cell, nullptr);
  // RugCell has already run a frame, so the pulse is set to a known start: value 0, rising, not
  // holding, nothing waited.
  cell->m_Material_ColorValue = 0.0f;
  cell->m_IsMaterial_ColorValueBig = true;
  cell->m_IsCoolTime = false;
  cell->m_WaitCount = 0;
  cell->_SelectedFocus();
  std::vector<int> values;
  for (int f = 0; f < 30; ++f) {
    RunFrames(1);
    values.push_back(int(cell->m_Material_ColorValue));
    // The value is a grey level out of 255: at the peak of 50 red, green and blue are each 50/255,
    // with alpha left at 1.
    const float v = cell->m_Material_ColorValue / 255.0f;
    EXPECT_EQ(pulse->GetColor(Cell::kPulseColor), engine::Color(v, v, v, 1.0f)) << f;
  }
  // Frames 0 to 9 rise to 50, 10 to 19 fall to 0, 20 to 27 hold, and 28 and 29 start the next rise
  // with 5 and 10.
  const std::vector<int> want = {5,  10, 15, 20, 25, 30, 35, 40, 45, 50, 45, 40, 35, 30, 25,
                                 20, 15, 10, 5,  0,  0,  0,  0,  0,  0,  0,  0,  0,  5,  10};
  EXPECT_EQ(values, want);
  cell->_LeaveFocus();
  // White serves as a marker no pulse step would write, so finding it after three more frames
  // shows the unselected cell left the shared material alone.
  pulse->SetColor(Cell::kPulseColor, engine::Color::White);
  RunFrames(3);
  EXPECT_EQ(pulse->GetColor(Cell::kPulseColor), engine::Color::White);
}

TEST_F(OneSealCtrl, AClickReportsClickSelectOnlyWhileTheGateIsOpen) {
  Counts(kRug, 1, 0);
  Cell* cell = RugCell();
  ASSERT_NE(cell, nullptr);
  engine::ui::PointerEventData e;
  auto* itrl = static_cast<scr_01_02_OneSealCtylTypeItrl*>(cell);
  itrl->OnPointerClick(e);
  // Asserted rather than expected, because the next lines index the first report.
  ASSERT_EQ(editor->reports.size(), 1u);
  EXPECT_EQ(editor->reports[0].first, Code::ClickSelect);
  EXPECT_EQ(editor->reports[0].second, cell);
  editor->m_IsClickEnable = false;
  itrl->OnPointerClick(e);
  EXPECT_EQ(editor->reports.size(), 1u);
  // A cell the catalogue lacks never reports.
  editor->m_IsClickEnable = true;
  // The gate is open again here, so only the missing record can explain the silence.
  auto* unknown = static_cast<scr_01_02_OneSealCtylTypeItrl*>(RugCell("spr_01_01_Img_Itr_NoSuchSeal"));
  unknown->OnPointerClick(e);
  EXPECT_EQ(editor->reports.size(), 1u);
  EXPECT_EQ(unknown->m_SealUniqueIndex, -1);
}

TEST_F(OneSealCtrl, APaperCellTakesItsFramesPlaceAndClicksThroughItsButton) {
  // Index kInteriorCount is the first entry after the interior ones, which makes it a paper seal.
  const std::string paper = scr_SealInteriorInfo::m_SearDataInfoTable[size_t(scr_SealInteriorInfo::kInteriorCount)]
                                .m_SealObjectName;
  Counts(paper, 1, 0);
  engine::Node* sheet = engine::Node::Create("prf_01_02_Seat_GrpS0033", engine::Node::Create("Canvas"));
  sheet->Add<engine::ui::RectLayout>();
  engine::Node* img = ImageNode(sheet, paper);
  img->Add<engine::ui::Button>();
  engine::Node* frame = ImageNode(sheet, paper + "_F");
  // Only the frame gets this position and size; finding them on the image after the start shows
  // the cell took them over.
  frame->Get<engine::ui::RectLayout>()->SetAnchoredPosition({40, -20});
  frame->Get<engine::ui::RectLayout>()->SetSizeDelta({300, 200});
  sheet->Add<scr_01_02_OneSealSheetTypePaperCtrl>()->SetSealType(scr_01_02_OneSealSheetBaseCtrl::SEALTYPE::Wal);
  RunFrames(1);
  Cell* cell = img->Get<Cell>();
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(img->Get<engine::ui::RectLayout>()->AnchoredPosition(), engine::Vec2(40, -20));
  EXPECT_EQ(img->Get<engine::ui::RectLayout>()->SizeDelta(), engine::Vec2(300, 200));
  EXPECT_EQ(cell->m_GrayScaleMaterial, hsv);
  // The peak differs by kind: 40 here, against the 50 the interior cell's pulse reaches.
  EXPECT_EQ(cell->m_Material_MaxColorValue, 40);
  img->Get<engine::ui::Button>()->Click();
  // Exactly one report: the button's click must not be counted twice.
  ASSERT_EQ(editor->reports.size(), 1u);
  EXPECT_EQ(editor->reports[0].second, cell);
  cell->_SelectedFocus();
  EXPECT_FLOAT_EQ(img->LocalScale().x, 1.06f);
  EXPECT_EQ(cell->m_FrameImage->GetColor(), engine::Color(142 / 255.0f, 210 / 255.0f, 101 / 255.0f, 1.0f));
}

}  // namespace
