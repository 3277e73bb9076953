// Contacts and trigger overlaps: read from Box2D's contact list after each step, compared
// with the previous step's, and delivered as begin, stay and end calls to both sides.
#include <algorithm>
#include <unordered_set>

#include "platform/core/Engine.h"
#include "platform/physics2d/detail/World2DImpl.h"

namespace engine::physics2d {
namespace {

// Puts the smaller id in the high half, so ids 7 and 3 give (3 << 32) | 7 in either order and a
// pair has one key whichever side comes first.
uint64_t PairKey(const ColliderSlot2D& a, const ColliderSlot2D& b) {
  const uint64_t lo = std::min(a.id, b.id), hi = std::max(a.id, b.id);
  return (lo << 32) | hi;
}

// Describes the contact as self sees it: the collider, node and body filled in are those of other.
// The stored info runs from a to b, so the b side gets its normal and velocity negated.
Contact2D MakeContact(Collider2D& self, Collider2D& other, const World2D::Impl::Side& info, bool selfIsA) {
  Contact2D c;
  c.collider = Ref<Collider2D>(&other);
  c.own = Ref<Collider2D>(&self);
  Node* n = other.node();
  c.node = Ref<Node>(n);
  if (n) {
    c.name = n->Name();
    c.tag = n->Tag();
  }
  c.body = Ref<Body2D>(other.AttachedBody());
  c.points = info.points;
  c.normal = selfIsA ? info.normal : -info.normal;
  c.relativeVelocity = selfIsA ? info.relative : -info.relative;
  return c;
}

// Calls the receivers on self's own node, then those on its body's node. The second entry stays
// null when both are the same node, so no receiver is called twice for one event.
void Notify(Collider2D& self, Collider2D& other, ContactEvent2D kind, bool sensor, const Contact2D& contact) {
  Node* nodes[2] = {self.node(), nullptr};
  if (Body2D* body = self.AttachedBody()) {
    if (body->node() != nodes[0]) nodes[1] = body->node();
  }
  for (Node* n : nodes) {
    if (!n) continue;
    auto comps = n->Components();
    for (auto& c : comps) {
      // An earlier callback in this loop may have destroyed a component that is still in the list.
      if (c->IsDestroyed()) continue;
      auto* r = dynamic_cast<ContactReceiver*>(c.get());
      if (!r) continue;
      Engine::Guard("2D contact", [&] {
        if (sensor) {
          if (kind == ContactEvent2D::Begin) r->OnOverlap2DBegin(other);
          if (kind == ContactEvent2D::Stay) r->OnOverlap2DStay(other);
          if (kind == ContactEvent2D::End) r->OnOverlap2DEnd(other);
        } else {
          if (kind == ContactEvent2D::Begin) r->OnContactBegin(contact);
          if (kind == ContactEvent2D::Stay) r->OnContactStay(contact);
          if (kind == ContactEvent2D::End) r->OnContactEnd(contact);
        }
      });
      // A callback that disabled either collider ended the contact silently.
      if (!self.IsRegistered() || !other.IsRegistered()) return;
    }
  }
}

}  // namespace

// Reduces Box2D's contacts to one entry per collider pair in found, then compares keys with pairs,
// the result of the previous call. A key in both is a Stay, one only in found a Begin, one only in
// pairs an End. With {1,2} before and {1,2}, {1,3} now, 1-2 stays and 1-3 begins. Events are only
// queued here; Deliver makes the calls.
void World2D::Impl::FindContacts() {
  // No contact now and none before: nothing begins, stays or ends.
  if (!world.GetContactList() && pairs.empty()) return;
  auto& found = scratch.found;
  auto& kept = scratch.kept;
  auto& stays = scratch.stays;
  auto& ends = scratch.ends;
  auto& now = scratch.now;
  auto& before = scratch.before;
  found.clear();
  kept.clear();
  stays.clear();
  ends.clear();
  now.clear();
  before.clear();
  for (b2Contact* c = world.GetContactList(); c; c = c->GetNext()) {
    // Box2D lists a contact as soon as the bounding boxes of two fixtures overlap, so being in the
    // list doesn't mean they touch.
    if (!c->IsTouching() || !c->IsEnabled()) continue;
    b2Fixture* fa = c->GetFixtureA();
    b2Fixture* fb = c->GetFixtureB();
    auto* sa = reinterpret_cast<ColliderSlot2D*>(fa->GetUserData().pointer);
    auto* sb = reinterpret_cast<ColliderSlot2D*>(fb->GetUserData().pointer);
    if (!sa || !sb || sa == sb) continue;
    Side info;
    b2WorldManifold wm;
    c->GetWorldManifold(&wm);
    const bool sensor = fa->IsSensor() || fb->IsSensor();
    // Box2D computes no manifold for sensors, so a trigger pair keeps a zero normal and no points.
    if (!sensor) {
      info.normal = FromB2(wm.normal);
      for (int i = 0; i < c->GetManifold()->pointCount; ++i) info.points.push_back(FromB2(wm.points[i]));
    }
    // The solver may have changed the velocities since the contact began, so the value gathered at
    // that moment is preferred. A contact without one uses the current velocities.
    auto began = gatherer.begins.find(c);
    info.relative = began != gatherer.begins.end()
                        ? began->second.relative
                        : FromB2(fb->GetBody()->GetLinearVelocity()) - FromB2(fa->GetBody()->GetLinearVelocity());
    // The older collider becomes a, whatever order Box2D chose. Normal and velocity are measured
    // from A to B, so both flip with the swap.
    if (sa->comp->CreationIndex() > sb->comp->CreationIndex()) {
      std::swap(sa, sb);
      info.normal = -info.normal;
      info.relative = -info.relative;
    }
    const uint64_t key = PairKey(*sa, *sb);
    auto it = now.find(key);
    if (it != now.end()) {
      // Another fixture of the same colliders (a capsule's circles and box): one pair, all points.
      auto& pts = found[it->second].info.points;
      pts.insert(pts.end(), info.points.begin(), info.points.end());
      continue;
    }
    // Stores the index the next line's entry will have. An index stays right when found grows and
    // moves its elements.
    now.emplace(key, found.size());
    found.push_back({Ref<Collider2D>(sa->comp), Ref<Collider2D>(sb->comp), sa, sb, key, sensor, std::move(info)});
  }
  // This loop has to run before the sort below, because now holds indexes into found as it was
  // filled.
  for (Pair& p : pairs) {
    before.insert(p.key);
    auto it = now.find(p.key);
    if (it != now.end()) {
      Pair fresh = found[it->second];
      stays.push_back({ContactEvent2D::Stay, fresh});
      kept.push_back(std::move(fresh));
    } else {
      // An End keeps the normal and velocity of the last step the pair was seen in, but has no
      // points.
      p.info.points.clear();
      ends.push_back({ContactEvent2D::End, p});
    }
  }
  // Begins go out by creation index of a, then of b, so their order doesn't depend on Box2D's
  // list.
  std::sort(found.begin(), found.end(), [](const Pair& x, const Pair& y) {
    return std::make_pair(x.sa->comp->CreationIndex(), x.sb->comp->CreationIndex()) <
           std::make_pair(y.sa->comp->CreationIndex(), y.sb->comp->CreationIndex());
  });
  for (const Pair& p : found) {
    if (before.count(p.key)) continue;
    pending.push_back({ContactEvent2D::Begin, p});
    kept.push_back(p);
  }
  pending.insert(pending.end(), stays.begin(), stays.end());
  pending.insert(pending.end(), ends.begin(), ends.end());
  // The new pairs become the basis of the next comparison. The clears drop the Refs and slot
  // pointers left in scratch but keep the capacity.
  pairs.swap(kept);
  kept.clear();
  found.clear();
  stays.clear();
  ends.clear();
}

// Forgets the collider's pairs and queued events without an End call. It must run while the slot
// is alive, as both lists hold raw pointers to it.
void World2D::Impl::DropPairs(const ColliderSlot2D& s) {
  std::erase_if(pairs, [&](const Pair& p) { return p.sa == &s || p.sb == &s; });
  std::erase_if(pending, [&](const Event& e) { return e.pair.sa == &s || e.pair.sb == &s; });
}

void World2D::Impl::DropPairsOfBody(const BodySlot2D& b) {
  for (auto& s : colliders) {
    if (s->body == &b) DropPairs(*s);
  }
}

// Tells a first, then b with the mirrored contact. Events taken out of pending are beyond the
// reach of DropPairs, so registration is tested again before each side is told.
void World2D::Impl::Deliver() {
  if (pending.empty()) return;
  // A callback may step or deliver again: the list being delivered is taken out first.
  std::vector<Event> events;
  // After both swaps events holds the queue, and pending holds the spare buffer, ready for what
  // callbacks add.
  events.swap(scratch.delivering);
  events.swap(pending);
  for (const Event& e : events) {
    Collider2D* a = e.pair.a.Get();
    Collider2D* b = e.pair.b.Get();
    if (!a || !b || !a->IsRegistered() || !b->IsRegistered()) continue;
    const bool sensor = e.pair.sensor;
    Notify(*a, *b, e.kind, sensor, sensor ? Contact2D{} : MakeContact(*a, *b, e.pair.info, true));
    if (!a->IsRegistered() || !b->IsRegistered()) continue;
    Notify(*b, *a, e.kind, sensor, sensor ? Contact2D{} : MakeContact(*b, *a, e.pair.info, false));
  }
  events.clear();
  // Hands the buffer back for the next delivery, unless a nested one has already left one at least
  // as large.
  if (scratch.delivering.capacity() < events.capacity()) scratch.delivering.swap(events);
}

}  // namespace engine::physics2d
