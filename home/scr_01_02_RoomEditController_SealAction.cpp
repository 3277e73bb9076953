// The editor's actions on one seal of the sheets: selecting a cell, making and copying it
// with the making window's Make and Copy, putting it with Put (peeled off the sheet, then
// pasted into the room or, for a wallpaper or floor, changed at once), and the paste's end.
//
// Counts: Make and Copy raise held; a put raises used only once the room holds the seal
// (a put that places nothing changes no count and shows message 138); a changed wall or
// floor gives the old one's use back only when the change happened.
#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <string>

#include "data/scr_GameDataInfo.h"
#include "data/scr_SealInteriorInfo.h"
#include "framework/zorvUtilSoundManager.h"
#include "framework/zorvUtils.h"
#include "home/SealImageEffect.h"
#include "home/scr_01_00_HomeBaseControl.h"
#include "home/scr_01_00_HomeTexts.h"
#include "home/scr_01_01_RoomBaseCtrl.h"
#include "home/scr_01_01_RoomInteriorCtrl.h"
#include "home/scr_01_01_RoomWallFloorCtrl.h"
#include "home/scr_01_02_OneSealCtrlBase.h"
#include "home/scr_01_02_RoomEditController.h"
#include "home/scr_01_02_RoomEditSealMakeWindowController.h"
#include "home/scr_01_02_RoomEditTimeline.h"
#include "home/scr_01_04_RoomEditTutorial.h"
#include "online/AdMobBanner.h"
#include "online/AdsManager.h"
#include "online/AnalyticsController.h"
#include "platform/core/Node.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "system/scr_10_00_MessageWindowBaseCtrl.h"

using Editor = scr_01_02_RoomEditController;
using Code = Editor::eOneSealMakeEditActionCode;
using Cell = scr_01_02_OneSealCtrlBase;
using Info = scr_SealInteriorInfo;
using Home = scr_01_00_HomeBaseControl;
using Win = scr_10_00_MessageWindowBaseCtrl;
using Msg = LanguageCommonData::eMSG_LIST;
using Tutorial = scr_01_04_RoomEditTutorial;
using roomedit::Trace;

namespace {
// Applied to a paper's sheet picture only while the peel is being started; see _OnClick_SealStick.
constexpr float kPaperPeelScale = 0.6f;
constexpr float kBeforeInFront = 0.5f;  // toward the camera
constexpr const char* kPreviewSuffix = "_P";

// The node's name is the catalogue key, so renaming a cell's node cuts it off from its seal. A
// null cell or one without a node gives null.
const Info::SealDataInfo* RecordOf(const Cell* cell) {
  return cell && cell->node() ? Info::_GetSearchSealDataInfo(cell->node()->Name()) : nullptr;
}

// The seal's count record, by its catalogue index; none for a name the catalogue or the
// counts lack.
std::optional<scr_GameDataInfo::SealHaveUsedInfo> CountsOf(const std::string& sealObjName) {
  const scr_GameDataInfo* g = scr_GameDataInfo::refacc.Get();
  const int index = Info::_GetSealUniqueIndex(sealObjName);
  if (!g || index < 0) return std::nullopt;
  return g->_order_GetNowSealNumParams(index);
}

void PlaySE(const std::shared_ptr<engine::audio::Clip>& clip) {
  if (!clip) return;
  if (auto* sound = zorvUtil::SoundManager::Instance()) sound->PlaySE(clip, false);
}

// Null as soon as one link of the chain is missing, so callers test the result before they show or
// hide the banner.
AdMobBanner* Banner() {
  zorvUtils* u = zorvUtils::refacc.Get();
  AdsManager* ads = u ? u->_GetAdsManager() : nullptr;
  return ads ? ads->GetAdMobBanner() : nullptr;
}

// Gates the make and put analytics, which are therefore not sent while a question is being edited.
bool Normal() { return Editor::m_eNowMode == Editor::eMODE_LIST::NORMAL; }
}  // namespace

