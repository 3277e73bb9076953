/*
 * Builds a tab's list of sheet pages at start and then shows one of them at a time. Each derived
 * OnStart runs the base one to bind the counters, fills the list through ListSheets and opens a
 * first page. Page changes go through _ChangeReqSheet, which switches the nodes, stores the index,
 * refreshes the counters and cells and clears the editor's selection. AddMakeIcon works separately
 * on one listed sheet.
 */
#include "home/scr_01_02_RoomEditSealSheetBaseContolloer.h"

#include <fmt/format.h>

#include "data/scr_GameDataInfo.h"
#include "data/scr_SealInteriorInfo.h"
#include "framework/zorvUtilSoundManager.h"
#include "home/scr_01_00_HomeBaseControl.h"
#include "home/scr_01_02_OneSealCtrlBase.h"
#include "home/scr_01_02_RoomEditController.h"
#include "home/scr_01_02_SealSheetNames.h"
#include "platform/core/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/scene/Spawn.h"
#include "platform/ui/Text.h"
#include "system/scr_10_00_CmnNumBaseControl.h"

using Browser = scr_01_02_RoomEditSealSheetBaseContolloer;
using Editor = scr_01_02_RoomEditController;

namespace {
engine::Node* FindByName(engine::Node* root, const std::string& name) {
  for (engine::Node* c : root->Children()) {
    if (c->Name() == name) return c;
    if (engine::Node* d = FindByName(c, name)) return d;
  }
  return nullptr;
}

// Both ends are included: 1 to 26 with GrpS{:04} gives GrpS0001 to GrpS0026.
std::vector<std::string> Names(int first, int last, const char* pattern) {
  std::vector<std::string> out;
  for (int i = first; i <= last; ++i) out.push_back(fmt::format(fmt::runtime(pattern), i));
  return out;
}

bool Question() { return Editor::m_eNowMode == Editor::eMODE_LIST::QUESTION; }

// With no editor present the gate counts as open.
bool GateOpen() {
  const Editor* e = Editor::refacc.Get();
  return !e || e->m_IsClickEnable;
}

void PlayPage() {
  const Editor* e = Editor::refacc.Get();
  auto* sound = zorvUtil::SoundManager::Instance();
  if (e && e->m_SE_Page && sound) sound->PlaySE(e->m_SE_Page, false);
}

void ClearSelection() {
  if (Editor* e = Editor::refacc.Get()) e->_SealSelectedClear();
}
}  // namespace

// The list is still empty here, so the counters start at 0; the derived OnStart methods fill it
// afterwards. Without Txt_Count_Left none of the counters is looked up.
void Browser::OnStart() {
  engine::Node* left = FindByName(node(), "Txt_Count_Left");
  if (!left) return;
  m_text_NowSheetIndex = left->Get<engine::ui::Text>();
  if (engine::Node* n = FindByName(node(), "Txt_Count_Right")) m_text_MaxSheetIndex = n->Get<engine::ui::Text>();
  if (engine::Node* n = FindByName(node(), "prf_10_00_Cmn_Num_Left")) {
    m_CmnNumCtrl_NowSheetIndex = n->Get<scr_10_00_CmnNumBaseControl>();
  }
  if (engine::Node* n = FindByName(node(), "prf_10_00_Cmn_Num_Right")) {
    m_CmnNumCtrl_MaxSheetIndex = n->Get<scr_10_00_CmnNumBaseControl>();
  }
  _RefreshPageIndex();
}

// Name order becomes page order. Names with no node here are skipped, so a caller may pass more
// names than its group holds. Each sheet found is hidden first, and an unlisted one stays hidden
// and gets no page component.
template <typename Page>
void Browser::ListSheets(const std::vector<std::string>& names, SEALTYPE type) {
  const scr_GameDataInfo* g = scr_GameDataInfo::refacc.Get();
  for (const std::string& name : names) {
    engine::Node* sheet = node()->FindPath(kSheetPrefix + name);
    if (!sheet) continue;
    // Searching backwards from position 0 can match only at the start, so this is a test for a
    // leading Q; such sheets skip the ownership check.
    bool listed = name.rfind('Q', 0) == 0;
    if (!listed) {
      const auto id = sealsheet::FromName(name);
      if (!id) engine::Log::Warning("seal sheet {} names no sheet", sheet->Name());
      listed = id && g && g->_order_IsSealSheet(*id);
    }
    sheet->Activate(false);
    if (!listed) continue;
    sheet->Add<Page>()->SetSealType(type);
    m_SheetNodeList.emplace_back(sheet);
  }
}

void scr_01_02_RoomEditSealSheetTypeIntrContolloer::OnStart() {
  Browser::OnStart();
  std::vector<std::string> names = Names(1, 26, "GrpS{:04}");
  for (const std::string& q : Names(1, 8, "Q{:03}")) names.push_back(q);
  const bool question = Question();
  ListSheets<scr_01_02_OneSealSheetTypeItrlCtrl>(names, question ? SEALTYPE::Que_Itrl : SEALTYPE::Itrl);
  int page = 0;
  if (question) {
    // The question group holds only the Q sheets: the room's own comes first.
    const int room = static_cast<int>(scr_01_00_HomeBaseControl::s_NowRoomID);
    // Room value 5 opens index 4, which is Q005 when all eight Q sheets are present. Rooms outside
    // this range open on index 0.
    if (room >= static_cast<int>(scr_01_00_HomeBaseControl::eROOMID::No103) &&
        room <= static_cast<int>(scr_01_00_HomeBaseControl::eROOMID::No303)) {
      page = room - 1;
    }
  }
  _ChangeReqSheet(page);
  _RefreshPageIndex();
}

