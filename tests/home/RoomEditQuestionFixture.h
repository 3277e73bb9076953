#pragma once
// The room editor in question mode over the booted home: the question room attached to
// the home, still LOCK, pigments enough to make its seals, and the editor's scene loaded
// over it in mode QUESTION, run until its start seals stand and clicks are on.
#include <gtest/gtest.h>

#include <string>

#include "content/home/HomeScenes.h"
#include "data/scr_GameDataInfo.h"
#include "data/scr_SealInteriorInfo.h"
#include "home/scr_01_00_HomeBaseControl.h"
#include "home/scr_01_01_RoomBaseCtrl.h"
#include "home/scr_01_01_RoomInteriorCtrl.h"
#include "home/scr_01_02_OneSealCtrlBase.h"
#include "home/scr_01_02_QuestionData.h"
#include "home/scr_01_02_RoomEditController.h"
#include "home/scr_01_02_RoomEditSealSheetFrameController.h"
#include "online/AnalyticsController.h"
#include "platform/analytics/Analytics.h"
#include "platform/core/Find.h"
#include "platform/scene/Scenes.h"
#include "system/scr_00_00_SystemBaseControl.h"
#include "system/scr_10_00_MessageWindowBaseCtrl.h"
#include "system/scr_10_00_SealMakeLoadingCtrl.h"
#include "tests/home/HomeFixture.h"

namespace roomedittest {

using Editor = scr_01_02_RoomEditController;
using Home = scr_01_00_HomeBaseControl;
using RoomId = Home::eROOMID;
using Room = scr_01_01_RoomBaseCtrl;
using Interior = scr_01_01_RoomInteriorCtrl;
using Q = scr_01_02_QuestionData;
using Info = scr_SealInteriorInfo;
using Step = Editor::eQSTEP_LIST;
using State = scr_GameDataInfo::eQROOM_STATE_LIST;
using Counts = scr_GameDataInfo::SealHaveUsedInfo;

class RoomEditQuestionTest : public hometest::HomeFixture {
 protected:
  static constexpr int kPigments = 500;

