// Seeded random play of the editor in a NORMAL room, as a player's taps reach it (only
// shown and interactable buttons, only while the click gate is open): every seal's used
// count moves with its placements over every room's layout, wall and floor; and random
// taps while timelines run, with the player-data upload answered at once, late or only
// after a long time, never leave the editor unable to close.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

#include "home/scr_01_02_RoomEditSealMakeWindowController.h"
#include "online/scr_00_10_BackEndAccessManager.h"
#include "platform/core/Component.h"
#include "platform/ui/Button.h"
#include "tests/home/RoomEditSceneFixture.h"

namespace {
using namespace roomeditscene;
using Access = scr_00_10_BackEndAccessManager;
using Tab = scr_01_02_RoomEditSealSheetFrameController::eTabGroupID;
using Setting = scr_GameDataInfo::InteriorSealSettingI;
using Uses = std::map<std::string, int>;

// Keeps the sequencer busy with an access of its own for that many frames.
class BusyAccess : public engine::Component {
 public:
  int frames = 0;

 protected:
  void OnFrame() override {
    if (frames <= 0) return;
    --frames;
    if (!Access::IsExec()) Access::_RequestAccess(Access::eAccessCODE::PlayerDataUplord, nullptr);
  }
};

class RoomEditRandomTest : public RoomEditSceneTest {
 protected:
  void TearDown() override {
    Editor::m_eNowMode = Editor::eMODE_LIST::NORMAL;
    RoomEditSceneTest::TearDown();
  }
  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }

  static void Count(const std::vector<std::shared_ptr<Setting>>& list, Uses& out) {
    for (const auto& n : list) {
      ++out[n->m_ItrSealObjName];
      Count(n->m_Children, out);
    }
  }
  // Placements over every room: the live one as it stands, the others as stored.
  Uses Placements() {
    Uses out;
    Room* live = RoomNow();
    for (int r = 0; r < 9; ++r) {
      if (live && static_cast<int>(live->m_AtachRoomID) == r) {
        for (Interior* c : Interiors()) ++out[c->m_ItrSealObjName];
        for (const auto* p : {live->_GetNowWallBaseCtrl(), live->_GetNowFloorBaseCtrl()}) {
          if (p && p->m_AtachSealDataInfo) ++out[p->m_AtachSealDataInfo->m_SealObjectName];
        }
        continue;
      }
      if (auto list = G()._gdiUtil_GetItrSealSettingIList(r)) Count(*list, out);
      for (const auto& name : {G()._gdiUtil_GetWallSealName(r), G()._gdiUtil_GetFloorSealName(r)}) {
        if (name && !name->empty()) ++out[*name];
      }
    }
    return out;
  }
  Uses Used() {
    Uses out;
    for (const auto& rec : Info::m_SearDataInfoTable) out[rec.m_SealObjectName] = CountsOf(rec.m_SealObjectName).m_UsedNum;
    return out;
  }
  // Used moved exactly as the placements did, and the counts stay in range.
  void ExpectInvariant(const std::string& step) {
    const Uses placed = Placements(), used = Used();
    for (const auto& [name, u] : used) {
      const int moved = u - used0[name], placedMoved = placed.count(name) ? placed.at(name) : 0;
      const int placed0Of = placed0.count(name) ? placed0.at(name) : 0;
      ASSERT_EQ(moved, placedMoved - placed0Of) << name << " after " << step;
      const Counts c = CountsOf(name);
      ASSERT_GE(c.m_UsedNum, 0) << name;
      ASSERT_GE(c.m_HaveNum, 0) << name;
      ASSERT_LE(c.m_HaveNum, 9) << name;
    }
  }

