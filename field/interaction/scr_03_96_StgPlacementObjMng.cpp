// Placement entries read from a stage object and its sprite view and audio source.
#include "field/interaction/scr_03_96_StgPlacementObjMng.h"

#include "field/interaction/scr_03_95_TEC_BalloonCtrl.h"
#include <string>
#include <type_traits>
#include <typeinfo>

#include "platform/anim/Animator.h"
#include "platform/anim/Clip.h"
#include "platform/anim/Controller.h"
#include "platform/audio/Source.h"
#include "platform/core/Node.h"
#include "platform/render/SpriteView.h"

namespace {
using Balloon = scr_03_95_TEC_BalloonCtrl;
using engine::anim::Animator;
using engine::audio::Source;
using engine::render::SpriteView;

// The first live component of each kind an entry reads, as Node::Get finds them, in one
// pass. No one of these classes derives from another, so a component of exactly one of
// them is none of the others and needs no cast; only other classes are cast.
struct Parts {
  const SpriteView* view = nullptr;
  const Source* source = nullptr;
  const Balloon* balloon = nullptr;
  const Animator* animator = nullptr;
};
template <typename A, typename B>
constexpr bool kUnrelated = !std::is_base_of_v<A, B> && !std::is_base_of_v<B, A>;
static_assert(kUnrelated<SpriteView, Source> && kUnrelated<SpriteView, Balloon> && kUnrelated<SpriteView, Animator> &&
              kUnrelated<Source, Balloon> && kUnrelated<Source, Animator> && kUnrelated<Balloon, Animator>);

template <typename T>
bool TakeExact(const T*& slot, const engine::Component* c, const std::type_info& type) {
  if (&type != &typeid(T)) return false;
  if (!slot) slot = static_cast<const T*>(c);
  return true;
}
template <typename T>
void TakeCast(const T*& slot, const engine::Component* c) {
  if (!slot) slot = dynamic_cast<const T*>(c);
}

Parts PartsOf(const engine::Node& node) {
  Parts p;
  for (const auto& owned : node.Components()) {
    const engine::Component* c = owned.get();
    if (c->IsDestroyed()) continue;
    const std::type_info& type = typeid(*c);
    if (TakeExact(p.view, c, type) || TakeExact(p.source, c, type) || TakeExact(p.balloon, c, type) ||
        TakeExact(p.animator, c, type)) {
      continue;
    }
    TakeCast(p.view, c);
    TakeCast(p.source, c);
    TakeCast(p.balloon, c);
    TakeCast(p.animator, c);
  }
  return p;
}

bool Drives(const Animator* a) { return a && a->enabled() && a->GetController(); }

// The channels of the node that a clip of the nearest animator above it (or on it) moves
// (`own` is the node's own first animator). Most objects have no animator above them,
// so the path below the animator is built only once one is found.
int AnimatedChannels(const engine::Node& node, const Animator* own) {
  const engine::Node* owner = Drives(own) ? &node : nullptr;
  const Animator* a = own;
  for (const engine::Node* n = node.Parent(); n && !owner; n = n->Parent()) {
    a = n->Get<Animator>();
    if (Drives(a)) owner = n;
  }
  if (!owner) return 0;
  std::string path;
  for (const engine::Node* n = &node; n != owner; n = n->Parent()) {
    path = path.empty() ? n->Name() : n->Name() + "/" + path;
  }
  int channels = 0;
  for (const auto& clip : a->GetController()->Clips()) {
    if (!clip) continue;
    for (const auto& t : clip->transforms) {
      if (t.path == path) channels |= 1 << static_cast<int>(t.channel);
    }
  }
  return channels;
}
}  // namespace

scr_03_96_StgPlacementObjInfoI::scr_03_96_StgPlacementObjInfoI(std::string path, const engine::Node& node)
    : m_strPath(std::move(path)) {
  ReadValues(node);
}

void scr_03_96_StgPlacementObjInfoI::Read(const std::string& path, const engine::Node& node) {
  m_strPath = path;
  ReadValues(node);
}

void scr_03_96_StgPlacementObjInfoI::ReadValues(const engine::Node& node) {
  const Parts parts = PartsOf(node);
  m_bIsEnable = node.IsOwnActive();
  m_vPos = node.LocalPosition();
  m_qRot = node.LocalRotation();
  m_vScal = node.LocalScale();
  // A balloon a touch outside closed: dismissing it is no change to keep.
  m_bDismissed = parts.balloon && parts.balloon->IsClosedByTouchOutside();
  m_iAnimatedChannels = AnimatedChannels(node, parts.animator);
  const std::string* sprName = nullptr;
  if (const SpriteView* view = parts.view) {
    if (const auto& sprite = view->GetSprite()) sprName = &sprite->Name();
    m_vSprSize = view->Size();
    m_colSpr = view->GetColor();
  } else {
    m_vSprSize = engine::Vec2{0.0f};
    m_colSpr = engine::Color{0.0f, 0.0f, 0.0f, 0.0f};
  }
  if (!sprName) {
    m_strSprName.reset();
  } else if (m_strSprName) {
    *m_strSprName = *sprName;
  } else {
    m_strSprName.emplace(*sprName);
  }
  if (const Source* source = parts.source) {
    m_fAcMaxDistance = source->MaxDistance();
    m_fAcMinDistance = source->MinDistance();
  } else {
    m_fAcMaxDistance = 0.0f;
    m_fAcMinDistance = 0.0f;
  }
}

void scr_03_96_StgPlacementObjMng::AddPlacementObj(std::string path, const engine::Node& node) {
  m_lstInfos.push_back(std::make_shared<scr_03_96_StgPlacementObjInfoI>(std::move(path), node));
  m_iInfoCnt = static_cast<int>(m_lstInfos.size());
}
