#pragma once
// The plaza's script tests: the stage-script fixture (hub, HUD carousel, quest steps, the
// real field sound, a queue that keeps requests) over the game's item list.
#include <fstream>
#include <sstream>
#include <string>

#include "platform/core/Node.h"
#include "tests/field/StageScriptFixture.h"

namespace fieldtest {

class PlazaTest : public StageScriptTest {
 protected:
  using Code = scr_03_91_FieldItemMngCtrl::ITEM_CODE;
  void SetUp() override {
    StageScriptTest::SetUp();
    std::ifstream in(std::string(WF_SOURCE_ASSETS) + "/Field/FieldItemCodeList.txt");
    std::stringstream s;
    s << in.rdbuf();
    items->Init(hub.Get(), List(s.str()));
  }
  // The item is held and selected in the carousel.
  void Hold(Code c) {
    items->CallOnGetItem(c);
    Select(static_cast<int>(c));
  }
};

}  // namespace fieldtest
