#pragma once
// The game's registered content over the source assets, with scene and text helpers.
#include <gtest/gtest.h>

#include <string>

#include "content/RegisterAll.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/scene/Content.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Asset.h"
#include "platform/storage/Assets.h"
#include "tests/support/EngineFixture.h"

namespace fieldtest {

// The node at "Root/.../Name" of the scene, from the first root of that name holding it.
inline engine::Node* AtPath(engine::Scene* s, const std::string& path) {
  const std::string root = path.substr(0, path.find('/'));
  for (engine::Node* r : s->RootNodes()) {
    if (r->Name() != root) continue;
    if (root == path) return r;
    if (engine::Node* n = r->FindPath(path.substr(root.size() + 1))) return n;
  }
  return nullptr;
}

class FieldContentTest : public wftest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Assets::SetRoot(WF_SOURCE_ASSETS);
    content::RegisterAll();
  }
  void TearDown() override {
    engine::Content::Clear();
    engine::Assets::ResetRoot();
    EngineTest::TearDown();
  }
  engine::Scene* Load(const std::string& name) {
    EXPECT_TRUE(engine::Scenes::Load(name)) << name;
    RunFrames(1);
    for (engine::Scene* s : E().Scenes())
      if (s->Name() == name) return s;
    return nullptr;
  }
  // The node at "Root/.../Node" among the scene's roots, or null.
  static engine::Node* At(engine::Scene* s, const std::string& path) {
    const std::string root = path.substr(0, path.find('/'));
    for (engine::Node* r : s->RootNodes()) {
      if (r->Name() != root) continue;
      if (root == path) return r;
      if (engine::Node* n = r->FindPath(path.substr(root.size() + 1))) return n;
    }
    return nullptr;
  }
  std::string Text(const char* path) {
    auto t = engine::Assets::LoadText(path);
    EXPECT_TRUE(t) << path;
    return t ? std::string(t->text()) : std::string();
  }
};

}  // namespace fieldtest
