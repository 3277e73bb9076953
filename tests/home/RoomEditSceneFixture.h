#pragma once
// The room editor's scene in mode NORMAL over the booted home with room No103 attached,
// its sheets slid in (sheets 4, 27 and 33 owned, pigments to spare), and the steps a
// player takes on it: a cell, the making window's buttons, the answers of its windows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/home/HomeScenes.h"
#include "data/scr_GameDataInfo.h"
#include "data/scr_SealInteriorInfo.h"
#include "home/scr_01_00_HomeBaseControl.h"
#include "home/scr_01_01_RoomBaseCtrl.h"
#include "home/scr_01_01_RoomInteriorCtrl.h"
#include "home/scr_01_01_RoomWallFloorCtrl.h"
#include "home/scr_01_02_OneSealCtrlBase.h"
#include "home/scr_01_02_RoomEditController.h"
#include "home/scr_01_02_RoomEditSealSheetFrameController.h"
#include "platform/core/Find.h"
#include "platform/scene/Scenes.h"
#include "system/scr_00_00_SystemBaseControl.h"
#include "system/scr_10_00_MessageWindowBaseCtrl.h"
#include "tests/home/HomeFixture.h"

namespace roomeditscene {

using Editor = scr_01_02_RoomEditController;
using Home = scr_01_00_HomeBaseControl;
using RoomId = Home::eROOMID;
using Room = scr_01_01_RoomBaseCtrl;
using Interior = scr_01_01_RoomInteriorCtrl;
using Cell = scr_01_02_OneSealCtrlBase;
using Info = scr_SealInteriorInfo;
using Status = Editor::eEditCtrlSTTUS;
using Code = Editor::eOneSealMakeEditActionCode;
using Counts = scr_GameDataInfo::SealHaveUsedInfo;
using Win = scr_10_00_MessageWindowBaseCtrl;
using R = Win::eMsgWinRESID;
using Grp = Info::eSealSheetGrpID;

inline std::string Seal(const std::string& item) { return "spr_01_01_Img_Itr_" + item; }

class RoomEditSceneTest : public hometest::HomeFixture {
 protected:
  static constexpr int kPigments = 500;
  static constexpr int kWindowFrames = 300;

  // Home with No103 attached and the editor open over it, clicks on.
  Editor* OpenEditor() {
    PrepareRecord(2);
    for (int p = 0; p < scr_GameDataInfo::kPigmentCount; ++p) G()._order_SetPigmentNum(p, kPigments);
    for (Grp g : {Grp::GrpS0004, Grp::GrpS0027, Grp::GrpS0033}) G()._order_SetHaveSealSheet(g, true);
    G()._order_SetQuestionRoomState(RoomId::No103, scr_GameDataInfo::eQROOM_STATE_LIST::EDIT);
    scr_00_00_SystemBaseControl::_RequestToHome(false, false);
    EXPECT_TRUE(RunUntil([] { return Home::refacc && Home::refacc->m_HomeCtrlStatus == Home::kStatusBooted; }, 900));
    EXPECT_TRUE(RunUntil([] { return !engine::Exists<zorvFadeControl>(); }, 300));
    AttachRoom(RoomId::No103);
    return LoadEditor();
  }
  // That room's scene attached to the home, as room select does.
  void AttachRoom(RoomId room) {
    const std::string scene = content::RoomSceneName(room);
    ASSERT_TRUE(engine::Scenes::Load(scene));
    RunFrames(2);
    for (engine::Node* n : engine::Scenes::Find(scene)->RootNodes()) {
      if (Room* r = n->Get<Room>()) Home::_ChangeAtachRoomBaseCtrl(r);
    }
    engine::Scenes::Unload(scene);
    RunFrames(2);
  }
  Editor* LoadEditor() {
    Editor::m_eNowMode = Editor::eMODE_LIST::NORMAL;
    EXPECT_TRUE(engine::Scenes::Load(Editor::kSceneName));
    EXPECT_TRUE(RunUntil([] { return Editor::refacc && Editor::refacc->m_IsClickEnable; }, 120));
    return Editor::refacc.Get();
  }
  // Change, until the sheets are in and clicks are on again.
  void OpenSheets(Editor& e) {
    e._OnClick_Change();
    ASSERT_TRUE(RunUntil([&] { return e.m_IsClickEnable; }, 120));
  }
  static Room* RoomNow() { return Home::_GetNowRoomBaselCtrl(); }
  static std::vector<Interior*> Interiors() {
    return RoomNow() ? RoomNow()->node()->FindAllInSubtree<Interior>(true) : std::vector<Interior*>{};
  }
  // The cell of the seal on its sheet, showing that sheet's tab first.
  Cell* CellOf(Editor& e, const std::string& seal) {
    const Info::SealDataInfo* rec = Info::_GetSearchSealDataInfo(seal);
    if (!rec || !e.m_IntrSheet) return nullptr;
    using Tab = scr_01_02_RoomEditSealSheetFrameController::eTabGroupID;
    const Tab tab = rec->m_SealType == Info::eSealType::Itr   ? Tab::Interior
                    : rec->m_SealType == Info::eSealType::Wal ? Tab::Wall
                                                              : Tab::Floor;
    e.m_IntrSheet->_SetActiveTab(tab, false);
    RunFrames(2);
    for (Cell* c : e.node()->FindAllInSubtree<Cell>(true)) {
      if (c->node()->Name() == seal && c->node()->IsActiveInTree()) return c;
    }
    return nullptr;
  }
  void Select(Editor& e, const std::string& seal) {
    Cell* c = CellOf(e, seal);
    ASSERT_TRUE(c) << seal;
    e._OneSealMakeEditActioCallBackFunc(Code::ClickSelect, c);
  }
  Counts CountsOf(const std::string& seal) {
    return G()._order_GetNowSealNumParams(Info::_GetSealUniqueIndex(seal)).value_or(Counts{-1, -1});
  }
  void SetCounts(const std::string& seal, int held, int used) {
    const int i = Info::_GetSealUniqueIndex(seal);
    G()._order_SetSealHaveNum(i, held);
    G()._order_SetSealUsedNum(i, used);
  }
  // The open message window, or none after the frames.
  Win* OpenWindow(int frames = kWindowFrames) {
    Win* w = nullptr;
    RunUntil([&] {
      for (Win* c : engine::FindAll<Win>()) {
        if (!c->IsCloseRequested() && c->m_IsClickEnable) w = c;
      }
      return w != nullptr;
    }, frames);
    return w;
  }
  // Answers the open window and runs until it has gone.
  void Answer(R res) {
    Win* w = OpenWindow();
    ASSERT_TRUE(w);
    engine::Ref<Win> gone(w);
    w->_ReqClose(res);
    ASSERT_TRUE(RunUntil([&] { return !gone.Get(); }, kWindowFrames));
  }
  // Put, then the peel and the paste, until the clicks are on again.
  void Put(Editor& e) {
    e._OnClick_SealStick();
    ASSERT_TRUE(RunUntil([&] { return e.m_IsClickEnable && !e.IsPaste(); }, kWindowFrames));
  }
  static std::string WallOf(Room& r) {
    const auto* w = r._GetNowWallBaseCtrl();
    return w && w->m_AtachSealDataInfo ? w->m_AtachSealDataInfo->m_SealObjectName : "";
  }
};

}  // namespace roomeditscene
