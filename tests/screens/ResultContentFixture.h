#pragma once
// A headless engine with every content builder registered, cleared afterwards.
#include "content/RegisterAll.h"
#include "platform/scene/Content.h"
#include "tests/support/EngineFixture.h"

namespace resulttest {

class ContentTest : public wftest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    content::RegisterAll();
  }
  void TearDown() override {
    engine::Content::Clear();
    EngineTest::TearDown();
  }
};

}  // namespace resulttest