  // Home with the room attached, LOCK; prepare runs on the record before home starts.
  void GoHomeWith(RoomId room, const std::function<void(scr_GameDataInfo&)>& prepare = {}) {
    PrepareRecord(1);
    AnalyticsController::Initialize();
    for (int p = 0; p < scr_GameDataInfo::kPigmentCount; ++p) G()._order_SetPigmentNum(p, kPigments);
    G()._order_SetQuestionRoomState(room, State::LOCK);
    if (prepare) prepare(G());
    scr_00_00_SystemBaseControl::_RequestToHome(false, false);
    ASSERT_TRUE(RunUntil([] { return Home::refacc && Home::refacc->m_HomeCtrlStatus == Home::kStatusBooted; }, 900));
    ASSERT_TRUE(RunUntil([] { return !engine::Exists<zorvFadeControl>(); }, 300));
    const std::string scene = content::RoomSceneName(room);
    ASSERT_TRUE(engine::Scenes::Load(scene));
    RunFrames(2);
    Room* r = nullptr;
    for (engine::Node* n : engine::Scenes::Find(scene)->RootNodes()) r = n->Get<Room>();
    ASSERT_TRUE(r);
    Home::_ChangeAtachRoomBaseCtrl(r);
    engine::Scenes::Unload(scene);
    RunFrames(2);
  }
  // The editor in question mode over the attached room, its start done and clicks on.
  Editor* OpenQuestion() {
    Editor::m_eNowMode = Editor::eMODE_LIST::QUESTION;
    EXPECT_TRUE(engine::Scenes::Load(Editor::kSceneName));
    EXPECT_TRUE(RunUntil([] { return bool(Editor::refacc); }, 10));
    Editor* e = Editor::refacc.Get();
    if (!e) return nullptr;
    EXPECT_TRUE(RunUntil([e] { return e->m_IsClickEnable && e->m_eNowQStep == Step::EXEC; }, 120));
    return e;
  }
  static Room* R() { return Home::_GetNowRoomBaselCtrl(); }
  static std::vector<Interior*> Interiors() {
    return R() ? R()->node()->FindAllInSubtree<Interior>(true) : std::vector<Interior*>{};
  }
  static Interior* FirstCopy(const std::string& name) {
    for (Interior* c : Interiors()) {
      if (c->m_ItrSealObjName == name) return c;
    }
    return nullptr;
  }
  Counts CountsOf(const std::string& name) {
    return G()._order_GetNowSealNumParams(Info::_GetSealUniqueIndex(name)).value_or(Counts{-1, -1});
  }
  void SetCounts(const std::string& name, int held, int used) {
    const int i = Info::_GetSealUniqueIndex(name);
    G()._order_SetSealHaveNum(i, held);
    G()._order_SetSealUsedNum(i, used);
  }
  // The player makes one copy on the question's sheet and puts it, through the editor's
  // buttons: Change, the cell, Make (Ok, the making overlay ends), Put with its peel and
  // paste; the pasted interior, standing where the search put it, waits to be dropped.
  Interior* MakeAndPut(Editor& e, const std::string& name) {
    e._OnClick_Change();
    EXPECT_TRUE(RunUntil([&] { return e.m_IsClickEnable; }, 120));
    scr_01_02_OneSealCtrlBase* cell = nullptr;
    for (auto* c : e.node()->FindAllInSubtree<scr_01_02_OneSealCtrlBase>(true)) {
      if (!cell && c->node()->Name() == name && c->node()->IsActiveInTree()) cell = c;
    }
    EXPECT_TRUE(cell) << name << " is on no sheet the question shows";
    if (!cell) return nullptr;
    if (e.m_priv_NowSelectedOneSealCtrl.Get() != cell) {
      e._OneSealMakeEditActioCallBackFunc(Editor::eOneSealMakeEditActionCode::ClickSelect, cell);
    }
    const int held = CountsOf(name).m_HaveNum;
    e._OnClick_SealMake();
    AnswerWindow(scr_10_00_MessageWindowBaseCtrl::eMsgWinRESID::Ok);
    // The making overlay reports its end.
    scr_10_00_SealMakeLoadingCtrl* overlay = nullptr;
    EXPECT_TRUE(RunUntil([&] { return (overlay = engine::FindFirst<scr_10_00_SealMakeLoadingCtrl>()) != nullptr; }, 60));
    if (overlay) {
      auto report = std::move(overlay->m_AtachCallBackHandller);
      overlay->m_AtachCallBackHandller = {};
      engine::Destroy(overlay->node());
      report(scr_10_00_SealMakeLoadingCtrl::eRESULT::Finish);
    }
    EXPECT_EQ(CountsOf(name).m_HaveNum, held + 1) << name;
    // The made one's window goes by itself.
    RunUntil([] { return engine::FindAll<scr_10_00_MessageWindowBaseCtrl>().empty(); }, 300);
    EXPECT_TRUE(RunUntil([&] { return e.m_IsClickEnable; }, 300));
    e._OnClick_SealStick();
    EXPECT_TRUE(RunUntil([&] { return e.m_IsClickEnable && !e.IsPaste(); }, 300));
    for (Interior* c : Interiors()) {
      if (c->_IsPasteNow()) return c;
    }
    ADD_FAILURE() << name << " was not pasted";
    return nullptr;
  }
  // A tap on the pasted interior drops it where it stands.
  static void Drop(Interior* c) {
    R()->_InteriorPointerActionCallBackFunc(Room::PointerCode::Down, c, {0.0f, 0.0f});
    R()->_InteriorPointerActionCallBackFunc(Room::PointerCode::Up, c, {0.0f, 0.0f});
  }
  // The open message window, waited for, answered.
  void AnswerWindow(scr_10_00_MessageWindowBaseCtrl::eMsgWinRESID res) {
    scr_10_00_MessageWindowBaseCtrl* w = nullptr;
    ASSERT_TRUE(RunUntil([&] {
      for (auto* c : engine::FindAll<scr_10_00_MessageWindowBaseCtrl>()) {
        if (!c->IsCloseRequested() && c->m_IsClickEnable) w = c;
      }
      return w != nullptr;
    }, 300));
    RunFrames(10);
    w->_ReqClose(res);
    RunFrames(30);
  }
  bool Sent(engine::analytics::EventKind kind, const std::string& name) const {
    for (const auto& ev : engine::analytics::Service::Recorded()) {
      if (ev.kind == kind && ev.name == name) return true;
    }
    return false;
  }
};

}  // namespace roomedittest