// Only ClickSelect uses the cell argument. The other actions work on the stored selection, which
// is why their callers pass nullptr.
void Editor::_OneSealMakeEditActioCallBackFunc(eOneSealMakeEditActionCode code, scr_01_02_OneSealCtrlBase* cell) {
  switch (code) {
    case Code::ClickSelect:
      ClickSelect(cell);
      return;
    case Code::SealMake:
      AskMake(false);
      return;
    case Code::SealDupl:
      AskMake(true);
      return;
    case Code::SealStick:
      SealStick();
      return;
    case Code::Unknow:
      return;
  }
}

void Editor::ClickSelect(scr_01_02_OneSealCtrlBase* cell) {
  const Info::SealDataInfo* record = RecordOf(cell);
  if (!record) return;  // a cell the catalogue lacks is never a selection
  Cell* was = m_priv_NowSelectedOneSealCtrl.Get();
  // Pressing the selected cell again takes the selection back, and the return skips the sound and
  // the tutorial step.
  if (was == cell) {
    cell->_LeaveFocus();
    _SealSelectedClear();
    return;
  }
  if (was) was->_LeaveFocus();
  // Must come before PreviewChangeSealParam, which takes the picture from the stored selection;
  // the other way round, the window would get the new record with the old cell's picture.
  m_priv_NowSelectedOneSealCtrl = cell;
  PreviewChangeSealParam(record);
  PlaySE(SE_Btn_Select);
  cell->_SelectedFocus();
  Tutorial::TutorialNextStep();
}

// Drops the selection and empties the making window by giving it a null record and picture.
void Editor::_SealSelectedClear() {
  if (Cell* cell = m_priv_NowSelectedOneSealCtrl.Get()) cell->_LeaveFocus();
  if (scr_01_02_RoomEditSealMakeWindowController* w = m_SealMakeWindowCtrl.Get()) w->_ChangeSealParams(nullptr, nullptr);
  m_priv_NowSelectedOneSealCtrl = nullptr;
}

// Takes away only the focus. The selection itself stays, so _OnClick_Change can focus the cell
// again and refill the window when the sheets return.
void Editor::_OneSealMakeEditSelectedSealRelease() {
  if (Cell* cell = m_priv_NowSelectedOneSealCtrl.Get()) cell->_LeaveFocus();
}

void Editor::PreviewChangeSealParam(const scr_SealInteriorInfo::SealDataInfo* record) {
  const Cell* cell = m_priv_NowSelectedOneSealCtrl.Get();
  scr_01_02_RoomEditSealMakeWindowController* window = m_SealMakeWindowCtrl.Get();
  if (!cell || !window) return;
  std::shared_ptr<engine::render::Sprite> picture = cell->m_ImgSprite;
  if (cell->m_ImgSprite) {
    // A cell picture named Chair looks for Chair_P in the preview list. If the list has none, the
    // cell's own picture is shown.
    const std::string preview = cell->m_ImgSprite->Name() + kPreviewSuffix;
    for (const auto& spr : m_PreviewSpriteList) {
      if (spr && spr->Name() == preview) {
        picture = spr;
        break;
      }
    }
  }
  window->_ChangeSealParams(record, picture);
}

// ---- Make and Copy ----

void Editor::_OnClick_SealMake() {
  if (!m_IsClickEnable) return;
  m_IsClickEnable = false;
  if (Editor* live = refacc.Get()) live->_OneSealMakeEditActioCallBackFunc(Code::SealMake, nullptr);
  Tutorial::TutorialNextStep();
}

void Editor::_OnClick_SealDupl() {
  if (!m_IsClickEnable) return;
  m_IsClickEnable = false;
  if (Editor* live = refacc.Get()) live->_OneSealMakeEditActioCallBackFunc(Code::SealDupl, nullptr);
}

