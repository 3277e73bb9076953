// The guide's start, its lookups, the finished layout, timelines, dialogs and the small
// helpers its steps share.
#include "field/stages/tutorial/scr_03_10_TutorialMain.h"

#include <fmt/format.h>

#include "data/LanguageCommonData.h"
#include "data/LangugeResourceManager.h"
#include "field/core/FieldTrace.h"
#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/core/scr_03_91_FieldPaintMngCtrl.h"
#include "field/core/scr_03_91_FieldTouchManagerCtrl.h"
#include "field/core/scr_03_92_FieldCharaCtrl.h"
#include "field/core/scr_03_93_FieldCameraCtrl.h"
#include "field/interaction/scr_03_00_FieldCmn_TreBoxCtrl.h"
#include "field/interaction/scr_03_00_FieldCmn_UIExMngCtrl.h"
#include "field/interaction/scr_03_00_FieldCmn_UIExSwipeCtrl.h"
#include "framework/zorvPlayableDirector.h"
#include "platform/anim/timeline/Director.h"
#include "platform/core/Clock.h"
#include "platform/core/Delegate.h"
#include "platform/core/Find.h"
#include "platform/core/Log.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics3d/Collider3D.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteView.h"
#include "platform/ui/Image.h"
#include "system/scr_10_00_TutorialLinks.h"

using Main = scr_03_10_TutorialMain;
using Step = Main::eTUTORIAL_LIST;
using Win = scr_10_00_MessageWindowBaseCtrl;
using Hub = scr_03_91_FieldManagerCtrl;

namespace {
constexpr engine::Color kStandardBackdrop{0.0f, 0.0f, 0.0f, 0.5f};
constexpr engine::Color kTransparentBackdrop{0.0f, 0.0f, 0.0f, 0.0f};

std::string Message(int id) {
  return LangugeResourceManager::GetCommonMessage(static_cast<LanguageCommonData::eMSG_LIST>(id));
}
}  // namespace

// The tracker is made here and belongs to the guide, so OnFrame can poll it without a null check,
// even before the guide starts.
Main::scr_03_10_TutorialMain() : m_TouchManager(std::make_shared<scr_03_91_FieldTouchManagerCtrl>()) {}
Main::~scr_03_10_TutorialMain() = default;

engine::Vec2 Main::ToBand(engine::Vec2 pixels, engine::Vec2 screen) {
  return scr_03_91_FieldTouchManagerCtrl::ToBand(pixels, screen);
}

void Main::OnStart() {
  scr_10_00_TutorialLinks::SuppressInterstitial();
  // The hub's static reference is tried first and the scene search is the fallback. The camera and
  // swipe lookups below may stay empty; the helpers that use them then do nothing.
  m_pFieldMngCtrl = Hub::m_pRefAcc;
  if (!m_pFieldMngCtrl) m_pFieldMngCtrl = engine::FindFirst<Hub>();
  m_pCameraCtrl = engine::FindFirst<scr_03_93_FieldCameraCtrl>();
  m_pSwipeCtrl = engine::FindFirst<scr_03_00_FieldCmn_UIExSwipeCtrl>();
  if (!m_TreBoxMngCtrl) m_TreBoxMngCtrl = engine::FindFirst<scr_03_00_FieldCmn_TreBoxMngCtrl>();
  LookUpNamed();
  // Grows a short list so that each timeline kind has a slot. A scene list of 15 becomes 20, and
  // kinds 15 to 19 are then empty and warned about below. A longer list keeps its size.
  if (m_TimeLineList.size() < static_cast<size_t>(kTimelineCount)) m_TimeLineList.resize(kTimelineCount);
  for (int i = 0; i < kTimelineCount; ++i) {
    if (!m_TimeLineList[static_cast<size_t>(i)]) {
      engine::Log::Warning("tutorial: no timeline {}; it is skipped",
                           engine::EnumName(static_cast<eTIMELINE_LIST>(i)));
    }
  }
}

