// The lesson's statics, its start, timelines, dialogs and the lookups its steps share.
#include "home/scr_01_04_RoomEditTutorial.h"

#include <fmt/format.h>

#include "data/LanguageCommonData.h"
#include "data/LangugeResourceManager.h"
#include "field/core/scr_03_91_FieldTouchManagerCtrl.h"
#include "framework/zorvPlayableDirector.h"
#include "home/HomeTrace.h"
#include "home/scr_01_00_HomeBaseControl.h"
#include "home/scr_01_01_RoomBaseCtrl.h"
#include "home/scr_01_01_RoomInteriorCtrl.h"
#include "home/scr_01_02_RoomEditController.h"
#include "platform/anim/timeline/Director.h"
#include "platform/core/BindWeak.h"
#include "platform/core/Find.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Statics.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/scene/Spawn.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "system/scr_10_00_TutorialLinks.h"

using Tut = scr_01_04_RoomEditTutorial;
using Step = Tut::eSTEP_LIST;
using Win = scr_10_00_MessageWindowBaseCtrl;
using Editor = scr_01_02_RoomEditController;
using Interior = scr_01_01_RoomInteriorCtrl;

namespace {
constexpr int kLessonTitle = 181;  // POPUP_MODIFY_TUTORIAL_HINT
constexpr int kEndMessage = 190;   // POPUP_MODIFY_TUTORIAL_MES09
constexpr engine::Color kBlackBackdrop{0.0f, 0.0f, 0.0f, 0.5f};
constexpr engine::Color kClearBackdrop{0.0f, 0.0f, 0.0f, 0.0f};

std::string Message(int id) {
  return LangugeResourceManager::GetCommonMessage(static_cast<LanguageCommonData::eMSG_LIST>(id));
}
}  // namespace

// The flag is static and outlives any lesson object, so a new object would not clear it.
ENGINE_STATICS_RESET([] { Tut::m_IsStart = false; });

// Built here because make_shared needs the complete reader type, which the header only declares.
// OnFrame uses the reader without a null check, so it must exist from construction on.
Tut::scr_01_04_RoomEditTutorial() : m_TouchManager(std::make_shared<scr_03_91_FieldTouchManagerCtrl>()) {}
Tut::~scr_01_04_RoomEditTutorial() = default;

Tut* Tut::Find() { return engine::FindFirst<Tut>(); }

void Tut::OnStart() {
  if (!m_Canvas) m_Canvas = node()->FindInSubtree<engine::ui::Canvas>(true);
  // Only a warning: Play checks each index against the list's size, so a short list is allowed.
  if (m_TimeLineList.size() < static_cast<size_t>(kTimelineCount)) {
    engine::Log::Warning("room-edit tutorial: {} of {} timelines; the missing ones play nothing", m_TimeLineList.size(),
                         kTimelineCount);
  }
}

// --- statics the home, the editor and the menu bar call ---

void Tut::TutorialStart() {
  Tut* t = Find();
  // Leaves before the flag is set, so m_IsStart does not turn true without a lesson object.
  if (!t) return;
  m_IsStart = true;
  SetMenuClicks(false);
  t->SetStep(Step::START_BUTTON_TAP);
  t->SetInputWait(0.5f);
}

void Tut::TutorialNextStep() {
  if (!m_IsStart) return;
  Tut* t = Find();
  if (!t) return;
  // Every step but PASTE_MODE_IN answers a report with its OUT timeline. That one plays nothing
  // here and only takes up the chest again.
  if (t->m_eStep != Step::PASTE_MODE_IN) {
    t->Play(t->m_eStep, false);
    return;
  }
  // The paste's end: the pasted chest is the one the lesson points at from now on.
  LookUp(kChestName, t->m_ColChest, t->m_OrgChest);
  SetEditorClicks(false);
}

void Tut::TutorialWaitCancel() {
  if (!m_IsStart) return;
  if (Tut* t = Find()) t->m_IsWait = false;
}

void Tut::NextStep() { Play(m_eStep, false); }

void Tut::Test() {
  m_IsStart = true;
  SetStep(Step::START_BUTTON_TAP);
}

void Tut::Test2() { Play(m_eStep, false); }

