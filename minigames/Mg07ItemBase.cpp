/*
 * Gives an item its single report: cans are checked by height in OnFrame, the other types by
 * contact, and both go through Report, which empties the callback so a second trigger finds
 * nothing.
 */
#include "minigames/Mg07ItemBase.h"

#include "minigames/MgCommon.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"

bool Mg07ItemBase::IsCan() const {
  return m_eType == eTYPE_LIST::CATFOOD || m_eType == eTYPE_LIST::CATFOOD_BIG || m_eType == eTYPE_LIST::RARE;
}

void Mg07ItemBase::Report() {
  // Cleared before the call: the callback may destroy this item.
  auto event = std::move(m_ItemGetEvent);
  m_ItemGetEvent = nullptr;
  if (event) event(*this);
}

void Mg07ItemBase::OnFrame() {
  engine::Node* n = node();
  if (!n || m_IsGone) return;
  const float y = n->Position().y;
  if (IsCan() && m_ItemGetEvent) {
    // A can in the lowest row stands 0.05 above the plate, so resting cans do not count. Once the
    // plate is gone a falling can no longer reports.
    const engine::Node* plate = m_Plate.Get();
    if (plate && y < plate->Position().y) Report();
  }
  if (y < kDestroyY) {
    m_IsGone = true;
    engine::Destroy(n);
  }
}

void Mg07ItemBase::OnContactBegin(const engine::physics2d::Contact2D& contact) {
  // Without a callback a hit leaves the item in place.
  if (m_IsGone || IsCan() || m_eType == eTYPE_LIST::NONE || !m_ItemGetEvent) return;
  if (contact.tag != MgCommon::TAG_OBJ) return;
  engine::Node* n = node();
  Report();
  m_IsGone = true;
  if (n) engine::Destroy(n);
}
