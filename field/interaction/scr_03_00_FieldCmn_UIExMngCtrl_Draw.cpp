// The carousel's drawing: each icon view's place, x, scale, draw order and sprite.
#include <algorithm>
#include <bit>
#include <cstdint>

#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/interaction/scr_03_00_FieldAudioClipManager.h"
#include "field/interaction/scr_03_00_FieldCmn_UIExMngCtrl.h"
#include "field/interaction/scr_03_96_StageItemSprListCtrl.h"
#include "field/interaction/scr_03_96_StageManagerCtrl.h"
#include "platform/anim/Animator.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/core/StructureVersion.h"
#include "platform/ui/Image.h"

using M = scr_03_00_FieldCmn_UIExMngCtrl;
using Icn = M::DrawItemIcnCtrlI;
using Place = M::eICON_PLACE_IDX;

namespace {
// Draws the carousel from a base place and an offset: view k stands on place (base + k) mod 6, and
// place p shows the store slot (selected + p - 1) mod count. DrawItemIcons first asks
// DrawWouldChangeNothing whether the inputs, the views and their sprites are still those of the
// last drawing, and returns if so; otherwise it sets place, x, scale and sprite and records the
// result in m_keptDraw. StartCarousel finds the node that SetVisible switches and starts the
// motion that fills the views.
int Wrap(int v, int n) { return n > 0 ? ((v % n) + n) % n : 0; }

// GetStoreObjectImage_StoreObject's sprite for a slot, read where it is kept (the hub's
// pieces found once per drawing); a paint's is asked for as there.
const engine::render::Sprite* StoreSpriteIn(const M::StoreObjectI& slot, const engine::render::Sprite* black,
                                            const scr_03_96_StageManagerCtrl& stage,
                                            const scr_03_96_StageItemSprListCtrl* items) {
  switch (slot.m_eType) {
    case M::StoreObjectI::TYPE::NONE:
      return black;
    case M::StoreObjectI::TYPE::ITEM:
      // A code outside the list gives null, which DrawWouldChangeNothing passes over, just as
      // SetSprite ignores a null sprite when drawing.
      if (!items || slot.m_iCode < 0 || static_cast<size_t>(slot.m_iCode) >= items->ArraySpriteList.size()) return nullptr;
      return items->ArraySpriteList[static_cast<size_t>(slot.m_iCode)].get();
    case M::StoreObjectI::TYPE::PAINT:
      return stage.GetPaintSprite(slot.m_iCode).get();
    default:
      return nullptr;
  }
}
}  // namespace

int Icn::DrawOrderOf(Place idx) {
  // Place 1 gets the highest index, 5, and the order falls to 1 at place 5; places 0 and 6 and
  // values out of range get 0.
  static constexpr int kOrder[M::PLACE_CNT] = {0, 5, 4, 3, 2, 1, 0};
  const int p = static_cast<int>(idx);
  return p >= 0 && p < M::PLACE_CNT ? kOrder[p] : 0;
}

void Icn::SetPlaceIdx(Place idx) {
  m_ePlaceIdx = idx;
  if (engine::Node* root = m_pRootObj.Get()) root->SetSiblingIndex(DrawOrderOf(idx));
}

void Icn::SetPosX(float x) {
  engine::Node* root = m_pRootObj.Get();
  if (!root) return;
  // Versions are unique and never 0 once a node has been placed.
  const uint32_t bits = std::bit_cast<uint32_t>(x);
  const uint64_t version = root->TransformVersion();
  if (root == m_pKeptPosXRoot && bits == m_uKeptPosXBits && version == m_uKeptPosXVersion && version != 0) return;
  engine::Vec3 p = root->Position();
  p.x = x;
  root->SetPosition(p);
  // A write that moves the root changes its version, and the x is then not kept. The next call
  // with that x writes once more; if the version holds still, later calls return early until the
  // version changes.
  m_pKeptPosXRoot = root->TransformVersion() == version ? root : nullptr;
  m_uKeptPosXBits = bits;
  m_uKeptPosXVersion = version;
}

float Icn::GetPosX() const {
  const engine::Node* root = m_pRootObj.Get();
  return root ? root->Position().x : 0.0f;
}

void Icn::SetScal(const engine::Vec3& scale) {
  if (engine::Node* root = m_pRootObj.Get()) root->SetLocalScale(scale);
}

void Icn::SetSprite(const std::shared_ptr<engine::render::Sprite>& sprite) {
  // A null sprite leaves the picture that is already on the image.
  if (engine::ui::Image* img = m_pImage.Get(); img && sprite) img->SetSprite(sprite);
}

std::shared_ptr<engine::render::Sprite> Icn::GetSprite() const {
  const engine::ui::Image* img = m_pImage.Get();
  return img ? img->GetSprite() : nullptr;
}

void Icn::OnStartClickMove(engine::Node* clickEffObj) {
  if (engine::Node* eff = m_pEffObj.Get()) eff->Activate(true);
  if (!clickEffObj) return;
  // Kept so that CallOnUpdate can move the effect along with the icon until OnEndCompMove lets go
  // of it.
  m_pClickEffObj = clickEffObj;
  if (engine::Node* root = m_pRootObj.Get()) clickEffObj->SetPosition(root->Position());
  clickEffObj->Activate(true);
}

