// Feet trigger contacts: ground objects for the foot steps, pigments for their pick-up.
#include "field/core/scr_03_92_FieldCharaFootCtrl.h"

#include "field/core/scr_03_92_FieldCharaCtrl.h"
#include "field/interaction/scr_03_00_BasePigmentCtrl.h"
#include "platform/core/Node.h"
#include "platform/physics3d/Collider3D.h"

namespace {
constexpr const char* kPigmentTag = "Field_Pigment";
}

void scr_03_92_FieldCharaFootCtrl::OnCreate() {
  // A character assigned beforehand is kept; the ancestors are searched only without one.
  if (m_FieldCharaCtrl) return;
  if (node()) m_FieldCharaCtrl = node()->FindInAncestors<scr_03_92_FieldCharaCtrl>();
}

void scr_03_92_FieldCharaFootCtrl::OnOverlapStay(engine::physics3d::Collider3D& other) {
  scr_03_92_FieldCharaCtrl* chara = m_FieldCharaCtrl.Get();
  engine::Node* obj = other.node();
  // Pigments are picked up, not walked on, so they stay out of the foot-step contacts.
  if (!chara || !obj || obj->CompareTag(kPigmentTag)) return;
  chara->AddOnTriStayObj(obj);
}

void scr_03_92_FieldCharaFootCtrl::OnOverlapBegin(engine::physics3d::Collider3D& other) {
  engine::Node* obj = other.node();
  // The search starts at the parent, since the tag is looked for above the collider's node. It
  // ends at the nearest tagged ancestor, even if that one has no pigment component.
  for (engine::Node* p = obj ? obj->Parent() : nullptr; p; p = p->Parent()) {
    if (!p->CompareTag(kPigmentTag)) continue;
    if (auto* pigment = p->Get<scr_03_00_BasePigmentCtrl>()) pigment->GetFromContact();
    return;
  }
}