// The search sees active objects only, so it has to run before StartTutorial hides some of them.
// The stored references are what later steps use to show them again.
void Main::LookUpNamed() {
  const auto find = [](const char* name, bool warn) {
    engine::Node* n = engine::FindActiveByName(name);
    if (!n && warn) engine::Log::Warning("tutorial: no active object \"{}\"; its step's action is skipped", name);
    return engine::Ref<engine::Node>(n);
  };
  m_PaintObj = find(kPaintObjName, true);
  // Shown only once the paint is on the box; step 48 keeps looking it up.
  m_TreBoxPaint = find(kTreBoxPaintName, false);
  m_TreBoxPaintSeq = find(kTreBoxPaintSeqName, true);
  m_MaskCol00 = find(kMask00Name, true);
  m_MaskCol03 = find(kMask03Name, true);
}

void Main::StartTutorial(bool isNavi) {
  fieldcore::Trace(fmt::format("tutorial start {}", isNavi ? 1 : 0));
  if (isNavi) {
    // From here OnFrame works through the table. The finished layout below leaves the step at
    // NONE, so no row ever runs for it.
    SetStep(Step::START);
    CameraStay();
    SetCameraLocalY(kCameraLocalYGuide);
    return;
  }
  // Looked up on the spot and not stored, since no later step needs it.
  if (engine::Node* ev = engine::FindActiveByName(kEventObjName)) ev->Activate(false);
  Show(m_MaskCol00, false);
  Show(m_MaskCol03, false);
  Show(m_PaintObj, false);
  Show(m_MiniPaintObj, true);
  // Without a restart position the character stays where it is.
  if (scr_03_92_FieldCharaCtrl* chara = Chara(); chara && m_RestartPos) chara->SetTransform(m_RestartPos.Get());
  SetCameraLocalY(kCameraLocalYRestart);
  // The guide's paint is paint index 0 (IDX_1).
  Hub* hub = m_pFieldMngCtrl.Get();
  if (scr_03_91_FieldPaintMngCtrl* paints = hub ? hub->m_pPaintMngCtrl.Get() : nullptr) {
    paints->DrawPaint(static_cast<int>(scr_03_91_FieldPaintMngCtrl::PAINT_IDX_CODE::IDX_1));
  }
  SetCarouselClick(true);
}

// The kind's number is the index into the scene's list, so the order of the list must match the
// enum. An index beyond the list or an empty slot starts nothing.
void Main::Play(eTIMELINE_LIST eKind) {
  const auto i = static_cast<size_t>(eKind);
  engine::timeline::Director* d = i < m_TimeLineList.size() ? m_TimeLineList[i].Get() : nullptr;
  if (!d) return;
  fieldcore::Trace(fmt::format("tutorial timeline {}", engine::EnumName(eKind)));
  zorvPlayableDirector* w = zorvPlayableDirector::_Create(d, true);
  // One handler serves all kinds. It is not told which timeline ended, so the current step decides
  // what the end means.
  w->m_PlayEndEventHandler += engine::Bind(this, &Main::PlayEndEventFunc);
}

void Main::PlayEndEventFunc(zorvPlayableDirector* wrapper) {
  // The row is chosen by the step at the time of the end, not by the step that called Play.
  // WALK_SLIDE_OFF, for example, is started on entering MOVE_SWIPE_WAIT, whose row has no timeline
  // entry, so an end during that step changes nothing.
  if (const StepRow* row = RowOf(m_eNowStep); row && row->timeline) row->timeline(*this);
  // Released after the row's work and also when no row matched, because each Play call creates a
  // wrapper of its own.
  if (wrapper) wrapper->_Release();
}

void Main::TutorialDialog_MessageWindowResult(Win*, Win::eMsgWinRESID) {
  // The window and its result are ignored: the windows here have only an OK button, so closing one
  // has a single meaning, which the current step supplies.
  if (const StepRow* row = RowOf(m_eNowStep); row && row->dialog) row->dialog(*this);
}

void Main::ShowDialog(int titleId, int textId, bool transparent) {
  fieldcore::Trace(fmt::format("tutorial dialog {} {}", titleId, textId));
  Win::ShowMessageWindow(Message(titleId), Message(textId), Win::eWindowTYPE::OkOnly,
                         engine::Bind(this, &Main::TutorialDialog_MessageWindowResult),
                         transparent ? kTransparentBackdrop : kStandardBackdrop);
}

