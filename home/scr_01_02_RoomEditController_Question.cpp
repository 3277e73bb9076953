// The question steps: the start seals placed, the wait for the room's answer, the solve
// (timeline, brush, the pre-placed seals and gift sheets become the player's, the save,
// the wait for the upload, the close) and giving the question up.
#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/LanguageCommonData.h"
#include "data/SaveDataManager.h"
#include "data/scr_GameDataInfo.h"
#include "data/scr_SealInteriorInfo.h"
#include "home/HomeTrace.h"
#include "home/scr_01_00_HomeBaseControl.h"
#include "home/scr_01_00_HomeTexts.h"
#include "home/scr_01_01_RoomBaseCtrl.h"
#include "home/scr_01_01_RoomInteriorCtrl.h"
#include "home/scr_01_02_QuestionData.h"
#include "home/scr_01_02_RoomEditController.h"
#include "home/scr_01_02_RoomEditSealSheetFrameController.h"
#include "home/scr_01_02_RoomEditTimeline.h"
#include "home/scr_01_04_RoomEditTutorial.h"
#include "online/AnalyticsController.h"
#include "platform/core/Enum.h"
#include "platform/core/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "system/scr_00_00_SystemBaseControl.h"
#include "system/scr_10_00_MessageWindowBaseCtrl.h"

using Editor = scr_01_02_RoomEditController;
using Step = Editor::eQSTEP_LIST;
using Home = scr_01_00_HomeBaseControl;
using Room = scr_01_01_RoomBaseCtrl;
using Interior = scr_01_01_RoomInteriorCtrl;
using Q = scr_01_02_QuestionData;
using State = scr_GameDataInfo::eQROOM_STATE_LIST;
using Win = scr_10_00_MessageWindowBaseCtrl;
using Msg = LanguageCommonData::eMSG_LIST;
using Info = scr_SealInteriorInfo;

namespace {
// Must equal the saved bit of the editor's finish, which sets it in the same m_priv_EditFinStatus.
constexpr int kSavedBit = 1;

void Enable(const engine::Ref<engine::ui::Button>& b, bool on) {
  if (engine::ui::Button* button = b.Get()) button->SetInteractable(on);
}

std::vector<Interior*> RoomInteriors(Room& room) { return room.node()->FindAllInSubtree<Interior>(true); }
}  // namespace

void Editor::SetQStep(Step step) {
  m_eNowQStep = step;
  home::TraceLine("roomedit question " + std::string(engine::EnumName(step)));
}

void Editor::_QuestionStart() {
  if (m_eNowMode != eMODE_LIST::QUESTION) {
    m_eNowQStep = Step::NONE;
    return;
  }
  SetQStep(Step::START);
  scr_00_00_SystemBaseControl::m_IsNotIntestartialStart = true;
}

// Takes at most one step a frame. SUC_WAIT has no case here because the end of the solve's
// timeline moves it on; NONE and END simply idle.
void Editor::_QuestionStepUpdate() {
  switch (m_eNowQStep) {
    case Step::START: {
      SetQuestionSeal();
      Enable(m_Button_Delete, false);
      // Recorded only after SetQuestionSeal has placed the start seals. Taken earlier, the list
      // would miss them, and giving up would return uses for seals that were never counted as
      // used.
      m_QuestionStartItrs.clear();
      if (Room* room = Home::_GetNowRoomBaselCtrl()) {
        for (Interior* c : RoomInteriors(*room)) m_QuestionStartItrs.emplace_back(c);
      }
      SetQStep(Step::EXEC);
      break;
    }
    case Step::EXEC: {
      const Room* room = Home::_GetNowRoomBaselCtrl();
      // _QuestionSolved leaves EXEC at once, so one solve isn't handled again on the next frame.
      if (room && room->GetResult() == Room::eRESULT_LIST::SUC) _QuestionSolved();
      break;
    }
    case Step::SAVE_SEVER_WAIT:
      if (m_priv_EditFinStatus & kSavedBit) SetQStep(Step::CLOSE);
      break;
    case Step::CLOSE:
      _QuestionClose();
      break;
    default:
      break;
  }
}

