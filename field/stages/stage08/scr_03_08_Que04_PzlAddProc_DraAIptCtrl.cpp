/*
 * Links plugs to sockets that share one array, the first TOP_BTN_CNT entries being treated as
 * plugs and the rest as sockets. A tapped piece reports to the board, which remembers a picked
 * plug or tells it to change its socket, and the plug redraws itself and the sockets concerned.
 * The m_pSelBtmBtn links are what is saved, while a socket is judged by whether its stick is
 * showing. Init must come before any tap, since pieces reach the board through m_pParCtrl.
 */
#include "field/stages/stage08/scr_03_08_Que04_PzlAddProc_DraAIptCtrl.h"

#include <string>

#include "field/core/FieldTrace.h"
#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/interaction/scr_03_00_FieldAudioClipManager.h"
#include "field/interaction/scr_03_95_TouchEventBaseCtrl.h"
#include "field/interaction/scr_03_95_PzlAddProc_SwitchInfoBaseCtrl.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"

using Board = scr_03_08_Que04_PzlAddProc_DraAIptCtrl;
using Piece = scr_03_08_Que04_PzlAddProc_SwInfo_DraAIptCtrl;

namespace {
void Show(const engine::Ref<engine::Node>& n, bool on) {
  if (n) n->Activate(on);
}
}  // namespace

void Piece::CallOnClick(scr_03_91_FieldManagerCtrl* /*pFieldMngCtrl*/, scr_03_95_TouchEventCtrl* /*tchEvCtrl*/) {
  m_fClickWaitNoAnim = m_fClickWaitNoAnimMAX;
  if (Board* b = m_pParCtrl.Get()) b->CallOnSwitchClick(this);
}

bool Piece::IsCorrect() {
  // A socket does not know its plug: it is correct while its stick shows, whichever plug put it
  // there.
  if (!IsPlug()) return StickObject && StickObject->IsActiveInTree();
  const Board* b = m_pParCtrl.Get();
  if (!b || !TopBtnInfo.m_pSelBtmBtn) return false;
  // CorrectBottomBtnIndex counts from the first socket and IndexOf from the start of the array, so
  // a correct index of 2 means array index 7.
  return b->IndexOf(TopBtnInfo.m_pSelBtmBtn.Get()) == TopBtnInfo.CorrectBottomBtnIndex + Board::TOP_BTN_CNT;
}

void Piece::Select(bool bFLAG) {
  if (IsPlug()) Show(TopBtnInfo.SelectEffObject, bFLAG);
}

// Moves the plug to btmBtn, or pulls it out when it is already there. The link is written before
// Connect(true), which reads it to pick the cord. Moving from socket 6 to 8 clears 6, sets the
// link to 8 and shows cord 8 - 5 = 3.
void Piece::SelectBtm(Piece* btmBtn) {
  Piece* now = TopBtnInfo.m_pSelBtmBtn.Get();
  if (btmBtn != now) {
    if (now) now->Connect(false);
    TopBtnInfo.m_pSelBtmBtn = btmBtn;
    Connect(true);
    if (btmBtn) btmBtn->Connect(true);
  } else {
    Connect(false);
    if (now) now->Connect(false);
    TopBtnInfo.m_pSelBtmBtn = nullptr;
  }
  if (const Board* b = m_pParCtrl.Get(); b && fieldcore::Tracing()) {
    const Piece* at = TopBtnInfo.m_pSelBtmBtn.Get();
    fieldcore::Trace("plug " + std::to_string(b->IndexOf(this)) + " socket " + std::to_string(at ? b->IndexOf(at) : -1));
  }
}

void Piece::Connect(bool bFLAG) {
  if (!IsPlug()) {
    Show(SelectObject, bFLAG);
    Show(StickObject, bFLAG);
    return;
  }
  // A move between sockets calls Connect(true) with no Connect(false) before it, so the old cord
  // has to be hidden here.
  for (const auto& cord : TopBtnInfo.ArrayLineObjects) Show(cord, false);
  Show(SelectObject, bFLAG);
  // The reverse of a socket: a plug's own stick shows while it is loose.
  Show(StickObject, !bFLAG);
  if (!bFLAG) return;
  const Board* b = m_pParCtrl.Get();
  const int k = b && TopBtnInfo.m_pSelBtmBtn ? b->IndexOf(TopBtnInfo.m_pSelBtmBtn.Get()) - Board::TOP_BTN_CNT : -1;
  if (k >= 0 && k < static_cast<int>(TopBtnInfo.ArrayLineObjects.size())) Show(TopBtnInfo.ArrayLineObjects[size_t(k)], true);
}

void Board::Init(scr_03_91_FieldManagerCtrl* pFieldMngCtrl) {
  scr_03_95_PzlAddProcBaseCtrl::Init(pFieldMngCtrl);
  for (auto& p : ArraySwitchInfos)
    if (p) p->SetParentCtrl(this);
  m_pNowSelTopBtnCtrl = nullptr;
}