void Icn::OnEndCompMove() {
  if (engine::Node* eff = m_pEffObj.Get()) eff->Activate(false);
  // The move's end calls this on all icons, but just one that was tapped holds the click effect
  // and switches it off.
  if (engine::Node* click = m_pClickEffObj.Get()) click->Activate(false);
  m_pClickEffObj = nullptr;
}

void Icn::CallOnUpdate() {
  engine::Node* click = m_pClickEffObj.Get();
  engine::Node* root = m_pRootObj.Get();
  if (click && root) click->SetPosition(root->Position());
}

void Icn::CallOnClick() {
  if (m_fpCallOnClick) m_fpCallOnClick(m_iIdx);
}

std::shared_ptr<engine::render::Sprite> M::GetStoreObjectImage_StoreObject(int storeIdx) const {
  if (storeIdx < 0 || storeIdx >= static_cast<int>(m_lstStoreObjects.size())) return nullptr;
  const scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  // Even the black sprite needs the hub and stage manager; DrawWouldChangeNothing likewise
  // compares sprites only when it has a stage.
  if (!hub || !hub->m_pStageMngCtrl) return nullptr;
  const StoreObjectI& slot = *m_lstStoreObjects[static_cast<size_t>(storeIdx)];
  switch (slot.m_eType) {
    case StoreObjectI::TYPE::NONE:
      return BlackIconSprite;
    case StoreObjectI::TYPE::ITEM:
      return hub->GetItemUIImageSprite(slot.m_iCode);
    case StoreObjectI::TYPE::PAINT:
      return hub->m_pStageMngCtrl->GetPaintSprite(slot.m_iCode);
    default:
      return nullptr;
  }
}

fieldinteraction::CarouselDrawInputs M::DrawInputs(Place basePlace, float ofsX) const {
  fieldinteraction::CarouselDrawInputs in;
  in.base = static_cast<int>(basePlace);
  in.selected = m_iSelStoreObjIdx;
  in.count = static_cast<int>(m_lstStoreObjects.size());
  in.shape = engine::ShapeVersion();
  // Each float that DrawItemIcons computes with has to be in this list; one left out could change
  // without causing a redraw.
  const std::array<float, fieldinteraction::CarouselDrawInputs::kFloats> f = {
      ofsX, m_fDeltaMain, m_fDeltaMultiSub, m_fDeltaMultiMain, m_vScalMain.x, m_vScalMain.y,
      m_vScalMain.z, m_vScalSub.x, m_vScalSub.y, m_vScalSub.z, PlaceX(0), PlaceX(1),
      PlaceX(2), PlaceX(3), PlaceX(4), PlaceX(5), PlaceX(6)};
  // As bit patterns 0.0 and -0.0 differ, while a NaN equals the same NaN.
  for (size_t i = 0; i < f.size(); ++i) in.bits[i] = std::bit_cast<uint32_t>(f[i]);
  return in;
}

bool M::DrawWouldChangeNothing(const fieldinteraction::CarouselDrawInputs& in) const {
  if (!m_keptDraw.valid || !(in == m_keptDraw.inputs)) return false;
  const scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  const scr_03_96_StageManagerCtrl* stage = hub ? hub->m_pStageMngCtrl.Get() : nullptr;
  const scr_03_96_StageItemSprListCtrl* items = stage ? stage->m_pItemSprListCtrl.Get() : nullptr;
  for (int k = 0; k < DRAW_ITEM_ICON_MAX; ++k) {
    const Icn& icn = m_aryDrawItemIcnCtrls[static_cast<size_t>(k)];
    const int p = Wrap(in.base + k, DRAW_ITEM_ICON_MAX);
    if (icn.m_ePlaceIdx != static_cast<Place>(p)) return false;
    const engine::Node* root = icn.m_pRootObj.Get();
    const engine::ui::Image* img = icn.m_pImage.Get();
    const fieldinteraction::CarouselDrawnView now{root, root ? root->TransformVersion() : 0, img};
    if (!(now == m_keptDraw.views[static_cast<size_t>(k)])) return false;
    // The slot index is in range: the count is the list's (the inputs compared equal).
    if (in.count > 0 && img && stage) {
      // Slot contents are not part of the inputs, so the picture is compared here. With 5 slots,
      // selection 2 and place 3 the slot is (2 + 3 - 1) mod 5 = 4.
      const StoreObjectI& slot = *m_lstStoreObjects[static_cast<size_t>(Wrap(in.selected + p - 1, in.count))];
      const engine::render::Sprite* sprite = StoreSpriteIn(slot, BlackIconSprite.get(), *stage, items);
      if (sprite && img->GetSprite().get() != sprite) return false;
    }
  }
  return true;
}

