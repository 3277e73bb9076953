// The records pop-up's life: creation, start, open end, the per-frame trophy sound, the
// pad, the row update and the close with its upload.
#include "screens/scr_10_05_RecordController.h"

#include <fmt/format.h>

#include "data/LangugeResourceManager.h"
#include "data/SaveDataManager.h"
#include "data/scr_GameDataInfo.h"
#include "data/scr_GiftInfo.h"
#include "framework/zorvPadManager.h"
#include "framework/zorvTouchPushActGroup.h"
#include "framework/zorvTouchPushActObject_Kinds.h"
#include "framework/zorvUtilSoundManager.h"
#include "home/scr_01_02_QuestionData.h"
#include "online/scr_00_10_BackEndAccessManager.h"
#include "platform/core/Node.h"
#include "platform/core/Statics.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "screens/ScreenTrace.h"
#include "system/scr_10_00_CmnNumImageControl.h"
#include "system/scr_10_00_TutorialLinks.h"

using Ctl = scr_10_05_RecordController;
using Row = scr_10_05_RecordSetCtrl;
using Type = Ctl::eRecordTYPE;
using Msg = LanguageCommonData::eMSG_LIST;
using Pad = zorvPadManager;
using screentrace::Trace;

namespace {
// The get buttons' control names, rows 0 to 8.
constexpr const char* kButtonNames[Ctl::kTypeCount] = {"Seal", "Share", "Stage", "BnsStage", "Cloth",
                                                       "Gift", "MovCM", "Extra", "Record"};
// The first comment message of each row, the four levels in order.
constexpr Msg kFirstComment[Ctl::kTypeCount] = {
    Msg::RECORD_CLEAR_STAGE_LV1,       Msg::RECORD_SEAL_LV1,        Msg::RECORD_SHARE_LV1,
    Msg::RECORD_CLEAR_BONUS_STAGE_LV1, Msg::RECORD_CHAGE_CLOTH_PLAY_LV1, Msg::RECORD_GET_GIFT_LV1,
    Msg::RECORD_WATCH_MOV_CM_LV1,      Msg::RECORD_PLAY_EXTRA_STAGE_LV1, Msg::RECORD_ACHIEVE_RECORD_LV1,
};
// Rows 0 to 3 are in view without scrolling.
constexpr int kVisibleRows = 4;

// The pop-up that the tutorial entries act on. They look it up at each call, so they need not
// capture a particular instance.
engine::Ref<Ctl> s_Live;

// The home rooms' question rows as the seal count needs them.
std::vector<Ctl::QuestionSeal> HomeQuestionSeals(Ctl::eROOMID room) {
  // Copies just the name and start position out of each question row, so the seal count does not
  // depend on the home's own row type.
  std::vector<Ctl::QuestionSeal> out;
  for (const scr_01_02_QuestionData* q : scr_01_02_QuestionData::GetQustionData(room)) {
    out.push_back({q->m_Name, q->m_StartPos.x, q->m_StartPos.y});
  }
  return out;
}

// The header declares s_GetQustionData empty; this assignment makes the home rooms its source.
ENGINE_STATICS_RESET([] {
  s_Live = nullptr;
  Ctl::s_GetQustionData = HomeQuestionSeals;
});
}  // namespace

// A type outside the list and a row that is not attached both give null, so callers need only one
// check.
Row* Ctl::RowOf(Type type) const {
  const int t = static_cast<int>(type);
  if (t < 0 || t >= static_cast<int>(m_ArryAtachCheckRecordSets.size())) return nullptr;
  return m_ArryAtachCheckRecordSets[static_cast<std::size_t>(t)].Get();
}

