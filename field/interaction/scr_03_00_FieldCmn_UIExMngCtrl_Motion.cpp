// The carousel's motion: places from the anchors, the base place, drags with momentum,
// stops at places passed, snaps and taps, and the selection that follows the icons.
#include <cmath>

#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/core/scr_03_91_FieldSoundMngCtrl.h"
#include "field/interaction/scr_03_00_FieldAudioClipManager.h"
#include "field/interaction/scr_03_00_FieldCmn_UIExMngCtrl.h"
#include "field/interaction/scr_03_96_StageManagerCtrl.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Image.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/Spawn.h"

using M = scr_03_00_FieldCmn_UIExMngCtrl;
using Place = M::eICON_PLACE_IDX;
using Move = M::eICON_MOVE;
using Dir = scr_03_00_FieldCmn_UIExSwipeCtrl::eDIR;

namespace {
// Moves the carousel through one number, m_fBasePosX, the x of icon 0. CalcBasePlace turns it into
// a base place and an offset, DrawItemIcons spreads these over the six icons, and UpdateSelection
// shifts the store selection when another icon takes the main place. The speed comes from the
// swipe control or, once that is slow, from a snap to a target place, which a tap can also set.
// UpdateMotionAndDraw runs the steps in that order and stores the base place last, because
// UpdateMovement compares it with the one from the frame before.
constexpr int kDrawPlaces = 6;  // places 0..5; place 6 is place 0 seen from the right

// C++ keeps the sign of v in v % n, so n is added before the second %: Wrap(-1, 6) is 5.
int Wrap(int v, int n) { return n > 0 ? ((v % n) + n) % n : 0; }
int ToInt(Place p) { return static_cast<int>(p); }
Place ToPlace(int p) { return static_cast<Place>(p); }
}  // namespace

void M::MoveSelection(int delta) {
  const int n = static_cast<int>(m_lstStoreObjects.size());
  if (n == 0) return;
  SetSelStoreObjIdx(Wrap(m_iSelStoreObjIdx + delta, n));
}

bool M::IsPaused() const {
  const scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  return hub && hub->m_bPauseFlag;
}

void M::PlaySE_SelectItem() {
  scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  if (hub && hub->SoundMngCtrl && SEData_SelectItem) hub->SoundMngCtrl->PlaySE(SEData_SelectItem.Get(), false);
}

void M::StartMotion() {
  scr_03_00_FieldCmn_UIExSwipeCtrl* swipe = SwipeCtrl.Get();
  if (swipe) swipe->SetCallOnClick([this] { CallOnClickSwipeObj_DrawIcons(); });
  CalcPlacePos();
  engine::Node* anchor0 = ArrayItemPlaceAnchor[0].Get();
  // The icons become siblings of the anchors, so destroying the anchors' children below does not
  // touch them.
  engine::Node* parent = anchor0 ? anchor0->Parent() : nullptr;
  for (int k = 0; k < DRAW_ITEM_ICON_MAX; ++k) {
    DrawItemIcnCtrlI& icn = m_aryDrawItemIcnCtrls[static_cast<size_t>(k)];
    icn.m_iIdx = k;
    icn.m_fpCallOnClick = [this](int i) { CallOnClickIcon_DrawIcons(i); };
    engine::Node* root = Template_ItemIcon ? engine::Spawn(Template_ItemIcon, parent) : nullptr;
    if (!root) continue;
    // There are six icons but five anchors, so the last icon starts on the last anchor as well.
    if (engine::Node* anchor = ArrayItemPlaceAnchor[static_cast<size_t>(std::min(k, ANCHOR_CNT - 1))].Get()) {
      root->SetPosition(anchor->Position());
      root->SetLocalScale(anchor->LocalScale());
    }
    icn.m_pRootObj = root;
    icn.m_pIcnObj = root->FindPath("IcnImage");
    icn.m_pEffObj = root->FindPath("EffImage");
    if (engine::Node* img = icn.m_pIcnObj.Get()) icn.m_pImage = img->Get<engine::ui::Image>();
    if (auto* tap = root->FindInSubtree<scr_03_00_FieldCmn_UIExIcnCtrl>(true)) {
      DrawItemIcnCtrlI* self = &icn;
      tap->Init([self] { self->CallOnClick(); });
    }
  }
  // The anchors' placeholder content is only there for the editor.
  for (const auto& a : ArrayItemPlaceAnchor)
    if (engine::Node* anchor = a.Get())
      for (engine::Node* c : anchor->Children()) engine::Destroy(c);
  const DrawItemIcnCtrlI& icn0 = m_aryDrawItemIcnCtrls[0];
  m_fBasePosX = icn0.m_pRootObj ? icn0.GetPosX() : PlaceX(ToInt(Place::_00));
  m_eBaseMove = Move::NONE;
  CalcBasePlace();
  m_iSelDrawIcnIdx_Bef = 0;
  m_iBasePlaceIdx_Next = -1;
  m_fBasePlaceWaitSec = 0.0f;
  m_iBaseCompTaregetPlaceIdx = -1;
  m_fBaseCompVelX = 0.0f;
  m_eBasePlaceIdx_Bef = m_eBasePlaceIdx;
  m_iSelStoreObjIdx = 0;
  if (engine::Node* sel = SelectEffectObject.Get()) m_pSelEffAnimator = sel->FindInSubtree<engine::anim::Animator>(true);
}

