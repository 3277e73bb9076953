#include "platform/physics2d/World2D.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/physics2d/detail/World2DImpl.h"

namespace engine::physics2d {

void ContactGatherer::BeginContact(b2Contact* c) {
  const b2Vec2 va = c->GetFixtureA()->GetBody()->GetLinearVelocity();
  const b2Vec2 vb = c->GetFixtureB()->GetBody()->GetLinearVelocity();
  begins[c] = {FromB2(vb) - FromB2(va)};
}

World2D::Impl::Impl() {
  world.SetContactListener(&gatherer);
  // Bodies never sleep, so a support moved by code always carries what stands on it.
  world.SetAllowSleeping(false);
  // Nothing here applies a force (pushes are impulses, moves are velocities), so every
  // force stays zero and clearing them after each step would only walk all bodies.
  world.SetAutoClearForces(false);
}

World2D::Impl::~Impl() {
  for (auto& b : bodies) b->comp->m_slot = nullptr;
  for (auto& c : colliders) c->comp->m_slot = nullptr;
  world.SetContactListener(nullptr);
}

bool World2D::Impl::Still() const {
  for (const auto& b : bodies) {
    if (b->body->GetType() != b2_staticBody && b->body->IsEnabled()) return false;
  }
  return true;
}

void World2D::Impl::StillStep() {
  // A zero step pairs new fixtures, updates its contacts, clears the pairing mark and
  // leaves the rest (no force is ever set, none to clear); the pairing a full step ends
  // with is done here, so no moved proxy waits for a later step. Unmarked and without a
  // contact, the step would do nothing the pairing after it does not.
  // Without any body, every fixture is on a hidden static body: there is no contact, and
  // the mark is left for a later step. Only a body's type change leaves a move to pair
  // without marking, and a body's fixtures are made after it came, marking: by then the
  // mark is set either way, and the first step with a body clears it.
  if (!bodies.empty()) {
    if (mayPair || world.GetContactCount() != 0) world.Step(0.0f, 8, 3);
    mayPair = false;
  }
  const_cast<b2ContactManager&>(world.GetContactManager()).FindNewContacts();
}

World2D::World2D() : m_impl(std::make_unique<Impl>()) {}
World2D::~World2D() = default;

World2D& CurrentWorld2D() { return Engine::Current().System<World2D>(); }

void World2D::PhysicsStep(float dt) {
  Impl& w = *m_impl;
  w.Sync();
  auto& saved = w.scratch.saved;
  saved.clear();
  w.BeginMoves(dt, saved);
  w.gatherer.begins.clear();
  if (w.Still()) {
    w.StillStep();
  } else {
    w.world.Step(dt, 8, 3);
    w.mayPair = false;
  }
  ++w.steps;
  for (auto& [b, v] : saved) b->body->SetLinearVelocity(v);
  saved.clear();
  w.WriteBack();
  w.FindContacts();
  w.gatherer.begins.clear();
}

void World2D::PhysicsCallbacks() { m_impl->Deliver(); }

void World2D::SyncTransforms() { m_impl->Sync(); }

Vec2 World2D::Gravity() const { return FromB2(m_impl->world.GetGravity()); }
void World2D::SetGravity(Vec2 g) { m_impl->world.SetGravity(ToB2(g)); }
size_t World2D::ColliderCount() const { return m_impl->colliders.size(); }
size_t World2D::BodyCount() const { return m_impl->bodies.size(); }
uint64_t World2D::StepCount() const { return m_impl->steps; }

void World2D::Add(Collider2D& c) {
  if (!c.m_slot && c.node()) m_impl->AddCollider(c);
}
void World2D::Remove(Collider2D& c) {
  if (c.m_slot) m_impl->RemoveCollider(*c.m_slot);
}
void World2D::Rebuild(Collider2D& c) {
  if (c.m_slot) m_impl->BuildFixtures(*c.m_slot);
}
void World2D::Add(Body2D& b) {
  if (!b.m_slot && b.node()) m_impl->AddBody(b);
}
void World2D::Remove(Body2D& b) {
  if (b.m_slot) m_impl->RemoveBody(*b.m_slot);
}
void World2D::Refresh(Body2D& b) {
  if (b.m_slot) m_impl->ApplyBodySettings(*b.m_slot);
}

void World2D::SetVelocity(Body2D& b, Vec2 v, float angularDeg) {
  if (!b.m_slot) return;
  b2Body* body = b.m_slot->body;
  body->SetLinearVelocity(ToB2(v));
  body->SetAngularVelocity(angularDeg * (b2_pi / 180.0f));
}

void World2D::ReadVelocity(const Body2D& b, Vec2& v, float& angularDeg) const {
  if (!b.m_slot) {
    v = b.m_velocity;
    angularDeg = b.m_angular;
    return;
  }
  const b2Body* body = b.m_slot->body;
  v = FromB2(body->GetLinearVelocity());
  angularDeg = body->GetAngularVelocity() * (180.0f / b2_pi);
}

void World2D::Push(Body2D& b, Vec2 impulse) {
  if (b.m_slot) b.m_slot->body->ApplyLinearImpulseToCenter(ToB2(impulse), true);
}

void World2D::MoveTo(Body2D& b, Vec2 position) {
  if (!b.m_slot) return;
  b.m_slot->moving = true;
  b.m_slot->moveTarget = position;
}

bool World2D::TestPoint(const Collider2D& c, Vec2 p) const {
  if (!c.m_slot) return false;
  m_impl->Sync();
  for (b2Fixture* f : c.m_slot->fixtures) {
    if (f->TestPoint(ToB2(p))) return true;
  }
  return false;
}

std::vector<Ref<Collider2D>> World2D::PointOverlap(Vec2 p) {
  m_impl->Sync();
  struct Query final : b2QueryCallback {
    b2Vec2 point;
    std::vector<ColliderSlot2D*> found;
    bool ReportFixture(b2Fixture* f) override {
      auto* s = reinterpret_cast<ColliderSlot2D*>(f->GetUserData().pointer);
      if (s && f->TestPoint(point) && std::find(found.begin(), found.end(), s) == found.end()) found.push_back(s);
      return true;
    }
  } q;
  q.point = ToB2(p);
  b2AABB box;
  box.lowerBound = q.point - b2Vec2(1e-4f, 1e-4f);
  box.upperBound = q.point + b2Vec2(1e-4f, 1e-4f);
  m_impl->world.QueryAABB(&q, box);
  std::sort(q.found.begin(), q.found.end(),
            [](auto* a, auto* b) { return a->comp->CreationIndex() < b->comp->CreationIndex(); });
  std::vector<Ref<Collider2D>> out;
  out.reserve(q.found.size());
  for (ColliderSlot2D* s : q.found) out.emplace_back(s->comp);
  return out;
}

}  // namespace engine::physics2d
