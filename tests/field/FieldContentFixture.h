#pragma once
// The game's registered content over the source assets, with scene and text helpers.
#include <gtest/gtest.h>

#include <string>

#include "content/RegisterAll.h"
#include "platform/core/Scene.h"
#include "platform/scene/Content.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Asset.h"
#include "platform/storage/Assets.h"
#include "tests/support/EngineFixture.h"

namespace fieldtest {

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
  std::string Text(const char* path) {
    auto t = engine::Assets::LoadText(path);
    EXPECT_TRUE(t) << path;
    return t ? std::string(t->text()) : std::string();
  }
};

}  // namespace fieldtest
