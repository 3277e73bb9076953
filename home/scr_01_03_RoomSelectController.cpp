/*
 * Runs the room selection screen, a grid of three by three tiles whose rooms sit in holders seen
 * through cameras. OnStart sets up the touch group, the tiles and the hooks for the tutorial;
 * OnFrame then moves the home's live room into the start room's holder and plays the opening
 * timeline. A choice goes through _TouchSelectRoom, which hands the holder's room to the home, and
 * finishes in ZoomInEnded, which requests the scene's unload. m_IsClickEnable opens when the
 * opening timeline ends and closes on a choice.
 */
#include "home/scr_01_03_RoomSelectController.h"

#include <string>

#include "data/SaveDataManager.h"
#include "data/scr_GameDataInfo.h"
#include "framework/zorvPadManager.h"
#include "framework/zorvPlayableDirector.h"
#include "framework/zorvSceneManager.h"
#include "framework/zorvTouchPushActObject_Kinds.h"
#include "framework/zorvTouchPushTransition.h"
#include "home/HomeTrace.h"
#include "home/scr_01_00_HomeBaseControl.h"
#include "home/scr_01_01_RoomBaseCtrl.h"
#include "home/scr_01_03_RoomSelectRoomTouch.h"
#include "online/AnalyticsController.h"
#include "platform/anim/timeline/Director.h"
#include "platform/core/Enum.h"
#include "platform/core/Find.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Statics.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/GroupAlpha.h"
#include "system/scr_00_00_SystemBaseLinks.h"
#include "system/scr_01_00_HomeLinks.h"
#include "system/scr_10_00_TutorialLinks.h"
#include "system/scr_10_00_TutorialSelRoom.h"

namespace {
using Ctl = scr_01_03_RoomSelectController;
using Tile = scr_01_03_RoomSelectRoomTouch;
using RoomId = Ctl::eROOMID;
using State = scr_GameDataInfo::eQROOM_STATE_LIST;
using TLinks = scr_10_00_TutorialLinks;
constexpr int kMenuRoomSelect = 3;
using PadBtn = zorvPadManager::eBUTTON_LIST;
// PadStep tests the kPad bits against a mask that _InputUpdate builds from the pad manager's
// values, so the two sets must match.
static_assert(Ctl::kPadA == int(PadBtn::A) && Ctl::kPadB == int(PadBtn::B) && Ctl::kPadLeft == int(PadBtn::Left) &&
              Ctl::kPadUp == int(PadBtn::Up) && Ctl::kPadRight == int(PadBtn::Right) && Ctl::kPadDown == int(PadBtn::Down));

ENGINE_STATICS_RESET([] { Ctl::m_ref_StartRoomID = RoomId::No102; });

std::string Name(RoomId r) { return std::string(engine::EnumName(r)); }

void ShowTutorialMask(bool on) {
  auto* tut = engine::FindFirst<scr_10_00_TutorialSelRoom>();
  if (engine::Node* m = tut ? tut->m_CommonMask.Get() : nullptr) m->Activate(on);
}

// Looks at direct children only. Once OnFrame has moved the home's room into the start holder,
// this returns that live room there.
scr_01_01_RoomBaseCtrl* CopyIn(engine::Node* holder) {
  if (!holder) return nullptr;
  for (engine::Node* c : holder->Children()) {
    if (auto* r = c->Get<scr_01_01_RoomBaseCtrl>()) return r;
  }
  return nullptr;
}

engine::render::Camera* CameraOf(engine::Node* holder) {
  if (!holder) return nullptr;
  for (engine::Node* c : holder->Children()) {
    if (auto* cam = c->Get<engine::render::Camera>()) return cam;
  }
  return nullptr;
}

// A room in a holder is seen through the holder's camera only, its canvases too, so its
// miniature shows them and they take no touch; a room handed to the home (cam null) is
// seen on the screen again. Rooms' canvases are overlays on the screen.
void SeeThrough(scr_01_01_RoomBaseCtrl* room, engine::render::Camera* cam) {
  if (!room) return;
  for (engine::ui::Canvas* c : room->node()->FindAllInSubtree<engine::ui::Canvas>(true)) {
    if (!c->IsRoot()) continue;
    c->SetMode(cam ? engine::ui::CanvasMode::Camera : engine::ui::CanvasMode::Overlay);
    c->SetCamera(cam);
  }
}

// Gives null when there is no director or no wrapper for it; callers then run the end step
// themselves, since no end event would come.
zorvPlayableDirector* Play(engine::timeline::Director* pd) {
  if (!pd) return nullptr;
  pd->node()->Activate(true);
  return zorvPlayableDirector::_Create(pd, true);
}

bool ShareOverlayOpen() { return zorvPlayableDirector::s_ShareOverlayQuery && zorvPlayableDirector::s_ShareOverlayQuery(); }
}  // namespace

