// The hint pop-up's unlock table, start, panel, reveals, tabs, answer picture and pad.
#include "screens/scr_10_03_HintController.h"

#include <optional>

#include <fmt/format.h>

#include "data/HintManager.h"
#include "data/LangugeResourceManager.h"
#include "data/scr_GameDataInfo.h"
#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/core/scr_03_91_FieldQueStepMngCtrl.h"
#include "framework/zorvPadManager.h"
#include "framework/zorvPlayableDirector.h"
#include "framework/zorvTouchPushActGroup.h"
#include "framework/zorvTouchPushActObject_Kinds.h"
#include "online/AnalyticsController.h"
#include "platform/anim/timeline/Director.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/ScreenTrace.h"
#include "system/scr_10_00_MessageWindowBaseCtrl.h"
#include "system/scr_10_00_RewardViewControl.h"

using Ctl = scr_10_03_HintController;
using Target = Ctl::eHintTargetID;
using Cat = Ctl::eNazoCategoryID;
using Sub = Ctl::eSUB_STAGE;
using Hub = scr_03_91_FieldManagerCtrl;
using Quests = scr_03_91_FieldQueStepMngCtrl;
using Msg = LanguageCommonData::eMSG_LIST;
using Win = scr_10_00_MessageWindowBaseCtrl;
using Reward = scr_10_00_RewardViewControl;
using AC = AnalyticsController;
using Proc = AC::eAD_PROC_LIST;
using Pad = zorvPadManager;
using screentrace::Trace;

namespace {
// Turns the player's 1-based counting into the 0-based categories the lookups use. A need of 5
// stays 5, which is _nMAX, the mark for no quest, so the fifth quest cannot be named as a need.
// Row(3, 2, 1, 4) gives target 3, category 1, needed category 0 and main step 4.
constexpr Ctl::HintConditionData Row(int stage, int quest, int need = 5, int step = 0, int sub = 0, int subStage = 0) {
  return {static_cast<Target>(stage), static_cast<Cat>(quest - 1), static_cast<Cat>(need == 5 ? 5 : need - 1), step, sub,
          static_cast<Sub>(subStage)};
}
constexpr int kNone = 5;  // no quest needed
}  // namespace

// Stage and quest as the player counts them (1-based); the needed quest likewise.
const std::array<Ctl::HintConditionData, 46> Ctl::m_HintConditionDataTable = {{
    Row(1, 1), Row(1, 2), Row(1, 3), Row(1, 4), Row(1, 5),
    Row(2, 1), Row(2, 2), Row(2, 3), Row(2, 4), Row(2, 5),
    Row(3, 1), Row(3, 2, 1, 4), Row(3, 3, 1, 4), Row(3, 4), Row(3, 5, 1, 4),
    Row(4, 1), Row(4, 2, kNone, 0, 0, 1), Row(4, 3, kNone, 0, 0, 2), Row(4, 4, kNone, 0, 0, 3), Row(4, 5),
    Row(5, 1), Row(5, 2), Row(5, 3, 2, 2), Row(5, 4, 1, 5), Row(5, 5, 2, 5),
    Row(6, 1), Row(6, 2, 1, 4), Row(6, 3, kNone, 0, 0, 1), Row(6, 4, kNone, 0, 0, 2), Row(6, 5),
    Row(7, 1), Row(7, 2, kNone, 0, 0, 1), Row(7, 3, kNone, 0, 0, 2), Row(7, 4, kNone, 0, 0, 3), Row(7, 5),
    Row(8, 1), Row(8, 2, kNone, 0, 0, 4), Row(8, 3, 3, 0, 1, 5), Row(8, 4, kNone, 0, 0, 7), Row(8, 5),
    Row(9, 1), Row(9, 2), Row(9, 3, 2, 2), Row(9, 4, 1, 3), Row(9, 4, 3, 14), Row(9, 5, 4, 6),
}};