// Asks for confirmation, then adds a copy at once or runs the making overlay first. The cell is
// taken now and handed to the answer, so a selection changed in the meantime does not change which
// seal is made.
void Editor::AskMake(bool isCopy) {
  engine::Ref<Cell> cell = m_priv_NowSelectedOneSealCtrl;
  if (!cell.Get() || !Home::_GetNowRoomBaselCtrl()) {
    // Nothing to make: the button's click gate opens again.
    m_IsClickEnable = true;
    return;
  }
  engine::Ref<Editor> self(this);
  const auto answered = [self, cell, isCopy](Win*, Win::eMsgWinRESID res) {
    // The window may outlive the editor, so the answer goes through a Ref and stops if the editor
    // is gone.
    Editor* e = self.Get();
    if (!e) return;
    // Opened before the answer is examined, so that refusing also gives the buttons back.
    e->m_IsClickEnable = true;
    if (res != Win::eMsgWinRESID::Ok) return;
    if (isCopy) {
      e->_NowSelectedOneSealMakeAdd(cell);
      return;
    }
    // Keeps the cell for SealMakeLoadingCallBackFunc, which gets only a result code and not the
    // seal it belongs to.
    e->m_MakingCell = cell;
    scr_10_00_SealMakeLoadingCtrl::ShowSealMakeLoading([self](scr_10_00_SealMakeLoadingCtrl::eRESULT r) {
      if (Editor* ed = self.Get()) ed->SealMakeLoadingCallBackFunc(r);
    });
    // SealMakeLoadingCallBackFunc shows the banner again when the overlay reports back.
    if (AdMobBanner* b = Banner()) b->HideBanner();
    Tutorial::TutorialNextStep();
  };
  const Msg text = isCopy ? Msg::POPUP_COPY_SEAL_TEXT : Msg::POPUP_CREATE_SEAL_TEXT;
  // If the window does not open, the answer will not come, so the gate is opened here.
  if (!Win::ShowMessageWindow(home::CommonMessage(text), Win::eWindowTYPE::OkCancel, answered, false, false, true)) {
    m_IsClickEnable = true;
  }
}

void Editor::SealMakeLoadingCallBackFunc(scr_10_00_SealMakeLoadingCtrl::eRESULT) {
  // Whatever the overlay reports, the seal was paid for and is made.
  engine::Ref<Cell> cell = std::move(m_MakingCell);
  // Cleared so that a second report from the overlay would find no cell and add nothing.
  m_MakingCell = nullptr;
  _NowSelectedOneSealMakeAdd(cell);
  if (AdMobBanner* b = Banner()) b->ShowBanner();
}

// Shared end of Make and Copy. The completion window, tutorial change and analytics follow only
// when AddOneSeal counted the seal; at kHeldMax it returns without a message.
void Editor::_NowSelectedOneSealMakeAdd(const engine::Ref<scr_01_02_OneSealCtrlBase>& cellRef) {
  Cell* cell = cellRef.Get();
  const Info::SealDataInfo* record = RecordOf(cell);
  if (!record || !Home::_GetNowRoomBaselCtrl()) return;
  const std::string& name = record->m_SealObjectName;
  if (!AddOneSeal(name)) return;
  // The window is refreshed only if it still shows this seal; after a change of selection it
  // belongs to another cell.
  if (cell == m_priv_NowSelectedOneSealCtrl.Get()) PreviewChangeSealParam(record);
  Win::ShowMessageWindowSprite(home::CommonMessage(Msg::POPUP_SEAL_COMPLETE), cell->m_ImgSprite, {});
  Tutorial::TutorialWaitCancel();
  if (Normal()) {
    // A make passes -1 where a put passes the current room's id.
    AnalyticsController::CheckSealSheet(AnalyticsController::eCHK_SEALSHEET_LIST::MAKE, name,
                                        static_cast<AnalyticsController::eROOMID>(-1));
  }
}

// ---- Put ----

