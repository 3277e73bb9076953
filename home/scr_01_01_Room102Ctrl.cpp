/*
 * Sets up the hub room from the save data at start and runs the record player's change of music. A
 * record change is a chain of callbacks: the click plays the out animation, its end starts the in
 * animation, and the end of that one starts the music and saves the choice. The track number moves
 * on at the click, so the later steps all read the new track from m_eNowBgm. The players and
 * m_b_isRecordChanging together tell other code that a change is under way.
 */
#include "home/scr_01_01_Room102Ctrl.h"

#include <string>

#include "data/SaveDataManager.h"
#include "data/scr_GameDataInfo.h"
#include "framework/zorvTouchPushActObject.h"
#include "framework/zorvUtilSoundManager.h"
#include "home/HomeTrace.h"
#include "home/scr_01_00_HomeBgmControl.h"
#include "home/scr_01_01_Room102TouchObjectCtrl.h"
#include "platform/anim/timeline/Director.h"
#include "platform/core/Enum.h"
#include "platform/core/Node.h"
#include "platform/ui/Image.h"
#include "system/scr_01_00_HomeLinks.h"

namespace {
using Room = scr_01_01_Room102Ctrl;
constexpr int kLastFieldStage = 8;
constexpr int kExtraStages = 4;
constexpr float kRecordOutFade = 0.1f;

std::string BgmName(scr_01_00_HomeBgmControl_eBGM_LIST b) {
  static constexpr const char* kNames[] = {"COMP", "NORMAL", "TITLE"};
  const int i = static_cast<int>(b);
  return i >= 0 && i < 3 ? kNames[i] : "MAX";
}

zorvTouchPushActObject* TouchOf(engine::Node* n) { return n ? n->Get<zorvTouchPushActObject>() : nullptr; }

// Stops and rewinds a running player before a new one takes its director.
void Drop(engine::Ref<zorvPlayableDirector>& ppd, engine::timeline::Director* pd) {
  if (zorvPlayableDirector* p = ppd.Get()) {
    // The end handler comes off before the release, so an abandoned player can't push the record
    // change on to its next step.
    p->m_PlayEndEventHandler = nullptr;
    p->_Release();
    ppd = nullptr;
    if (pd) pd->SetTime(0.0);
  }
}
}  // namespace

void Room::OnStart() {
  scr_01_01_RoomBaseCtrl::OnStart();
  scr_GameDataInfo* g = scr_GameDataInfo::refacc.Get();
  if (g) m_eNowBgm = g->_order_GetHomeBgm();
  if (engine::Node* player = m_Gramophone.Get()) {
    for (engine::ui::Image* img : player->FindAllInSubtree<engine::ui::Image>(true)) {
      // The search also returns an image on the player's own node; the label is the first one
      // found on another node below it.
      if (img->node() != player) {
        m_SpriteRenderer = img;
        break;
      }
    }
  }
  if (g) SetIconState();

  bool bearClear = g != nullptr;
  // Each of the four extras of stage 8 needs a value above 0. A single 0, or no save data, leaves
  // the normal bear on show.
  for (int i = 0; g && i < kExtraStages; ++i) bearClear = bearClear && g->_order_GetExtraStageClearParam(kLastFieldStage, i) > 0;
  if (engine::Node* n = m_BearIcon_Clear.Get()) n->Activate(bearClear);
  if (engine::Node* n = m_BearIcon.Get()) n->Activate(!bearClear);
  home::TraceLine(bearClear ? "hub bear clear" : "hub bear normal");

  const bool allClear = g && g->_order_IsAllStageClear();
  if (allClear) {
    if (zorvTouchPushActGroup* grp = m_AtachTouchPushActGrp_Room102.Get()) {
      if (zorvTouchPushActObject* t = TouchOf(m_Gramophone.Get())) grp->_Add(t);
    }
    if (zorvTouchPushActObject* t = TouchOf(m_Gramophone.Get())) {
      engine::Ref<Room> self(this);
      t->m_AtachOnClickEvent.Connect([self] {
        // Only a fade or a scene load refuses the click here. IsTouchBlocked would also refuse it
        // during a record change, and a click could then no longer restart the out animation.
        if (Room* r = self.Get(); r && !scr_01_01_Room102TouchObjectCtrl::IsFadeOrLoad()) r->ClickGramophone();
      });
    }
  } else if (engine::Node* n = m_Gramophone.Get()) {
    n->Activate(false);
  }
  home::TraceLine(allClear ? "hub gramophone shown" : "hub gramophone hidden");

  for (int k = 0; g && k < 3; ++k) {
    const int level = static_cast<int>(g->_order_GetMiniGameTrophyParam(k));
    if (level == 0 || level == 4) continue;
    // Each game owns four numbers in eTORPHY, the first of them its NONE entry. Game 2 at level 3
    // gives 4 * 2 + 3 = 11, SQU_3. Level 0 would be that NONE entry and level 4 the next game's,
    // so both are skipped above.
    const int index = 4 * k + level;
    if (index < 0 || index >= kTrophyCount) continue;
    if (engine::Node* n = m_AryTrophy[index].Get()) {
      n->Activate(true);
      home::TraceLine("hub trophy " + std::to_string(index));
    }
  }
  m_b_isRecordChanging = false;
}