void Ctl::OnCreate() {
  m_PopupWindowID = ePOPUPWINDOWID::RECORD;
  m_IsClickEnable = true;
  // The order must follow eRecordTYPE: the position in this list becomes the row's type below, and
  // RowOf uses the type as the index.
  m_ArryAtachCheckRecordSets = {m_AtachCheckRecordSet_0,          m_AtachCheckRecordSet_1,
                                m_AtachCheckRecordSet_2,          m_AtachCheckRecordSet_3,
                                m_AtachCheckRecordSet_ChgClothPlay, m_AtachCheckRecordSet_GetGift,
                                m_AtachCheckRecordSet_WatchMovCM, m_AtachCheckRecordSet_ExtraStage,
                                m_AtachCheckRecordSet_AchieveRecord};
  engine::Ref<Ctl> self = this;
  for (int t = 0; t < kTypeCount; ++t) {
    if (Row* row = m_ArryAtachCheckRecordSets[static_cast<std::size_t>(t)].Get()) {
      row->m_AtachRecordType = static_cast<Type>(t);
      row->m_OnClickGetItemEventHandller = [self](Row* r) {
        if (Ctl* c = self.Get()) c->_OnClickItemGetCallBackFunc(r);
      };
    }
  }
  // A scroll view that is already attached wins; the search through the subtree is only the
  // fallback.
  if (!m_ScrollRect) m_ScrollRect = node()->FindInSubtree<engine::ui::ScrollView>(true);
  for (int t = 0; t < kTypeCount; ++t) {
    for (int l = 0; l < kLevelCount; ++l) {
      // Level l takes the message l places after the row's first one, so the four messages of a
      // record must stay consecutive in eMSG_LIST.
      CheckParamITalbe[static_cast<std::size_t>(t)][static_cast<std::size_t>(l)].m_Comment =
          LangugeResourceManager::GetCommonMessage(static_cast<Msg>(static_cast<int>(kFirstComment[t]) + l));
    }
  }
  s_Live = this;
  InstallTutorialLinks();
}

void Ctl::OnDestroyed() {
  // When another pop-up has registered itself since, the entries belong to it and must stay. They
  // are cleared when this one is still registered or nothing is.
  if (s_Live.Get() != this && s_Live) return;
  s_Live = nullptr;
  using L = scr_10_00_TutorialLinks;
  L::IsRecordPresent = nullptr;
  L::SetRecordClickEnable = nullptr;
  L::LockRecordScroll = nullptr;
}

// The closet tutorial reaches the pop-up through these while it lives.
void Ctl::InstallTutorialLinks() {
  using L = scr_10_00_TutorialLinks;
  L::IsRecordPresent = [] { return s_Live.Get() != nullptr; };
  L::SetRecordClickEnable = [](bool on) {
    if (Ctl* c = s_Live.Get()) c->m_IsClickEnable = on;
  };
  L::LockRecordScroll = [] {
    Ctl* c = s_Live.Get();
    engine::ui::ScrollView* view = c ? c->m_ScrollRect.Get() : nullptr;
    if (!view) return;
    // The bar is locked as well as the view, since a scroll bar could otherwise still move the
    // content by itself.
    if (engine::ui::ScrollBar* bar = view->VerticalBar()) bar->SetInteractable(false);
    view->SetEnabled(false);
  };
}

void Ctl::OnStart() {
  scr_10_00_PopUpWindowController::OnStart();
  // Runs before the save below because the row update is what writes the last-shown levels. With
  // true, a trophy not shown before is held back until the open end.
  UpdateAllRows(true);
  RefreshRate();
  SaveDataManager::Save();  // the last-shown levels
  const engine::Ref<engine::ui::Button> buttons[kTypeCount] = {
      m_AtachButton_Seal, m_AtachButton_Share, m_AtachButton_Stage, m_AtachButton_BnsStage, m_AtachButton_Cloth,
      m_AtachButton_Gift, m_AtachButton_MovCM, m_AtachButton_Extra, m_AtachButton_Record};
  zorvTouchPushActGroup* grp = m_AtachTouchPushActGrp_PopUpMain.Get();
  for (int t = 0; t < kTypeCount && grp; ++t) {
    engine::ui::Button* b = buttons[t].Get();
    if (!b) continue;
    engine::Ref<Row> row = m_ArryAtachCheckRecordSets[static_cast<std::size_t>(t)];
    // The handler holds the row by Ref, so a press after the row has gone does nothing. The name
    // given here is the key by which _SetFocusObject finds the button.
    grp->_Add(zorvTouchPushActObject_Button::_AtachComponent(
        b, [row] { if (Row* r = row.Get()) r->_OnClick_GetItem(); }, kButtonNames[t]));
  }
  if (grp) grp->_SetFocusObject(std::string(kButtonNames[0]), false);
  Trace(fmt::format("record open rate {}", _AchievementRate()));
}