void M::CalcPlacePos() {
  std::array<float, PLACE_CNT> pos = m_aryPlaceItemPos;
  for (int i = 0; i < ANCHOR_CNT; ++i)
    if (engine::Node* a = ArrayItemPlaceAnchor[static_cast<size_t>(i)].Get()) pos[static_cast<size_t>(i + 1)] = a->Position().x;
  // The end places use the gaps stored by an earlier call, so new anchors settle over two calls:
  // with anchors at 100 and 300, place 0 is first 100 (gap still 0) and then -100.
  pos[0] = pos[1] - m_fDeltaMain;
  pos[6] = pos[5] + m_fDeltaSub;
  // Going on would stop the swipe and reread icon 0's position, so this is left to calls where a
  // place moved.
  if (pos == m_aryPlaceItemPos) return;
  m_aryPlaceItemPos = pos;
  m_fDeltaMain = pos[2] - pos[1];
  m_fDeltaSub = pos[3] - pos[2];
  // With anchors at 100, 300 and 400 the gaps are 200 and 100 and the ratios 2 and 0.5; a zero gap
  // gives 1 instead of a division by zero.
  m_fDeltaMultiMain = m_fDeltaSub != 0.0f ? m_fDeltaMain / m_fDeltaSub : 1.0f;
  m_fDeltaMultiSub = m_fDeltaMain != 0.0f ? m_fDeltaSub / m_fDeltaMain : 1.0f;
  if (engine::Node* a = ArrayItemPlaceAnchor[0].Get()) m_vScalMain = a->LocalScale();
  if (engine::Node* a = ArrayItemPlaceAnchor[1].Get()) m_vScalSub = a->LocalScale();
  if (scr_03_00_FieldCmn_UIExSwipeCtrl* swipe = SwipeCtrl.Get()) swipe->Stop();
  if (m_aryDrawItemIcnCtrls[0].m_pRootObj) m_fBasePosX = m_aryDrawItemIcnCtrls[0].GetPosX();
}

void M::CalcBasePlace() {
  // Needs places in ascending x; the last one not right of the position wins. With places at 100,
  // 300 and 400, x 350 gives place 2 and offset 50. Left of place 0 the old place and offset stay.
  for (int p = 0; p < PLACE_CNT && m_fBasePosX >= PlaceX(p); ++p) {
    m_eBasePlaceIdx = ToPlace(p);
    m_fBasePlaceOfsX = m_fBasePosX - PlaceX(p);
  }
}

