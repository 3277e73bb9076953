#pragma once
// What the authored stages' content tests look up: a node by its path from a root of the
// scene (the first root of that name holding it), and a sequence a script requests.
#include <gtest/gtest.h>

#include <string>

#include "platform/anim/timeline/Director.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"

namespace fieldtest {

inline engine::Node* NodeAt(engine::Scene* scene, const std::string& path) {
  const std::string root = path.substr(0, path.find('/'));
  for (engine::Node* r : scene->RootNodes()) {
    if (r->Name() != root) continue;
    if (root == path) return r;
    if (engine::Node* n = r->FindPath(path.substr(root.size() + 1))) return n;
  }
  return nullptr;
}

// Set, with a director and its timeline; of that length when seconds is above 0.
inline void ExpectSequence(const engine::Ref<engine::Node>& seq, const std::string& what, double seconds = 0.0) {
  ASSERT_TRUE(seq) << what;
  auto* d = seq->Get<engine::timeline::Director>();
  ASSERT_NE(d, nullptr) << what;
  ASSERT_NE(d->Asset(), nullptr) << what;
  if (seconds > 0.0) {
    EXPECT_NEAR(d->Duration(), seconds, 1e-6) << what;
  }
}

}  // namespace fieldtest