namespace {
// Takes the 0-based stage id (0..8), not the 1-based eHintTargetID. Callers use it as the bounds
// check before they index the per-stage sprite array.
bool InField(int stageId) { return stageId >= 0 && stageId < Ctl::kStages; }

HintManager* Hints() { return HintManager::Instance(); }

// Stage id is 0-based here, while question, step and subStep count from 1. A missing manager or a
// stage outside the field gives nullopt, so callers need only one test for no entry.
std::optional<HintData> Entry(int stageId, int question, int step, int subStep) {
  HintManager* hm = Hints();
  if (!hm || !InField(stageId)) return std::nullopt;
  return hm->GetHintData(static_cast<scr_GameDataInfo::eFieldSTAGE>(stageId), question, step, subStep);
}

void Show(const engine::Ref<engine::Node>& n, bool on) {
  if (engine::Node* node = n.Get()) node->Activate(on);
}
template <typename T>
void ShowOf(const engine::Ref<T>& c, bool on) {
  if (T* comp = c.Get()) comp->node()->Activate(on);
}
}  // namespace

// A tab opens only when every row for it passes, so two rows for one tab are joined by AND: stage
// 9 quest 4 needs quest 1 at step 3 and quest 3 at step 14. Example: stage id 2 with quest 1 at
// step 3 fails the rows of quests 2, 3 and 5, leaving bits 0 and 3, a mask of 9; at step 4 the
// mask is 31.
int Ctl::UnlockedTabs(int stageId, int highestSubStage) {
  if (!InField(stageId)) return 0;
  const Hub* hub = Hub::m_pRefAcc.Get();
  const Quests* quests = hub ? hub->m_pQueStepMngCtrl.get() : nullptr;
  int mask = 0;
  for (int q = 0; q < kTabs; ++q) {
    bool open = true;
    for (const HintConditionData& row : m_HintConditionDataTable) {
      // The table holds the 1-based target and the 0-based category, hence the +1 on the stage
      // alone.
      if (static_cast<int>(row.m_eTargetID) != stageId + 1 || static_cast<int>(row.m_eCategory) != q) continue;
      bool fails = false;
      if (row.m_eNeedCategory != Cat::_nMAX) {
        const auto need = static_cast<Quests::MAIN_Q_TYPE>(static_cast<int>(row.m_eNeedCategory));
        // Without a quest manager the step is -1, below even a required step of 0, so a row that
        // names a needed quest then fails instead of opening its tab.
        const int step = quests ? static_cast<int>(quests->GetMainQueStep(need)) : -1;
        fails = step < row.m_MainStep || (row.m_SubStep != 0 && !(quests && quests->IsSetSubStepFlagON(need, row.m_SubStep)));
      }
      // Checked for rows without a needed quest too. Sub-stage 0 in a row passes for any highest
      // sub-stage from 0 up.
      fails = fails || static_cast<int>(row.m_eSubStage) > highestSubStage;
      if (fails) {
        open = false;
        break;
      }
    }
    if (open) mask |= 1 << q;
  }
  return mask;
}

// The first entry of question 5 stands for the whole quest: a stage whose table lacks step 1,
// sub-step 1 is shown with four tabs.
bool Ctl::HasFifthTab(int stageId) { return Entry(stageId, 5, 1, 1).has_value(); }

bool Ctl::IsFieldTarget() const {
  const int t = static_cast<int>(m_HintTargetID);
  return t >= 1 && t <= kStages;
}

// Target 4 gives index 3. None, Tutorial00 and Test00 give -1, which callers must test before
// using the result as an index.
int Ctl::SpriteStage() const { return IsFieldTarget() ? static_cast<int>(m_HintTargetID) - 1 : -1; }

void Ctl::OnCreate() { m_PopupWindowID = ePOPUPWINDOWID::HINT; }

