/*
 * Swaps a collected item for its effect, which hangs under the item's parent so that it outlasts
 * the item.
 */
#include "minigames/Mg01ItemData.h"

#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/scene/Spawn.h"

void Mg01ItemData::GetItem() {
  engine::Node* n = node();
  if (!n) return;
  if (m_GetEffect) {
    if (engine::Node* fx = engine::Spawn(m_GetEffect, n->Position(), n->Rotation(), n->Parent())) {
      engine::Destroy(fx, kEffectSeconds);
    }
  }
  engine::Destroy(n);
}
