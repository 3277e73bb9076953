// The real system scene, fresh save: the automatic login through the sequencer, with the
// server switch off (the game's default) and on against the seeded stand-in.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "content/RegisterAll.h"
#include "content/scenes/Scenes.h"
#include "data/ConstantDefines.h"
#include "online/BackendManager.h"
#include "online/scr_00_10_BackEndAccessManager.h"
#include "online/zorvNCMBAutoLogin.h"
#include "online/zorvNCMBLoginBonusManager.h"
#include "online/zorvNCMBNewsManager.h"
#include "online/zorvNCMBServerPlayerData.h"
#include "platform/backend/Backend.h"
#include "platform/backend/Seed.h"
#include "platform/core/Engine.h"
#include "platform/net/Reachability.h"
#include "platform/scene/Content.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Prefs.h"
#include "tests/support/SourceAssetsFixture.h"

namespace {

using Mgr = scr_00_10_BackEndAccessManager;
using Class = ConstantDefines::NCMBDataStoreClass;

// Runs the automatic login through the real scene, the access manager and a seeded server, then
// checks what was committed to disk and what the server holds. Preferences, backend and seed must
// be ready before LoadSystemScene, and AutoLogin needs the manager that the scene creates.
class BackEndAccessManagerSystemScene : public wftest::SourceAssetsTest {
 protected:
  void SetUp() override {
    SourceAssetsTest::SetUp();
    // Fixes the reported network state, so the outcome does not depend on the connection of the
    // machine that runs the test.
    engine::net::Network::SetOverride(engine::net::NetworkReach::LocalNetwork);
    // The password key is declared protected before the preferences are opened, so it is already
    // known as protected when the login stores it.
    engine::Prefs::DeclareProtected("NCMBPassword");
    engine::Prefs::OpenInstance(DataDir());
    engine::backend::ServerOptions options;
    options.passwordIterations = 1000;
    client = &engine::backend::Backend::Open(DataDir(), options);
    client->Initialize("app", "key", "client", false, false, true);
    ASSERT_TRUE(engine::backend::Seed::ApplyFile(*client->GetServer(),
                                                 std::filesystem::path(WF_SOURCE_ASSETS) / "backend" / "seed.json",
                                                 WF_SOURCE_ASSETS));
    E().SetTraceSink([this](const std::string& line) { trace.push_back(line); });
  }
  // The scene content goes first, then the backend and the preferences it worked with. The
  // protected declarations and the network override are not tied to the fixture object, so they
  // are undone here to keep them from reaching the next test.
  void TearDown() override {
    engine::Content::Clear();
    engine::backend::Backend::Close();
    engine::Prefs::CloseInstance();
    engine::Prefs::ClearProtectedDeclarations();
    engine::net::Network::SetOverride(std::nullopt);
    SourceAssetsTest::TearDown();
  }
  void LoadSystemScene(bool useServer) {
    content::SetUseServer(useServer);
    content::RegisterAll();
    ASSERT_TRUE(engine::Scenes::Load("scn_00_00_SystemBaseControl"));
    // Waits for the manager itself and not just for the scene, because AutoLogin sends its request
    // to it.
    ASSERT_TRUE(RunUntil([] { return Mgr::refacc.Get() != nullptr; }, 30));
    RunFrames(2);
  }
  void AutoLogin() {
    Mgr::_RequestAccess(Mgr::eAccessCODE::AutoLogin, [this](Mgr::eRESULT r) { results.push_back(r); });
    // The request returns before the login is done, so frames run until the manager is idle, at
    // most 600. The comparison after it also fails if the callback ran twice or not at all.
    ASSERT_TRUE(RunUntil([] { return !Mgr::IsExec(); }, 600));
    ASSERT_EQ(results, (std::vector<Mgr::eRESULT>{Mgr::eRESULT::SUCC}));
  }
  // Matches part of a line, so text around the searched words in the trace does not matter.
  bool Traced(const std::string& line) const {
    for (const auto& l : trace) {
      if (l.find(line) != std::string::npos) return true;
    }
    return false;
  }
  // What another reader of the data folder finds: only what was committed.
  std::unique_ptr<engine::Prefs> Committed() const { return engine::Prefs::Open(DataDir()); }

