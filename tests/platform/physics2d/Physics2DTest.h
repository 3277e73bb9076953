/*
 * Builds nodes with 2D colliders and bodies, drives frames until the 2D world has stepped, and
 * keeps what the world reports. A test makes shapes with the fixture, gives them a body where they
 * should move, adds the log component to a node, then advances the world and reads the log. The
 * world is looked up anew on every call, so the fixture holds no state of its own.
 */
#pragma once
// Small builders for 2D physics tests and a recorder of contact and trigger calls.
#include <string>
#include <vector>

#include "platform/core/Node.h"
#include "platform/physics2d/Physics2D.h"
#include "tests/support/EngineFixture.h"

namespace wftest {

class Physics2DTest : public EngineTest {
 protected:
  engine::physics2d::World2D& World() { return engine::physics2d::CurrentWorld2D(); }

  engine::Node* Box(const std::string& name, engine::Vec2 pos, engine::Vec2 size, engine::Node* parent = nullptr) {
    engine::Node* n = engine::Node::Create(name, parent);
    n->SetPosition({pos, 0.0f});
    n->Add<engine::physics2d::BoxCollider2D>()->SetSize(size);
    return n;
  }
  engine::Node* Circle(const std::string& name, engine::Vec2 pos, float radius) {
    engine::Node* n = engine::Node::Create(name);
    n->SetPosition({pos, 0.0f});
    n->Add<engine::physics2d::CircleCollider2D>()->SetRadius(radius);
    return n;
  }
  engine::physics2d::Body2D* Dynamic(engine::Node* n, float gravityScale = 1.0f) {
    auto b = n->Add<engine::physics2d::Body2D>();
    b->SetGravityScale(gravityScale);
    return b.Get();
  }
  // Runs frames until the world has made at least n more steps; returns how many it made.
  int Steps(int n) {
    // Compares step counts rather than frames, because a frame need not make exactly one step. The
    // result can therefore exceed n, and a test that counts per step should use the returned
    // number. With n = 0 no frame runs.
    const uint64_t start = World().StepCount();
    while (World().StepCount() < start + uint64_t(n)) E().Step(kFrame);
    return int(World().StepCount() - start);
  }
};

struct ContactLog : engine::Component, engine::physics2d::ContactReceiver {
  struct Entry {
    std::string kind;
    std::string other;  // name
    std::string tag;
    engine::physics2d::Contact2D contact;
  };
  std::vector<Entry> entries;

  // The entry holds its own copy of the contact, so it can be read after the callback has
  // returned.
  void Add(const char* kind, const engine::physics2d::Contact2D& c) { entries.push_back({kind, c.name, c.tag, c}); }
  void AddOverlap(const char* kind, engine::physics2d::Collider2D& o) {
    // An overlap brings no contact data, so the entry's contact stays value-initialised and only
    // its name and tag mean anything.
    entries.push_back({kind, o.node()->Name(), o.Tag(), {}});
  }
  void OnContactBegin(const engine::physics2d::Contact2D& c) override { Add("begin", c); }
  void OnContactStay(const engine::physics2d::Contact2D& c) override { Add("stay", c); }
  void OnContactEnd(const engine::physics2d::Contact2D& c) override { Add("end", c); }
  void OnOverlap2DBegin(engine::physics2d::Collider2D& o) override { AddOverlap("overlap-begin", o); }
  void OnOverlap2DStay(engine::physics2d::Collider2D& o) override { AddOverlap("overlap-stay", o); }
  void OnOverlap2DEnd(engine::physics2d::Collider2D& o) override { AddOverlap("overlap-end", o); }
  int Count(const std::string& kind) const {
    int n = 0;
    for (auto& e : entries) n += e.kind == kind;
    return n;
  }
  // The pointer leads into the vector, so a later callback that appends an entry can leave it
  // dangling. Read it before running more frames.
  const Entry* First(const std::string& kind) const {
    for (auto& e : entries) {
      if (e.kind == kind) return &e;
    }
    return nullptr;
  }
};

}  // namespace wftest
