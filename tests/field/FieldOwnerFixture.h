#pragma once
// A hub with a loaded stage, a save owner, the real stage record manager and the trace
// lines collected: the fixture of the item, paint and clear tests.
#include <memory>
#include <string>
#include <vector>

#include "data/scr_GameDataInfo.h"
#include "tests/field/FieldHubFixture.h"
#include "tests/field/FieldTraceLines.h"

namespace fieldtest {

class FieldOwnerTest : public FieldHubTest {
 protected:
  using Mng = scr_03_91_FieldSaveDataMngCtrl;
  void SetUp() override {
    FieldHubTest::SetUp();
    E().SetTraceSink([this](const std::string& l) { trace.push_back(l); });
    owner = engine::Node::Create("GameDataInfo")->Add<scr_GameDataInfo>();
    hub->m_pSaveDataMngCtrl = mng = std::make_shared<Mng>(hub.Get());
    LoadStage();
  }
  std::vector<std::string> trace;
  engine::Ref<scr_GameDataInfo> owner;
  std::shared_ptr<Mng> mng;
};

}  // namespace fieldtest