// Works from its arguments alone. A wins over B, and both over the directions; Up wins over Down
// and Left over Right, but one step may move on both axes.
Ctl::PadMove Ctl::PadStep(int pushed, int x, int y, eROOMID startRoom) {
  if (pushed & kPadA) return {PadMove::Choose, x + 3 * y, x, y};
  if (pushed & kPadB) return {PadMove::Choose, static_cast<int>(startRoom), x, y};
  int dy = 0, dx = 0;
  if (pushed & kPadUp) {
    dy = 1;
  } else if (pushed & kPadDown) {
    dy = -1;
  }
  if (pushed & kPadLeft) {
    dx = -1;
  } else if (pushed & kPadRight) {
    dx = 1;
  }
  if (dx == 0 && dy == 0) return {};
  // Adding 3 keeps the wrap from going negative: Left and Up from x 0, y 2 give x 2, y 0, which is
  // room 2.
  const int nx = (x + dx + 3) % 3, ny = (y + dy + 3) % 3;
  return {PadMove::Focus, nx + 3 * ny, nx, ny};
}

void Ctl::_InputUpdate() {
  int pushed = 0;
  for (PadBtn b : {PadBtn::A, PadBtn::B, PadBtn::Left, PadBtn::Up, PadBtn::Right, PadBtn::Down}) {
    if (zorvPadManager::IsPushButton(b)) pushed |= static_cast<int>(b);
  }
  const PadMove m = PadStep(pushed, m_priv_iSelectIdx_X, m_priv_iSelectIdx_Y, m_ref_StartRoomID);
  if (m.kind == PadMove::Choose) {
    _TouchSelectRoom(static_cast<eROOMID>(m.room));
  } else if (m.kind == PadMove::Focus) {
    m_priv_iSelectIdx_X = m.x;
    m_priv_iSelectIdx_Y = m.y;
    _SetRoomFocus();
  }
}

void Ctl::_SetRoomFocus() {
  if (zorvTouchPushActGroup* g = m_AtachTouchPushActGrp_RoomSelect.Get()) {
    g->_SetFocusObject(GetRoomTouch(static_cast<eROOMID>(m_priv_iSelectIdx_X + 3 * m_priv_iSelectIdx_Y)), false);
  }
}

Tile* Ctl::GetRoomTouch(eROOMID room) const {
  const int i = static_cast<int>(room);
  return i >= 0 && i < kRooms ? m_ArrySelectRoomTouchs[i].Get() : nullptr;
}

