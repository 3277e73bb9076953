#pragma once
// The game's registered content over the project's assets, for the mini games' content
// tests; the Warnings logged since SetUp that contain a text.
#include <string>

#include "content/RegisterAll.h"
#include "platform/scene/Content.h"
#include "tests/support/SourceAssetsFixture.h"

namespace mgcontent {

class MgContentTest : public wftest::SourceAssetsTest {
 protected:
  void SetUp() override {
    SourceAssetsTest::SetUp();
    content::RegisterAll();
  }
  void TearDown() override {
    engine::Content::Clear();
    SourceAssetsTest::TearDown();
  }
  int Warnings(const std::string& text) const {
    int n = 0;
    for (const auto& l : LogLines()) n += l.rfind("Warning", 0) == 0 && l.find(text) != std::string::npos ? 1 : 0;
    return n;
  }
};

}  // namespace mgcontent