// Attaches the buttons, settles the tab count and locks, then picks the target and first tab, and
// only then draws. The sprites and the view read m_HintTargetID and the tab objects, so those must
// be set first.
void Ctl::OnStart() {
  scr_10_00_PopUpWindowController::OnStart();
  m_pFieldMngCtrl = Hub::m_pRefAcc;
  const Hub::st_NeedHitInfoI where = Hub::GetNeedHitInfo();
  const int stage = where.m_eStgId;
  zorvTouchPushActGroup* grp = m_AtachTouchPushActGrp_PopUpMain.Get();
  engine::Ref<Ctl> self = this;
  auto attach = [&](engine::ui::Button* b, void (Ctl::*action)(), const std::string& name) -> zorvTouchPushActObject* {
    if (!b || !grp) return nullptr;
    // The click goes through the handle and looks the controller up again, so nothing is called
    // when the lookup yields null.
    auto* obj = zorvTouchPushActObject_Button::_AtachComponent(
        b, [self, action] { if (Ctl* c = self.Get()) (c->*action)(); }, name);
    grp->_Add(obj);
    return obj;
  };

  if (auto* ok = attach(m_AtachOkButton.Get(), &Ctl::_OkButtonOnClick, "OkButton")) {
    // The pad does not need focus on this button: _InputUpdateEventFunc_PupUp calls its action
    // directly on A.
    ok->m_IsNoFocus = true;
    m_OkActObjButton = ok;
  }

  const int unlocked = UnlockedTabs(stage, where.m_eSubStageID);
  const bool fifth = HasFifthTab(stage);
  // StepTab wraps over this count, so the hidden fifth button is left out of the pad's round.
  m_EnableTanCnt = fifth ? 5 : 4;
  if (!fifth) ShowOf(m_ArryCateButtons[4], false);
  void (Ctl::*const tabs[kTabs])() = {&Ctl::_HintTab1_OnClick, &Ctl::_HintTab2_OnClick, &Ctl::_HintTab3_OnClick,
                                      &Ctl::_HintTab4_OnClick, &Ctl::_HintTab5_OnClick};
  int lockedMask = 0;
  for (int q = 0; q < kTabs; ++q) {
    // The mask can have bit 4 set on a stage without a fifth quest, because the unlock table does
    // not look at the hint entries. The second test keeps that tab closed, and the two lines below
    // keep it from being shown as locked.
    const bool open = (unlocked & (1 << q)) != 0 && q < m_EnableTanCnt;
    if (!open && q < m_EnableTanCnt) lockedMask |= 1 << q;
    Show(m_LockList[static_cast<std::size_t>(q)], !open && q < m_EnableTanCnt);
    // A locked tab gets no act object. Its null slot in m_ArryHintTabActObjButtons is what the
    // choice of the first tab and StepTab later read as locked.
    if (!open) continue;
    if (auto* obj = attach(m_ArryCateButtons[static_cast<std::size_t>(q)].Get(), tabs[q], fmt::format("HintTab_{}", q + 1))) {
      obj->m_IsFocusOnClick = true;
      m_ArryHintTabActObjButtons[static_cast<std::size_t>(q)] = obj;
    }
  }

  if (m_CallPoint == eCallPOINT::FieldMenu) {
    if (InField(stage)) {
      const stgBtnImage& s = m_AtachSpr_TabImgEnable[static_cast<std::size_t>(stage)];
      for (int q = 0; q < kTabs; ++q) {
        if (auto* img = m_AtachImg_tabImg[static_cast<std::size_t>(q)].Get()) img->SetSprite(s.m_ImgDisable[static_cast<std::size_t>(q)]);
      }
    }
  }

  if (auto* ans = attach(m_AtachBtn_AnsImg.Get(), &Ctl::OnClick_AnsImg, "AnswerImage")) {
    ans->m_IsNoFocus = true;
    m_AnsImgActObjButton = ans;
  }

  // Test00 remains unless the pop-up was opened from the field menu with a valid question and
  // field stage. With it, the tab sprites stay as they are and no hint analytics are sent.
  m_HintTargetID = Target::Test00;
  int first = 0;
  if (m_CallPoint == eCallPOINT::FieldMenu && NowQuestion_Number >= 0 && NowQuestion_Number < kTabs && InField(stage)) {
    m_HintTargetID = static_cast<Target>(stage + 1);
    // The remembered question is taken up again only if its tab is open now; otherwise the first
    // tab is selected.
    if (m_ArryHintTabActObjButtons[static_cast<std::size_t>(NowQuestion_Number)]) first = NowQuestion_Number;
  }
  if (!IsFieldTarget()) {
    // Only a field stage has quests to show; its tab sprites are indexed by stage id.
    engine::Log::Warning("hint screen opened without a field stage (stage id {}): target {}", stage,
                         engine::EnumName(m_HintTargetID));
  }
  if (grp) {
    if (zorvTouchPushActObject* tab = m_ArryHintTabActObjButtons[static_cast<std::size_t>(first)].Get()) {
      grp->_SetFocusObject(tab, false);
    }
  }
  SetTabSprites(first);
  _ReqSelectedCategoryInfoViewRefresh(first);

  const scr_GameDataInfo* g = scr_GameDataInfo::refacc.Get();
  // Missing game data counts as ads enabled, the same reading as in _OkButtonOnClick.
  if (IsFieldTarget() && !(g && g->_order_GetAdsDisable())) {
    AC::AdHint(Proc::OFFER, AC::ConvetStageID(static_cast<scr_GameDataInfo::eFieldSTAGE>(SpriteStage())));
  }
  Trace(fmt::format("hint open stage {} tab {} locked {}", static_cast<int>(m_HintTargetID), first + 1, lockedMask));
}