  // A tap on the button as the player's finger reaches it: only while shown and on.
  static void Tap(const engine::Ref<engine::ui::Button>& b) {
    engine::ui::Button* button = b.Get();
    if (button && button->node()->IsActiveInTree()) button->Click();
  }
  // The room's interiors as a finger reaches them (the interior's own press gate).
  bool Pressable(Editor& e, Interior* c) {
    if (e.IsPaste()) return false;
    return !(e.m_priv_EditCtrlStatus == Status::SealPaste && !c->_IsPasteNow());
  }
  void Pointer(Editor& e, bool drag, bool click) {
    auto all = Interiors();
    if (all.empty()) return;
    Interior* c = all[static_cast<size_t>(Pick(static_cast<int>(all.size())))];
    if (!Pressable(e, c)) return;
    Room* room = RoomNow();
    using P = Room::PointerCode;
    const engine::Vec2 to(float(Pick(17) - 8) * 0.25f, float(Pick(9) - 4) * 0.25f);
    room->_InteriorPointerActionCallBackFunc(P::Down, c, {0.0f, 0.0f});
    if (drag) room->_InteriorPointerActionCallBackFunc(P::Move, c, to);
    room->_InteriorPointerActionCallBackFunc(P::Up, c, drag ? to : engine::Vec2(0.0f));
    if (click && c->node() && !c->node()->IsDestroyed()) room->_InteriorPointerActionCallBackFunc(P::Click, c, to);
  }
  void PickCell(Editor& e) {
    if (!e.m_IsClickEnable || !e.m_IntrSheet) return;
    if (Pick(3) == 0) e.m_IntrSheet->_SetActiveTab(static_cast<Tab>(Pick(3)), false);
    std::vector<Cell*> shown;
    for (Cell* c : e.node()->FindAllInSubtree<Cell>(false)) shown.push_back(c);
    if (!shown.empty()) {
      e._OneSealMakeEditActioCallBackFunc(Code::ClickSelect, shown[static_cast<size_t>(Pick(int(shown.size())))]);
    }
  }
  // Every open window gets a random answer (the complete window goes by itself).
  void AnswerWindows() {
    for (Win* w : engine::FindAll<Win>()) {
      if (!w->IsCloseRequested() && w->m_IsClickEnable && Pick(2) == 0) w->_ReqClose(Pick(2) ? R::Ok : R::Cancel);
    }
  }
  // One random player step on the editor: with the sheets out mostly on them, else mostly
  // on the room; Fin now and then.
  void Step(Editor& e) {
    auto* w = e.m_SealMakeWindowCtrl.Get();
    if (e.m_priv_EditCtrlStatus == Status::SealEdit) {
      switch (Pick(10)) {
        case 0: case 1: case 2: PickCell(e); break;
        case 3: case 4: if (w) Tap(w->m_btn_Make); break;
        case 5: if (w) Tap(w->m_btn_Dupl); break;
        case 6: case 7: if (w) Tap(w->m_btn_Put); break;
        case 8: Tap(e.m_Button_Delete); break;
        case 9: Tap(e.m_Button_Back); break;
      }
    } else {
      switch (Pick(10)) {
        case 0: case 1: case 2: Tap(e.m_Button_Change); break;
        case 3: case 4: Pointer(e, true, false); break;
        case 5: case 6: Pointer(e, false, true); break;
        case 7: Tap(e.m_Button_Delete); break;
        case 8: Tap(e.m_Button_Back); break;
        case 9: if (Pick(15) == 0) Tap(e.m_Button_Fin); break;
      }
    }
    AnswerWindows();
  }
  // After a close the player opens the editor on No103 again (the test loaded the scene
  // itself, so it unloads it too).
  Editor* Reopen() {
    if (engine::Scenes::Find(Editor::kSceneName)) engine::Scenes::Unload(Editor::kSceneName);
    EXPECT_TRUE(RunUntil([] { return !Editor::refacc; }, 30));
    AttachRoom(RoomId::No103);
    return LoadEditor();
  }
  // Drives the editor to its close the way a player would: windows answered, Back until
  // Fin shows, then Fin.
  bool CloseWithin(int frames) {
    for (int f = 0; f < frames; ++f) {
      Editor* e = Editor::refacc.Get();
      if (!e || e->m_priv_EditFinStatus == 255) return true;
      for (Win* w : engine::FindAll<Win>()) {
        if (!w->IsCloseRequested() && w->m_IsClickEnable) w->_ReqClose(R::Ok);
      }
      if (e->m_priv_EditCtrlStatus == Status::SealPaste && e->m_IsClickEnable) Tap(e->m_Button_Back);
      if (e->m_Button_Back->node()->IsActiveInTree()) Tap(e->m_Button_Back);
      Tap(e->m_Button_Fin);
      RunFrames(1);
    }
    return false;
  }

  std::mt19937 rng{20261227};
  Uses used0, placed0;
};

TEST_F(RoomEditRandomTest, UsedFollowsThePlacementsOverTwoThousandActions) {
  Editor* e = OpenEditor();
  ASSERT_TRUE(e);
  for (Grp g : {Grp::GrpS0001, Grp::GrpS0028, Grp::GrpS0034}) G()._order_SetHaveSealSheet(g, true);
  used0 = Used();
  placed0 = Placements();
  for (int i = 0; i < 2000; ++i) {
    if (!Editor::refacc || Editor::refacc->m_priv_EditFinStatus == 255) e = Reopen();
    ASSERT_TRUE(e) << "step " << i;
    Step(*e);
    RunFrames(Pick(25));
    ExpectInvariant("step " + std::to_string(i));
    if (HasFatalFailure()) return;
  }
}

TEST_F(RoomEditRandomTest, RandomTapsDuringTimelinesNeverKeepTheEditorFromClosing) {
  struct Case {
    const char* upload;
    int busyFrames;  // the sequencer runs another access that long
  };
  const Case cases[] = {{"at once", 0}, {"late", 40}, {"never, then later", 900}};
  Editor* e = OpenEditor();
  ASSERT_TRUE(e);
  auto* busy = engine::Node::Create("BusyAccess")->Add<BusyAccess>().Get();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.upload);
    for (int round = 0; round < 8; ++round) {
      if (!Editor::refacc || Editor::refacc->m_priv_EditFinStatus == 255) e = Reopen();
      ASSERT_TRUE(e);
      busy->frames = c.busyFrames;
      for (int i = 0; i < 60; ++i) {
        Step(*e);
        RunFrames(Pick(4));
        if (!Editor::refacc || e->m_priv_EditFinStatus == 255) break;
      }
      ASSERT_TRUE(CloseWithin(c.busyFrames + 1200)) << "round " << round;
    }
  }
}

}  // namespace
