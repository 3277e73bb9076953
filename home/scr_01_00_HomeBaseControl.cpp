// The home's statics, its creation and start (music, cat placements) and the layout save.
#include "home/scr_01_00_HomeBaseControl.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "data/scr_GameDataInfo.h"
#include "data/scr_SealInteriorInfo.h"
#include "data/scr_SysCommonRsrcInfo.h"
#include "framework/zorvSceneManager.h"
#include "home/HomeTrace.h"
#include "home/scr_01_00_HomeBgmControl.h"
#include "home/scr_01_01_RoomInteriorCtrl.h"
#include "home/scr_01_01_RoomWallFloorCtrl.h"
#include "online/AnalyticsController.h"
#include "platform/core/Enum.h"
#include "platform/core/Find.h"
#include "platform/core/Node.h"
#include "platform/core/Random.h"
#include "platform/core/Statics.h"
#include "platform/scene/Spawn.h"
#include "system/scr_00_00_SystemBaseLinks.h"

using Home = scr_01_00_HomeBaseControl;
using Room = scr_01_01_RoomBaseCtrl;
using Cat = scr_01_00_RoomCatControl;

// Keeps the one live home reachable through statics and lets other code ask for the current room,
// swap it or save its layout. OnCreate publishes the instance in refacc and OnDestroyed withdraws
// it; in between, OnStart brings up the music and deals the cats out to rooms. The room methods
// look the home up through refacc when called, so without a home they fall back to a default or do
// nothing. The reset here returns the shared statics to their initial values.
ENGINE_STATICS_RESET([] {
  Home::refacc = nullptr;
  Home::s_NowRoomID = Home::eROOMID::NONE;
  Home::s_NowRoomBaseCtrl = nullptr;
  Home::m_IsReqShowRequestReview = false;
});

namespace {
// Cat j appears once field stage j + 1 is cleared; the stage table ends at _09.
constexpr int kCatStageLimit = 8;
// Slot values 0 to 5 are dealt out, one to each of the first six templates.
constexpr int kSlotCount = 6;

// Null both without a home and while the home has no room yet, so callers that must tell the two
// apart check refacc themselves.
Room* AttachedRoom() {
  Home* h = Home::refacc.Get();
  return h ? h->m_NowTargetRoomBaseCtrl.Get() : nullptr;
}

// A 128-bit key from the seeded generator, written as a GUID so that keys sort as text.
std::string SlotKey() {
  engine::Random& r = engine::Random::Global();
  return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:08x}{:04x}", r.Next(), r.Next() & 0xFFFF, r.Next() & 0xFFFF,
                     r.Next() & 0xFFFF, r.Next(), r.Next() & 0xFFFF);
}
}  // namespace

const zorvFadeControl::CheckPtr& Home::ref_FadeInWaitCheckI() { return scr_00_00_SystemBaseLinks::HomeFadeInWaitCheckI(); }

Home::eROOMID Home::_GetNowRoomID() {
  if (const Room* r = AttachedRoom()) return r->m_AtachRoomID;
  // Falls back to the last attached id, and to the hub when none was set, so callers get a room id
  // even before the boot has attached one.
  return s_NowRoomID == eROOMID::NONE ? eROOMID::No102 : s_NowRoomID;
}

Room* Home::_GetNowRoomBaselCtrl() {
  if (Room* r = AttachedRoom()) return r;
  // A live home without a room answers null, not the remembered room; the static serves only while
  // there is no home.
  return refacc.Get() ? nullptr : s_NowRoomBaseCtrl.Get();
}

void Home::_ChangeAtachRoomBaseCtrl(Room* room) {
  Home* h = refacc.Get();
  if (!h || !room) return;
  Room* old = h->m_NowTargetRoomBaseCtrl.Get();
  // Attaching the room that is already attached must not destroy it, hence the comparison.
  if (old && old != room) engine::Destroy(old->node());
  h->m_NowTargetRoomBaseCtrl = room;
  if (engine::Node* n = room->node()) {
    n->Reparent(h->node(), true);
    // Zeroed after the reparent, so the room ends at the home's origin whatever offset it came
    // with.
    n->SetLocalPosition({0.0f, 0.0f, 0.0f});
  }
  s_NowRoomID = room->m_AtachRoomID;
  s_NowRoomBaseCtrl = room;
}

void Home::_SetTargetRoomCtrlMode(Room::eRoomCtrlMode mode) {
  if (Room* r = AttachedRoom()) r->_ChangeReq_RoomCtrlMode(mode);
}

void Home::_SealEditSave(bool IsLocalSave) {
  Room* r = AttachedRoom();
  scr_GameDataInfo* g = scr_GameDataInfo::refacc.Get();
  if (!r || !g) return;
  const int room = static_cast<int>(r->m_AtachRoomID);
  auto list = std::make_shared<scr_GameDataInfo::ItrSealList>(r->_GetSearchSealSetteingInfo());
  // Goes into the record even when IsLocalSave is false; that flag only decides whether the room's
  // keys are then saved as well.
  g->_gdiUtil_SetItrSealSettingIList(room, list);
  // Without wall data the record keeps the wall name it had; the floor below follows the same
  // rule.
  if (const auto* wall = r->_GetNowWallBaseCtrl(); wall && wall->m_AtachSealDataInfo) {
    g->_gdiUtil_SetWallSealName(room, wall->m_AtachSealDataInfo->m_SealObjectName);
  }
  if (const auto* floor = r->_GetNowFloorBaseCtrl(); floor && floor->m_AtachSealDataInfo) {
    g->_gdiUtil_SetFloorSealName(room, floor->m_AtachSealDataInfo->m_SealObjectName);
  }
  if (!IsLocalSave) return;
  g->_order_Save_RoomEditData(room);
  home::Trace(fmt::format("layout saved {} interiors {}", engine::EnumName(r->m_AtachRoomID),
                          r->node()->FindAllInSubtree<scr_01_01_RoomInteriorCtrl>(true).size()));
}