void scr_01_02_RoomEditSealSheetTypeWallContolloer::OnStart() {
  Browser::OnStart();
  ListSheets<scr_01_02_OneSealSheetTypePaperCtrl>(Names(33, 38, "GrpS{:04}"), SEALTYPE::Wal);
  _ChangeReqSheet(0);
  _RefreshPageIndex();
}

void scr_01_02_RoomEditSealSheetTypeFloorContolloer::OnStart() {
  Browser::OnStart();
  ListSheets<scr_01_02_OneSealSheetTypePaperCtrl>(Names(27, 32, "GrpS{:04}"), SEALTYPE::Flo);
  _ChangeReqSheet(0);
  _RefreshPageIndex();
}

// An index outside the list, which includes any index into an empty one, changes nothing and keeps
// the selection.
void Browser::_ChangeReqSheet(int index) {
  if (index < 0 || index >= static_cast<int>(m_SheetNodeList.size())) return;
  for (size_t i = 0; i < m_SheetNodeList.size(); ++i) {
    if (engine::Node* n = m_SheetNodeList[i].Get()) n->Activate(static_cast<int>(i) == index);
  }
  m_priv_NowSheetIndex = index;
  _RefreshPageIndex();
  ClearSelection();
}

void Browser::_RefreshPageIndex() {
  scr_10_00_CmnNumBaseControl* now = m_CmnNumCtrl_NowSheetIndex.Get();
  scr_10_00_CmnNumBaseControl* max = m_CmnNumCtrl_MaxSheetIndex.Get();
  if (!now || !max) return;
  const int count = static_cast<int>(m_SheetNodeList.size());
  // The index counts from 0 and the display from 1; an empty list shows 0 of 0.
  now->SetNumber(count == 0 ? 0 : m_priv_NowSheetIndex + 1);
  max->SetNumber(count);
  if (m_priv_NowSheetIndex < 0 || m_priv_NowSheetIndex >= count) return;
  if (engine::Node* sheet = m_SheetNodeList[static_cast<size_t>(m_priv_NowSheetIndex)].Get()) {
    for (scr_01_02_OneSealCtrlBase* cell : sheet->FindAllInSubtree<scr_01_02_OneSealCtrlBase>(false)) cell->_ViewRefresh();
  }
}

void Browser::Turn(int delta) {
  if (!GateOpen()) return;
  PlayPage();
  const int count = static_cast<int>(m_SheetNodeList.size());
  if (count == 0) return;
  // C++ remainders keep the sign of the dividend, so count is added before the second one: from
  // index 0 of 5, a step of -1 gives -1, then 4.
  _ChangeReqSheet(((m_priv_NowSheetIndex + delta) % count + count) % count);
}

void Browser::_OnClick_Prev() { Turn(-1); }
void Browser::_OnClick_Next() { Turn(1); }

// A request without a template or with a bad index leaves the old marks in place; any other first
// removes them, so marks stand on one sheet at most.
void Browser::AddMakeIcon(int sheetIndex) {
  if (!m_MakeIconTemplate || sheetIndex < 0 || sheetIndex >= static_cast<int>(m_SheetNodeList.size())) return;
  for (const auto& mark : m_MakeIconList) {
    if (engine::Node* n = mark.Get()) engine::Destroy(n);
  }
  m_MakeIconList.clear();
  engine::Node* sheet = m_SheetNodeList[static_cast<size_t>(sheetIndex)].Get();
  const scr_GameDataInfo* g = scr_GameDataInfo::refacc.Get();
  if (!sheet || !g) return;
  for (scr_01_02_OneSealCtrlBase* cell : sheet->FindAllInSubtree<scr_01_02_OneSealCtrlBase>(true)) {
    // The unique index addresses the record table directly, so cells holding a negative one must
    // be passed over.
    if (cell->m_SealUniqueIndex < 0) continue;
    const auto& rec = scr_SealInteriorInfo::m_SearDataInfoTable[static_cast<size_t>(cell->m_SealUniqueIndex)];
    const auto counts = g->_order_GetNowSealNumParams(cell->m_SealUniqueIndex);
    if (!counts || !rec.m_UsePigList || counts->m_HaveNum >= scr_01_02_OneSealCtrlBase::kHeldMax) continue;
    // Starts true, so a seal with an empty cost list counts as covered, while one with no list at
    // all was skipped above.
    bool covered = true;
    for (const auto& cost : *rec.m_UsePigList) {
      covered = covered && g->_order_GetNowPigmentNum(static_cast<int>(cost.m_id)) >= cost.m_num;
    }
    if (covered) m_MakeIconList.emplace_back(engine::Spawn(m_MakeIconTemplate, cell->node()));
  }
}