void Ctl::UpdateAllRows(bool isChangeSpriteOnly) {
  // Passes isStart true, so a pass over all rows never scrolls the view.
  for (int t = 0; t < kTypeCount; ++t) _NowStatusSetting_NBase(static_cast<Type>(t), false, true, false, isChangeSpriteOnly);
}

void Ctl::_OpenEndEventFunc(zorvPlayableDirector* ppd) {
  scr_10_00_PopUpWindowController::_OpenEndEventFunc(ppd);
  // The second pass, with the pop-up now open: ready rows whose trophy is still outstanding get it
  // here and are marked as shown.
  UpdateAllRows(false);
}

void Ctl::_CloseEndEventFunc(zorvPlayableDirector* ppd) { scr_10_00_PopUpWindowController::_CloseEndEventFunc(ppd); }

// One trophy sound a frame, however many rows asked for it.
void Ctl::OnFrame() {
  scr_10_00_PopUpWindowController::OnFrame();
  bool play = false;
  for (const auto& ref : m_ArryAtachCheckRecordSets) {
    if (Row* row = ref.Get(); row && row->m_bReqPlayTorophyGetSE) {
      // Every request is cleared even when no clip or sound manager is there, so none is left over
      // to sound in a later frame.
      row->m_bReqPlayTorophyGetSE = false;
      play = true;
    }
  }
  if (!play || !m_AtachAudioClip_TorophyGet) return;
  if (auto* sound = zorvUtil::SoundManager::Instance()) sound->PlaySE(m_AtachAudioClip_TorophyGet, false);
}

void Ctl::_InputUpdateEventFunc_PupUp(zorvTouchPushActGroup* group) {
  // The base goes first, and when it reports the input as handled the pad is not read here.
  // Otherwise one button at most acts per call, Up before Down before A.
  if (_InputUpdateEventFunc_PupUpMainBaseFunc(group) || !group) return;
  if (Pad::IsPushButton(Pad::eBUTTON_LIST::Up)) {
    group->_ReqFocusBack(false);
  } else if (Pad::IsPushButton(Pad::eBUTTON_LIST::Down)) {
    group->_ReqFocusNext(false);
  } else if (Pad::IsPushButton(Pad::eBUTTON_LIST::A)) {
    group->_ReqEnableFocusObjectOnClickCall();
  }
}

void Ctl::RefreshRate() {
  if (auto* num = m_AtachNum_AchievementRate.Get()) num->SetNumber(_AchievementRate());
}

// Rows 0 to 3 show at the top; a lower row is brought to the view's bottom edge (nine
// rows, four in view: 0.2 of the range per row).
void Ctl::ScrollTo(int row) {
  engine::ui::ScrollView* view = m_ScrollRect.Get();
  if (!view) return;
  // Position 1 is the top and 0 the bottom. Row 4 gives 1.6 - 0.8 = 0.8, row 5 gives 0.6 and the
  // last row, 8, gives 0.
  view->SetVerticalPosition(row < kVisibleRows ? 1.0f : 1.6f - float(row) * 0.2f);
}