void Tut::SetStep(Step step) {
  // Setting the current step again does nothing, so the trace has one line per real change.
  if (step == m_eStep) return;
  m_eStep = step;
  home::TraceLine(fmt::format("tutorial step {} {}", static_cast<int>(step), engine::EnumName(step)));
}

// OnFrame counts the time down and clears the flag. Zero or less leaves the step actions running.
void Tut::SetInputWait(float seconds) {
  m_WaitTime = seconds;
  m_IsWaitInput = seconds > 0.0f;
}

// --- timelines ---

void Tut::Play(Step step, bool isIn) {
  // The first matching row moves the step on before anything plays. The timeline is still chosen
  // by the step passed in, not by the new one.
  for (const AdvanceRow& a : AdvanceTable()) {
    if (a.from != step) continue;
    SetStep(a.to);
    if (a.clicksOff) SetEditorClicks(false);
    break;
  }
  const PairRow* pair = nullptr;
  // There is no break here, so the last row for a step would win if it had two.
  for (const PairRow& p : PairTable()) {
    if (p.step == step) pair = &p;
  }
  // A step without a pair plays nothing, but the advance above has already happened.
  if (!pair) return;
  // A pair with in = 6 plays entry 6 for IN and entry 7 for OUT.
  const size_t entry = static_cast<size_t>(isIn ? pair->in : pair->in + 1);
  engine::timeline::Director* d = entry < m_TimeLineList.size() ? m_TimeLineList[entry].Get() : nullptr;
  zorvPlayableDirector* w = d ? zorvPlayableDirector::_Create(d, true) : nullptr;
  // Without a wrapper no end event is hooked up, so the end tables are not consulted for this
  // call.
  if (!w) return;
  w->m_PlayEndEventHandler += isIn ? engine::BindWeak(this, &Tut::PlayEndEventFuncIN)
                                   : engine::BindWeak(this, &Tut::PlayEndEventFuncOUT);
}

void Tut::PlayEndEventFuncIN(zorvPlayableDirector* wrapper) {
  if (wrapper) wrapper->_Release();
  // Looked up by the step current when the timeline ends, which may differ from the one Play was
  // given.
  RunRow(InEndTable(), m_eStep);
}

void Tut::PlayEndEventFuncOUT(zorvPlayableDirector* wrapper) {
  if (wrapper) wrapper->_Release();
  // GestureRug, for example, plays RUG_MOVE_WAIT's OUT and then sets RUG_MOVE_WAIT2; if that is
  // still the step at the end, its row runs.
  RunRow(OutEndTable(), m_eStep);
}

// Runs at most one row, the first for the step. A row that changes m_eStep does not start the new
// step's row in the same call.
void Tut::RunRow(const std::vector<Row>& table, Step step) {
  for (const Row& r : table) {
    if (r.step == step) {
      r.fn(*this);
      return;
    }
  }
}

// --- dialogs ---

void Tut::TutorialDialog_MessageWindowResult(Win*, Win::eMsgWinRESID) { RunRow(DialogTable(), m_eStep); }

// The answer carries no message id: the handler looks up the step current at that moment, so the
// step must fit the dialog while it is open.
void Tut::ShowLessonDialog(int messageId, bool clearBackdrop) {
  m_IsWaitDialog = true;
  home::TraceLine(fmt::format("tutorial dialog {}", messageId));
  Win::ShowMessageWindow(Message(kLessonTitle), Message(messageId), Win::eWindowTYPE::OkOnly,
                         engine::BindWeak(this, &Tut::TutorialDialog_MessageWindowResult),
                         clearBackdrop ? kClearBackdrop : kBlackBackdrop);
}

// Has no title, unlike the lesson dialogs, but its answer goes through the same handler and dialog
// table.
void Tut::ShowEndDialog() {
  home::TraceLine(fmt::format("tutorial dialog {}", kEndMessage));
  Win::ShowMessageWindow(Message(kEndMessage), Win::eWindowTYPE::OkOnly,
                         engine::BindWeak(this, &Tut::TutorialDialog_MessageWindowResult), false, false, true);
}

// --- lookups and switches ---

scr_01_01_RoomBaseCtrl* Tut::Room() { return scr_01_00_HomeBaseControl::_GetNowRoomBaselCtrl(); }