void Ctl::SetTabSprites(int selected) {
  const int stage = SpriteStage();
  // A negative stage cast to size_t would index far outside the sprite array.
  if (stage < 0) return;
  const stgBtnImage& s = m_AtachSpr_TabImgEnable[static_cast<std::size_t>(stage)];
  for (int q = 0; q < kTabs; ++q) {
    auto* img = m_AtachImg_tabImg[static_cast<std::size_t>(q)].Get();
    if (!img) continue;
    img->SetSprite(q == selected ? s.m_ImgEnable[static_cast<std::size_t>(q)] : s.m_ImgDisable[static_cast<std::size_t>(q)]);
  }
}

void Ctl::_GetHintStepNow(eHintTargetID _HintTargetId, eNazoCategoryID _NazoCategoryId, int& ret_iNowMainStep,
                          int& ret_iNowSubStep) const {
  // Set before the range check, so a target outside the field stages reports position 0, 0.
  ret_iNowMainStep = 0;
  ret_iNowSubStep = 0;
  const int t = static_cast<int>(_HintTargetId);
  if (t < 1 || t > kStages) return;
  const int q = static_cast<int>(_NazoCategoryId);
  const Hub::st_NeedHitInfoI info = Hub::GetHitInfo(q + 1);
  const int step = info.m_iQueStep;
  const int k = info.m_iQueSubStep;
  // The main step is handed back 0-based: quest step 3 gives 2. _GetHintParam and HintId add the
  // one again.
  ret_iNowMainStep = step - 1;
  ret_iNowSubStep = Entry(t - 1, q + 1, step, k - 1) ? k - 1 : 0;
}

// _iHintAns selects the content: below 0 the placeholder, 0 the hint, 1 the answer. The
// placeholder needs no table entry and so works for any target; the other two return an empty
// result outside the field stages.
Ctl::HintPARAM_I Ctl::_GetHintParam(eHintTargetID _HintTargetId, eNazoCategoryID _NazoCategoryId, int _HintMainStep,
                                    int _HintSubStep, int _iHintAns) const {
  HintPARAM_I p;
  const int q = static_cast<int>(_NazoCategoryId);
  if (_iHintAns < 0) {
    p.m_Text = LangugeResourceManager::GetCommonMessage(q < 4 ? Msg::HINT_PAINT_TEXT : Msg::HINT_CAT_TEXT);
    return p;
  }
  const int t = static_cast<int>(_HintTargetId);
  if (t < 1 || t > kStages) return p;
  auto e = Entry(t - 1, q + 1, _HintMainStep + 1, _HintSubStep + 1);
  // A sub-step without its own entry falls back to the first sub-step of the same main step. If
  // that is missing too, the text stays empty.
  if (!e) e = Entry(t - 1, q + 1, _HintMainStep + 1, 1);
  if (!e) return p;
  p.m_Text = e->GetHintText(_iHintAns == 0 ? HintData::eTYPE_LIST::HINT : HintData::eTYPE_LIST::ANSWER);
  // Only the answer carries a picture. An image id that is negative or past the end of the list
  // leaves the answer as text alone.
  if (_iHintAns == 1 && e->m_ImageId >= 0 && e->m_ImageId < static_cast<int>(m_AtachSpr_hintImages.size())) {
    p.m_Image = m_AtachSpr_hintImages[static_cast<std::size_t>(e->m_ImageId)];
  }
  return p;
}

