#pragma once
// The system booted to the title with the real field scenes registered: a test boots the
// field from there and reads the scene lines of the trace with their frame numbers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "field/core/scr_03_91_FieldBootManagerCtrl.h"
#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "tests/system/SystemBaseFixture.h"

namespace fieldtest {

class FieldBootTest : public sysbasetest::SystemBaseTest {
 protected:
  using Boot = scr_03_91_FieldBootManagerCtrl;
  using Hub = scr_03_91_FieldManagerCtrl;
  using StageID = Hub::eFieldStageID;
  using ExID = Hub::eFieldExStageID;

  struct Line {
    long frame;
    std::string text;
  };

  // Trace lines that start with `prefix` after the frame number ("scene activated ").
  std::vector<Line> Lines(const std::string& prefix) const {
    std::vector<Line> out;
    for (const auto& l : trace) {
      // "frame <n>: <text>"
      auto colon = l.find(": ");
      if (colon == std::string::npos || l.compare(colon + 2, prefix.size(), prefix) != 0) continue;
      out.push_back({std::stol(l.substr(6, colon - 6)), l.substr(colon + 2 + prefix.size())});
    }
    return out;
  }
  std::vector<std::string> Names(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const auto& l : Lines(prefix)) out.push_back(l.text);
    return out;
  }
  long FrameOf(const std::string& prefix, const std::string& text) const {
    for (const auto& l : Lines(prefix))
      if (l.text == text) return l.frame;
    return -1;
  }
  long Now() { return static_cast<long>(E().Time().frame); }

  // Boots the stage and runs until the hub has taken it over.
  void BootStage(StageID stage, ExID ex = ExID::_NONE) {
    Boot::BootFieldMain(stage, ex);
    ASSERT_TRUE(RunUntil([&] { return Hub::m_pRefAcc && Hub::m_pRefAcc->m_eStageID == stage; }, 120));
  }
};

}  // namespace fieldtest