void Editor::_OnClick_SealStick() {
  if (!m_IsClickEnable) return;
  Cell* cell = m_priv_NowSelectedOneSealCtrl.Get();
  const Info::SealDataInfo* record = RecordOf(cell);
  if (!record || !CountsOf(record->m_SealObjectName)) return;
  if (!IsPasteSeal(record->m_SealObjectName)) {
    Win::ShowMessageWindow(home::CommonMessage(Msg::POPUP_MODIFY_DISABLE_PLACE), Win::eWindowTYPE::OkOnly, {}, false,
                           false, true);
    return;
  }
  m_IsClickEnable = false;
  engine::ui::Button* del = m_Button_Delete.Get();
  // Remembered because Delete's state depends on mode and status; PutFailed restores this value
  // instead of simply switching Delete on.
  m_DeleteBeforePut = del && del->Interactable();
  if (del) del->SetInteractable(false);
  cell->_LeaveFocus();
  engine::ui::Image* image = cell->m_priv_AtachImage.Get();
  SealImageEffect* effect = m_SealImageEffect.Get();
  engine::Ref<Editor> self(this);
  const auto peeled = [self] {
    if (Editor* e = self.Get()) e->SealTurnEndCallBack();
  };
  if (effect && !effect->IsPaste()) {
    const bool paper = record->m_SealType != Info::eSealType::Itr;
    engine::Node* picture = image ? image->node() : nullptr;
    const glm::vec3 scale = picture ? picture->LocalScale() : glm::vec3(1.0f);
    // The smaller scale holds only during the StartTurn call, and the picture on the sheet gets
    // its old scale back straight after.
    if (paper && picture) picture->SetLocalScale({kPaperPeelScale, kPaperPeelScale, 1.0f});
    effect->StartTurn(image, peeled);
    if (paper && picture) picture->SetLocalScale(scale);
  }
  PlaySE(m_SeStickSeal);
  Tutorial::TutorialNextStep();
  // No peel runs (no effect, or it could not draw): the put goes on at once.
  if (!effect || !effect->IsPaste()) SealTurnEndCallBack();
}

void Editor::SealTurnEndCallBack() {
  if (Editor* live = refacc.Get()) live->_OneSealMakeEditActioCallBackFunc(Code::SealStick, nullptr);
}

// Second half of a put. A failure ends in PutFailed, which reopens the gate. After a success the
// gate opens later: at the end of the paste effect for an interior seal, at the end of the sheet
// slide for a paper.
void Editor::SealStick() {
  const Cell* cell = m_priv_NowSelectedOneSealCtrl.Get();
  const Info::SealDataInfo* record = RecordOf(cell);
  // Checked again although the press did so, because the peel ran in between and the selection,
  // room or counts may have gone.
  if (!record || !Home::_GetNowRoomBaselCtrl() || !CountsOf(record->m_SealObjectName)) {
    PutFailed();
    return;
  }
  const std::string& name = record->m_SealObjectName;
  if (record->m_SealType == Info::eSealType::Itr) {
    scr_01_01_RoomInteriorCtrl* put = CreateSeal(name, cell->m_ImgSprite, kPasteStartX, kPasteStartY, false, false);
    if (!put) {
      PutFailed();
      return;
    }
    // Counted only now that CreateSeal returned a seal; _OnClick_Back gives this use back if the
    // player abandons the paste.
    CountPut(name);
  } else if (!ChangePaper(*record)) {
    PutFailed();
    return;
  }
  if (Normal()) {
    AnalyticsController::CheckSealSheet(AnalyticsController::eCHK_SEALSHEET_LIST::STICK, name, Home::_GetNowRoomID());
  }
}