void M::SetAtRestOnBasePlace() {
  m_fBasePosX = PlaceX(ToInt(m_eBasePlaceIdx));
  m_fBasePlaceOfsX = 0.0f;
  m_eBaseMove = Move::NONE;
  m_iBaseCompTaregetPlaceIdx = -1;
  m_fBaseCompVelX = 0.0f;
}

void M::UpdateMotionAndDraw() {
  CalcPlacePos();
  // A pause or a disabled control holds the motion and selection, while the drawing below goes on.
  if (!IsPaused() && m_bIsEnableCtrl) {
    UpdateMovement(CompMoveStartVelMulti * engine::render::Screen::Size().x);
    UpdateSelection();
  }
  DrawItemIcons(m_eBasePlaceIdx, m_fBasePlaceOfsX);
  if (engine::Node* sel = SelectEffectObject.Get()) {
    const int n = static_cast<int>(m_lstStoreObjects.size());
    const bool filled = m_iSelStoreObjIdx >= 0 && m_iSelStoreObjIdx < n &&
                        m_lstStoreObjects[static_cast<size_t>(m_iSelStoreObjIdx)]->m_eType != StoreObjectI::TYPE::NONE;
    // The offset is compared with exactly 0, which holds because stops put the position right on a
    // place.
    sel->Activate(m_eBaseMove == Move::NONE && filled && m_fBasePlaceOfsX == 0.0f);
  }
  for (DrawItemIcnCtrlI& icn : m_aryDrawItemIcnCtrls) icn.CallOnUpdate();
  m_eBasePlaceIdx_Bef = m_eBasePlaceIdx;
}