void Editor::SetQuestionSeal() {
  const Home::eROOMID roomId = Home::_GetNowRoomID();
  const scr_01_02_RoomEditSealSheetFrameController* sheets = m_IntrSheet.Get();
  for (const Q* row : Q::GetQustionData(roomId)) {
    // A negative start marks a seal the player makes, such as Bed_01_Chest in No101.
    if (row->m_StartPos.x < 0) continue;
    auto sprite = sheets ? sheets->GetSprite(row->m_Name) : nullptr;
    if (!sprite) continue;
    CreateSeal(row->m_Name, sprite, row->m_StartPos.x, row->m_StartPos.y, true, row->m_eFlipInit == Q::eFLIP_LIST::FLIP);
  }
}

// Runs once per solve, since the start seals were placed without being counted. A seal at held 0,
// used 0 becomes 1 and 1; one already held 9 times stays at 9 while its used count still rises.
// Seals missing from the catalogue or the counts are passed over.
void Editor::SaveDefCreateSealCount() {
  scr_GameDataInfo* g = scr_GameDataInfo::refacc.Get();
  if (!g) return;
  for (const Q* row : Q::GetQustionData(Home::_GetNowRoomID())) {
    if (row->m_StartPos.x < 0 || row->m_StartPos.y < 0) continue;
    const int index = Info::_GetSealUniqueIndex(row->m_Name);
    const auto counts = index < 0 ? std::nullopt : g->_order_GetNowSealNumParams(index);
    if (!counts) continue;
    g->_order_SetSealHaveNum(index, std::clamp(counts->m_HaveNum + 1, 0, kHeldMax));
    g->_order_SetSealUsedNum(index, std::max(0, counts->m_UsedNum + 1));
  }
}

void Editor::_QuestionSolved() {
  const Home::eROOMID roomId = Home::_GetNowRoomID();
  const int id = static_cast<int>(roomId);
  if (engine::ui::Image* brush = m_QueBrushImage.Get()) {
    // An id outside the list keeps the brush's present picture, which is still shown.
    if (id >= 0 && id < static_cast<int>(m_QueBrushSpriteList.size())) brush->SetSprite(m_QueBrushSpriteList[std::size_t(id)]);
    brush->node()->Activate(true);
  }
  // Must come before the timeline is played: with no timeline its end runs at once and sets
  // SAVE_SEVER_WAIT, which a later SUC_WAIT would overwrite, and the solve would never go on.
  SetQStep(Step::SUC_WAIT);
  // The solved layout stays as it is until it is saved.
  Home::_SetTargetRoomCtrlMode(Room::eRoomCtrlMode::ModeChange);
  Enable(m_Button_Fin, false);
  Enable(m_Button_Change, false);
  Enable(m_Button_Hint, false);
  // Only the first solve of a room paints the world map.
  const scr_GameDataInfo* g = scr_GameDataInfo::refacc.Get();
  // Read before _QuestionSucEnd changes the state to EDIT; after that, a first solve could no
  // longer be told from a repeat.
  m_priv_SolvedExitRoom = g && g->_order_GetQuestionRoomState(roomId) == State::LOCK ? roomId : Home::eROOMID::NONE;
  // Counted before the timeline starts, so the save made at its end already holds the start seals.
  SaveDefCreateSealCount();
  engine::Ref<Editor> self(this);
  roomedit::Play(m_AtachPD_QuestionSuc, [self] {
    if (Editor* e = self.Get()) e->_QuestionSucEnd();
  });
}

void Editor::_QuestionSucEnd() {
  const Home::eROOMID roomId = Home::_GetNowRoomID();
  scr_GameDataInfo* g = scr_GameDataInfo::refacc.Get();
  if (g) {
    // Given before SaveSealEditData, so the sheets are already the player's when the upload is
    // asked for.
    for (const auto sheet : Q::GetGiftSealSheet(roomId)) g->_order_SetHaveSealSheet(sheet, true);
  }
  SaveSealEditData();
  if (g) g->_order_SetQuestionRoomState(roomId, State::EDIT);
  // EDIT is set before this save, while the OPEN set in _QuestionClose comes after it.
  SaveDataManager::Save();
  SetQStep(Step::SAVE_SEVER_WAIT);
}

