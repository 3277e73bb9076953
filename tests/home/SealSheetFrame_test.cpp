// The sheet frame and its browsers: owned sheets listed and counted, wrapping pages, the
// click gate over tabs and pages, the selection cleared on a page change, question mode's
// group and first sheet, and GetSprite over an inactive tab.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "home/scr_01_00_HomeBaseControl.h"
#include "home/scr_01_02_RoomEditSealSheetBaseContolloer.h"
#include "home/scr_01_02_RoomEditSealSheetFrameController.h"
#include "home/scr_01_02_SealSheetNames.h"
#include "platform/render/Sprites.h"
#include "tests/home/SealSheetFixture.h"

namespace {
using namespace sealsheettest;
using Frame = scr_01_02_RoomEditSealSheetFrameController;
using Browser = scr_01_02_RoomEditSealSheetBaseContolloer;
using Grp = scr_SealInteriorInfo::eSealSheetGrpID;
using Tab = Frame::eTabGroupID;
// Drives the sheet frame and its browsers over a scene built by hand, calling the click handlers
// directly and reading back node activity, counter numbers and the editor's count of selection
// clears. Each test but the name check starts with Build, which marks sheets as owned, creates the
// groups, hands them to the frame and lets two frames run. Ownership, mode and room must be set
// before those frames, because the opening pages follow from them. The click gate is a flag on the
// editor, so it stops page and tab clicks alike.
constexpr const char* kAlarm = "spr_01_01_Img_Itr_Bed_00_Alarm";

// The browser and frame pointers lead into the node tree and are set anew by Build, so they go
// stale once the canvas is destroyed.
class SealSheetFrame : public SealSheetTest {
 protected:
  // The frame: interior sheets GrpS0001..3, wallpaper GrpS0033..34, floor GrpS0027..28,
  // the question group with Q001..Q008; every group with its counter.
  void Build(std::vector<Grp> owned) {
    for (Grp g : owned) G()._order_SetHaveSealSheet(g, true);
    engine::Node* canvas = engine::Node::Create("Canvas");
    engine::Node* root = engine::Node::Create("SealSheetFrame", canvas);
    interior = Group<scr_01_02_RoomEditSealSheetTypeIntrContolloer>(root, "Interior", {"GrpS0001", "GrpS0002", "GrpS0003"});
    wall = Group<scr_01_02_RoomEditSealSheetTypeWallContolloer>(root, "Wall", {"GrpS0033", "GrpS0034"});
    floor = Group<scr_01_02_RoomEditSealSheetTypeFloorContolloer>(root, "Floor", {"GrpS0027", "GrpS0028"});
    std::vector<std::string> qs;
    for (int i = 1; i <= 8; ++i) qs.push_back("Q00" + std::to_string(i));
    question = Group<scr_01_02_RoomEditSealSheetTypeIntrContolloer>(root, "Question", qs);
    // The frame comes last, when its groups exist, and gets them before a frame runs. The array
    // order is the tab order: Interior, Wall, Floor.
    frame = root->Add<Frame>().Get();
    frame->m_ArryTabGroups = {interior, wall, floor};
    frame->m_QuestionGroup = question->node();
    // Wall and floor start switched off, so a test that opens one must run a frame before it reads
    // that tab's counter.
    wall->node()->Activate(false);
    floor->node()->Activate(false);
    RunFrames(2);
  }
  // The browser is added after the counter and the sheets, so it finds a complete subtree however
  // early it looks.
  template <typename B>
  B* Group(engine::Node* root, const char* name, const std::vector<std::string>& sheets) {
    engine::Node* n = engine::Node::Create(name, root);
    Counter(n);
    engine::Node* set = engine::Node::Create("SheetSet", n);
    for (const std::string& s : sheets) {
      // Only GrpS0002 carries the alarm picture, so a search for that name has one node to find.
      SheetNode(set, "prf_01_02_Seat_" + s, {s == "GrpS0002" ? std::string(kAlarm) : "spr_01_01_Img_Itr_Bed_00_Rug"});
    }
    return n->Add<B>().Get();
  }
  // Joins the names of the listed sheets that are switched on, each followed by a space. The
  // prefix prf_01_02_Seat_ is 15 characters long, so substr(15) turns prf_01_02_Seat_GrpS0001 into
  // GrpS0001. A result of one name also proves that no second listed sheet is showing.
  static std::string Shown(Browser* b) {
    std::string out;
    for (const auto& s : b->m_SheetNodeList) out += s->IsOwnActive() ? s->Name().substr(15) + " " : "";
    return out;
  }
  Browser* interior = nullptr;
  Browser* wall = nullptr;
  Browser* floor = nullptr;
  Browser* question = nullptr;
  Frame* frame = nullptr;
};

TEST_F(SealSheetFrame, OwnedSheetsAreListedAndPagesWrapAtBothEnds) {
  Build({Grp::GrpS0001, Grp::GrpS0003, Grp::GrpS0027});
  ASSERT_EQ(interior->m_SheetNodeList.size(), 2u);
  EXPECT_FALSE(interior->node()->FindPath("SheetSet/prf_01_02_Seat_GrpS0002")->IsOwnActive());
  EXPECT_EQ(Shown(interior), "GrpS0001 ");
  EXPECT_EQ(Number(interior->node(), "prf_10_00_Cmn_Num_Left"), 1);
  EXPECT_EQ(Number(interior->node(), "prf_10_00_Cmn_Num_Right"), 2);
  // Prev on page 1 of 2 goes to page 2, and Next from there returns to page 1, so each end is
  // crossed once.
  interior->_OnClick_Prev();
  EXPECT_EQ(Shown(interior), "GrpS0003 ");
  EXPECT_EQ(Number(interior->node(), "prf_10_00_Cmn_Num_Left"), 2);
  interior->_OnClick_Next();
  EXPECT_EQ(Shown(interior), "GrpS0001 ");
  // The unowned floor sheet is hidden and not counted (its list is made when the tab is
  // first shown); with one sheet both keep it.
  frame->_OnClick_Tab_Floor();
  RunFrames(1);
  EXPECT_FALSE(floor->node()->FindPath("SheetSet/prf_01_02_Seat_GrpS0028")->IsOwnActive());
  EXPECT_EQ(floor->m_SheetNodeList.size(), 1u);
  EXPECT_EQ(Number(floor->node(), "prf_10_00_Cmn_Num_Right"), 1);
  floor->_OnClick_Next();
  floor->_OnClick_Prev();
  EXPECT_EQ(Shown(floor), "GrpS0027 ");
  // No wallpaper sheet owned: the counter reads 0 of 0.
  frame->_OnClick_Tab_Wall();
  RunFrames(1);
  EXPECT_EQ(Number(wall->node(), "prf_10_00_Cmn_Num_Left"), 0);
  EXPECT_EQ(Number(wall->node(), "prf_10_00_Cmn_Num_Right"), 0);
}

TEST_F(SealSheetFrame, APageChangeClearsTheSelectionAndTheClosedGateStopsPagesAndTabs) {
  Build({Grp::GrpS0001, Grp::GrpS0003});
  // Taken after Build, so that clears made while the scene starts do not count.
  const int clears = editor->clears;
  interior->_OnClick_Next();
  EXPECT_EQ(editor->clears, clears + 1);
  // One page click and two tab clicks follow; the count staying at clears + 1 shows that a refused
  // click leaves the selection alone.
  editor->m_IsClickEnable = false;
  interior->_OnClick_Next();
  EXPECT_EQ(Shown(interior), "GrpS0003 ");
  frame->_OnClick_Tab_Wall();
  frame->_OnClick_NextTab();
  EXPECT_EQ(frame->GetNowTabType(), Tab::Interior);
  EXPECT_EQ(editor->clears, clears + 1);
  editor->m_IsClickEnable = true;
  frame->_OnClick_Tab_Wall();
  EXPECT_EQ(frame->GetNowTabType(), Tab::Wall);
  EXPECT_FALSE(interior->node()->IsOwnActive());
  EXPECT_EQ(editor->clears, clears + 2);
  frame->_OnClick_NextTab();
  EXPECT_EQ(frame->GetNowTabType(), Tab::Floor);
  // From Floor, two steps back pass Wall and end on Interior.
  frame->_OnClick_PrevTab();
  frame->_OnClick_PrevTab();
  EXPECT_EQ(frame->GetNowTabType(), Tab::Interior);
  EXPECT_FALSE(question->node()->IsOwnActive());
}

TEST_F(SealSheetFrame, QuestionModeShowsOnlyTheQuestionGroupOnTheRoomsSheet) {
  struct Row {
    scr_01_00_HomeBaseControl::eROOMID room;
    const char* sheet;
  };
  for (const Row& r : {Row{scr_01_00_HomeBaseControl::eROOMID::No101, "Q001 "},
                       Row{scr_01_00_HomeBaseControl::eROOMID::No303, "Q008 "}}) {
    SCOPED_TRACE(r.sheet);
    // Mode and room are statics that the opening sheet depends on, so they go in before Build runs
    // its frames.
    Editor::m_eNowMode = Editor::eMODE_LIST::QUESTION;
    scr_01_00_HomeBaseControl::s_NowRoomID = r.room;
    Build({Grp::GrpS0001});
    EXPECT_TRUE(question->node()->IsOwnActive());
    EXPECT_FALSE(interior->node()->IsOwnActive());
    // All eight are listed although only GrpS0001 is owned: ownership does not filter the question
    // sheets.
    EXPECT_EQ(question->m_SheetNodeList.size(), 8u);
    EXPECT_EQ(Shown(question), r.sheet);
    frame->_OnClick_Tab_Wall();
    EXPECT_FALSE(wall->node()->IsOwnActive());
    // The frame's parent is the canvas, so the whole scene goes. The frame run afterwards lets the
    // removal finish before the next row builds nodes of the same names.
    engine::Destroy(frame->node()->Parent());
    RunFrames(1);
  }
}

TEST_F(SealSheetFrame, GetSpriteFindsAPictureOnAnInactiveTabGroup) {
  Build({Grp::GrpS0001, Grp::GrpS0002});
  auto spr = engine::render::Sprites::Load("Sprites/Img/" + std::string(kAlarm));
  // The picture's node bears the sprite's name. It lies on the second page, so its sheet is off
  // even before the tab is left.
  interior->node()->FindPath(std::string("SheetSet/prf_01_02_Seat_GrpS0002/") + kAlarm)->Get<engine::ui::Image>()
      ->SetSprite(spr);
  frame->_OnClick_Tab_Floor();
  ASSERT_FALSE(interior->node()->IsOwnActive());
  EXPECT_EQ(frame->GetSprite(kAlarm), spr);
  EXPECT_EQ(frame->GetSprite("spr_01_01_Img_Itr_Nothing"), nullptr);
}

TEST_F(SealSheetFrame, SheetNamesReadBackAndNonSheetsAreNone) {
  EXPECT_EQ(sealsheet::FromName("GrpS0001"), Grp::GrpS0001);
  EXPECT_EQ(sealsheet::FromName("GrpS0038"), Grp::GrpS0038);
  EXPECT_EQ(sealsheet::FromName("GrpS1016"), Grp::GrpS1016);
  // This member has three digits where the others have four; the name is matched as written, not
  // padded.
  EXPECT_EQ(sealsheet::FromName("GrpS009"), Grp::GrpS009);
  EXPECT_EQ(sealsheet::NameOf(Grp::GrpS2008), "GrpS2008");
  EXPECT_EQ(sealsheet::FromName("MAX"), std::nullopt);
  EXPECT_EQ(sealsheet::FromName("Q001"), std::nullopt);
  EXPECT_EQ(sealsheet::NameOf(Grp::Uknow), "");
}

}  // namespace
