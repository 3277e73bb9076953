#pragma once
// The rectangle of a UI node: anchors in the parent's rect, a pivot, a size delta and an
// anchored position. The node's local position stays the truth for where the pivot sits;
// the anchored position is read from it against the parent's rect, and when the parent's
// rect changes (a re-fit, a resize, a re-parent) the node moves so that its anchored
// position is kept.
#include <array>
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/KeptFound.h"
#include "platform/math/Rect.h"
#include "platform/math/Vec.h"

namespace engine::ui {

class RectLayout : public Component {
 public:
  Vec2 AnchorMin() const { return m_anchorMin; }
  Vec2 AnchorMax() const { return m_anchorMax; }
  void SetAnchorMin(Vec2 a);
  void SetAnchorMax(Vec2 a);
  void SetAnchors(Vec2 min, Vec2 max);
  Vec2 Pivot() const { return m_pivot; }
  void SetPivot(Vec2 p);
  // Size minus what the anchors span of the parent's rect.
  Vec2 SizeDelta() const { return m_sizeDelta; }
  void SetSizeDelta(Vec2 d);
  // The pivot's offset from the anchor point (the pivot-weighted point of the anchors).
  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 p);
  void SetAnchoredX(float x);
  void SetAnchoredY(float y);

  // The rect in the node's own local space: bottom-left at -pivot * size.
  Rect LocalRect() const;
  Vec2 Size() const;
  float Width() const { return Size().x; }
  float Height() const { return Size().y; }
  // Changes the size delta so that the size becomes this with the current anchors.
  void SetSize(Vec2 s);
  void SetWidth(float w);
  void SetHeight(float h);

  // Corners in the order bottom-left, top-left, top-right, bottom-right.
  std::array<Vec3, 4> LocalCorners() const;
  std::array<Vec3, 4> WorldCorners() const;

  // The rect of the parent in its local space; a parent without a layout is a point.
  Rect ParentRect() const;
  // Moves the node when the parent's rect changed since the last look, keeping the
  // anchored position. Readers call it; the UI system calls it once a frame as well.
  void Sync() const;
  // Sync of every layout from the topmost ancestor down to this one, so that world
  // values read afterwards are current.
  void SyncChain() const;

  void OnCreate() override { Sync(); }

 private:
  Vec2 AnchorPoint(const Rect& parent) const;
  // The parent node's layout (null without one): readers ask for it on every call.
  const RectLayout* ParentLayout() const;
  void SetLocalXY(Vec2 p) const;

  Vec2 m_anchorMin{0.5f};
  Vec2 m_anchorMax{0.5f};
  Vec2 m_pivot{0.5f};
  Vec2 m_sizeDelta{100.0f};
  mutable Rect m_lastParent{};
  mutable bool m_synced = false;
  mutable KeptFound<const RectLayout*> m_parentLayout;
};

// Counts changes of what rects are made of (anchors, pivots, size deltas, grid settings);
// with StructureVersion (platform/core) it tells the UI system when a layout pass has work to do.
uint64_t LayoutInputsVersion();
void NoteLayoutInputChange();

// Size of a rect spanning `anchors` of `parentSize` plus `sizeDelta`.
inline Vec2 SpannedSize(Vec2 parentSize, Vec2 anchorMin, Vec2 anchorMax, Vec2 sizeDelta) {
  return parentSize * (anchorMax - anchorMin) + sizeDelta;
}

}  // namespace engine::ui
