// Placement entries read from a stage object and its sprite view and audio source.
#include "field/interaction/scr_03_96_StgPlacementObjMng.h"

#include "field/interaction/scr_03_95_TEC_BalloonCtrl.h"
#include <string>

#include "platform/anim/Animator.h"
#include "platform/anim/Clip.h"
#include "platform/anim/Controller.h"
#include "platform/audio/Source.h"
#include "platform/core/Node.h"
#include "platform/render/SpriteView.h"

namespace {
bool ClosedByTouchOutside(const engine::Node& node) {
  const auto* bln = node.Get<scr_03_95_TEC_BalloonCtrl>();
  return bln && bln->IsClosedByTouchOutside();
}
// The channels of the node that a clip of the nearest animator above it (or on it) moves.
int AnimatedChannels(const engine::Node& node) {
  std::string path;
  for (const engine::Node* n = &node; n; n = n->Parent()) {
    const auto* a = n->Get<engine::anim::Animator>();
    if (a && a->enabled() && a->GetController()) {
      int channels = 0;
      for (const auto& clip : a->GetController()->Clips()) {
        if (!clip) continue;
        for (const auto& t : clip->transforms) {
          if (t.path == path) channels |= 1 << static_cast<int>(t.channel);
        }
      }
      return channels;
    }
    path = path.empty() ? n->Name() : n->Name() + "/" + path;
  }
  return 0;
}
}  // namespace

scr_03_96_StgPlacementObjInfoI::scr_03_96_StgPlacementObjInfoI(std::string path, const engine::Node& node)
    : m_strPath(std::move(path)),
      m_bIsEnable(node.IsOwnActive()),
      m_vPos(node.LocalPosition()),
      m_qRot(node.LocalRotation()),
      m_vScal(node.LocalScale()),
      m_bDismissed(ClosedByTouchOutside(node)),
      m_iAnimatedChannels(AnimatedChannels(node)) {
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
