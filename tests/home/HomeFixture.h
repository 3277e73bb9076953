#pragma once
// Home over the booted system: the home assets from the project, and a record with every
// lesson done that the tests then open rooms and clear stages on.
#include <filesystem>

#include "content/templates/MessageWindows.h"
#include "data/scr_GameDataInfo.h"
#include "data/scr_SysCommonRsrcInfo.h"
#include "platform/storage/Assets.h"
#include "system/scr_00_00_SystemBaseControl.h"
#include "tests/system/SystemBaseFixture.h"

namespace hometest {

class HomeFixture : public sysbasetest::SystemBaseTest {
 protected:
  // The seals' picture sizes, costs and the sprite list.
  void SetUp() override {
    SystemBaseTest::SetUp();
    const auto to = engine::Assets::Root() / "home";
    std::filesystem::create_directories(to);
    for (const char* f : {"SealPictureSizes.csv", "ItrSpriteList.txt", "SealCosts.csv"}) {
      std::filesystem::copy_file(std::filesystem::path(WF_SOURCE_ASSETS) / "home" / f, to / f,
                                 std::filesystem::copy_options::overwrite_existing);
    }
  }
  scr_GameDataInfo& G() { return *scr_GameDataInfo::refacc; }
  // At the title: the hub room open, every lesson done, the first stages cleared.
  void PrepareRecord(int stagesCleared) {
    BootToTitle();
    content::SetMessageWindowTemplates(*scr_SysCommonRsrcInfo::Instance());
    G()._order_SetOpenRoomId(9, false);
    G()._order_SetFirstPlayFlag(47);
    G()._order_SetQuestionTutorial(true);
    for (int i = 0; i < stagesCleared; ++i) G()._order_SetStageClearParam(i, 1);
  }
};

}  // namespace hometest