  engine::backend::Client* client = nullptr;
  std::vector<Mgr::eRESULT> results;
  std::vector<std::string> trace;
};

TEST_F(BackEndAccessManagerSystemScene, HoldsTheThreeServicesOnTheirRoots) {
  LoadSystemScene(false);
  EXPECT_EQ(Mgr::refacc->node()->Name(), "scr_00_10_BackEndAccessManager");
  ASSERT_TRUE(zorvNCMB::LoginBonusManager::Instance());
  EXPECT_EQ(zorvNCMB::LoginBonusManager::Instance()->node()->Name(), "LoginBonusManager");
  ASSERT_TRUE(zorvNCMB::NewsManager::Instance());
  EXPECT_EQ(zorvNCMB::NewsManager::Instance()->node()->Name(), "NewsManager");
  EXPECT_FALSE(Mgr::IsExec());  // nothing asks for a login by itself
}

TEST_F(BackEndAccessManagerSystemScene, SwitchOffTheLoginStoresTheStartUpRecordWithBothGifts) {
  LoadSystemScene(false);
  AutoLogin();
  EXPECT_TRUE(Traced("backend AutoLogin start"));
  EXPECT_TRUE(Traced("backend AutoLogin SUCC"));
  auto store = Committed();
  EXPECT_EQ(store->Int("GiftNum"), 2);  // the install gift and the daily gift
  EXPECT_EQ(store->Int("TotalLoginDay"), 1);
  EXPECT_EQ(store->Int("OpenRoomId"), -1);
  for (int i = 0; i <= 8; ++i) EXPECT_EQ(store->Int("RecCheckLv_" + std::to_string(i)), -1) << i;
  for (int room = 0; room <= 8; ++room) {
    SCOPED_TRACE(room);
    // Room 1 is the exception among the nine rooms: it gets no wall and no floor. For example,
    // RoomEdit_0_wall holds the seal's name, while RoomEdit_1_wall is empty.
    const std::string wall = room == 1 ? "" : "spr_01_01_Img_Itr_Wal_00_00";
    const std::string floor = room == 1 ? "" : "spr_01_01_Img_Itr_Flo_00_00";
    EXPECT_EQ(store->String("RoomEdit_" + std::to_string(room) + "_wall"), wall);
    EXPECT_EQ(store->String("RoomEdit_" + std::to_string(room) + "_floor"), floor);
  }
  EXPECT_EQ(store->String("SealHave_spr_01_01_Img_Itr_Wal_00_00"), "8/9");
  EXPECT_EQ(store->String("SealHave_spr_01_01_Img_Itr_Flo_00_00"), "8/9");
  // The stored results above came about without an account: with the switch off no sign-up reaches
  // the server.
  EXPECT_EQ(client->CallCount(engine::backend::Call::SignUp), 0);
}

TEST_F(BackEndAccessManagerSystemScene, SwitchOnTheLoginAlsoLeavesAUserWithItsThreeRecords) {
  LoadSystemScene(true);
  ASSERT_TRUE(BackendManager::UseServer());
  AutoLogin();
  auto store = Committed();
  // The local result is the same as with the switch off: two gifts and one login day. The server
  // records come on top of it.
  EXPECT_EQ(store->Int("GiftNum"), 2);
  EXPECT_EQ(store->Int("TotalLoginDay"), 1);

  zorvNCMB::AutoLogin* login = zorvNCMB::AutoLogin::Instance();
  ASSERT_TRUE(login);
  auto server = client->GetServer();
  // Each of the three records is reached by another route: the contact by the stored support ID,
  // the player by the reference in the user, and the log by a query.
  auto contact = server->PeekRecord(Class::CONTACT_DATA, login->GetSupportID());
  ASSERT_TRUE(contact);
  auto user = client->CurrentUser();
  ASSERT_TRUE(user);
  auto playerRef = zorvNCMB::PlayerDataReference(*user);
  ASSERT_TRUE(playerRef);
  EXPECT_TRUE(server->PeekRecord(Class::PLAYER_DATA, playerRef->objectId));
  // The log query needs the session of the user it belongs to, so the test logs in with the stored
  // credentials. This also proves that they are valid on the server.
  auto session = server->LogIn(login->GetUserName(), login->GetPassword());
  ASSERT_TRUE(session.Ok());
  auto logs = server->FindRecords(session.value.session, engine::backend::Query(Class::LOG_DATA));
  ASSERT_TRUE(logs.Ok());
  EXPECT_EQ(logs.value.size(), 1u);
}

}  // namespace
