// Damaged saves met by the game itself, each run in a child process: a stage record with
// one bad value or list goes on from where it was bar that value, one that is no record
// is kept aside, and a damaged package in the download cache is fetched again.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/formats/Json.h"
#include "platform/storage/Prefs.h"
#include "tests/support/ChildRun.h"
#include "tests/support/EngineFixture.h"

namespace {
namespace fs = std::filesystem;

// The folder above the assets, from which the demo scripts are found.
const fs::path kRoot = fs::path(WF_SOURCE_ASSETS).parent_path();

// A file that cannot be opened gives an empty string, so each Count on it is 0.
std::string Read(const fs::path& p) {
  std::ifstream in(p);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Moves on by one character after each hit, so overlapping matches count too: "aa" is found twice
// in "aaa".
int Count(const std::string& out, const std::string& text) {
  int n = 0;
  for (size_t at = out.find(text); at != std::string::npos; at = out.find(text, at + 1)) ++n;
  return n;
}

// One run of the game on `dir`; its output with every Warning and Error in it.
std::string Play(const wftest::TempDir& dir, const std::string& name, std::vector<std::string> args) {
  // The common options go in front of the caller's, which keep their own order.
  args.insert(args.begin(), {"--headless", "--log", "--data-dir", dir.Str()});
  // The output file lies beside the data directory, not in it, so the game does not meet it among
  // its own files.
  const fs::path out = dir.Str() + "." + name;
  // A bad exit code is recorded but does not stop here, so the caller still gets the output for
  // its own checks.
  EXPECT_EQ(wftest::RunInChild(args, out, engine::LogType::Warning), 0) << name;
  return Read(out);
}

std::string Script(const char* name) { return (kRoot / "scripts/demo" / name).string(); }

// A first run and the house visit, which leaves the stage record at sub-stage 1 with the
// coin held.
void PlayTheHouse(const wftest::TempDir& dir) {
  Play(dir, "first", {"--frames", "1200", "--script", Script("first-run.txt")});
  // Runs on the same directory as the first run and so goes on from the state that one saved.
  Play(dir, "visit", {"--trace", "--network", "lan", "--seed", "3", "--frames", "6000", "--field", "1",
                     "--field-begin", "--script", Script("field-visit.txt")});
}

// The text must be valid JSON, as the parse result is used directly. The edit is a plain function
// pointer, so the lambdas passed in cannot capture anything.
std::string Edited(const std::string& text, void (*edit)(engine::json::Value&)) {
  engine::json::Value root = *engine::json::Parse(text);
  edit(root);
  return engine::json::Dump(root);
}

// Changes the first match only. A missing `from` fails the test and returns the text as it was, so
// a damage that was not applied does not pass unnoticed.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const auto at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// One way to spoil a record: `apply` takes the whole good record as text and returns the damaged
// one.
struct Damage {
  const char* what;
  std::string (*apply)(const std::string& record);
  const char* placed;  // the character's pose as the continue places it
};

// The pose for damages that leave the position alone. When y itself is the bad value, the row
// expects 0 in place of 0.5.
const char* kPose = "field char placed -5 0.5 2 rot";

const Damage kDamages[] = {
    {"1e999 in an object change",
     [](const std::string& r) {
       // 1e999 is beyond the range of a double, so it cannot be put into the JSON tree and dumped
       // as a number. A marker value goes in first and is swapped in the text afterwards. The
       // marker has to be unlike any other number in the record, since Replaced takes the first
       // match.
       const std::string t = Edited(r, [](engine::json::Value& j) {
         j["m_aryStgPlaceObjeUpdateMng"][9]["m_lstInfos"].push_back(
             {{"m_strPath", "nowhere"},
              {"m_lstUpdates", {{{"m_eType", 1}, {"m_aryVal", {123456789.5, 0, 0}}, {"m_strVal", ""}}}}});
       });
       return Replaced(t, "123456789.5", "1e999");
     },
     kPose},
    {"1e999 in the position",
     [](const std::string& r) {
       const std::string t = Edited(r, [](engine::json::Value& j) { j["m_stChar"]["m_vPos"]["y"] = 123456789.5; });
       return Replaced(t, "123456789.5", "1e999");
     },
     "field char placed -5 0 2 rot"},
    {"5 of 10 object-change lists",
     [](const std::string& r) {
       return Edited(r, [](engine::json::Value& j) {
         auto& a = j["m_aryStgPlaceObjeUpdateMng"];
         // Removes indexes 5 to 9 and leaves 0 to 4, so the record stays valid JSON with a list
         // that is too short.
         a.erase(a.begin() + 5, a.end());
       });
     },
     kPose},
    {"5 of 10 puzzle lists",
     [](const std::string& r) {
       return Edited(r, [](engine::json::Value& j) {
         auto& a = j["m_aryStgPzlSaveDataMng"];
         a.erase(a.begin() + 5, a.end());
       });
     },
     kPose},
    {"a puzzle list holding 5",
     [](const std::string& r) {
       // The list itself stays well formed; only the added last element is of the wrong type.
       return Edited(r, [](engine::json::Value& j) { j["m_aryStgPzlSaveDataMng"][1]["m_lstPzlSaveDatas"].push_back(5); });
     },
     kPose},
    {"a puzzle list holding \"x\"",
     [](const std::string& r) {
       return Edited(r, [](engine::json::Value& j) { j["m_aryStgPzlSaveDataMng"][1]["m_lstPzlSaveDatas"].push_back("x"); });
     },
     kPose},
};

// The house is played once and each row damages the same good record, so the rows do not build on
// one another. Each continue must restore the sub-stage, the coin and the pose, with exactly one
// warning and no error.
TEST(DamagedSaves, AStageRecordWithOneBadValueGoesOnFromWhereItWasBarThatValue) {
  wftest::TempDir dir;
  PlayTheHouse(dir);
  const std::string record = engine::Prefs::Open(dir.Path())->String("FieldSaveData1");
  // Stops early if the visit did not reach sub-stage 1, since the rows would then prove nothing.
  ASSERT_NE(record.find("\"m_eSubStageID\":1"), std::string::npos) << record.substr(0, 200);
  for (const Damage& d : kDamages) {
    SCOPED_TRACE(d.what);
    engine::Prefs::Open(dir.Path())->Put("FieldSaveData1", d.apply(record));
    const std::string out = Play(dir, "continue", {"--trace", "--network", "lan", "--seed", "3", "--frames", "500",
                                                  "--field", "1"});
    EXPECT_EQ(Count(out, "field record restored stage 1 ex -1 sub 1"), 1) << out;
    EXPECT_EQ(Count(out, "field item get 5 STAGE02_COIN"), 1);
    EXPECT_EQ(Count(out, d.placed), 1);
    // The text stops after the colon, so it matches whichever value the warning goes on to name.
    EXPECT_EQ(Count(out, "[Warning] Save record FieldSaveData1: "), 1);
    EXPECT_EQ(Count(out, "[Error]"), 0);
    // The record is whole again.
    engine::Prefs::Open(dir.Path())->Put("FieldSaveData1", record);
  }
}

TEST(DamagedSaves, AStageRecordThatIsNoRecordIsKeptAsideAndTheStageStartsAnew) {
  wftest::TempDir dir;
  PlayTheHouse(dir);
  const std::string record = engine::Prefs::Open(dir.Path())->String("FieldSaveData1");
  // The first text is cut in half and no longer parses; the second parses but is an array, not an
  // object.
  for (const std::string& bad : {record.substr(0, record.size() / 2), std::string("[1,2,3]")}) {
    SCOPED_TRACE(bad.substr(0, 40));
    engine::Prefs::Open(dir.Path())->Put("FieldSaveData1", bad);
    const std::string out = Play(dir, "anew", {"--trace", "--network", "lan", "--seed", "3", "--frames", "500",
                                              "--field", "1"});
    EXPECT_EQ(Count(out, "[Warning] Save record FieldSaveData1: the stage record is not readable and was kept under "
                         "FieldSaveData1_unreadable"),
              1)
        << out;
    // Sub 0 shows a fresh start, as the good record stood at sub-stage 1.
    EXPECT_EQ(Count(out, "field stage start scn_03_02_00_House_Liv sub 0"), 1);
    // Both passes use the same directory, so the second also shows that a newer unreadable record
    // replaces the one kept before.
    EXPECT_EQ(engine::Prefs::Open(dir.Path())->String("FieldSaveData1_unreadable"), bad);
  }
}

TEST(DamagedSaves, ADamagedCachedPackageIsFetchedAgainWithOneWarning) {
  wftest::TempDir dir;
  Play(dir, "first", {"--frames", "1200", "--script", Script("first-run.txt")});
  // Both runs get the same arguments, so the damaged package is the difference that the second one
  // has to deal with.
  const std::vector<std::string> download = {
      "--trace", "--network", "lan", "--frames", "3000", "--setting", "DL_ASSETBUNDLE_LIST=DLAssetBundleList_Demo",
      "--set-pref", "TermsOfService=int:1", "--set-pref", "GDPR_Etc=int:1", "--set-pref", "AdsGDPR=int:3",
      "--set-pref", "FirstPlayFlg=int:3", "--set-pref", "CheckedNewsIndex=int:48", "--script",
      Script("download.txt")};
  const std::string first = Play(dir, "download", download);
  ASSERT_EQ(Count(first, "title download progress 100 complete"), 1) << first;
  fs::path package;
  for (const auto& e : fs::recursive_directory_iterator(dir.Path() / "PackageCache")) {
    if (e.path().extension() == ".pkg") package = e.path();
  }
  // With no package in the cache the path is still empty, and the test stops before it reads or
  // writes anything.
  ASSERT_FALSE(package.empty());
  std::string bytes = Read(package);
  // Flips the lowest bit of the middle byte, for example 0x41 to 0x40. The file keeps its size, so
  // a check of the length alone would not notice.
  bytes[bytes.size() / 2] = static_cast<char>(bytes[bytes.size() / 2] ^ 0x01);
  // Binary mode writes the bytes unchanged, and the temporary stream closes with this statement,
  // before the next run opens the package.
  std::ofstream(package, std::ios::binary | std::ios::trunc) << bytes;

  const std::string again = Play(dir, "again", download);
  EXPECT_EQ(Count(again, "[Warning] Package cache: the cached package 'snd_10_13_me_android'"), 1) << again;
  // Only the damaged package is asked for again; the rest of the cache is still accepted.
  EXPECT_EQ(Count(again, "title download question 1 packages"), 1);
  EXPECT_EQ(Count(again, "title download progress 100 complete"), 1);
  EXPECT_EQ(Count(again, "[Error]"), 0);
}

}  // namespace