void Ctl::OnStart() {
  // Kept transparent until the OnFrame call that moves the live room into its holder.
  if (engine::Node* c = m_AtachMainCanvas.Get()) {
    if (auto* a = c->Get<engine::ui::GroupAlpha>()) a->SetAlpha(0.0f);
  }
  if (scr_00_00_SystemBaseLinks::_SetMenuMainMode) scr_00_00_SystemBaseLinks::_SetMenuMainMode(kMenuRoomSelect);
  if (TLinks::SetMenuClickEnable) TLinks::SetMenuClickEnable(false);
  // Room value 5 becomes column 2, row 1, and the pad moves on from there. The value must be a
  // valid tile index, since OnFrame indexes its arrays with it unchecked.
  const int start = static_cast<int>(m_ref_StartRoomID);
  m_priv_iSelectIdx_X = start % 3;
  m_priv_iSelectIdx_Y = start / 3;

  engine::Node* holder = engine::Node::Create("TouchGroup_RoomSelect");
  holder->Reparent(node(), false);
  zorvTouchPushActGroup* grp = holder->Add<zorvTouchPushActGroup>().Get();
  grp->m_GroupName = "RoomSelect";
  m_AtachTouchPushActGrp_RoomSelect = grp;
  // Callbacks hold this reference and test it when they run, so one that fires after the
  // controller is gone does nothing.
  engine::Ref<Ctl> self(this);
  grp->m_AtachInputUpdateEvent.Connect([self](zorvTouchPushActGroup*) {
    if (Ctl* c = self.Get()) c->_InputUpdate();
  });
  grp->_Add(zorvTouchPushActObject_Button::_AtachComponent(m_AtachButton_Close.Get(), [self] {
    if (Ctl* c = self.Get()) c->_OnClickButton_Back();
  }, "BackButton"));
  grp->_Add(zorvTouchPushActObject_Button::_AtachComponent(m_AtachButton_ScreenShot.Get(), [self] {
    if (Ctl* c = self.Get()) c->_OnClickButton_ScreenShot();
  }, "ScrnShotButton"));

  scr_GameDataInfo* g = scr_GameDataInfo::refacc.Get();
  bool maskHeld = false;
  for (int r = 0; r < kRooms; ++r) {
    const auto room = static_cast<RoomId>(r);
    Tile* tile = m_ArrySelectRoomTouchs[r].Get();
    if (!tile) continue;
    tile->m_ParentController = this;
    // Without game data the tile stays closed. The start room is let off the copy test below
    // because OnFrame moves the live room into its holder.
    bool open = g && g->IsOpenRoom(room);
    scr_01_01_RoomBaseCtrl* copy = CopyIn(m_ArryRenderTextureRooms[r].Get());
    SeeThrough(copy, CameraOf(m_ArryRenderTextureRooms[r].Get()));
    // A choice must always leave the home a room: a tile without a copy stays closed.
    if (open && !copy && room != m_ref_StartRoomID) {
      engine::Log::Error("Room select: the holder {} has no room copy", m_ArryRenderTextureRooms[r]
                                                                           ? m_ArryRenderTextureRooms[r]->Name()
                                                                           : "Holder_" + Name(room));
      open = false;
    }
    bool anim = false;
    if (open) {
      // The flag is cleared as soon as it has been read, ahead of the Save after the loop, so that
      // the opening animation is not repeated on a later visit.
      if (g->_order_GetOpenAnimRoomId(room)) {
        anim = true;
        engine::timeline::Director* pd = m_AtachP_OPEN_List[r].Get();
        if (pd) pd->node()->Activate(true);
        g->_order_SetOpenAnimRoomId(room, false);
        tile->SetOpen(true, true);
        // Only one room raises the mask, as maskHeld blocks those after it. A director is required
        // because its stopped event is what lowers the mask again.
        if (room != RoomId::No101 && !maskHeld && pd) {
          maskHeld = true;
          ShowTutorialMask(true);
          pd->stopped += [](engine::timeline::Director&) { ShowTutorialMask(false); };
        }
      } else {
        tile->SetOpen(true, false);
      }
      tile->SetNewIcon(g->_order_GetQuestionRoomState(room) != State::EDIT);
    } else {
      tile->SetOpen(false, false);
      tile->SetNewIcon(false);
    }
    tile->SetNowIcon(r == start);
    grp->_Add(tile);
    home::TraceLine("roomselect tile " + Name(room) + (tile->IsOpen() ? " open" : " closed") + " new " +
                    (tile->m_NewIcon && tile->m_NewIcon->IsOwnActive() ? "1" : "0") + " anim " +
                    (anim ? "1" : "0"));
  }
  SaveDataManager::Save();
  if (auto* t = engine::FindFirst<zorvTouchPushTransition>()) {
    t->_Clear();
    t->_SetGroup(grp);
  }
  grp->_SetFocusObject(GetRoomTouch(m_ref_StartRoomID), false);
  AnalyticsController::m_infPlaceId = "RoomSelect";

  // These hooks look the controller up at call time instead of capturing it, and OnDestroyed
  // empties them.
  TLinks::IsRoomSelectPresent = [] { return engine::Exists<Ctl>(); };
  TLinks::IsRoomSelectClickEnable = [] {
    Ctl* c = engine::FindFirst<Ctl>();
    return c && c->m_IsClickEnable;
  };
  TLinks::SetRoomTouchRaycast = [](int room, bool on) {
    Ctl* c = engine::FindFirst<Ctl>();
    Tile* t = c ? c->GetRoomTouch(static_cast<RoomId>(room)) : nullptr;
    if (auto* img = t ? t->node()->Get<engine::ui::Graphic>() : nullptr) img->SetHitTarget(on);
  };
}

void Ctl::OnDestroyed() {
  TLinks::IsRoomSelectPresent = {};
  TLinks::IsRoomSelectClickEnable = {};
  TLinks::SetRoomTouchRaycast = {};
}

void Ctl::OnFrame() {
  // The first frame only advances the status; the setup runs on the second, and status 2 then
  // stops it from running again.
  if (m_CtrlStatus == 0) {
    m_CtrlStatus = 1;
    return;
  }
  if (m_CtrlStatus != 1) return;
  if (engine::Node* c = m_AtachMainCanvas.Get()) {
    if (auto* a = c->Get<engine::ui::GroupAlpha>()) a->SetAlpha(1.0f);
  }
  const int start = static_cast<int>(m_ref_StartRoomID);
  if (scr_01_01_RoomBaseCtrl* live = scr_01_00_HomeBaseControl::_GetNowRoomBaselCtrl()) {
    engine::Node* holder = m_ArryRenderTextureRooms[start].Get();
    // The copy has to give way to the live room: CopyIn answers with the first room it meets, and
    // a later choice must get the live one.
    if (scr_01_01_RoomBaseCtrl* copy = CopyIn(holder); copy && copy != live) engine::Destroy(copy->node());
    if (holder) {
      live->node()->Reparent(holder, false);
      live->node()->SetLocalPosition({0.0f, 0.0f, 0.0f});
      SeeThrough(live, CameraOf(holder));
    }
    // Switched off while the room sits in the holder; _TouchSelectRoom switches it on for the room
    // it hands to the home.
    live->SetVisibleChara(false);
  }
  engine::Ref<Ctl> self(this);
  // Clicks open when this timeline ends, or at once when none plays, so the screen does not stay
  // locked waiting for an end that cannot come.
  if (zorvPlayableDirector* p = Play(m_AtachP_OUT_List[start].Get())) {
    p->m_PlayEndEventHandler += [self](zorvPlayableDirector*) {
      if (Ctl* c = self.Get()) c->m_IsClickEnable = true;
    };
  } else {
    m_IsClickEnable = true;
  }
  if (zorvTouchPushActGroup* g = m_AtachTouchPushActGrp_RoomSelect.Get()) g->_SetActionEanble(true);
  m_CtrlStatus = 2;
}