// Redraws the panel from the stored view count: 0 shows the placeholder and offers the hint, 1
// shows the hint and offers the answer, 2 or more shows the answer without the button. It can be
// called again at any time, since each path sets both the cleared pictures and the hint parts.
void Ctl::_ReqSelectedCategoryInfoViewRefresh(int _CateId) {
  if (_CateId < 0 || _CateId >= kTabs) return;
  const auto q = static_cast<Cat>(_CateId);
  m_priv_NowSelectedHintIdx = _CateId;
  if (Hub::IsClearQue(_CateId + 1)) {
    // Hiding the button also stops the pad, which fires it on A only while its node is active in
    // the tree.
    ShowOf(m_AtachOkButton, false);
    ShowOf(m_AtachTxt_hintTxt, false);
    Show(m_AtachGrp_hintImg, false);
    Show(m_AtachImage_ClearPaint, _CateId < 4);
    Show(m_AtachImage_ClearCat, _CateId == 4);
    return;
  }
  Show(m_AtachImage_ClearPaint, false);
  Show(m_AtachImage_ClearCat, false);
  int main = 0, sub = 0;
  _GetHintStepNow(m_HintTargetID, q, main, sub);
  const Hub* hub = m_pFieldMngCtrl.Get();
  // Without a field hub the count reads as 0, so the placeholder is shown.
  const int c = hub ? hub->_IsCheckHintViewCount(_CateId, main, sub) : 0;
  int kind = 1;
  if (c >= 2) {
    ShowOf(m_AtachOkButton, false);
  } else {
    ShowOf(m_AtachOkButton, true);
    kind = c == 0 ? -1 : 0;
    // Kept for the confirm text and the analytics id, which both describe the next reveal, not
    // what is on screen now.
    m_priv_NowViewTypeHintOrAns = c;
    if (auto* label = m_AtachOkButtonText.Get()) {
      label->SetText(LangugeResourceManager::GetCommonMessage(c == 0 ? Msg::HINT_LOOK_HINT : Msg::HINT_LOOK_ANSWER));
    }
  }
  const HintPARAM_I p = _GetHintParam(m_HintTargetID, q, main, sub, kind);
  // The picture decides which of two text fields gets the answer: the one in the picture group or
  // the plain one. The other is hidden and keeps its old text.
  const bool picture = p.m_Image != nullptr;
  ShowOf(m_AtachTxt_hintTxt, !picture);
  Show(m_AtachGrp_hintImg, picture);
  if (picture) {
    if (auto* t = m_AtachTxt_hintImgTxt.Get()) t->SetText(p.m_Text);
    if (auto* img = m_AtachImg_hintImg.Get()) img->SetSprite(p.m_Image);
  } else if (auto* t = m_AtachTxt_hintTxt.Get()) {
    t->SetText(p.m_Text);
  }
}

void Ctl::_HintTabx_OnClick(int _tabIdx) {
  if (_tabIdx < 0 || _tabIdx >= kTabs) return;
  _ReqSelectedCategoryInfoViewRefresh(_tabIdx);
  // Static, so the next opening from the field menu starts on this tab.
  NowQuestion_Number = _tabIdx;
  SetTabSprites(_tabIdx);
}

