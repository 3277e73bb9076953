// An action icon's trigger area, and the icon's generated disable area.
#include "field/interaction/scr_03_95_ActionIconAreaCtrl.h"

#include <string>

#include "field/interaction/scr_03_95_TEC_ActionIconCtrl.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/physics3d/Collider3D.h"
#include "platform/scene/Spawn.h"

using Area = scr_03_95_ActionIconAreaCtrl;
namespace p3 = engine::physics3d;

void Area::SetParent(scr_03_95_TEC_ActionIconCtrl* icon, eAREA_TYPE type) {
  m_pParCtrl = icon;
  m_eType = type;
}

void Area::OnCreate() { m_vDefScal = node()->LocalScale(); }

void Area::OnFixedStep() {
  m_bReqStayFLAG = m_bStayFLAG;
  m_bStayFLAG = false;
}

void Area::Stay(const p3::Collider3D& other) {
  if (other.Tag() == kCharaTag) m_bStayFLAG = true;
}

void Area::OnFrame() {
  if (m_eType == eAREA_TYPE::ENABLE) node()->SetLocalScale(m_vDefScal);
  scr_03_95_TEC_ActionIconCtrl* icon = m_pParCtrl.Get();
  if (!m_bReqStayFLAG || !icon) return;
  if (m_eType == eAREA_TYPE::DISABLE) {
    icon->DisableArea_Stay();
  } else {
    icon->EnableArea_Stay();
  }
}

// The disable area: the enable area's child "<name>_dis" when there is one, else a copy
// of the enable area as its own child with the collider grown by DisableArea_Multiple.
// The copy takes the enable area's local scale under the enable area, so its world
// scale is the enable area's squared (times the factor on the collider).
void scr_03_95_TEC_ActionIconCtrl::MakeDisableArea() {
  engine::Node* enable = EnableArea_Object.Get();
  const p3::Collider3D* col = enable ? enable->Get<p3::Collider3D>() : nullptr;
  if (!col || m_pDisableArea_Object) return;
  const std::string name = enable->Name() + "_dis";
  for (engine::Node* c : enable->Children()) {
    if (c->Name() == name) {
      m_pDisableArea_Object = c;
      break;
    }
  }
  if (!m_pDisableArea_Object) {
    engine::Node* dis = engine::Clone(enable, enable);
    if (!dis) return;
    for (Area* copied : dis->FindAllInSubtree<Area>(true)) {
      if (copied->node() == dis) engine::Destroy(copied);
    }
    dis->SetName(name);
    dis->SetPosition(enable->Position());
    dis->SetRotation(enable->Rotation());
    dis->SetLocalScale(enable->LocalScale());
    const float k = DisableArea_Multiple;
    if (p3::Collider3D* c = dis->Get<p3::Collider3D>()) {
      c->SetTrigger(true);
      c->SetCenter(col->Center());
      if (auto* box = dynamic_cast<p3::BoxCollider3D*>(c)) {
        box->SetSize(static_cast<const p3::BoxCollider3D*>(col)->Size() * k);
      } else if (auto* sphere = dynamic_cast<p3::SphereCollider3D*>(c)) {
        sphere->SetRadius(static_cast<const p3::SphereCollider3D*>(col)->Radius() * k);
      } else if (auto* capsule = dynamic_cast<p3::CapsuleCollider3D*>(c)) {
        const auto* src = static_cast<const p3::CapsuleCollider3D*>(col);
        capsule->SetRadius(src->Radius() * k);
        capsule->SetHeight(src->Height());
      }
    }
    m_pDisableArea_Object = dis;
  }
  m_pDisableArea_Object->Add<Area>()->SetParent(this, Area::eAREA_TYPE::DISABLE);
}
