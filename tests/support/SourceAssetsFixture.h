#pragma once
// A headless engine reading the project's own asset folder, put back afterwards.
#include "platform/storage/Assets.h"
#include "tests/support/EngineFixture.h"

namespace wftest {

class SourceAssetsTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Assets::SetRoot(WF_SOURCE_ASSETS);
  }
  void TearDown() override {
    engine::Assets::ResetRoot();
    EngineTest::TearDown();
  }
};

}  // namespace wftest
