#pragma once
// The system booted to the title with every field scene registered, a field stage booted
// from there and run to its first stage start: a test then switches sub-stages through
// the hub and reads the trace and the hub's state frame by frame.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/FieldStageSaveData.h"
#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/core/scr_03_91_FieldSaveDataMngCtrl.h"
#include "field/interaction/scr_03_96_StageManagerCtrl.h"
#include "framework/zorvFadeControl.h"
#include "platform/core/Find.h"
#include "platform/core/Scene.h"
#include "system/scr_00_00_SystemBaseLinks.h"
#include "tests/field/FieldBootFixture.h"

namespace fieldtest {

class StageSwitchTest : public FieldBootTest {
 protected:
  using Sub = Hub::eSUB_STAGE;
  using Record = scr_03_91_FieldStageSaveDataI;
  using Links = scr_00_00_SystemBaseLinks;

  // The menu bar installs its own entry when its scene starts; this one records instead.
  void RecordMenuModes() {
    Links::_SetMenuMainMode = [this](int mode) { menuModes.push_back(mode); };
  }

  Hub& H() { return *Hub::m_pRefAcc; }
  // A node of the started stage's scene by root name and path below it ("" the root).
  engine::Node* StageAt(const std::string& root, const std::string& path) {
    for (engine::Node* r : H().m_pStageMngCtrl->node()->GetScene()->RootNodes())
      if (r->Name() == root) return path.empty() ? r : r->FindPath(path);
    return nullptr;
  }
  static bool Started() { return Hub::m_pRefAcc && Hub::m_pRefAcc->m_bIsCallStageStart; }
  static bool NoFade() { return !engine::Exists<zorvFadeControl>(); }

  // The owner's record of a field stage, marked in progress at that sub-stage.
  std::shared_ptr<Record> PlayingRecord(int stage, Sub sub) {
    auto rec = std::make_shared<Record>();
    rec->m_stStage.m_eSubStageID = sub;
    rec->m_IsPlaying = true;
    info->_order_field_SetFieldSaveData(stage, rec);
    return rec;
  }

  // Boots the stage (the title reached first unless it already is) and runs until its
  // first sub-stage has started and no fade is left.
  void StartStage(StageID stage, ExID ex = ExID::_NONE, bool toTitle = true) {
    if (toTitle) BootToTitle();
    RecordMenuModes();
    BootStage(stage, ex);
    ASSERT_TRUE(RunUntil([] { return Started() && NoFade(); }, 400));
  }

  // The field's own lines ("stage load ...") since the last clear, without the prefix.
  std::vector<std::string> FieldLines() const { return Names("field "); }
  long FieldFrame(const std::string& text) const { return FrameOf("field ", text); }

  std::vector<int> menuModes;
};

}  // namespace fieldtest