// Swaps the current wall or floor and exchanges the counts. The room is not tested here, so
// callers must have done it, as SealStick does.
bool Editor::ChangePaper(const scr_SealInteriorInfo::SealDataInfo& info) {
  scr_01_01_RoomBaseCtrl* room = Home::_GetNowRoomBaselCtrl();
  const bool floor = info.m_SealType == Info::eSealType::Flo;
  const scr_01_01_RoomWallFloorCtrl* old = floor ? room->_GetNowFloorBaseCtrl() : room->_GetNowWallBaseCtrl();
  // The shared pointer keeps the old picture alive beyond its controller. The name and hadOld are
  // copied for the same reason, since old must not be read after the change.
  const std::shared_ptr<engine::render::Sprite> oldPicture = old ? old->m_AtachSprite : nullptr;
  const std::string oldName = old && old->m_AtachSealDataInfo ? old->m_AtachSealDataInfo->m_SealObjectName : "";
  const bool hadOld = old != nullptr;
  // The old one is gone once the change happened: nothing of it is read after this.
  const scr_01_01_RoomWallFloorCtrl* changed = floor ? room->_ReqChangeFloorSeal(&info) : room->_ReqChangeWallSeal(&info);
  if (!changed) return false;
  roomedit::Play(floor ? m_AtachPD_ChangeFloor : m_AtachPD_ChangeWall, nullptr);
  engine::render::SpriteView* before = (floor ? m_BeforeSprRender_Floor : m_BeforeSprRender_Wall).Get();
  if (hadOld && before) {
    // Over the new one, where the old one was, while the change plays.
    before->SetSprite(oldPicture);
    const engine::Node* paper = changed->node();
    // The old picture sits 0.5 nearer the camera along z: with the new paper at z 0 it is at -0.5,
    // and so covers it.
    before->node()->SetPosition(paper->Position() - glm::vec3(0.0f, 0.0f, kBeforeInFront));
    before->node()->SetLocalScale(paper->LossyScale());
  }
  // With isDeleteCall false, the end of this slide restores SealMove and opens the click gate that
  // the press closed.
  _SealTabOUT(true, false);
  CountPut(info.m_SealObjectName);
  // Putting the same paper again evens out: used 1 goes to 2 in CountPut and back to 1 here. An
  // empty name means there was no old record to give back to.
  if (!oldName.empty()) _OneSealRelease(oldName);
  return true;
}

// Reads the stored count, treats a negative one as 0 and writes one more. The index needs no test
// of its own, because CountsOf is empty when it is negative.
void Editor::CountPut(const std::string& sealObjName) {
  scr_GameDataInfo* g = scr_GameDataInfo::refacc.Get();
  const int index = Info::_GetSealUniqueIndex(sealObjName);
  const auto counts = CountsOf(sealObjName);
  if (!g || !counts) return;
  const int used = std::max(0, counts->m_UsedNum) + 1;
  g->_order_SetSealUsedNum(index, used);
  Trace(fmt::format("put {} used {}", sealObjName, used));
}

// Undoes what the press closed: the gate opens and Delete returns to its earlier state. The edit
// status is untouched, so the sheets remain for another choice.
void Editor::PutFailed() {
  m_IsClickEnable = true;
  if (engine::ui::Button* del = m_Button_Delete.Get()) del->SetInteractable(m_DeleteBeforePut);
  Win::ShowMessageWindow(home::CommonMessage(Msg::POPUP_MODIFY_DISABLE_PLACE), Win::eWindowTYPE::OkOnly, {}, false,
                         false, true);
}

// ---- the paste ----

void Editor::SealPasteEndCallBackForPASTE() {
  m_IsClickEnable = true;
  Tutorial::TutorialNextStep();
}

void Editor::SealPasteComplete(scr_01_01_RoomInteriorCtrl* ctrl) {
  if (ctrl) {
    ctrl->_IsPasteNow(false);
    Trace("paste complete " + ctrl->m_ItrSealObjName);
  }
  // Runs for a null seal too, so the editor leaves SealPaste either way.
  _ChangeEditCtrlStatus(eEditCtrlSTTUS::SealMove);
}
