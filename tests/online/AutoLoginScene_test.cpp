// The backend services as the system scene holds them: the login does not start by
// itself, and the game settings listen to its event from the start.
#include <gtest/gtest.h>

#include "content/RegisterAll.h"
#include "content/scenes/Scenes.h"
#include "online/BackendManager.h"
#include "online/zorvNCMBAutoLogin.h"
#include "online/zorvNCMBDataStoreManager.h"
#include "online/zorvNCMBGameSettingManager.h"
#include "online/zorvNCMBInheritanceManager.h"
#include "platform/backend/Backend.h"
#include "platform/core/Find.h"
#include "platform/core/Node.h"
#include "platform/scene/Content.h"
#include "platform/scene/Scenes.h"
#include "tests/support/SourceAssetsFixture.h"

namespace {

using engine::backend::Call;
using zorvNCMB::AutoLogin;

// Loads the complete system scene and inspects the services it holds. SetUp initialises the
// Backend before a test loads the scene, and TearDown clears the content before it closes the
// Backend.
class AutoLoginSystemScene : public wftest::SourceAssetsTest {
 protected:
  void SetUp() override {
    SourceAssetsTest::SetUp();
    engine::backend::Backend::Instance().Initialize("app", "key", "client", false, false, true);
  }
  void TearDown() override {
    engine::Content::Clear();
    engine::backend::Backend::Close();
    SourceAssetsTest::TearDown();
  }
  // The server switch is set before registration and loading because it is taken over when the
  // scene's objects are created. The scene may need up to 10 frames to appear, and two more frames
  // run before a test looks at it.
  void LoadSystemScene(bool useServer) {
    content::SetUseServer(useServer);
    content::RegisterAll();
    ASSERT_TRUE(engine::Scenes::Load("scn_00_00_SystemBaseControl"));
    ASSERT_TRUE(RunUntil([] { return engine::Scenes::Find("scn_00_00_SystemBaseControl") != nullptr; }, 10));
    RunFrames(2);
  }
};

TEST_F(AutoLoginSystemScene, HoldsTheServicesAndStartsNoLogin) {
  LoadSystemScene(false);
  AutoLogin* login = AutoLogin::Instance();
  ASSERT_TRUE(login);
  EXPECT_EQ(login->node()->Name(), "AutoLogin");
  EXPECT_FALSE(login->m_IsAutoLogin);
  ASSERT_TRUE(zorvNCMB::DataStoreManager::Instance());
  ASSERT_TRUE(zorvNCMB::GameSettingManager::Instance());
  ASSERT_TRUE(zorvNCMB::InheritanceManager::Instance());
  EXPECT_EQ(zorvNCMB::InheritanceManager::Instance()->node()->Name(), "BackeendManager");
  EXPECT_FALSE(BackendManager::UseServer());
  auto& client = engine::backend::Backend::Instance();
  // A login opens with a LogOut request, so a count of zero shows that none has begun. The zero
  // for FindRecords is the baseline for the count of 1 further down.
  EXPECT_EQ(client.CallCount(Call::LogOut), 0);
  EXPECT_EQ(client.CallCount(Call::FindRecords), 0);

  // The event is raised by hand, with no login behind it, so only a listener attached while the
  // scene loaded can react. No frame runs before the checks.
  login->m_LoginEvent(AutoLogin::eERROR_LIST::NONE);  // a login on the server ...
  EXPECT_TRUE(zorvNCMB::GameSettingManager::Instance()->IsLoad());  // ... loads the settings
  EXPECT_EQ(client.CallCount(Call::FindRecords), 1);
}

TEST_F(AutoLoginSystemScene, TheUseServerOptionTurnsTheSwitchOnAtCreation) {
  LoadSystemScene(true);
  EXPECT_TRUE(BackendManager::UseServer());
}

}  // namespace
