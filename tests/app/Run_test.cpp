// The executable's run, driven in-process.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/App.h"
#include "platform/scene/Content.h"
#include "platform/storage/Prefs.h"
#include "tests/support/EngineFixture.h"

namespace {

// Options for a short traced run of 60 frames on the given data folder. A parse error is reported
// here, but the options are still returned.
app::Options Headless(const std::string& dataDir) {
  auto r = app::ParseOptions({"--headless", "--frames", "60", "--trace", "--data-dir", dataDir});
  EXPECT_EQ(r.error, "");
  return r.options;
}

}  // namespace

TEST(RunTest, HeadlessRunTracesTheBootSceneAndExitsZero) {
  wftest::TempDir dir;
  std::ostringstream out;
  EXPECT_EQ(app::Run(Headless(dir.Str()), out), 0);
  std::string trace = out.str();
  std::string boot = engine::Content::BootScene();
  // The name is built into both expected lines below, so an empty one would make them meaningless.
  // It is read after Run but before Clear, because the content outlives the run.
  ASSERT_FALSE(boot.empty());
  EXPECT_NE(trace.find("frame 0: scene request " + boot + "\n"), std::string::npos) << trace;
  // The request is traced in frame 0 and the activation one frame later, so a scene change is not
  // finished within the frame that asks for it.
  EXPECT_NE(trace.find("frame 1: scene activated " + boot + "\n"), std::string::npos) << trace;
  engine::Content::Clear();
}

TEST(RunTest, DumpPrefsPrintsSortedKeysWithKinds) {
  wftest::TempDir dir;
  {
    auto prefs = engine::Prefs::Open(dir.Path());
    ASSERT_TRUE(prefs);
    prefs->Put("b", 2);
    prefs->Put("a", 0.5f);
    prefs->Put("c", std::string("x y"));
    prefs->Commit();
  }
  auto r = app::ParseOptions({"--dump-prefs", "--data-dir", dir.Str()});
  std::ostringstream out;
  EXPECT_EQ(app::Run(r.options, out), 0);
  // The keys were put in the order b, a, c, so this also proves the sorting. Each line is key,
  // kind and value with tabs between them.
  EXPECT_EQ(out.str(), "a\tfloat\t0.5\nb\tint\t2\nc\tstring\tx y\n");
}

TEST(RunTest, ScreenshotOfAHeadlessRunIsWritten) {
  wftest::TempDir dir;
  std::string shot = (dir.Path() / "out.png").string();
  auto r = app::ParseOptions({"--headless", "--frames", "5", "--data-dir", dir.Str(), "--screenshot", shot});
  std::ostringstream out;
  EXPECT_EQ(app::Run(r.options, out), 0);
  // file_size throws when the file does not exist, so a screenshot that was not written fails the
  // test as well as an empty one.
  EXPECT_GT(std::filesystem::file_size(shot), 0u);
  engine::Content::Clear();
}

TEST(RunTest, ScriptQuitsTheRunAndABadLineStopsIt) {
  wftest::TempDir dir;
  auto write = [&](const char* name, const char* text) {
    std::string p = (dir.Path() / name).string();
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before its path is handed to the run.
    std::ofstream(p) << text;
    return p;
  };
  std::string good = write("good.txt", "wait 3\nquit\n");
  auto r = app::ParseOptions({"--headless", "--data-dir", dir.Str(), "--script", good, "--trace"});
  std::ostringstream out;
  EXPECT_EQ(app::Run(r.options, out), 0);  // no --frames: the script's quit ends the run
  engine::Content::Clear();

  std::string bad = write("bad.txt", "wait 3\njump 1 2\n");
  r = app::ParseOptions({"--headless", "--data-dir", dir.Str(), "--script", bad});
  // "jump" is not accepted as a script command, and the run reports that with exit code 2 where a
  // normal end gives 0.
  EXPECT_EQ(app::Run(r.options, out), 2);
  engine::Content::Clear();
}

