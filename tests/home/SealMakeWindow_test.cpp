// The seal-making window over its seven edge cases as one table, the pigment panel's
// numbers, tint and have-max mark, and the bubble that goes when its animator ends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "home/scr_01_02_PigmentPanelController.h"
#include "home/scr_01_02_PutBubbleEffectCtrl.h"
#include "home/scr_01_02_RoomEditSealMakeWindowController.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ClipBuilder.h"
#include "platform/anim/ControllerBuilder.h"
#include "platform/anim/Controllers.h"
#include "platform/render/Sprites.h"
#include "platform/scene/Content.h"
#include "platform/ui/Button.h"
#include "system/scr_10_00_CmnNumImageControl.h"
#include "tests/home/SealSheetFixture.h"

namespace {
using namespace sealsheettest;
using Window = scr_01_02_RoomEditSealMakeWindowController;
using Panel = scr_01_02_PigmentPanelController;
using SealRecord = scr_SealInteriorInfo::SealDataInfo;
using Pig = scr_PigmetInfo::ePigmentID;
// Every window case uses this one seal, and its held and used counts are written to the save under
// the same name.
constexpr const char* kRug = "spr_01_01_Img_Itr_Bed_00_Rug";

class SealMakeTest : public SealSheetTest {
 protected:
  // Builds a number control with a single digit image as its base, and links the two by hand
  // before any frame runs.
  static engine::Node* Num(engine::Node* parent, const char* name) {
    engine::Node* n = engine::Node::Create(name, parent);
    n->Add<engine::ui::RectLayout>();
    engine::Node* digit = ImageNode(n, "Num_0");
    n->Add<scr_10_00_CmnNumImageControl>()->ImageNumBase = digit->Get<engine::ui::Image>();
    return n;
  }
  // The children exist before the Panel is added, so the component meets a complete tree.
  static engine::Node* PanelNode(engine::Node* parent, const std::string& name) {
    engine::Node* p = engine::Node::Create(name, parent);
    p->Add<engine::ui::RectLayout>();
    ImageNode(p, "spr_01_02_Img_Slash");
    Num(p, "prf_10_00_Cmn_Num_Left");
    Num(p, "prf_10_00_Cmn_Num_Right");
    engine::Node::Create("spr_01_02_Img_PigBase_Bk", p)->Activate(false);
    p->Add<Panel>();
    return p;
  }
  // The window's tree under "spr_01_02_Wnd_Pig/", then the controller.
  Window* MakeWindow() {
    engine::Node* root = engine::Node::Create("SealMakeWindow", engine::Node::Create("Canvas"));
    engine::Node* w = engine::Node::Create("spr_01_02_Wnd_Pig", root);
    engine::Node::Create("Txt_Count_Right", w)->Add<engine::ui::Text>();
    engine::Node::Create("Txt_Count_Left", w)->Add<engine::ui::Text>();
    Num(w, "prf_10_00_Cmn_Num_Left");
    Num(w, "prf_10_00_Cmn_Num_Right");
    for (const char* b : {"Btn_Make", "Btn_Copy", "Btn_Put"}) ImageNode(w, b)->Add<engine::ui::Button>();
    engine::Node* content = engine::Node::Create("Content", w);
    for (const char* p : Window::kPanelNames) PanelNode(content, std::string("prf_01_02_PigList_") + p);
    engine::Node* picture = ImageNode(root, "Img_Interior");
    Window* win = root->Add<Window>().Get();
    // Assigned by hand: the picture hangs directly under the root, outside the "spr_01_02_Wnd_Pig"
    // branch.
    win->m_AtachInteriorImage = picture->Get<engine::ui::Image>();
    // One frame passes with the tree complete before the caller touches the window.
    RunFrames(1);
    return win;
  }
  // Reads the button's own flag, so a hidden parent would not change the answer.
  static bool Shown(const engine::Ref<engine::ui::Button>& b) { return b->node()->IsOwnActive(); }
  // An exact match: the listed panels must be active and all others inactive. An empty list
  // therefore asks for every panel to be hidden. A panel's index is its pigment id.
  static bool Panels(Window* w, std::vector<int> ids) {
    for (int i = 0; i < Window::kPanelCount; ++i) {
      const bool want = std::find(ids.begin(), ids.end(), i) != ids.end();
      if (w->m_PigPanels[size_t(i)]->node()->IsOwnActive() != want) return false;
    }
    return true;
  }
};

using SealMakeWindow = SealMakeTest;

TEST_F(SealMakeWindow, TheButtonsAndCountsFollowTheEdgeCases) {
  // The first fields set up the save, the mode and the record; those from makeShown on are what
  // the window must show for them.
  struct Row {
    const char* name;
    bool record;
    std::vector<std::pair<int, int>> costs;  // pigment, amount
    int held, used;
    bool question;
    std::vector<int> pigments;  // held pigments by id (0..8)
    // The shown and on flags are separate because a hidden button's state is checked too: in
    // "UsedAboveHeld" Make is hidden but still interactable.
    bool makeShown, makeOn, copyShown, copyOn, putOn;
    int left, shownHeld;
    bool red;
  };
  const std::vector<int> rich(9, 99);
  std::vector<int> oneShort(9, 99);
  // Pigment 3 drops to 1, below the 2 that "OnePanelShort" asks for, while pigment 0 stays
  // plentiful. One short pigment is enough to turn copying off.
  oneShort[3] = 1;
  // Left is held less used, but not below 0: 9 - 2 gives 7, while 1 - 3 gives 0 with the count in
  // red and 3 shown as held. Make shows while none is held and Copy otherwise, never both. Putting
  // is allowed just where left is above 0. Nine held, question mode, a short pigment or no record
  // turns Make and Copy off.
  const Row rows[] = {
      {"EmptyCostList", true, {}, 3, 1, false, rich, false, true, true, true, true, 2, 3, false},
      {"HeldNine", true, {{0, 5}}, 9, 2, false, rich, false, false, true, false, true, 7, 9, false},
      {"QuestionHeldOne", true, {{0, 5}}, 1, 0, true, rich, false, false, true, false, true, 1, 1, false},
      {"NoneHeldNoneUsed", true, {{0, 5}}, 0, 0, false, rich, true, true, false, true, false, 0, 0, false},
      {"UsedAboveHeld", true, {{0, 5}}, 1, 3, false, rich, false, true, true, true, false, 0, 3, true},
      {"OnePanelShort", true, {{0, 5}, {3, 2}}, 2, 0, false, oneShort, false, false, true, false, true, 2, 2, false},
      {"NoRecord", false, {}, 0, 0, false, rich, true, false, false, false, false, 0, 0, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    Editor::m_eNowMode = r.question ? Editor::eMODE_LIST::QUESTION : Editor::eMODE_LIST::NORMAL;
    // Sets all nine pigments for each case, so the shortage from "OnePanelShort" does not carry
    // over into the next one.
    for (int i = 0; i < 9; ++i) G()._order_SetPigmentNum(i, r.pigments[size_t(i)]);
    Counts(kRug, r.held, r.used);
    SealRecord rec;
    rec.m_SealObjectName = kRug;
    std::vector<scr_SealInteriorInfo::UsePigNumI> costs;
    for (auto [id, n] : r.costs) costs.emplace_back(static_cast<Pig>(id), n);
    // Assigned even when empty, so "EmptyCostList" tests a list that is present with nothing in
    // it, not an absent one.
    rec.m_UsePigList = costs;
    Window* w = MakeWindow();
    auto pic = engine::render::Sprites::Load("Sprites/Img/spr_01_01_Img_Itr_Bed_00_Rug");
    // Without a record the picture is null as well, and the window must then hide its image and
    // all its panels.
    w->_ChangeSealParams(r.record ? &rec : nullptr, r.record ? pic : nullptr);
    EXPECT_EQ(Shown(w->m_btn_Make), r.makeShown);
    EXPECT_EQ(w->m_btn_Make->Interactable(), r.makeOn);
    EXPECT_EQ(Shown(w->m_btn_Dupl), r.copyShown);
    EXPECT_EQ(w->m_btn_Dupl->Interactable(), r.copyOn);
    EXPECT_EQ(w->IsEnablePut(), r.putOn);
    EXPECT_EQ(w->m_text_SealUsedNum->GetText(), std::to_string(r.left));
    EXPECT_EQ(w->m_text_SealHaveNum->GetText(), std::to_string(r.shownHeld));
    // The same count appears as text and as a digit control, and the two must agree.
    EXPECT_EQ(w->m_CmnNumCtrl_SealUsedNum->m_iNumber, r.left);
    EXPECT_EQ(w->m_text_SealUsedNum->GetColor() == engine::Color(1, 0, 0, 1), r.red);
    EXPECT_EQ(w->m_AtachInteriorImage->node()->IsOwnActive(), r.record);
    std::vector<int> ids;
    for (auto [id, n] : r.costs) ids.push_back(id);
    EXPECT_TRUE(Panels(w, r.record ? ids : std::vector<int>{}));
    // At nine held, the panel in use shows the have-max mark in place of its cost number.
    if (std::string(r.name) == "HeldNine") {
      EXPECT_TRUE(w->m_PigPanels[0]->m_HaveMax->IsOwnActive());
      EXPECT_FALSE(w->m_PigPanels[0]->m_CmnNumCtrl_MakeNum->node()->IsOwnActive());
    }
    // Panel 3 has 1 of the 2 it needs and takes the short colour; panel 0 has 99 for a cost of 5
    // and keeps the ink colour. The tint is decided panel by panel.
    if (std::string(r.name) == "OnePanelShort") {
      EXPECT_EQ(w->m_PigPanels[3]->m_img_Slash->GetColor(), Panel::kShort);
      EXPECT_EQ(w->m_PigPanels[0]->m_img_Slash->GetColor(), Panel::kInk);
    }
    // Removes the whole canvas, so that the next case starts without this window. The window was
    // handed the address of the local rec, so it goes before rec leaves scope.
    engine::Destroy(w->node()->Parent());
    RunFrames(1);
  }
}

using PigmentPanel = SealMakeTest;

TEST_F(PigmentPanel, ShowsHeldOverCostRedWhenShortAndTheMarkInPlaceOfTheCost) {
  Panel* p = PanelNode(engine::Node::Create("Canvas"), "prf_01_02_PigList_Red")->Get<Panel>();
  RunFrames(1);
  // A panel that has been given no numbers yet reads 0.
  EXPECT_EQ(p->m_CmnNumCtrl_HaveNum->m_iNumber, 0);
  // Held comes first and cost second: 4 of 7 is short.
  p->_SetNumParams(4, 7);
  EXPECT_EQ(p->m_CmnNumCtrl_HaveNum->m_iNumber, 4);
  EXPECT_EQ(p->m_CmnNumCtrl_MakeNum->m_iNumber, 7);
  EXPECT_EQ(p->m_img_Slash->GetColor(), Panel::kShort);
  // Holding exactly the cost is enough, so the slash returns to ink at 7 of 7.
  p->_SetNumParams(7, 7);
  EXPECT_EQ(p->m_img_Slash->GetColor(), Panel::kInk);
  p->SetVisibleHaveMax(true);
  EXPECT_TRUE(p->m_HaveMax->IsOwnActive());
  EXPECT_FALSE(p->m_CmnNumCtrl_MakeNum->node()->IsOwnActive());
  // The mark and the cost number swap in both directions; hiding the mark must bring the number
  // back.
  p->SetVisibleHaveMax(false);
  EXPECT_FALSE(p->m_HaveMax->IsOwnActive());
  EXPECT_TRUE(p->m_CmnNumCtrl_MakeNum->node()->IsOwnActive());
}

// The bubble copy goes on the frame its animator enters "EffectEnd".
TEST_F(SealMakeWindow, TheBubbleGoesOnTheFrameItsAnimatorEndsTheEffect) {
  // A small two-state controller registered under a test name, so the effect is tested without the
  // game's own animation. The state name "EffectEnd" is what the test relies on.
  engine::Content::Controller("Tests/ant_Bubble", [](engine::anim::ControllerBuilder& c) {
    engine::anim::ClipBuilder pop(0.2f, false), end(1.0f, true);
    auto& base = c.Layer("Base Layer");
    base.State("Pop", pop.Build("mot_Pop")).Default();
    base.State("EffectEnd", end.Build("mot_End"));
    // Driven by exit time alone, so the bubble reaches its end state without a trigger from the
    // test.
    base.Transition("Pop", "EffectEnd").ExitTime(1.0f);
  });
  engine::Node* n = engine::Node::Create("Bubble");
  auto* anim = n->Add<engine::anim::Animator>().Get();
  anim->SetController(engine::anim::Controllers::Load("Tests/ant_Bubble"));
  n->Add<scr_01_02_PutBubbleEffectCtrl>();
  // The reference turns false once the node is destroyed, whereas the plain pointer n could no
  // longer be used to ask.
  engine::Ref<engine::Node> ref = n;
  // Until its animator shows the end state the bubble stays; the step that follows removes it.
  ASSERT_TRUE(RunUntil([&] { return !ref || anim->Current(0).Is("EffectEnd"); }, 30));
  // The wait also stops if the node vanished early, so this tells the two outcomes apart: the
  // bubble must still exist when the end state is first seen.
  ASSERT_TRUE(ref);
  RunFrames(1);
  EXPECT_FALSE(ref);
}

}  // namespace