int Board::IndexOf(const Piece* p) const {
  for (size_t i = 0; i < ArraySwitchInfos.size(); ++i)
    if (p && ArraySwitchInfos[i].Get() == p) return static_cast<int>(i);
  return -1;
}

Board::eANSWER_STATE Board::CallUpdate(scr_03_91_FieldManagerCtrl* pFieldMngCtrl, float deltaTime) {
  bool all = true;
  // IsCorrect stands left of && so that it is called on each piece even after a wrong one; an
  // unset entry counts as wrong.
  for (auto& p : ArraySwitchInfos) all = (p && p->IsCorrect()) && all;
  if (all) return eANSWER_STATE::CORRECT;
  m_bIsEnabelTouch = true;
  // Worked out over the whole array before any piece is updated, so one piece that is not
  // clickable holds back the entire board.
  for (auto& p : ArraySwitchInfos) m_bIsEnabelTouch = (!p || p->IsEnableClick()) && m_bIsEnabelTouch;
  for (auto& p : ArraySwitchInfos)
    if (p) p->CallUpdate(pFieldMngCtrl, deltaTime, ClickWaitSecNoAnimation, m_bIsEnabelTouch);
  for (auto& p : ArraySwitchInfos)
    if (p) p->Select(p.Get() == m_pNowSelTopBtnCtrl.Get());
  return eANSWER_STATE::BEF;
}

void Board::CallOnSwitchClick(Piece* sClickInfo) {
  if (!sClickInfo) return;
  const scr_03_00_FieldAudioClipData* se = SE_Push.Get();
  Piece* plug = m_pNowSelTopBtnCtrl.Get();
  if (sClickInfo->IsPlug()) {
    m_pNowSelTopBtnCtrl = sClickInfo;
  } else if (plug) {
    bool taken = false;
    for (size_t i = 0; i < ArraySwitchInfos.size() && i < size_t(TOP_BTN_CNT); ++i) {
      const Piece* other = ArraySwitchInfos[i].Get();
      // The picked plug is left out of the search, so a tap on its own socket is not refused and
      // reaches the pull-out in SelectBtm.
      if (other && other != plug && other->TopBtnInfo.m_pSelBtmBtn.Get() == sClickInfo) taken = true;
    }
    if (!taken) {
      plug->SelectBtm(sClickInfo);
      // Also heard on a pull-out; picking a plug, a refused socket or a socket tapped with no plug
      // picked keeps the push sound.
      se = SE_PlugConnect.Get();
    }
  }
  PlayPzlPushSE(m_pFieldMngCtrl.Get(), se);
}

Board::SaveDataPtr Board::SaveData() {
  SaveDataPtr r = NewSaveData();
  for (size_t i = 0; i < ArraySwitchInfos.size() && i < size_t(TOP_BTN_CNT); ++i) {
    const Piece* p = ArraySwitchInfos[i].Get();
    // A missing plug still writes -1, so a value's position keeps naming its plug.
    r->AddIntVal(p && p->TopBtnInfo.m_pSelBtmBtn ? IndexOf(p->TopBtnInfo.m_pSelBtmBtn.Get()) : -1);
  }
  return r;
}

void Board::RefLoadData() {
  if (!m_pLoadData) return;
  const auto& in = m_pLoadData->m_lstIntVal;
  const int n = static_cast<int>(ArraySwitchInfos.size());
  std::vector<bool> taken(ArraySwitchInfos.size(), false);
  for (size_t i = 0; i < in.size() && i < size_t(TOP_BTN_CNT) && i < ArraySwitchInfos.size(); ++i) {
    Piece* plug = ArraySwitchInfos[i].Get();
    if (!plug) continue;
    const int v = in[i];
    if (v == -1) {
      plug->TopBtnInfo.m_pSelBtmBtn = nullptr;
      continue;
    }
    // The range tests must come first, as they guard the indexing of taken and of the array. With
    // ten pieces 5 to 9 are accepted, and a second plug claiming 7 is left out.
    if (v < TOP_BTN_CNT || v >= n || taken[size_t(v)] || !ArraySwitchInfos[size_t(v)]) {
      engine::Log::Warning("plug board {}: plug {} saved at {}, which is no free socket, left out", m_pLoadData->m_strPath,
                           i, v);
      continue;
    }
    taken[size_t(v)] = true;
    plug->TopBtnInfo.m_pSelBtmBtn = ArraySwitchInfos[size_t(v)];
  }
  // The links alone would leave cords and sticks as the scene had them.
  for (size_t i = 0; i < ArraySwitchInfos.size() && i < size_t(TOP_BTN_CNT); ++i) {
    Piece* plug = ArraySwitchInfos[i].Get();
    if (!plug || !plug->TopBtnInfo.m_pSelBtmBtn) continue;
    plug->Connect(true);
    // Shows the socket's stick, which IsCorrect reads, so a board restored in its solved state
    // counts as solved.
    plug->TopBtnInfo.m_pSelBtmBtn->Connect(true);
  }
}
