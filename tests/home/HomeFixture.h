#pragma once
// Home over the booted system: the home assets from the project, and a record with every
// lesson done that the tests then open rooms and clear stages on.
#include <filesystem>

#include "content/home/HomeScenes.h"
#include "content/templates/MessageWindows.h"
#include "data/scr_GameDataInfo.h"
#include "data/scr_SysCommonRsrcInfo.h"
#include "home/scr_01_00_HomeBaseControl.h"
#include "home/scr_01_01_RoomBaseCtrl.h"
#include "platform/scene/Scenes.h"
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
  // Attaches that room's scene to the live home, as room select does, and enters it.
  void Enter(scr_01_00_HomeBaseControl_eROOMID room) {
    const std::string scene = content::RoomSceneName(room);
    ASSERT_TRUE(engine::Scenes::Load(scene));
    RunFrames(2);
    scr_01_01_RoomBaseCtrl* r = nullptr;
    for (engine::Node* n : engine::Scenes::Find(scene)->RootNodes()) r = n->Get<scr_01_01_RoomBaseCtrl>();
    ASSERT_TRUE(r);
    scr_01_00_HomeBaseControl::_ChangeAtachRoomBaseCtrl(r);
    engine::Scenes::Unload(scene);
    RunFrames(2);
    scr_01_00_HomeBaseControl::refacc->_RoomIdleStart(room);
  }
};

}  // namespace hometest