void M::UpdateMovement(float T) {
  scr_03_00_FieldCmn_UIExSwipeCtrl* swipe = SwipeCtrl.Get();
  const Move m0 = m_eBaseMove;
  float v = 0.0f;
  if (m_IsClickEnable && swipe) {
    v = swipe->m_vVel.x;
    if (swipe->m_eDir == Dir::RIGHT) m_eBaseMove = Move::RIGHT;
    if (swipe->m_eDir == Dir::LEFT) m_eBaseMove = Move::LEFT;
  }
  CalcBasePlace();
  const bool dragging = swipe && swipe->m_bIsSwipe;

  // Snap: a slow carousel off a place (or one asked to go somewhere) runs to a place.
  if (!dragging && std::fabs(v) <= T && (m_fBasePlaceOfsX != 0.0f || m_iBaseCompTaregetPlaceIdx != -1)) {
    const float speed = m_fBaseCompVelX != 0.0f ? m_fBaseCompVelX : T;
    // Anything but RIGHT runs left, which ReqMoveDrawIcon_DrawIcons relies on when it leaves the
    // move at NONE.
    v = m_eBaseMove == Move::RIGHT ? speed : -speed;
    if (m_iBaseCompTaregetPlaceIdx == -1) {
      int at = ToInt(m_eBasePlaceIdx);
      for (int p = 0; p < PLACE_CNT && m_fBasePosX >= PlaceX(p); ++p) at = p;
      // Moving left the target is the place at or just left of the position, otherwise the next
      // one; after place 5 that is 0.
      m_iBaseCompTaregetPlaceIdx = m_eBaseMove == Move::LEFT ? at : Wrap(at + 1, kDrawPlaces);
      if (swipe) swipe->Stop();
    }
  }

  bool justReleased = false;
  if (m_fBasePlaceWaitSec > 0.0f) {
    m_fBasePlaceWaitSec -= engine::Clock::Delta();
    if (m_fBasePlaceWaitSec <= 0.0f) {
      if (swipe) swipe->SetPauseDecSpeed(false);
      m_iBasePlaceIdx_Next = -1;
      m_fBasePlaceWaitSec = 0.0f;
      justReleased = true;
    } else {
      m_iBasePlaceIdx_Next = -1;
      return;
    }
  }
  // Off a place the snap has already set a speed, so zero here means at rest or a drag held still.
  if (v == 0.0f) {
    m_eBaseMove = Move::NONE;
    return;
  }
  if (v > 0.0f) {
    m_eBaseMove = Move::RIGHT;
    m_iBasePlaceIdx_Next = Wrap(ToInt(m_eBasePlaceIdx) + 1, kDrawPlaces);
  } else {
    m_eBaseMove = Move::LEFT;
    m_iBasePlaceIdx_Next = ToInt(m_eBasePlaceIdx);
  }
  // A step stays under one sub gap so that no place is jumped over: with a gap of 100, a speed of
  // 150 becomes 90.
  if (std::fabs(v) >= m_fDeltaSub) v = std::copysign(0.9f * m_fDeltaSub, v);

  m_fBasePosX += v;
  const float left = PlaceX(0);
  const float right = PlaceX(PLACE_CNT - 1);
  // Places 0 and 6 are the same spot, so the overshoot carries over: with ends at -100 and 700,
  // -110 becomes 690 and 710 becomes -90.
  if (m_fBasePosX < left) m_fBasePosX = right - (left - m_fBasePosX);
  if (m_fBasePosX > right) m_fBasePosX = left + (m_fBasePosX - right);
  CalcBasePlace();

  const int base = ToInt(m_eBasePlaceIdx);
  const int before = ToInt(m_eBasePlaceIdx_Bef);
  // Leaving a place leftward changes the base at once, such as from 2 to 1, which looks like
  // passing place 2. The tests on m0 and justReleased keep a start from rest or from a wait from
  // counting as that.
  if (m0 != Move::NONE && !justReleased && base != before &&
      ((m_eBaseMove == Move::RIGHT && base == m_iBasePlaceIdx_Next) ||
       (m_eBaseMove == Move::LEFT && m_iBasePlaceIdx_Next == before))) {
    PlaySE_SelectItem();
    if (!dragging && m_eBaseMove == m0 && std::fabs(v) > T) {
      // Moving left, the base is already one below the place passed, so it is set back to make the
      // stop land on that place.
      if (m_eBaseMove == Move::LEFT) m_eBasePlaceIdx = ToPlace(m_iBasePlaceIdx_Next);
      m_fBasePlaceOfsX = 0.0f;
      m_fBasePosX = PlaceX(ToInt(m_eBasePlaceIdx));
      m_fBasePlaceWaitSec = SelPlaceWaitSec;
      if (swipe) swipe->SetPauseDecSpeed(true);
    }
  }

  const int target = m_iBaseCompTaregetPlaceIdx;
  const int now = ToInt(m_eBasePlaceIdx);
  // Moving right the target is reached when the base becomes it, moving left when the base falls
  // one below: target 2 is done at base 1.
  if (target != -1 && ((m_eBaseMove == Move::RIGHT && target == now) ||
                       (m_eBaseMove == Move::LEFT && target == Wrap(now + 1, kDrawPlaces)))) {
    m_eBasePlaceIdx = ToPlace(target);
    SetAtRestOnBasePlace();
    for (DrawItemIcnCtrlI& icn : m_aryDrawItemIcnCtrls) icn.OnEndCompMove();
  }
}

void M::UpdateSelection() {
  // The one icon standing on the main place: of the six, only it is at (base + i) mod 6 == 1.
  static_assert(DRAW_ITEM_ICON_MAX == kDrawPlaces);
  // Base 1 gives icon 0, base 0 gives icon 1 and base 2 gives Wrap(-1, 6) = 5.
  const int i = Wrap(ToInt(Place::_00) - ToInt(m_eBasePlaceIdx), kDrawPlaces);
  const int bef = m_iSelDrawIcnIdx_Bef;
  if (i != bef) {
    int delta;
    // Icons 5 and 0 are neighbours on the ring, so 0 to 5 is one step back and not five forward. A
    // delta of one is enough because a frame's step is kept under one gap.
    if (i == 5 && bef == 0) delta = -1;
    else if (i == 0 && bef == 5) delta = 1;
    else delta = i > bef ? 1 : -1;
    MoveSelection(delta);
  }
  m_iSelDrawIcnIdx_Bef = i;
}

