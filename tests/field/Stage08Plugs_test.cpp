// The plug board and the slider switch: picking a plug and plugging it in, refusals and
// their sounds, moves and pull-outs, what solves it, the saved links and their checks and
// the redraw after a reload; the slider's walk and its place markers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "field/stages/stage08/scr_03_08_Que04_PzlAddProc_DraAIptCtrl.h"
#include "field/stages/stage08/scr_03_08_Que04_PzlAddProc_SwInfo_DraBIptCtrl.h"
#include "platform/core/Node.h"
#include "tests/field/StageScriptFixture.h"

namespace fieldtest {
namespace {

using Board = scr_03_08_Que04_PzlAddProc_DraAIptCtrl;
using Piece = scr_03_08_Que04_PzlAddProc_SwInfo_DraAIptCtrl;
using Answer = Board::eANSWER_STATE;

class Stage08Plugs : public StageScriptTest {
 protected:
  // Makes a new board with five plugs followed by `sockets` sockets, so a test can call it again
  // for a fresh one. The members then point at the latest board.
  void Build(int sockets) {
    root = engine::Node::Create("pzl_Plug");
    board = root->Add<Board>().Get();
    board->SE_Push = push = Se("se_push");
    board->SE_PlugConnect = connect = Se("se_connect");
    const int correct[] = {2, 0, 4, 1, 3};
    for (int i = 0; i < Board::TOP_BTN_CNT + sockets; ++i) {
      const bool plug = i < Board::TOP_BTN_CNT;
      engine::Node* n = engine::Node::Create((plug ? "Plug_" : "Socket_") + std::to_string(i), root);
      Piece* p = n->Add<Piece>().Get();
      p->PLACE_TYPE = plug ? Piece::eBTN_PLACE_TYPE::TOP : Piece::eBTN_PLACE_TYPE::BTM;
      p->SelectObject = Hidden("Select", n);
      // An unlinked plug shows its stick and an unlinked socket hides it. Linking turns both
      // round, and the tests read a link from that.
      p->StickObject = plug ? engine::Node::Create("Stick", n) : Hidden("Stick", n);
      if (plug) {
        p->TopBtnInfo.SelectEffObject = Hidden("Eff", n);
        // One cord per socket in socket order: cord k is the one drawn when the plug sits in
        // socket k.
        for (int k = 0; k < sockets; ++k) p->TopBtnInfo.ArrayLineObjects.emplace_back(Hidden("Cord", n));
        p->TopBtnInfo.CorrectBottomBtnIndex = correct[i];
      }
      board->ArraySwitchInfos.emplace_back(p);
    }
    RunFrames(1);
    board->Init(hub.Get());
  }
  static engine::Node* Hidden(const char* name, engine::Node* parent) {
    engine::Node* n = engine::Node::Create(name, parent);
    n->Activate(false);
    return n;
  }
  Piece* Plug(int i) const { return board->ArraySwitchInfos[size_t(i)].Get(); }
  // k counts from 0 among the sockets, so Socket(1) is position 6 in the array, the number used in
  // traces and saves.
  Piece* Socket(int k) const { return board->ArraySwitchInfos[size_t(Board::TOP_BTN_CNT + k)].Get(); }
  // A tap on the piece; which of the two sounds it made ("push", "connect", "").
  std::string Tap(Piece* p) {
    // Earlier sounds are dropped, so the answer describes this tap alone. Connect is asked for
    // first and wins if both should sound.
    snd->ClearSE();
    board->CallOnSwitchClick(p);
    return Playing(connect) ? "connect" : Playing(push) ? "push" : "";
  }
  int CordShown(int plug) const {
    // -1 means no cord, and -2 means more than one, so a cord left behind by a move cannot pass
    // for a valid index.
    int shown = -1;
    const auto& cords = Plug(plug)->TopBtnInfo.ArrayLineObjects;
    for (size_t k = 0; k < cords.size(); ++k)
      if (cords[k]->IsOwnActive()) shown = shown == -1 ? int(k) : -2;
    return shown;
  }
  engine::Node* root = nullptr;
  Board* board = nullptr;
  scr_03_00_FieldAudioClipData* push = nullptr;
  scr_03_00_FieldAudioClipData* connect = nullptr;
};

TEST_F(Stage08Plugs, ASocketBeforeAnyPlugOnlySoundsThePush) {
  Build(5);
  EXPECT_EQ(Tap(Socket(0)), "push");
  EXPECT_FALSE(Socket(0)->StickObject->IsOwnActive());
  EXPECT_FALSE(board->m_pNowSelTopBtnCtrl);
}

TEST_F(Stage08Plugs, PlugsGoInMoveAndComeOutAndATakenSocketRefuses) {
  Build(5);
  EXPECT_EQ(Tap(Plug(0)), "push");
  EXPECT_EQ(Tap(Socket(1)), "connect");
  EXPECT_TRUE(Socket(1)->StickObject->IsOwnActive());
  EXPECT_EQ(CordShown(0), 1);
  EXPECT_TRUE(Plug(0)->SelectObject->IsOwnActive());
  EXPECT_FALSE(Plug(0)->StickObject->IsOwnActive());
  // Another plug cannot take socket 1.
  Tap(Plug(1));
  EXPECT_EQ(Tap(Socket(1)), "push");
  // The refused tap leaves both sides as they were: plug 0 keeps its socket and plug 1 gets no
  // link.
  EXPECT_EQ(Plug(0)->TopBtnInfo.m_pSelBtmBtn.Get(), Socket(1));
  EXPECT_FALSE(Plug(1)->TopBtnInfo.m_pSelBtmBtn);
  // Plug 0 again, moved from 1 to 3.
  Tap(Plug(0));
  EXPECT_EQ(Tap(Socket(3)), "connect");
  // A move must free the old socket as well as fill the new one, or socket 1 would go on refusing
  // other plugs.
  EXPECT_FALSE(Socket(1)->StickObject->IsOwnActive());
  EXPECT_TRUE(Socket(3)->StickObject->IsOwnActive());
  EXPECT_EQ(CordShown(0), 3);
  // The same socket again pulls it out; it stays picked up.
  EXPECT_EQ(Tap(Socket(3)), "connect");
  EXPECT_FALSE(Plug(0)->TopBtnInfo.m_pSelBtmBtn);
  EXPECT_FALSE(Socket(3)->StickObject->IsOwnActive());
  EXPECT_EQ(CordShown(0), -1);
  EXPECT_TRUE(Plug(0)->StickObject->IsOwnActive());
  EXPECT_EQ(board->m_pNowSelTopBtnCtrl.Get(), Plug(0));
  // Sockets are traced by array position: 5 + 1 = 6, then 5 + 3 = 8, then -1 for the pull-out. The
  // refused tap adds no line.
  EXPECT_EQ(Lines("plug"), (std::vector<std::string>{"plug 0 socket 6", "plug 0 socket 8", "plug 0 socket -1"}));
}

TEST_F(Stage08Plugs, SolvedWithEveryPlugInItsSocketAndOnlyWithEverySocketHeld) {
  // With six sockets the five plugs can all be right and one socket is still empty, so that board
  // stays unsolved.
  for (int sockets : {5, 6}) {
    SCOPED_TRACE(sockets);
    Build(sockets);
    const int correct[] = {2, 0, 4, 1, 3};
    for (int i = 0; i < Board::TOP_BTN_CNT; ++i) {
      // Asked before each plug goes in, so boards with none to four correct links are all shown to
      // be unsolved.
      EXPECT_EQ(board->CallUpdate(hub.Get(), wftest::kFrame), Answer::BEF);
      Tap(Plug(i));
      Tap(Socket(correct[i]));
    }
    EXPECT_EQ(board->CallUpdate(hub.Get(), wftest::kFrame), sockets == 5 ? Answer::CORRECT : Answer::BEF);
    // Saved per plug as the array position of its socket: 5 added to {2, 0, 4, 1, 3} gives {7, 5,
    // 9, 6, 8}. The empty sixth socket leaves no mark in the save.
    EXPECT_EQ(board->SaveData()->m_lstIntVal, (std::vector<int32_t>{7, 5, 9, 6, 8}));
  }
}

TEST_F(Stage08Plugs, TheUpdateMarksThePickedPlugAndWaitsAfterATap) {
  Build(5);
  auto* ev = engine::Node::Create("tch", root)->Add<scr_03_95_TouchEventCtrl>().Get();
  Plug(2)->TouchEvent_Forward = ev;
  ev->m_eTouchState = scr_03_95_TouchEventBaseCtrl::eTOUCH_STATE::TOUCH;
  board->CallUpdate(hub.Get(), wftest::kFrame);
  EXPECT_EQ(board->m_pNowSelTopBtnCtrl.Get(), Plug(2));
  // The first update took the tap; the effect on the picked plug is checked after a second one.
  board->CallUpdate(hub.Get(), wftest::kFrame);
  EXPECT_TRUE(Plug(2)->TopBtnInfo.SelectEffObject->IsOwnActive());
  EXPECT_FALSE(Plug(1)->TopBtnInfo.SelectEffObject->IsOwnActive());
  EXPECT_FALSE(board->m_bIsEnabelTouch);  // the 0.2 s wait after the tap
}

TEST_F(Stage08Plugs, ASavedBoardRestoresItsLinksAndDrawsThem) {
  struct Case {
    std::vector<int32_t> saved;
    std::vector<int> sockets;  // per plug, -1 for none
  };
  // Each value is judged by itself, unlike the dial's all-or-nothing row. In the third case plug 0
  // takes position 7, plug 1 finds it taken, 3 is a plug, and 10 and 42 lie past the last
  // position, 9. Plugs missing from a short save stay unlinked.
  const Case cases[] = {
      {{7, 5, 9, 6, 8}, {2, 0, 4, 1, 3}},
      {{-1, 5, -1, -1, -1}, {-1, 0, -1, -1, -1}},
      {{7, 7, 3, 10, 42}, {2, -1, -1, -1, -1}},  // a taken socket, a plug, past the sockets
      {{6}, {1, -1, -1, -1, -1}},
      {{}, {-1, -1, -1, -1, -1}},
  };
  for (const Case& c : cases) {
    Build(5);
    auto r = std::make_shared<scr_03_95_PzlAddProc_SaveDataBaseCtrl>();
    r->m_strPath = "Question/Plug/pzl_Plug";
    r->m_lstIntVal = c.saved;
    board->LoadData(r);
    board->RefLoadData();
    for (int i = 0; i < Board::TOP_BTN_CNT; ++i) {
      const int k = c.sockets[size_t(i)];
      EXPECT_EQ(Plug(i)->TopBtnInfo.m_pSelBtmBtn.Get(), k < 0 ? nullptr : Socket(k)) << i;
      EXPECT_EQ(CordShown(i), k) << i;
      if (k >= 0) {
        // Being held is enough for a socket: in the {6} case plug 0 sits in socket 1 although its
        // answer is socket 2, and the socket still reports correct. Whether the plug is in the
        // right place is the plug's own check.
        EXPECT_TRUE(Socket(k)->IsCorrect()) << i;
      }
    }
  }
}

class Stage08Slider : public StageScriptTest {
 protected:
  using Slider = scr_03_08_Que04_PzlAddProc_SwInfo_DraBIptCtrl;
  void SetUp() override {
    StageScriptTest::SetUp();
    engine::Node* n = engine::Node::Create("sw_Slider");
    button = engine::Node::Create("Button", n);
    // The x and z differ from those of the markers, so a slider that copied a marker's whole
    // position instead of its height would be noticed.
    button->SetLocalPosition({0.3f, 0.0f, -0.1f});
    slider = n->Add<Slider>().Get();
    for (int i = 0; i < 5; ++i) {
      engine::Node* p = engine::Node::Create("Pos_" + std::to_string(i), n);
      p->SetLocalPosition({0.0f, 0.25f * float(i), 0.0f});
      slider->ArrayButtonPosition.emplace_back(p);
    }
    ev = engine::Node::Create("Touch", n)->Add<scr_03_95_TouchEventCtrl>().Get();
    slider->TouchEvent_Forward = ev;
    slider->ButtonObject = button;
    slider->PanelCount = 5;
    slider->CorrectPanelIndex = 3;
    RunFrames(1);
    slider->Init();
  }
  int Tap() {
    // The touch state is set again for each tap, and a single update then moves the slider by one
    // place.
    ev->m_eTouchState = scr_03_95_TouchEventBaseCtrl::eTOUCH_STATE::TOUCH;
    slider->CallUpdate(hub.Get(), wftest::kFrame, 0.0f, true);
    return slider->GetNowPanelIndex();
  }
  Slider* slider = nullptr;
  engine::Node* button = nullptr;
  scr_03_95_TouchEventCtrl* ev = nullptr;
};

TEST_F(Stage08Slider, ItWalksUpAndDownTurningAtTheEnds) {
  std::vector<int> walk;
  for (int i = 0; i < 9; ++i) walk.push_back(Tap());
  // Nine taps cover both ends: after 4 it turns down and after 0 it turns up again, without
  // staying a tap at either end. It finishes at place 1, hence the height of 0.25 below.
  EXPECT_EQ(walk, (std::vector<int>{1, 2, 3, 4, 3, 2, 1, 0, 1}));
  EXPECT_FLOAT_EQ(button->LocalPosition().y, 0.25f);
  EXPECT_FLOAT_EQ(button->LocalPosition().x, 0.3f);
  EXPECT_FLOAT_EQ(button->LocalPosition().z, -0.1f);
  EXPECT_EQ(Lines("slider").front(), "slider 1");
}

TEST_F(Stage08Slider, RestoredInTheMiddleItMovesUpFirst) {
  // Leaves the slider at 3 and heading down. If Init kept that direction, the tap after loading
  // place 2 would give 1 instead of 3.
  for (int i = 0; i < 5; ++i) Tap();  // 1, 2, 3, 4, 3: going down
  slider->Init();
  slider->LoadPanelIndex(2);
  EXPECT_EQ(Tap(), 3);
  EXPECT_TRUE(slider->IsCorrect());
}

TEST_F(Stage08Slider, APlaceOutsideTheMarkersIsShownAtTheLastOne) {
  // Three markers are left, at heights 0, 0.25 and 0.5. Place 4 is drawn at the last of them and
  // -7 at the first, so an index out of range never reaches the array.
  slider->ArrayButtonPosition.resize(3);
  slider->m_iNowPnlIdx = 4;
  slider->SetNowTransPos();
  EXPECT_FLOAT_EQ(button->LocalPosition().y, 0.5f);
  slider->m_iNowPnlIdx = -7;
  slider->SetNowTransPos();
  EXPECT_FLOAT_EQ(button->LocalPosition().y, 0.0f);
}

}  // namespace
}  // namespace fieldtest
