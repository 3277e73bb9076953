// Placement entries read from a stage object and its sprite view and audio source.
#include "field/interaction/scr_03_96_StgPlacementObjMng.h"

#include "field/interaction/scr_03_95_TEC_BalloonCtrl.h"
#include "platform/audio/Source.h"
#include "platform/core/Node.h"
#include "platform/render/SpriteView.h"

namespace {
bool ClosedByTouchOutside(const engine::Node& node) {
  const auto* bln = node.Get<scr_03_95_TEC_BalloonCtrl>();
  return bln && bln->IsClosedByTouchOutside();
}
}  // namespace

scr_03_96_StgPlacementObjInfoI::scr_03_96_StgPlacementObjInfoI(std::string path, const engine::Node& node)
    : m_strPath(std::move(path)),
      m_bIsEnable(node.IsOwnActive()),
      m_vPos(node.LocalPosition()),
      m_qRot(node.LocalRotation()),
      m_vScal(node.LocalScale()),
      m_bDismissed(ClosedByTouchOutside(node)) {
  if (const auto* view = node.Get<engine::render::SpriteView>()) {
    if (const auto& sprite = view->GetSprite()) m_strSprName = sprite->Name();
    m_vSprSize = view->Size();
    m_colSpr = view->GetColor();
  }
  if (const auto* source = node.Get<engine::audio::Source>()) {
    m_fAcMaxDistance = source->MaxDistance();
    m_fAcMinDistance = source->MinDistance();
  }
}

void scr_03_96_StgPlacementObjMng::AddPlacementObj(std::string path, const engine::Node& node) {
  m_lstInfos.push_back(std::make_shared<scr_03_96_StgPlacementObjInfoI>(std::move(path), node));
  m_iInfoCnt = static_cast<int>(m_lstInfos.size());
}