void Editor::_QuestionClose() {
  // Fetched before ClickFin, which may run its end at once and start the exit from this room.
  const Home::eROOMID roomId = Home::_GetNowRoomID();
  ClickFin();
  if (Room* room = Home::_GetNowRoomBaselCtrl()) {
    room->SetVisibleAnsSeal(false);
    room->SetVisibleHintList(false);
  }
  // In memory: the home turns it into EDIT when it announces the gift sheets.
  if (scr_GameDataInfo* g = scr_GameDataInfo::refacc.Get()) g->_order_SetQuestionRoomState(roomId, State::OPEN);
  // Stopped before the total is reported below, so the reported time no longer grows.
  StopMeasurePlayTime();
  SetQStep(Step::END);
  AnalyticsController::RoomQuestionClear(roomId, m_fTotalPlayTime);
}

void Editor::_OnClick_FinQuestion() {
  engine::Ref<Editor> self(this);
  Win::ShowMessageWindow(home::CommonMessage(Msg::POPUP_MODIFY_IS_END_SOL), Win::eWindowTYPE::OkCancel,
                         [self](Win*, Win::eMsgWinRESID res) {
                           if (Editor* e = self.Get()) e->_QuestionQuitResult(static_cast<int>(res));
                         },
                         true, false, true);
}

void Editor::_QuestionQuitResult(int res) {
  if (static_cast<Win::eMsgWinRESID>(res) != Win::eMsgWinRESID::Ok) {
    // Any answer but Ok keeps the question going, so the click gate opens again.
    m_IsClickEnable = true;
    return;
  }
  const Home::eROOMID roomId = Home::_GetNowRoomID();
  // Nothing will be uploaded, so the saved bit is set by hand; with the finish bit from ClickFin
  // it makes 3 and the editor closes.
  m_priv_EditFinStatus |= kSavedBit;
  scr_GameDataInfo* g = scr_GameDataInfo::refacc.Get();
  Room* room = Home::_GetNowRoomBaselCtrl();
  // Every interior put in this session gives its use back; the start seals were never counted.
  std::vector<std::string> putHere;
  if (room) {
    for (Interior* c : RoomInteriors(*room)) {
      const bool atStart = std::any_of(m_QuestionStartItrs.begin(), m_QuestionStartItrs.end(),
                                       [c](const engine::Ref<Interior>& s) { return s.Get() == c; });
      // Names are copied out because ClearInteriorSeal empties the room before the uses are given
      // back. A seal put twice is listed twice and gets two uses back.
      if (!atStart) putHere.push_back(c->m_ItrSealObjName);
    }
    room->ClearInteriorSeal();
  }
  for (const std::string& name : putHere) _OneSealRelease(name);
  // The first lesson gives back what it had the player make.
  if (g && roomId == Home::eROOMID::No101 && scr_01_04_RoomEditTutorial::m_IsStart) {
    for (const Q* row : Q::GetQustionData(roomId)) {
      if (row->m_StartPos.x != -1) continue;
      const int index = Info::_GetSealUniqueIndex(row->m_Name);
      const auto counts = index < 0 ? std::nullopt : g->_order_GetNowSealNumParams(index);
      if (!counts) continue;
      const Info::SealDataInfo* info = Info::_GetSearchSealDataInfo(row->m_Name);
      // Pigments return only for a copy really held: with a cost of 3 and 10 left, held 1 gives 13
      // pigments and held 0. With none held, both stay as they are.
      if (counts->m_HaveNum > 0 && info && info->m_UsePigList) {
        for (const auto& cost : *info->m_UsePigList) {
          const int pig = static_cast<int>(cost.m_id);
          g->_order_SetPigmentNum(pig, g->_order_GetNowPigmentNum(pig) + cost.m_num);
        }
      }
      g->_order_SetSealHaveNum(index, std::max(0, counts->m_HaveNum - 1));
    }
  }
  home::TraceLine("roomedit quit " + std::string(engine::EnumName(roomId)));
  // m_priv_SolvedExitRoom is set only by a solve, so giving up normally finds it at NONE and the
  // finish restarts the home's room instead of going to the world map.
  ClickFin();
  if (room) room->SetVisibleAnsSeal(false);
  AnalyticsController::RoomQuestionQuit(roomId, m_fTotalPlayTime);
}
