#pragma once
// Group settings over a subtree: an alpha multiplied into everything drawn below, and
// switches that make the widgets below non-interactable or let hits pass through.
// ClipRect clips the drawing and the hits of its subtree to its rect.
#include "platform/core/Component.h"

namespace engine::ui {

class GroupAlpha : public Component {
 public:
  float Alpha() const { return m_alpha; }
  void SetAlpha(float a) { m_alpha = a < 0.0f ? 0.0f : (a > 1.0f ? 1.0f : a); }
  bool Interactable() const { return m_interactable; }
  void SetInteractable(bool on) { m_interactable = on; }
  bool BlocksHits() const { return m_blocksHits; }
  void SetBlocksHits(bool on) { m_blocksHits = on; }

 private:
  float m_alpha = 1.0f;
  bool m_interactable = true;
  bool m_blocksHits = true;
};

class ClipRect : public Component {};

// What the groups on a node and its ancestors make of it (enabled groups only).
struct GroupState {
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksHits = true;
};
GroupState GroupStateOf(const Node* n);

}  // namespace engine::ui
