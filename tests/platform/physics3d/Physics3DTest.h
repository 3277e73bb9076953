/*
 * Gives 3D physics tests a fixture that builds a node with its collider in one call, and a
 * component that logs overlap callbacks. A test places nodes through the builders, adds the log to
 * the node whose calls it wants, runs frames, then counts or reads the entries. The builders add
 * no body, so a test that needs one adds it to the returned node.
 */
#pragma once
// Small builders for 3D physics tests: nodes with colliders and a recorder of overlaps.
#include <string>
#include <vector>

#include "platform/core/Node.h"
#include "platform/physics3d/Physics3D.h"
#include "tests/support/EngineFixture.h"

namespace wftest {

class Physics3DTest : public EngineTest {
 protected:
  engine::physics3d::World3D& World() { return engine::physics3d::CurrentWorld3D(); }

  engine::Node* Box(const std::string& name, engine::Vec3 pos, engine::Vec3 size, bool trigger = false) {
    engine::Node* n = engine::Node::Create(name);
    n->SetPosition(pos);
    auto c = n->Add<engine::physics3d::BoxCollider3D>();
    c->SetSize(size);
    c->SetTrigger(trigger);
    return n;
  }
  engine::Node* Sphere(const std::string& name, engine::Vec3 pos, float radius) {
    engine::Node* n = engine::Node::Create(name);
    n->SetPosition(pos);
    n->Add<engine::physics3d::SphereCollider3D>()->SetRadius(radius);
    return n;
  }
  engine::Node* Capsule(const std::string& name, engine::Vec3 pos, float radius, float height, int axis = 1) {
    engine::Node* n = engine::Node::Create(name);
    n->SetPosition(pos);
    auto c = n->Add<engine::physics3d::CapsuleCollider3D>();
    c->SetRadius(radius);
    c->SetHeight(height);
    c->SetDirection(axis);
    return n;
  }
};

// Records every overlap call with the world's step count at the time.
struct OverlapLog : engine::Component, engine::physics3d::OverlapReceiver {
  struct Entry {
    std::string kind;
    // Held as text of its own, so an entry can still be read after the other node is destroyed.
    std::string other;
    uint64_t step;
  };
  std::vector<Entry> entries;

  void Record(const char* kind, engine::physics3d::Collider3D& other) {
    // The step count is read during the callback, so a test can compare it with one taken before
    // its change, as in at + 1 for a begin at the next step.
    entries.push_back({kind, other.node()->Name(), engine::physics3d::CurrentWorld3D().StepCount()});
  }
  void OnOverlapBegin(engine::physics3d::Collider3D& o) override { Record("begin", o); }
  void OnOverlapStay(engine::physics3d::Collider3D& o) override { Record("stay", o); }
  void OnOverlapEnd(engine::physics3d::Collider3D& o) override { Record("end", o); }
  int Count(const std::string& kind) const {
    int n = 0;
    for (auto& e : entries) n += e.kind == kind;
    return n;
  }
};

}  // namespace wftest