// With ads off the reveal happens at once. Otherwise it runs through the confirm window,
// OnWatchAnswer, the reward view and OnRewardEnd, and the count rises only at the end of that
// chain.
void Ctl::_OkButtonOnClick() {
  const scr_GameDataInfo* g = scr_GameDataInfo::refacc.Get();
  if (g && g->_order_GetAdsDisable()) {
    _HintViewStepCountUpdate();
    return;
  }
  engine::Ref<Ctl> self = this;
  Win::ShowMessageWindow(
      LangugeResourceManager::GetCommonMessage(m_priv_NowViewTypeHintOrAns == 0 ? Msg::POPUP_HINT_TEXT_HINT
                                                                                 : Msg::POPUP_HINT_TEXT_ANSWER),
      Win::eWindowTYPE::OkCancel,
      [self](Win*, Win::eMsgWinRESID r) {
        if (Ctl* c = self.Get()) c->OnWatchAnswer(static_cast<int>(r));
      },
      false, false, false);
}

namespace {
// The analytics hint id of the selected quest's position and the next reveal.
std::string HintId(const Ctl& c) {
  int main = 0, sub = 0;
  c._GetHintStepNow(c.m_HintTargetID, static_cast<Cat>(c.m_priv_NowSelectedHintIdx), main, sub);
  return AC::BuildHintID(static_cast<int>(c.m_HintTargetID), c.m_priv_NowSelectedHintIdx + 1, main + 1, sub + 1,
                         c.m_priv_NowViewTypeHintOrAns == 1);
}
AC::eStageID StageOf(const Ctl& c) {
  // Valid only for a field target; the callers test IsFieldTarget first.
  return AC::ConvetStageID(static_cast<scr_GameDataInfo::eFieldSTAGE>(static_cast<int>(c.m_HintTargetID) - 1));
}
}  // namespace

void Ctl::OnWatchAnswer(int result) {
  // Any answer but Ok ends here, with the view count unchanged.
  if (static_cast<Win::eMsgWinRESID>(result) != Win::eMsgWinRESID::Ok) return;
  engine::Ref<Ctl> self = this;
  Reward::RewardExitEventHandller h;
  h += [self](Reward::eRESULT r) {
    if (Ctl* c = self.Get()) c->OnRewardEnd(static_cast<int>(r));
  };
  Reward::_ReqRewardViewShow(h);
  if (IsFieldTarget()) AC::AdHint(Proc::START, StageOf(*this), HintId(*this));
}

void Ctl::OnRewardEnd(int result) {
  switch (static_cast<Reward::eRESULT>(result)) {
    case Reward::eRESULT::SHOWEND:
      // Must come before the update below: that redraw moves m_priv_NowViewTypeHintOrAns on from 0
      // to 1, and the id would then name the answer instead of the hint just earned.
      if (IsFieldTarget()) AC::AdHint(Proc::COMLETE, StageOf(*this), HintId(*this));
      _HintViewStepCountUpdate();
      break;
    // A skipped video is reported but reveals nothing; the button stays and can be pressed again.
    case Reward::eRESULT::SKIP:
      if (IsFieldTarget()) AC::AdHint(Proc::SKIP, StageOf(*this), HintId(*this));
      break;
    default:
      Win::ShowMessageWindow_NetworkError(nullptr, true);
      break;
  }
}

// Reads position and count afresh from the hub rather than from the last redraw. The count goes 0
// to 1 for the hint and 1 to 2 for the answer, and stays at 2 on further calls. The redraw runs
// even without a hub.
void Ctl::_HintViewStepCountUpdate() {
  Hub* hub = m_pFieldMngCtrl.Get();
  const int q = m_priv_NowSelectedHintIdx;
  if (hub) {
    int main = 0, sub = 0;
    _GetHintStepNow(m_HintTargetID, static_cast<Cat>(q), main, sub);
    const int c = hub->_IsCheckHintViewCount(q, main, sub);
    if (c < 2) {
      hub->_SaveHintViewCount(q, main, sub, c + 1);
      Trace(fmt::format("hint reveal stage {} quest {} main {} sub {} {}", static_cast<int>(m_HintTargetID), q + 1, main,
                        sub, c == 0 ? "hint" : "answer"));
    }
  }
  _ReqSelectedCategoryInfoViewRefresh(q);
}