void Main::ShowTitleDialog(int textId) {
  // The -1 stands where the two-message form traces its text id, which keeps the trace at two
  // numbers.
  fieldcore::Trace(fmt::format("tutorial dialog {} -1", textId));
  Win::ShowMessageWindow(Message(textId), Win::eWindowTYPE::OkOnly,
                         engine::Bind(this, &Main::TutorialDialog_MessageWindowResult), kStandardBackdrop);
}

void Main::test() {
  CameraStay();
  SetCameraLocalY(kCameraLocalYGuide);
}

void Main::test2() { CameraFollow(); }

void Main::SetStep(Step step) {
  // Setting the current step again is ignored, so a trace line always marks a real change. The
  // order of the steps is not checked here; it rests on the table's entries.
  if (step == m_eNowStep) return;
  m_eNowStep = step;
  fieldcore::Trace(fmt::format("tutorial step {} {}", static_cast<int>(step), engine::EnumName(step)));
}

bool Main::WaitElapsed() {
  // One countdown is shared by all steps, so a step that waits needs SetWait before it. The test
  // is strict: from 0.5 with frames of 0.25 the value goes 0.25, 0.0, -0.25, and the third frame
  // returns true. It then stays below 0 until it is set again.
  m_WaitTime -= engine::Clock::Delta();
  return m_WaitTime < 0.0f;
}

bool Main::DragFrom(const Region& from, const Region& to) const {
  using S = scr_03_91_FieldTouchManagerCtrl::deviUtilTouchScrnCtrl::eSTATE;
  const auto& t = *m_TouchManager->m_pTchCtrl;
  // Tested while the finger is still moving, so a drag counts as soon as it reaches the target
  // region, without waiting for the release.
  if (t.m_eState != S::MOVED) return false;
  const engine::Vec2 screen = engine::render::Screen::Size();
  // Positions are compared as fractions of the 16:9 band, so side margins do not shift the
  // regions. On a 2400x1080 screen the band is 1920 wide with 240 left over on either side, and
  // pixel x 1776 becomes (1776 - 240) / 1920 = 0.8.
  return from.Contains(ToBand(t.m_vPos_Began, screen)) && to.Contains(ToBand(t.m_vPos, screen));
}

scr_03_92_FieldCharaCtrl* Main::Chara() const {
  const Hub* hub = m_pFieldMngCtrl.Get();
  return hub ? hub->m_pCharCtrl.Get() : nullptr;
}

bool Main::IsCharNear(engine::Vec3 p) const {
  const scr_03_92_FieldCharaCtrl* chara = Chara();
  if (!chara || !chara->node()) return false;
  const engine::Vec3 d = chara->node()->Position() - p;
  // Compares squares to avoid a root; 0.49 is a radius of 0.7 over all three axes. Offsets of 0.5
  // in x and 0.4 in z give 0.41 and are near, while 0.5 and 0.5 give 0.50 and are not.
  return d.x * d.x + d.y * d.y + d.z * d.z < kNearSqr;
}

void Main::SendChar(engine::Vec3 p) {
  scr_03_92_FieldCharaCtrl* chara = Chara();
  if (!chara) return;
  using Chara = scr_03_92_FieldCharaCtrl;
  using T = scr_03_91_FieldCharMoveManagerCtrl::eMOVE_AT_POS_TYPE;
  // The point is moved onto the walk mesh first, so the character may stop a little away from p.
  // IsCharNear leaves room for that.
  const engine::Vec3 at = chara->SearchOnMeshPoint(p, Chara::eSEARCH_MESH_POINT_TYPE::DIR_VEC);
  chara->ReqMoveAtPos(Chara::MoveAtPosI(at, T::SEQUENCE, nullptr), true, false);
}

void Main::SetCameraLocalY(float y) {
  engine::Node* cam = m_pCameraCtrl ? m_pCameraCtrl->node() : nullptr;
  if (!cam) return;
  // Reads the whole position and writes it back, so x and z keep their values.
  engine::Vec3 p = cam->LocalPosition();
  p.y = y;
  cam->SetLocalPosition(p);
}