void Ctl::SetButtonsVisible(bool on) {
  for (engine::ui::Button* b : {m_AtachButton_Close.Get(), m_AtachButton_ScreenShot.Get()}) {
    if (b) b->node()->Activate(on);
  }
}

void Ctl::_TouchSelectRoom(eROOMID room) {
  Tile* tile = GetRoomTouch(room);
  if (!tile) return;
  tile->SetNowIcon(false);
  // A closed tile ends the call here, before the click gate or any room is touched.
  if (!tile->IsOpen()) return;
  for (int r = 0; r < kRooms; ++r) {
    if (Tile* t = m_ArrySelectRoomTouchs[r].Get()) t->SetNewIcon(false);
  }
  m_IsClickEnable = false;
  // Set before Play, since ZoomInEnded reads it and runs inside this call when there is no
  // timeline.
  m_priv_TouchSelectRoomID = room;
  const int i = static_cast<int>(room);
  scr_01_01_RoomBaseCtrl* copy = CopyIn(m_ArryRenderTextureRooms[i].Get());
  // True when the start room is chosen again: its holder then contains the home's own room, not a
  // copy.
  const bool live = copy && copy == scr_01_00_HomeBaseControl::_GetNowRoomBaselCtrl();
  if (copy) {
    SeeThrough(copy, nullptr);
    scr_01_00_HomeBaseControl::_ChangeAtachRoomBaseCtrl(copy);
    copy->SetVisibleChara(true);
  }
  home::TraceLine("roomselect choose " + Name(room) + (live ? " live" : " copy"));
  engine::Ref<Ctl> self(this);
  if (zorvPlayableDirector* p = Play(m_AtachP_IN_List[i].Get())) {
    p->m_PlayEndEventHandler += [self](zorvPlayableDirector*) {
      if (Ctl* c = self.Get()) c->ZoomInEnded();
    };
  } else {
    ZoomInEnded();
  }
  if (zorvTouchPushActGroup* g = m_AtachTouchPushActGrp_RoomSelect.Get()) {
    g->_SetFocusOff();
    g->_SetActionEanble(false);
  }
  SetButtonsVisible(false);
  AnalyticsController::m_infRoomId = Name(room);
  AnalyticsController::m_infPlaceId = "Home";
}

// The last step of a choice: the home is told to start the chosen room first, and then this
// scene's unload is requested.
void Ctl::ZoomInEnded() {
  if (scr_01_00_HomeBaseControl* h = scr_01_00_HomeBaseControl::refacc.Get()) h->_RoomIdleStart(m_priv_TouchSelectRoomID);
  if (zorvSceneManager* sm = zorvSceneManager::refacc.Get()) sm->_Request_UnloadScene(kSceneName);
}

// Back leads to No102 whatever room the screen was opened from, unlike pad B, which picks the
// start room. The sound plays even while clicks are disabled, but not under the share overlay.
void Ctl::_OnClickButton_Back() {
  if (ShareOverlayOpen()) return;
  if (m_IsClickEnable) {
    home::TraceLine("roomselect back");
    _TouchSelectRoom(eROOMID::No102);
  }
  if (scr_01_00_HomeLinks::PlayMenuSelectSound) scr_01_00_HomeLinks::PlayMenuSelectSound();
}

// The shutter gets two callbacks: the first hides the buttons and the second shows them again.
// Without a shutter link the press is ignored.
void Ctl::_OnClickButton_ScreenShot() {
  if (!m_IsClickEnable || !scr_01_00_HomeLinks::ShutterON) return;
  engine::Ref<Ctl> self(this);
  scr_01_00_HomeLinks::ShutterON(
      [self] {
        if (Ctl* c = self.Get()) c->SetButtonsVisible(false);
      },
      [self] {
        if (Ctl* c = self.Get()) c->SetButtonsVisible(true);
      });
}