// Toggles the answer picture between OUT and IN. The state changes to a playing one before the
// animation starts, so a press during playback falls into the last branch and is ignored.
void Ctl::OnClick_AnsImg() {
  engine::timeline::Director* pd = nullptr;
  if (m_eAnsImgState == eANS_IMG_STATE::OUT) {
    m_eAnsImgState = eANS_IMG_STATE::IN_PLAING;
    pd = m_AtachPpd_AnsImgIN.Get();
  } else if (m_eAnsImgState == eANS_IMG_STATE::IN) {
    m_eAnsImgState = eANS_IMG_STATE::OUT_PLAYING;
    pd = m_AtachPpd_AnsImgOUT.Get();
  } else {
    return;
  }
  // With no animation attached there is no end event to wait for, so the state is completed here;
  // otherwise it would stay in the playing state and block later presses.
  if (!pd) {
    AnsImgEnded();
    return;
  }
  engine::Ref<Ctl> self = this;
  zorvPlayableDirector::_Create(pd, false)->m_PlayEndEventHandler += [self](zorvPlayableDirector*) {
    if (Ctl* c = self.Get()) c->AnsImgEnded();
  };
}

// Only the two playing states move on; a call in a resting state changes nothing.
void Ctl::AnsImgEnded() {
  if (m_eAnsImgState == eANS_IMG_STATE::IN_PLAING) {
    m_eAnsImgState = eANS_IMG_STATE::IN;
  } else if (m_eAnsImgState == eANS_IMG_STATE::OUT_PLAYING) {
    m_eAnsImgState = eANS_IMG_STATE::OUT;
  }
}

// Left or L to the previous open tab, Right or R to the next, wrapping over the tab count.
void Ctl::StepTab(int delta) {
  zorvTouchPushActGroup* grp = m_AtachTouchPushActGrp_PopUpMain.Get();
  if (!grp || m_EnableTanCnt <= 0) return;
  int t = m_priv_NowSelectedHintIdx;
  for (int i = 0; i < m_EnableTanCnt; ++i) {
    // The second modulo keeps the index positive, as % in C++ keeps the sign of a negative left
    // side: from tab 0 by -1 with 5 tabs, -1 becomes 4. Locked tabs are passed over, and the loop
    // ends after one full round, which comes back to the starting tab.
    t = ((t + delta) % m_EnableTanCnt + m_EnableTanCnt) % m_EnableTanCnt;
    if (zorvTouchPushActObject* obj = m_ArryHintTabActObjButtons[static_cast<std::size_t>(t)].Get()) {
      grp->_SetFocusObject(obj, true);
      return;
    }
  }
}

void Ctl::_InputUpdateEventFunc_PupUp(zorvTouchPushActGroup* group) {
  // The base sees the input first, and a true result ends the handling here. It is also called
  // when group is null.
  if (_InputUpdateEventFunc_PupUpMainBaseFunc(group) || !group) return;
  using B = Pad::eBUTTON_LIST;
  if (Pad::IsPushButton(B::A)) {
    engine::ui::Button* ok = m_AtachOkButton.Get();
    engine::ui::Button* ans = m_AtachBtn_AnsImg.Get();
    // The watch button takes A before the answer picture, so the picture reacts to the pad only
    // once that button is hidden.
    if (ok && ok->node()->IsActiveInTree()) {
      _OkButtonOnClick();
    } else if (ans && ans->node()->IsActiveInTree()) {
      OnClick_AnsImg();
    }
  } else if (Pad::IsPushButton(B::Left) || Pad::IsPushButton(B::L)) {
    StepTab(-1);
  } else if (Pad::IsPushButton(B::Right) || Pad::IsPushButton(B::R)) {
    StepTab(1);
  }
}