std::vector<Interior*> Tut::Interiors() {
  scr_01_01_RoomBaseCtrl* room = Room();
  // No current room gives an empty list, so the lookups find nothing and the collider switch does
  // nothing.
  if (!room || !room->node()) return {};
  std::vector<Interior*> out;
  for (Interior* c : room->node()->FindAllInSubtree<Interior>(true)) {
    // An interior whose node is already destroyed must not be steered or found by name.
    if (!c->node()->IsDestroyed()) out.push_back(c);
  }
  return out;
}

Interior* Tut::FindInterior(const char* name, bool last) {
  Interior* found = nullptr;
  for (Interior* c : Interiors()) {
    // Either the node's name or the seal object name may match. If the second and fifth interiors
    // match, the second is returned, or the fifth with last.
    if (c->node()->Name() != name && c->m_ItrSealObjName != name) continue;
    found = c;
    if (!last) break;
  }
  return found;
}

void Tut::LookUp(const char* name, engine::Ref<engine::physics2d::BoxCollider2D>& col, engine::Ref<engine::Node>& obj) {
  Interior* c = FindInterior(name);
  // When nothing matches, col and obj keep what they held before.
  if (!c) return;
  col = c->node()->Get<engine::physics2d::BoxCollider2D>();
  // The disabled collider stays in col, so a later step can reach it without another search.
  if (auto* box = col.Get()) box->SetEnabled(false);
  obj = c->node();
}

void Tut::SetEditorClicks(bool on) {
  // Does nothing while no editor is alive; the setting is not kept for one opened later.
  if (Editor* e = Editor::refacc.Get()) e->m_IsClickEnable = on;
}

void Tut::SetMenuClicks(bool on) { scr_10_00_TutorialLinks::Tell(scr_10_00_TutorialLinks::SetMenuClickEnable, on); }

void Tut::SetWindowClicks(bool on) {
  if (Win* w = scr_10_00_TutorialLinks::FindMessageWindow()) w->m_IsClickEnable = on;
}

void Tut::SetHintEnabled(bool on) {
  Editor* e = Editor::refacc.Get();
  if (engine::ui::Button* hint = e ? e->m_Button_Hint.Get() : nullptr) hint->SetEnabled(on);
}

void Tut::SetInteriorColliders(bool on) {
  // Covers every interior of the room, so switching on also enables the colliders LookUp switched
  // off.
  for (Interior* c : Interiors()) {
    if (auto* box = c->node()->Get<engine::physics2d::BoxCollider2D>()) box->SetEnabled(on);
  }
}

void Tut::Show(const engine::Ref<engine::Node>& n, bool on) {
  // The gestures pass node pointers that may be null; those calls do nothing.
  if (engine::Node* node = n.Get()) node->Activate(on);
}

void Tut::SetCanvasOrder(int order) {
  if (engine::ui::Canvas* c = m_Canvas.Get()) c->SetSortingOrder(order);
}

// --- the seal-delete lesson ---

void Tut::StartSealDel() {
  Tut* t = Find();
  if (!t) return;
  // Must come before PlaySealDel, which searches for the timeline below this instance.
  t->m_SelaDel = engine::Spawn(t->m_PeelTemplate, t->node());
  t->PlaySealDel(kSealDelIn);
}

void Tut::EndSealDel() {
  // Uses the instance StartSealDel made; without one nothing plays.
  if (Tut* t = Find()) t->PlaySealDel(kSealDelOut);
}

// The player goes by itself after the end; nothing else waits for it.
void Tut::PlaySealDel(const char* timeline) {
  // Each link may be missing: the instance, the named node below it, or its director. Any gap
  // means no playback.
  engine::Node* root = m_SelaDel.Get();
  engine::Node* n = root ? root->FindDescendant(timeline) : nullptr;
  auto* pd = n ? n->Get<engine::timeline::Director>() : nullptr;
  zorvPlayableDirector* w = pd ? zorvPlayableDirector::_Create(pd, true) : nullptr;
  // Only releases the player. No step table is consulted, so this lesson leaves m_eStep alone.
  if (w) w->m_PlayEndEventHandler += [](zorvPlayableDirector* p) { p->_Release(); };
}
