// The backend at start: the seed from the asset folder, and the server switch that only
// --use-server turns on.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/App.h"
#include "platform/backend/Server.h"
#include "platform/core/Log.h"
#include "platform/scene/Content.h"
#include "tests/support/EngineFixture.h"

namespace {

namespace fs = std::filesystem;

// Plays 90 frames in this process and returns the trace. The options are checked before the run,
// so a switch that was parsed wrongly shows up apart from one that was ignored. Content is cleared
// here, which lets a test call this twice in a row.
std::string RunGame(const std::string& dataDir, bool useServer) {
  // --log: the boot scene switches the engine log off, and errors must still show.
  std::vector<std::string> args{"--headless", "--frames", "90", "--trace", "--log", "--data-dir", dataDir};
  if (useServer) args.push_back("--use-server");
  auto r = app::ParseOptions(args);
  EXPECT_EQ(r.error, "");
  EXPECT_EQ(r.options.useServer, useServer);
  std::ostringstream out;
  EXPECT_EQ(app::Run(r.options, out), 0);
  engine::Content::Clear();
  return out.str();
}

// Counts the stored records by opening the data folder directly after a run. A query that fails
// counts as 0.
size_t GameSettings(const fs::path& dataDir) {
  auto server = engine::backend::Server::Open(dataDir);
  auto found = server->FindRecords("", engine::backend::Query("GameSetting"));
  return found.Ok() ? found.value.size() : 0;
}

TEST(UseServerTest, TheSwitchIsOnOnlyWithTheOptionAndTheSeedOnceForTwoStarts) {
  wftest::TempDir dir;
  std::string trace = RunGame(dir.Str(), false);
  EXPECT_NE(trace.find("backend seed: 0 role members, 1 records, 7 files"), std::string::npos) << trace;
  EXPECT_EQ(trace.find("backend: server switch on"), std::string::npos);
  trace = RunGame(dir.Str(), true);
  EXPECT_NE(trace.find("backend: server switch on"), std::string::npos) << trace;
  // Both starts used the same folder and the seed holds one record, so a second record here would
  // mean the seed had been applied twice.
  EXPECT_EQ(GameSettings(dir.Path()), 1u);
}

TEST(UseServerTest, AMalformedSeedIsAnErrorAndTheGameStartsWithoutIt) {
  // The project's assets, but a broken seed.
  wftest::TempDir assets;
  // Links each asset entry except the backend folder, whose place is taken by a real folder
  // created below. The game thus finds its normal content, and only the seed differs.
  for (const auto& e : fs::directory_iterator(WF_SOURCE_ASSETS)) {
    if (e.path().filename() != "backend") fs::create_directory_symlink(e.path(), assets.Path() / e.path().filename());
  }
  fs::create_directories(assets.Path() / "backend");
  // The JSON stops inside the array, so it cannot be parsed.
  std::ofstream(assets.Path() / "backend" / "seed.json") << "{\"records\": [";
  const char* before = std::getenv("WF_ASSETS");
  // The value is copied because setenv may invalidate the pointer that getenv returned. Afterwards
  // the pointer serves just to tell "was unset" from "was set".
  const std::string saved = before ? before : "";
  setenv("WF_ASSETS", assets.Str().c_str(), 1);

  std::vector<std::string> errors;
  engine::Log::MessageReceived() += [&](const std::string& m, const std::string&, engine::LogType t) {
    // Only the seed's: other errors belong to earlier runs in this process.
    if (t == engine::LogType::Error && m.find("Backend seed") != std::string::npos) errors.push_back(m);
  };
  wftest::TempDir dir;
  const std::string trace = RunGame(dir.Str(), true);
  // The handler refers to the local errors vector, so it has to be removed before the test
  // returns.
  engine::Log::MessageReceived().Clear();
  // Restored ahead of the first ASSERT, which would leave the function early and let later tests
  // run with the broken assets.
  if (before) setenv("WF_ASSETS", saved.c_str(), 1); else unsetenv("WF_ASSETS");

  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("is not applied"), std::string::npos) << errors[0];
  EXPECT_EQ(trace.find("backend seed:"), std::string::npos);
  EXPECT_NE(trace.find("scene activated scn_00_00_SystemBaseControl"), std::string::npos) << trace;
  // Nothing of the broken seed was stored, although the switch was on and the boot scene came up.
  EXPECT_EQ(GameSettings(dir.Path()), 0u);
}

}  // namespace
