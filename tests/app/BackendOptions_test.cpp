// The backend stand-in serves its public files at the address the game's settings give,
// the one the game downloads from.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/App.h"
#include "data/ConstantDefines.h"
#include "platform/backend/Server.h"
#include "platform/crypto/Bytes.h"
#include "platform/net/Http.h"
#include "platform/net/Reachability.h"
#include "platform/storage/Assets.h"
#include "tests/support/EngineFixture.h"

namespace {

namespace fs = std::filesystem;
using Settings = ConstantDefines::Settings;

// Pins the network state for each test and puts the process-wide asset root and settings back
// afterwards.
class BackendOptionsTest : public wftest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::net::Network::SetOverride(engine::net::NetworkReach::LocalNetwork);
  }
  void TearDown() override {
    // The root goes back first, so that Reload reads the usual settings and not those of the
    // test's data directory.
    engine::Assets::ResetRoot();
    Settings::Reload();
    EngineTest::TearDown();
  }
};

TEST_F(BackendOptionsTest, PublicFilesAreServedWhereTheSettingPointsTheGame) {
  fs::create_directories(fs::path(DataDir()) / "settings");
  // {0} takes the APPLICATION_ID, so the expected prefix ends in game-7/pub/. The temporary stream
  // closes at the end of this statement, so the file is complete before Reload reads it.
  std::ofstream(fs::path(DataDir()) / "settings" / "ConstantDefines.json")
      << R"({"APPLICATION_ID": "game-7", "PUBLIC_FILES_URL_FORMAT": "https://files.example.test/{0}/pub/"})";
  engine::Assets::SetRoot(DataDir());
  Settings::Reload();
  const auto options = app::BackendOptions();
  EXPECT_EQ(options.publicFilesPrefix, "https://files.example.test/game-7/pub/");

  // The server is built from the options under test, while the request below builds its address
  // from the game's settings, so the download only succeeds if the two agree.
  auto server = engine::backend::Server::InMemory(options);
  ASSERT_TRUE(server->PutFile("pkg_dl", engine::crypto::AsBytes("PKG"), engine::backend::Acl::PublicRead()).Ok());
  // As the content download asks: the address, a slash and the package name.
  auto op = engine::net::Http::Get(ConstantDefines::AssetBundleList::PUBLIC_FILES_URL() + "/pkg_dl",
                                   engine::net::HttpKind::Bytes);
  RunFrames(1);
  ASSERT_TRUE(op->done);
  ASSERT_TRUE(op->Succeeded()) << op->error;
  EXPECT_EQ(op->Text(), "PKG");
}

// Compares against a literal, so a change to the shipped id or address format has to be made here
// as well.
TEST_F(BackendOptionsTest, TheShippedSettingIsTheAddressOfTheShippedGame) {
  engine::Assets::SetRoot(WF_SOURCE_ASSETS);
  Settings::Reload();
  EXPECT_EQ(app::BackendOptions().publicFilesPrefix,
            "https://mbaas.wispfell.local/2013-09-01/applications/wispfell/publicFiles/");
}

}  // namespace
