// Trigger overlaps: found from Bullet's contact manifolds after each step, compared with
// the previous step's, and delivered as begin, stay and end calls.
#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/StructureVersion.h"
#include "platform/physics3d/OverlapReceiver.h"
#include "platform/physics3d/detail/World3DImpl.h"

namespace engine::physics3d {
namespace {

// The collider behind one side of a contact point: a compound names its child.
ColliderSlot3D* SideOf(const btCollisionObject* obj, int index) {
  if (obj->getUserIndex() == kObjectCollider) return static_cast<ColliderSlot3D*>(obj->getUserPointer());
  if (obj->getUserIndex() != kObjectBody) return nullptr;
  auto* b = static_cast<BodySlot3D*>(obj->getUserPointer());
  if (index >= 0 && size_t(index) < b->children.size()) return b->children[size_t(index)];
  return b->children.size() == 1 ? b->children[0] : nullptr;
}

// Only a collider of its own can be a trigger: a body's compound holds none.
bool TriggerObject(const btCollisionObject* obj) {
  return obj->getUserIndex() == kObjectCollider && static_cast<const ColliderSlot3D*>(obj->getUserPointer())->comp->IsTrigger();
}

uint64_t PairKey(const ColliderSlot3D& a, const ColliderSlot3D& b) {
  const uint64_t lo = std::min(a.id, b.id), hi = std::max(a.id, b.id);
  return (lo << 32) | hi;
}

// The places of the node's receivers and each one cast once, while no tree changes.
const ReceiverList& ReceiversOn(ReceiverList& list, const Node& n) {
  const uint64_t v = StructureVersion();
  if (list.node == &n && list.version == v) return list;
  list.node = &n;
  list.version = v;
  list.at.clear();
  list.receivers.clear();
  const auto& comps = n.Components();
  for (size_t i = 0; i < comps.size(); ++i) {
    if (auto* r = dynamic_cast<OverlapReceiver*>(comps[i].get())) {
      list.at.push_back(uint32_t(i));
      list.receivers.push_back(r);
    }
  }
  return list;
}

}  // namespace

void World3D::Impl::Notify(Collider3D& self, Collider3D& other, OverlapEvent3D kind) {
  Node* nodes[2] = {self.node(), nullptr};
  // The attached body, read from the slot (Deliver calls only for registered colliders).
  if (const BodySlot3D* body = self.m_slot ? self.m_slot->body : nullptr) {
    if (body->node != nodes[0]) nodes[1] = body->node;
  }
  // False once a callback disabled either collider: that ended the overlap silently.
  auto call = [&](const Component& comp, OverlapReceiver* r) {
    if (comp.IsDestroyed()) return true;
    switch (kind) {
      case OverlapEvent3D::Begin:
        Engine::Guard("OnOverlapBegin", [&] { r->OnOverlapBegin(other); });
        break;
      case OverlapEvent3D::Stay:
        Engine::Guard("OnOverlapStay", [&] { r->OnOverlapStay(other); });
        break;
      case OverlapEvent3D::End:
        Engine::Guard("OnOverlapEnd", [&] { r->OnOverlapEnd(other); });
        break;
    }
    return self.IsRegistered() && other.IsRegistered();
  };
  for (int k = 0; k < 2; ++k) {
    Node* n = nodes[k];
    if (!n || !self.m_slot) continue;
    // The receivers are held for the calls, as the whole component list was: a callback
    // may remove components. Each held component keeps its receiver pointer valid.
    const ReceiverList& list = ReceiversOn(self.m_slot->receivers[k], *n);
    const size_t count = list.at.size();
    if (count == 0) continue;
    if (count == 1) {
      const std::shared_ptr<Component> comp = n->Components()[list.at[0]];
      if (!call(*comp, list.receivers[0])) return;
      continue;
    }
    struct Held {
      std::shared_ptr<Component> comp;
      OverlapReceiver* receiver = nullptr;
    };
    Held few[4];
    std::vector<Held> many;
    Held* held = few;
    if (count > std::size(few)) {
      many.resize(count);
      held = many.data();
    }
    for (size_t i = 0; i < count; ++i) held[i] = {n->Components()[list.at[i]], list.receivers[i]};
    for (size_t i = 0; i < count; ++i) {
      if (!call(*held[i].comp, held[i].receiver)) return;
    }
  }
}

void World3D::Impl::FindOverlaps() {
  // Bullet took no step since the last search: its manifolds are the ones that search
  // read, so each pair it left stays. Whatever comes, goes, moves or is set makes the
  // next step simulate (`changed`), and a pair dropped meanwhile left `pairs` already.
  if (searchedAt == simulated) {
    for (const Pair& p : pairs) pending.push_back({OverlapEvent3D::Stay, p.a, p.b});
    return;
  }
  searchedAt = simulated;
  auto& [found, kept, stays, ends, delivering, now, before] = scratch;
  found.clear();
  kept.clear();
  stays.clear();
  ends.clear();
  now.clear();
  before.clear();
  const int manifolds = dispatcher.getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
    const btCollisionObject* o0 = m->getBody0();
    const btCollisionObject* o1 = m->getBody1();
    // A pair of which neither side is a trigger lists none of its points.
    if (!TriggerObject(o0) && !TriggerObject(o1)) continue;
    for (int j = 0; j < m->getNumContacts(); ++j) {
      const btManifoldPoint& pt = m->getContactPoint(j);
      if (pt.getDistance() >= 0) continue;
      ColliderSlot3D* a = SideOf(o0, pt.m_index0);
      ColliderSlot3D* b = SideOf(o1, pt.m_index1);
      if (!a || !b || a == b) continue;
      if (!a->comp->IsTrigger() && !b->comp->IsTrigger()) continue;
      if (!a->body && !b->body) continue;
      if (a->body && a->body == b->body) continue;  // one body never overlaps itself
      if (a->comp->CreationIndex() > b->comp->CreationIndex()) std::swap(a, b);
      const uint64_t key = PairKey(*a, *b);
      // The points of one manifold mostly name one pair: listed once here, not sorted out.
      if (!found.empty() && found.back().key == key) continue;
      found.push_back({Ref<Collider3D>(a->comp), Ref<Collider3D>(b->comp), a, b, key});
    }
  }
  // Each pair of the last step found once more and no other (its keys differ, so as many
  // found name them all): each stays, none begins or ends, and the list keeps its order.
  const bool same = found.size() == pairs.size() && std::all_of(pairs.begin(), pairs.end(), [&](const Pair& p) {
    return std::any_of(found.begin(), found.end(), [&](const Pair& f) { return f.key == p.key; });
  });
  if (same) {
    for (const Pair& p : pairs) pending.push_back({OverlapEvent3D::Stay, p.a, p.b});
    return;
  }
  // New pairs in a fixed order, whatever order Bullet keeps its manifolds in; a pair seen
  // at several points once.
  std::sort(found.begin(), found.end(), [](const Pair& x, const Pair& y) {
    const auto kx = std::make_pair(x.sa->comp->CreationIndex(), x.sb->comp->CreationIndex());
    const auto ky = std::make_pair(y.sa->comp->CreationIndex(), y.sb->comp->CreationIndex());
    return kx < ky;
  });
  found.erase(std::unique(found.begin(), found.end(), [](const Pair& x, const Pair& y) { return x.key == y.key; }),
              found.end());
  for (const Pair& p : found) now.push_back(p.key);
  std::sort(now.begin(), now.end());
  for (const Pair& p : pairs) before.push_back(p.key);
  std::sort(before.begin(), before.end());
  for (const Pair& p : pairs) {
    if (std::binary_search(now.begin(), now.end(), p.key)) {
      stays.push_back({OverlapEvent3D::Stay, p.a, p.b});
      kept.push_back(p);
    } else {
      ends.push_back({OverlapEvent3D::End, p.a, p.b});
    }
  }
  for (const Pair& p : found) {
    if (std::binary_search(before.begin(), before.end(), p.key)) continue;
    pending.push_back({OverlapEvent3D::Begin, p.a, p.b});
    kept.push_back(p);
  }
  pending.insert(pending.end(), stays.begin(), stays.end());
  pending.insert(pending.end(), ends.begin(), ends.end());
  pairs.swap(kept);
  kept.clear();
}

void World3D::Impl::DropPairs(const ColliderSlot3D& s) {
  std::erase_if(pairs, [&](const Pair& p) { return p.sa == &s || p.sb == &s; });
  const Collider3D* c = s.comp;
  std::erase_if(pending, [&](const Event& e) { return e.a.Get() == c || e.b.Get() == c; });
}

void World3D::Impl::Deliver() {
  // A callback may step or deliver again: the list being delivered is taken out first.
  std::vector<Event> events;
  events.swap(scratch.delivering);
  events.swap(pending);
  for (const Event& e : events) {
    Collider3D* a = e.a.Get();
    Collider3D* b = e.b.Get();
    if (!a || !b || !a->IsRegistered() || !b->IsRegistered()) continue;
    Notify(*a, *b, e.kind);
    if (!a->IsRegistered() || !b->IsRegistered()) continue;
    Notify(*b, *a, e.kind);
  }
  events.clear();
  if (scratch.delivering.capacity() < events.capacity()) scratch.delivering.swap(events);
}

}  // namespace engine::physics3d