void Main::CameraStay() {
  if (scr_03_93_FieldCameraCtrl* cam = m_pCameraCtrl.Get()) cam->ReqStay();
}
void Main::CameraFollow() {
  if (scr_03_93_FieldCameraCtrl* cam = m_pCameraCtrl.Get()) cam->ReqFollowChar();
}
void Main::CameraWaitFollow() {
  if (scr_03_93_FieldCameraCtrl* cam = m_pCameraCtrl.Get()) cam->ReqWaitFollowChar();
}

// Held as the hub's requested pause too, so that its next frame keeps it.
void Main::FieldPause(bool pause) {
  Hub* hub = m_pFieldMngCtrl.Get();
  if (!hub) return;
  hub->m_bReqPauseFlag = pause;
  pause ? hub->ReqPause() : hub->ReqReleasePause();
}

void Main::CharMovePause(bool pause) {
  if (Hub* hub = m_pFieldMngCtrl.Get()) pause ? hub->ReqCharMovePause() : hub->ReqCharMovePlay();
}

void Main::SetCarouselClick(bool on) {
  Hub* hub = m_pFieldMngCtrl.Get();
  if (scr_03_00_FieldCmn_UIExMngCtrl* ui = hub ? hub->m_pUIMngCtrl.Get() : nullptr) ui->m_IsClickEnable = on;
}

void Main::SetCarouselDrag(bool on) {
  scr_03_00_FieldCmn_UIExSwipeCtrl* swipe = m_pSwipeCtrl.Get();
  if (!swipe) return;
  on ? swipe->Play() : swipe->Pause();
}

// A false argument means "leave as they are", not "switch off". SetAllColliders(false, true)
// enables the 3D list and does not touch the 2D one.
void Main::SetAllColliders(bool on2d, bool on3d) {
  if (on2d) {
    for (auto& c : m_ColliderList)
      if (c) c->SetEnabled(true);
  }
  if (on3d) {
    for (auto& c : m_Collider3DList)
      if (c) c->SetEnabled(true);
  }
}

void Main::Show(const engine::Ref<engine::Node>& n, bool on) {
  if (engine::Node* node = n.Get()) node->Activate(on);
}

void Main::SetCollider(const engine::Ref<engine::physics2d::Collider2D>& c, bool on) {
  if (engine::physics2d::Collider2D* col = c.Get()) col->SetEnabled(on);
}

bool Main::IsColliderOn(const engine::Ref<engine::physics2d::Collider2D>& c) {
  const engine::physics2d::Collider2D* col = c.Get();
  // A missing collider reads as off, as does one that is disabled through its parents.
  return col && col->IsEnabledInTree();
}

bool Main::IsTreBoxOpening() const {
  const engine::physics2d::Collider2D* col = m_TreBoxCol.Get();
  const engine::Node* n = col ? col->node() : nullptr;
  // The search includes hidden sprites. With no collider or no sprite the answer is false, so the
  // waiting step holds.
  const auto* sprite = n ? n->FindInSubtree<engine::render::SpriteView>(true) : nullptr;
  return sprite && sprite->GetColor().a < 1.0f;
}

bool Main::IsTreBoxPaintSeqPlaying() const {
  const engine::Node* n = m_TreBoxPaintSeq.Get();
  const auto* d = n ? n->Get<engine::timeline::Director>() : nullptr;
  const Hub* hub = m_pFieldMngCtrl.Get();
  // The sequence may be run by its own director or by the hub, so either one counts as playing.
  return (d && d->IsPlaying()) || (n && hub && hub->IsPlaySequence(n));
}

// Withheld only here: the manager of the tutorial's own scene serves the guide's box.
void Main::SetTreBoxPauseSeq(bool pause) {
  if (scr_03_00_FieldCmn_TreBoxMngCtrl* mng = m_TreBoxMngCtrl.Get()) mng->SetPauseSeq(pause);
}

void Main::SetTreBoxImageTaps(bool on) {
  if (engine::ui::Image* img = m_TreBoxImage.Get()) img->SetHitTarget(on);
}