bool M::IsSwipe() const {
  const scr_03_00_FieldCmn_UIExSwipeCtrl* swipe = SwipeCtrl.Get();
  return swipe && swipe->m_bIsSwipe;
}

// A drag held still between places has no move but an offset, and still counts as moving.
bool M::IsIconMove() const { return m_eBaseMove != Move::NONE || m_fBasePlaceOfsX != 0.0f; }

void M::StopSwipe() {
  if (scr_03_00_FieldCmn_UIExSwipeCtrl* swipe = SwipeCtrl.Get()) swipe->Stop();
  // Rest is on the place at or left of the position, not the nearest: with places at 300 and 400,
  // x 390 goes back to 300.
  CalcBasePlace();
  SetAtRestOnBasePlace();
}

void M::PauseSwipeProc() {
  if (scr_03_00_FieldCmn_UIExSwipeCtrl* swipe = SwipeCtrl.Get()) swipe->Pause();
}

void M::PlaySwipeProc() {
  if (scr_03_00_FieldCmn_UIExSwipeCtrl* swipe = SwipeCtrl.Get()) swipe->Play();
}

void M::CallOnClickIcon_DrawIcons(int icnIdx) {
  if (m_IsClickEnable) CallOnClickIcon_ForceDrawIcons(icnIdx);
}

void M::CallOnClickIcon_ForceDrawIcons(int icnIdx) {
  if (icnIdx < 0 || icnIdx >= DRAW_ITEM_ICON_MAX) return;
  DrawItemIcnCtrlI& icn = m_aryDrawItemIcnCtrls[static_cast<size_t>(icnIdx)];
  // The black picture marks an empty slot, which cannot be chosen; the first test keeps a missing
  // sprite from matching an unset BlackIconSprite.
  if (icn.GetSprite() && icn.GetSprite() == BlackIconSprite) return;
  const int p = ToInt(icn.m_ePlaceIdx);
  // Place 1 is already the main place and place 0 lies before it, so a tap there starts no move.
  if (p < ToInt(Place::_01) || p > ToInt(Place::_04)) return;
  ReqMoveDrawIcon_DrawIcons(p - 1, Move::LEFT);
  icn.OnStartClickMove(IconClickEffectObject.Get());
}

void M::ReqMoveDrawIcon_DrawIcons(int iDelta, eICON_MOVE move) {
  const float T = CompMoveStartVelMulti * engine::render::Screen::Size().x;
  const int icon0 = ToInt(m_aryDrawItemIcnCtrls[0].m_ePlaceIdx);
  // Targets are places of icon 0: from place 1, two steps left give Wrap(-1, 6) = 5. Before the
  // first drawing its place is still nMAX, and the base place is used.
  m_iBaseCompTaregetPlaceIdx = Wrap((icon0 < PLACE_CNT ? icon0 : ToInt(m_eBasePlaceIdx)) - iDelta, kDrawPlaces);
  const float f = iDelta != 0 ? static_cast<float>(iDelta) : move == Move::LEFT ? 1.0f : move == Move::RIGHT ? -1.0f : 0.0f;
  // Farther icons run faster: with T = 7, one step gives 14 and two give 28.
  m_fBaseCompVelX = std::fabs(2.0f * T * f);
  if (scr_03_00_FieldCmn_UIExSwipeCtrl* swipe = SwipeCtrl.Get()) swipe->Stop();
  m_eBaseMove = move == Move::RIGHT ? Move::RIGHT : Move::NONE;
}

void M::CallOnClickSwipeObj_DrawIcons() {
  // With the target and its speed gone, a carousel off a place picks a new target in
  // UpdateMovement and runs there at speed T.
  m_iBaseCompTaregetPlaceIdx = -1;
  m_fBaseCompVelX = 0.0f;
}