void Room::SetIconState() {
  const scr_GameDataInfo* g = scr_GameDataInfo::refacc.Get();
  // The gallery's mark comes through a hook that may be unset; it then counts as nothing new.
  const bool galleryNew = scr_01_00_HomeLinks::IsGalleryNewRelease && scr_01_00_HomeLinks::IsGalleryNewRelease();
  struct Pair {
    engine::Node* normal;
    engine::Node* marked;
    bool isNew;
    eTOUCH_PUSH_ACT slot;
  };
  const Pair pairs[] = {
      {m_GiftIcon.Get(), m_GiftIcon_New.Get(), g && g->_order_GetGiftNewMark(), eTOUCH_PUSH_ACT::GIFT},
      {m_SketchBookIcon.Get(), m_SketchBookIcon_New.Get(), g && g->_order_GetSketchBookNewMark(),
       eTOUCH_PUSH_ACT::SKETCH_BOOK},
      {m_TreBoxIcon.Get(), m_TreBoxIcon_New.Get(), galleryNew, eTOUCH_PUSH_ACT::TRE_BOX},
      {m_ClosetIcon.Get(), m_ClosetIcon_New.Get(), g && g->_order_GetClosetNewMark(), eTOUCH_PUSH_ACT::NONE},
  };
  zorvTouchPushActGroup* grp = m_AtachTouchPushActGrp_Room102.Get();
  for (const Pair& p : pairs) {
    engine::Node* shown = p.isNew ? p.marked : p.normal;
    engine::Node* other = p.isNew ? p.normal : p.marked;
    if (shown) shown->Activate(true);
    const int slot = static_cast<int>(p.slot);
    // The group is addressed by fixed slot numbers, so the shown icon's touch object goes back in
    // at the index just removed and the later slots keep theirs. A new gift, for example, puts the
    // touch object of m_GiftIcon_New in slot 2. The closet's pair has slot NONE and only changes
    // what is visible.
    if (slot != -1 && grp && slot < grp->_GetSetObjectCount()) {
      grp->_RemoveAt(slot);
      grp->_Insert(slot, TouchOf(shown));
    }
    if (other) other->Activate(false);
  }
}

void Room::ShowLabel(eBGM_LIST track) {
  const int i = static_cast<int>(track);
  engine::ui::Image* label = m_SpriteRenderer.Get();
  if (label && i >= 0 && i < static_cast<int>(m_RecordList.size())) label->SetSprite(m_RecordList[i]);
}

void Room::ClickGramophone() {
  m_b_isRecordChanging = true;
  Drop(m_PpdOut, m_GramophoneOut.Get());
  engine::Ref<Room> self(this);
  m_PpdOut = zorvPlayableDirector::_Create(m_GramophoneOut.Get(), true);
  m_PpdOut->m_PlayEndEventHandler += [self](zorvPlayableDirector*) {
    if (Room* r = self.Get()) r->OutEnded();
  };
  // The label must be set before the track moves on: the out animation carries away the old
  // record. From track 2 the step wraps round to 0.
  ShowLabel(m_eNowBgm);
  m_eNowBgm = static_cast<eBGM_LIST>((static_cast<int>(m_eNowBgm) + 1) % 3);
  home::TraceLine("hub record " + BgmName(m_eNowBgm));
  if (auto* sound = zorvUtil::SoundManager::Instance()) sound->StopBGM(kRecordOutFade, zorvUtil::SoundManager::eBGM_LIST::BGM01);
}

void Room::OutEnded() {
  m_PpdOut = nullptr;
  // An in animation left running by an earlier change is dropped here, so that its end can't
  // finish this one.
  Drop(m_PpdIn, m_GramophoneIn.Get());
  engine::Ref<Room> self(this);
  m_PpdIn = zorvPlayableDirector::_Create(m_GramophoneIn.Get(), true);
  m_PpdIn->m_PlayEndEventHandler += [self](zorvPlayableDirector*) {
    if (Room* r = self.Get()) r->InEnded();
  };
  ShowLabel(m_eNowBgm);
}

void Room::InEnded() {
  // Without the home music control the track is still stored.
  if (scr_01_00_HomeBgmControl* bgm = scr_01_00_HomeBgmControl::Live()) {
    bgm->m_Bgm = bgm->LoadAudioClip(m_eNowBgm);
    bgm->PlayBgm(0.0f);
  }
  // The track goes into the game data before Save runs, so the save includes the new choice.
  if (scr_GameDataInfo* g = scr_GameDataInfo::refacc.Get()) g->_order_SetHomeBgm(m_eNowBgm);
  m_b_isRecordChanging = false;
  m_PpdIn = nullptr;
  SaveDataManager::Save();
  home::TraceLine("hub record saved " + BgmName(m_eNowBgm));
}
