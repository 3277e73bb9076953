/*
 * Computes a UI rect from its parent's rect and keeps the node's local position in step with it.
 * Sizes are not stored: each query climbs through the parent layouts and works the size out again.
 * Positions live in the node, and m_lastParent remembers the parent rect they were last measured
 * against. Sync compares that rect with the current one and moves the node by the shift of its
 * anchor point. Setters read the anchored position, change their field and write the position
 * back, in that order.
 */
#include "platform/ui/RectLayout.h"

#include "platform/core/Node.h"

namespace engine::ui {

namespace {
uint64_t g_layoutInputs = 0;
}  // namespace

uint64_t LayoutInputsVersion() { return g_layoutInputs; }
void NoteLayoutInputChange() { ++g_layoutInputs; }

const RectLayout* RectLayout::ParentLayout() const {
  return m_parentLayout.Get([this]() -> const RectLayout* {
    Node* n = node();
    Node* parent = n ? n->Parent() : nullptr;
    return parent ? parent->Get<RectLayout>() : nullptr;
  });
}

// Recursive: the parent's LocalRect needs its own ParentRect, and so on up to a node whose parent
// has no layout. There the size is the size delta alone.
Rect RectLayout::ParentRect() const {
  const RectLayout* parent = ParentLayout();
  return parent ? parent->LocalRect() : Rect{};
}

Vec2 RectLayout::AnchorPoint(const Rect& parent) const {
  Vec2 a = m_anchorMin + (m_anchorMax - m_anchorMin) * m_pivot;
  return parent.Min() + parent.Size() * a;
}

void RectLayout::SetLocalXY(Vec2 p) const {
  Node* n = node();
  if (!n) return;
  Vec3 local = n->LocalPosition();
  if (local.x == p.x && local.y == p.y) return;
  n->SetLocalPosition({p.x, p.y, local.z});
}

void RectLayout::Sync() const {
  Node* n = node();
  if (!n) return;
  Rect parent = ParentRect();
  // The first look only records the parent's rect. There is no earlier rect to measure from, so
  // the node's position is taken as it stands.
  if (!m_synced) {
    m_synced = true;
    m_lastParent = parent;
    return;
  }
  if (parent == m_lastParent) return;
  Vec3 local = n->LocalPosition();
  // Must use the old rect, before m_lastParent is replaced. For an anchor on the right edge of a
  // centred parent growing from 200 to 400 wide, local x 90 is anchored -10 and becomes 190.
  Vec2 anchored = Vec2(local.x, local.y) - AnchorPoint(m_lastParent);
  m_lastParent = parent;
  SetLocalXY(AnchorPoint(parent) + anchored);
}

// Sync moves one node only, while world values depend on all the ancestors. They are gathered
// nearest first and taken from the end, so the topmost runs first.
void RectLayout::SyncChain() const {
  Node* n = node();
  if (!n) return;
  const RectLayout* chain[64];
  int count = 0;
  for (Node* p = n->Parent(); p && count < 64; p = p->Parent()) {
    if (auto* r = p->Get<RectLayout>()) chain[count++] = r;
  }
  while (count > 0) chain[--count]->Sync();
  Sync();
}

Vec2 RectLayout::AnchoredPosition() const {
  Node* n = node();
  if (!n) return {};
  Sync();
  Vec3 local = n->LocalPosition();
  return Vec2(local.x, local.y) - AnchorPoint(m_lastParent);
}

void RectLayout::SetAnchoredPosition(Vec2 p) {
  if (!node()) return;
  Sync();
  SetLocalXY(AnchorPoint(m_lastParent) + p);
}

void RectLayout::SetAnchoredX(float x) { SetAnchoredPosition({x, AnchoredPosition().y}); }
void RectLayout::SetAnchoredY(float y) { SetAnchoredPosition({AnchoredPosition().x, y}); }

// Anchors and pivot keep the anchored position, so the node moves with them.
void RectLayout::SetAnchorMin(Vec2 a) { SetAnchors(a, m_anchorMax); }
void RectLayout::SetAnchorMax(Vec2 a) { SetAnchors(m_anchorMin, a); }
void RectLayout::SetAnchors(Vec2 min, Vec2 max) {
  if (min != m_anchorMin || max != m_anchorMax) NoteLayoutInputChange();
  // Read with the old anchors; once they change, the same local position would give another
  // offset.
  Vec2 anchored = AnchoredPosition();
  m_anchorMin = min;
  m_anchorMax = max;
  SetAnchoredPosition(anchored);
}
// With equal anchors the pivot does not shift the anchor point, so the node stays and the rect
// moves around it: at width 100, pivot 0.5 to 0 turns -50..50 into 0..100.
void RectLayout::SetPivot(Vec2 p) {
  if (p != m_pivot) NoteLayoutInputChange();
  Vec2 anchored = AnchoredPosition();
  m_pivot = p;
  SetAnchoredPosition(anchored);
}
void RectLayout::SetSizeDelta(Vec2 d) {
  if (d != m_sizeDelta) NoteLayoutInputChange();
  Vec2 anchored = AnchoredPosition();
  m_sizeDelta = d;
  SetAnchoredPosition(anchored);
}

Vec2 RectLayout::Size() const { return SpannedSize(ParentRect().Size(), m_anchorMin, m_anchorMax, m_sizeDelta); }

Rect RectLayout::LocalRect() const {
  Vec2 size = Size();
  Vec2 min = -m_pivot * size;
  return {min.x, min.y, size.x, size.y};
}

// The inverse of Size: under a parent 200 wide with anchors 0 and 1, a width of 150 needs a delta
// of -50.
void RectLayout::SetSize(Vec2 s) {
  Vec2 spanned = ParentRect().Size() * (m_anchorMax - m_anchorMin);
  SetSizeDelta(s - spanned);
}
void RectLayout::SetWidth(float w) { SetSize({w, Height()}); }
void RectLayout::SetHeight(float h) { SetSize({Width(), h}); }

std::array<Vec3, 4> RectLayout::LocalCorners() const {
  Rect r = LocalRect();
  return {Vec3(r.x, r.y, 0.0f), Vec3(r.x, r.y + r.height, 0.0f), Vec3(r.x + r.width, r.y + r.height, 0.0f),
          Vec3(r.x + r.width, r.y, 0.0f)};
}

std::array<Vec3, 4> RectLayout::WorldCorners() const {
  auto c = LocalCorners();
  Node* n = node();
  if (!n) return c;
  SyncChain();
  for (auto& p : c) p = n->TransformPoint(p);
  return c;
}

}  // namespace engine::ui