void M::DrawItemIcons(Place basePlace, float ofsX) {
  fieldinteraction::CarouselDrawInputs in = DrawInputs(basePlace, ofsX);
  if (DrawWouldChangeNothing(in)) return;
  const int base = static_cast<int>(basePlace);
  const bool mainSpan = base <= static_cast<int>(Place::_00);
  const int n = static_cast<int>(m_lstStoreObjects.size());
  const float h = m_fDeltaMain / 2.0f;
  // Ascending draw order so every icon ends exactly on its own sibling index.
  auto placeOf = [&](int k) { return Wrap(base + k, DRAW_ITEM_ICON_MAX); };
  std::array<int, DRAW_ITEM_ICON_MAX>& order = m_aryDrawOrder;
  if (m_iDrawOrderBase != base) {
    for (int k = 0; k < DRAW_ITEM_ICON_MAX; ++k) order[static_cast<size_t>(k)] = k;
    // The places are 0 to 5 here, whose draw orders all differ, so the sort has no ties.
    std::sort(order.begin(), order.end(), [&](int a, int b) {
      return Icn::DrawOrderOf(static_cast<Place>(placeOf(a))) < Icn::DrawOrderOf(static_cast<Place>(placeOf(b)));
    });
    m_iDrawOrderBase = base;
  }
  for (int k : order) {
    Icn& icn = m_aryDrawItemIcnCtrls[static_cast<size_t>(k)];
    const int p = placeOf(k);
    const bool mainPlace = p <= static_cast<int>(Place::_00);
    float d = ofsX;
    // ofsX is measured in the span icon 0 is in, so an icon in a span of the other width scales it
    // to cover the same fraction. With a main gap of 200 and a sub gap of 100, ofsX 100 is half
    // the main gap and moves the sub icons by 50.
    if (mainSpan && !mainPlace) d = ofsX * m_fDeltaMultiSub;
    if (!mainSpan && mainPlace) d = ofsX * m_fDeltaMultiMain;
    float x = PlaceX(p) + d;
    engine::Vec3 scale = m_vScalSub;
    if (p == static_cast<int>(Place::_00)) {
      // Fades from the main scale at d = 0 to the sub scale one main gap on; with a gap of 200 and
      // d = 50, t is 0.75.
      const float t = m_fDeltaMain != 0.0f ? 1.0f - d / m_fDeltaMain : 1.0f;
      scale = m_vScalSub + (m_vScalMain - m_vScalSub) * t;
    } else if (p == static_cast<int>(Place::_M1)) {
      x = PlaceX(static_cast<int>(Place::_00));
      // The icon waits at the main place's x, hidden for the first half of the gap, then grows to
      // the main scale: with h = 100 and d = 150 the factor is 0.5.
      scale = d <= h || h == 0.0f ? engine::Vec3(0.0f) : m_vScalMain * ((d - h) / h);
    } else if (p == static_cast<int>(Place::_04)) {
      x = PlaceX(p);
      // The last icon stays where it is and shrinks, reaching zero at d = h; with h = 100 and d =
      // 25 the factor is 0.75.
      scale = d < h && h != 0.0f ? m_vScalSub * (1.0f - d / h) : engine::Vec3(0.0f);
    }
    icn.SetPlaceIdx(static_cast<Place>(p));
    icn.SetPosX(x);
    icn.SetScal(scale);
    // Wrapping lets few slots fill six places: with 5 slots and selection 0, places 0 and 5 both
    // show slot 4.
    if (n > 0) icn.SetSprite(GetStoreObjectImage_StoreObject(Wrap(m_iSelStoreObjIdx + p - 1, n)));
  }
  // As left: a moved draw order counts as a shape change, so the version is read after.
  in.shape = engine::ShapeVersion();
  m_keptDraw.inputs = in;
  for (int k = 0; k < DRAW_ITEM_ICON_MAX; ++k) {
    const Icn& icn = m_aryDrawItemIcnCtrls[static_cast<size_t>(k)];
    const engine::Node* root = icn.m_pRootObj.Get();
    // Read after the loop above, so the versions include this drawing's own moves.
    m_keptDraw.views[static_cast<size_t>(k)] = {root, root ? root->TransformVersion() : 0, icn.m_pImage.Get()};
  }
  m_keptDraw.valid = true;
}

void M::SetVisible(bool bFLAG) {
  m_bIsVisible = bFLAG;
  // Before StartCarousel has found the node, just the flag changes.
  if (engine::Node* ui = m_FieldUINode.Get()) ui->Activate(bFLAG);
}

void M::StartCarousel() {
  if (engine::Node* root = node(); root && root->GetScene())
    for (engine::Node* r : root->GetScene()->RootNodes())
      if (r->Name() == "Canvas_UI")
        if (engine::Node* list = r->FindPath("RectMask/UI_Field_ItemList")) m_FieldUINode = list;
  if (engine::Node* paint = GetPaintEffObj.Get()) m_pAnimGetPaintEff = paint->Get<engine::anim::Animator>();
  StartMotion();
  // Null entries keep the list parallel to the effects; PlayUseItemEff fills them as it shows each
  // effect.
  m_aryUseItemEffAnimCtrls.assign(ArrayUseItemEffObjList.size(), nullptr);
}