TEST(RunTest, SetPrefIsCommittedBeforeTheFirstFrame) {
  wftest::TempDir dir;
  // With zero frames nothing in the frame loop can have stored these values, so they must come
  // from the start of the run.
  auto r = app::ParseOptions({"--headless", "--frames", "0", "--data-dir", dir.Str(), "--set-pref", "I=int:7",
                              "--set-pref", "F=float:1.5", "--set-pref", "S=string:a b"});
  ASSERT_EQ(r.error, "");
  std::ostringstream out;
  EXPECT_EQ(app::Run(r.options, out), 0);
  engine::Content::Clear();
  // Opening the folder anew reads what reached the disk, not what the finished run held in memory.
  auto prefs = engine::Prefs::Open(dir.Path());
  ASSERT_TRUE(prefs);
  EXPECT_EQ(prefs->Int("I"), 7);
  EXPECT_FLOAT_EQ(prefs->Float("F"), 1.5f);
  EXPECT_EQ(prefs->String("S"), "a b");
}

TEST(RunTest, WaitNodeFindsTheBootSceneAndATimeoutStopsTheRunNamingTheLine) {
  wftest::TempDir dir;
  auto write = [&](const char* name, const std::string& text) {
    std::string p = (dir.Path() / name).string();
    std::ofstream(p) << text;
    return p;
  };
  // The number after the path is the longest wait in frames. It runs out well before the limit of
  // 100 frames, so a node that is not found ends in code 2 and cannot pass as a run that simply
  // reached its last frame.
  std::string found = write("found.txt", "wait-node /scr_00_00_SystemBaseControl 30\nquit\n");
  auto r = app::ParseOptions({"--headless", "--frames", "100", "--data-dir", dir.Str(), "--script", found});
  std::ostringstream out;
  EXPECT_EQ(app::Run(r.options, out), 0);
  engine::Content::Clear();

  // One frame of waiting plus a limit of five also ends long before frame 100, so the exit code
  // comes from the timeout.
  std::string missing = write("missing.txt", "wait 1\nwait-node Nowhere/At/All 5\n");
  r = app::ParseOptions({"--headless", "--frames", "100", "--data-dir", dir.Str(), "--script", missing});
  EXPECT_EQ(app::Run(r.options, out), 2);
  engine::Content::Clear();
}

TEST(RunTest, TheDataFolderAndEverythingTheRunWritesInItAreOwnerOnly) {
  wftest::TempDir dir;
  // This subfolder does not exist yet, so the run has to create it and its permissions are the
  // run's own, not those of TempDir.
  const std::filesystem::path data = dir.Path() / "data";
  auto r = app::ParseOptions({"--headless", "--frames", "1", "--data-dir", data.string()});
  std::ostringstream out;
  ASSERT_EQ(app::Run(r.options, out), 0);
  engine::Content::Clear();
  namespace fs = std::filesystem;
  const fs::perms others = fs::perms::group_all | fs::perms::others_all;
  // Masking with perms::all leaves the mode bits, and owner_all alone is 0700.
  EXPECT_EQ(fs::status(data).permissions() & fs::perms::all, fs::perms::owner_all);
  ASSERT_TRUE(fs::exists(data / "prefs.sqlite"));
  size_t files = 0;
  for (const auto& e : fs::recursive_directory_iterator(data)) {
    SCOPED_TRACE(e.path().string());
    EXPECT_EQ(e.status().permissions() & others, fs::perms::none);
    // The bool adds 1 for a regular file and 0 for a folder. The count is checked afterwards so
    // that the loop cannot pass by finding nothing.
    files += e.is_regular_file();
  }
  EXPECT_GE(files, 2u);
  // Read and write for the owner is 0600; the exact comparison also rules out the execute bit.
  EXPECT_EQ(fs::status(data / "prefs.sqlite").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
}