bool Home::IsQuestionRoom(eROOMID eRoomId) {
  const scr_GameDataInfo* g = scr_GameDataInfo::refacc.Get();
  // Without a save record no room counts as a question room.
  if (!g) return false;
  return g->IsOpenRoom(eRoomId) &&
         g->_order_GetQuestionRoomState(eRoomId) == scr_GameDataInfo::eQROOM_STATE_LIST::LOCK;
}

std::vector<scr_01_00_RoomCatInfo> Home::GetIdleCatList(eROOMID room) {
  std::vector<scr_01_00_RoomCatInfo> out;
  const Home* h = refacc.Get();
  if (!h) return out;
  for (const auto& c : h->m_RoomCatInfoList) {
    if (c.m_eRoom == room) out.push_back(c);
  }
  return out;
}

// Creation: the home request's unloading drops the seal sprites; then this is the home.
void Home::OnCreate() {
  if (zorvSceneManager* sm = zorvSceneManager::refacc.Get()) {
    if (auto req = sm->_Request_GetSceneI(kSceneName); req && req->m_ReqSceneInfo) {
      // Captures nothing, so it can run while the home is being unloaded.
      req->m_ReqSceneInfo->m_UnloadingCallBackFunc = [](zorvSceneManager::ReqSceneINFO&) {
        scr_SealInteriorInfo::_RefSprRsrcReset();
      };
    }
  }
  refacc = this;
  scr_00_00_SystemBaseLinks::RoomStart = [] {
    // Looks the home up at call time instead of capturing this, so a call that comes after the
    // home is gone does nothing.
    if (Home* h = refacc.Get()) h->RoomStart();
  };
}

void Home::OnDestroyed() {
  // A home that refacc no longer names must leave the statics alone, as they may already belong to
  // its successor. A pending review request is not cleared here and survives until the next home
  // start.
  if (refacc.Get() != this) return;
  refacc = nullptr;
  s_NowRoomID = eROOMID::NONE;
  s_NowRoomBaseCtrl = nullptr;
}

void Home::OnStart() {
  // The music object can outlive a home, so a second one is spawned only when none is live.
  if (!scr_01_00_HomeBgmControl::Live()) {
    scr_SysCommonRsrcInfo* rsrc = engine::FindFirst<scr_SysCommonRsrcInfo>();
    if (rsrc && rsrc->m_HomeBgmCntrol) engine::Spawn(rsrc->m_HomeBgmCntrol);
  }
  PlaceCats();
  AnalyticsController::m_infPlaceId = "Home";
  AnalyticsController::m_infRoomId = engine::EnumName(eROOMID::No102);
}

void Home::PlaceCats() {
  m_RoomCatInfoList.clear();
  const scr_GameDataInfo* g = scr_GameDataInfo::refacc.Get();
  std::vector<eROOMID> rooms;
  for (int i = 0; i < static_cast<int>(eROOMID::_nMAX); ++i) {
    const auto r = static_cast<eROOMID>(i);
    // Cats go only to question rooms in state EDIT, never to the hub; without a save record the
    // list stays empty and no cat is placed.
    if (r != eROOMID::No102 && g && g->_order_GetQuestionRoomState(r) == scr_GameDataInfo::eQROOM_STATE_LIST::EDIT) {
      rooms.push_back(r);
    }
  }
  std::vector<std::pair<std::string, Cat::ePRIORITY_LIST>> slots;
  for (int s = 0; s < kSlotCount; ++s) slots.emplace_back(SlotKey(), static_cast<Cat::ePRIORITY_LIST>(s));
  // Sorting by the random keys shuffles the slots, so the first six cats get six different places.
  std::sort(slots.begin(), slots.end());
  for (std::size_t j = 0; j < m_CatTemplateList.size(); ++j) {
    // Drawn for each template, placed or not, so the number of draws does not depend on progress.
    const int r = engine::Random::Global().Int(0, static_cast<int>(rooms.size()));
    scr_01_00_RoomCatInfo info;
    const int stage = static_cast<int>(j) + 1;
    // The stage table has no index 9: a ninth template never appears.
    if (stage <= kCatStageLimit && g && g->_order_GetStageClearParam(stage) > 0 && !rooms.empty()) {
      info.m_Template = m_CatTemplateList[j];
      info.m_eRoom = rooms[static_cast<std::size_t>(r)];
      // Templates from the seventh on (j of 6 or more) find no slot left and take BACK01.
      info.m_ePos = j < slots.size() ? slots[j].second : Cat::ePRIORITY_LIST::BACK01;
      home::Trace(fmt::format("cat {} room {} slot {}", info.m_Template.name, engine::EnumName(info.m_eRoom),
                              engine::EnumName(info.m_ePos)));
    }
    // Pushed even when the cat was not placed, so that list index and template index stay equal.
    m_RoomCatInfoList.push_back(std::move(info));
  }
}