void Ctl::_NowStatusSetting_NBase(eRecordTYPE _RecType, bool bLvUp, bool isStart, bool isTrophyAnim,
                                  bool isChangeSpriteOnly) {
  scr_GameDataInfo* g = scr_GameDataInfo::refacc.Get();
  Row* row = RowOf(_RecType);
  if (!g || !row) return;
  const int type = static_cast<int>(_RecType);
  const Evaluation e = _Evaluate(_RecType);
  // After all four levels collected is 4, one past the table, so the row goes on showing the entry
  // of level 3.
  const int level = std::min(e.collected, kLevelCount - 1);
  // Stores the evaluated level, not the clamped one. IsNewArrival(true) compares records with this
  // last-shown level, so updating a row also marks its news as seen.
  g->_order_SetRecordCheckLv(type, e.level);

  const CheckPARAM_I& entry = _CheckParam(type, level);
  row->m_AtachRecordLevel = static_cast<eRecordLEVEL>(level);
  row->m_AtachCheckParamI = entry;
  row->_SetButtonEnable(e.ready);
  row->_SetCheckCntMax(e.count, entry.m_CheckMax, true);
  row->_SetItemParams(scr_GiftInfo::_GetImageSprite(entry.m_ItemTYPE, entry.m_ItemID), entry.m_ItemNUM);
  row->_SetComment(entry.m_Comment, bLvUp && !e.complete);
  // After a level up the flag still speaks of the level just collected. It is cleared before the
  // check below, so that the next level's trophy, if already reached, counts as new.
  if (bLvUp) g->_order_SetRecordTorphyAnim(type, false);

  if (e.ready || e.complete) {
    if (e.complete) {
      // A complete row shows the last trophy without animation and leaves here, before any
      // scrolling or flag handling.
      row->_SetTrophyImage(kLevelCount - 1, true, false);
      row->_SetComplete();
      return;
    }
    bool anim = false;
    if (isStart) {
      // With isTrophyAnim a ready row keeps the trophy it has; its button, counts, reward and
      // comment are already up to date.
      if (isTrophyAnim) return;
      // Only rows 0 to 3 animate here, as the others are out of view when the pop-up opens. They
      // still get the trophy, just without the animation.
      anim = type < kVisibleRows;
    } else {
      if (isTrophyAnim) return;
      // A single row updated after the start is brought into view first, so its animation can be
      // seen.
      ScrollTo(type);
      anim = true;
    }
    // The trophy of this level was shown before, so it is set again without asking for an
    // animation.
    if (g->_order_GetRecordTorphyAnim(type)) {
      row->_SetTrophyImage(level);
      return;
    }
    if (!isChangeSpriteOnly) {
      row->_SetTrophyImage(level, true, anim);
      g->_order_SetRecordTorphyAnim(type, true);
      return;
    }
  }
  // Reached when the next level is not ready, or when its new trophy is held back at the start.
  // The row then shows the last collected level: with 2 collected, level is 2 and trophy 1 shows;
  // with 0 collected there is none. For a ready row the open end then brings in trophy 2.
  if (level > 0) {
    row->_SetTrophyImage(level - 1, true, false);
  } else {
    row->_SetTrophyImage(0, false, false);
  }
}

void Ctl::_Close() {
  using Access = scr_00_10_BackEndAccessManager;
  // A request while another access runs would never answer: the close is not taken then.
  if (!m_IsClickEnable || Access::IsExec()) return;
  // Turned off before the request goes out, so a second close while the upload runs is refused by
  // the check above.
  m_IsClickEnable = false;
  _CloseReadySet();
  for (const auto& ref : m_ArryAtachCheckRecordSets) {
    if (Row* row = ref.Get()) row->_SetButtonAccessEnable(false);
  }
  engine::Ref<Ctl> self = this;
  // The answer comes later, so the base close is not called here but in OnUploadEnd. The Ref
  // covers a pop-up that has gone by then.
  Access::_RequestAccess(Access::eAccessCODE::PlayerDataUplord, [self](Access::eRESULT r) {
    if (Ctl* c = self.Get()) c->OnUploadEnd(static_cast<int>(r));
  });
}

// Only a good upload writes the records; otherwise the access's own windows take over.
void Ctl::OnUploadEnd(int result) {
  if (result != static_cast<int>(scr_00_10_BackEndAccessManager::eRESULT::SUCC)) return;
  // The collected levels go into the save record first and storage is written after, so the save
  // contains them. The base close comes last, once both are done.
  if (scr_GameDataInfo* g = scr_GameDataInfo::refacc.Get()) g->_order_Save_RecordItmGetParam();
  SaveDataManager::Save();
  Trace("record close");
  scr_10_00_PopUpWindowController::_Close();
}
