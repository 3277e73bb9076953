// The scripted field visits played through the executable's entry with a fixed seed, each
// run in a child process on a data folder where first-run.txt has run: their field,
// system-base and scene lines (frame numbers included) against golden logs under
// tests/app/golden/, a second play with the same seed line for line the same, every run
// ending with the event-sequence queue idle and nothing logged as an error, and what each
// visit must show. After an intended change of these lines, rewrite the logs with
//   WF_UPDATE_GOLDEN=1 build/ci/tests/test_app --gtest_filter='FieldVisits*'
// and read the difference before committing it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/formats/Json.h"
#include "platform/storage/Prefs.h"
#include "tests/support/ChildRun.h"
#include "tests/support/EngineFixture.h"

namespace {
namespace fs = std::filesystem;

// Plays scripted visits through child processes and judges them by the text they print and the
// save record they leave. Play prepares a fresh data folder, runs a visit's steps on it in order
// and returns each run's output, its filtered lines and the record read after it. The
// parameterised test compares those lines with a second play and with a stored log. The tests
// after it search the raw output and parse the record for what a visit has to show. Runs of one
// visit share their folder, so a later run continues from what the earlier one saved.
const fs::path kRoot = fs::path(WF_SOURCE_ASSETS).parent_path();

// The script is a borrowed pointer: a test that builds the path in a local string has to keep that
// string alive until Play returns.
struct RunSpec {
  const char* script;  // under scripts/demo/, or null: no script
  std::vector<std::string> options;
};

struct Visit {
  const char* name;  // the golden log tests/app/golden/<name>.log
  // Order matters, since each run starts on the data folder the one before it left behind.
  std::vector<RunSpec> runs;
};

const std::vector<std::string> kCommon = {"--headless", "--trace", "--network", "lan", "--seed", "3"};

// Later tests pick visits by index, [0] for the house up to [3] for the Park, so a new visit goes
// at the end or those indices have to move with it.
std::vector<Visit> Visits() {
  return {
      {"field-visit",
       {{"field-visit.txt", {"--frames", "6000", "--field", "1", "--field-begin"}},
        {"field-continue.txt", {"--frames", "6000", "--field", "1"}},
        {nullptr, {"--frames", "500", "--field", "1"}}}},
      {"field-extra", {{"field-extra.txt", {"--frames", "3000", "--field", "1:0", "--field-begin"}}}},
      {"field-event",
       {{"field-event.txt", {"--frames", "1500", "--field", "3", "--field-begin"}},
        {"field-event.txt", {"--frames", "1500", "--field", "3"}}}},
      {"field-park",
       {{"field-puzzles.txt", {"--frames", "6000", "--field", "0", "--field-begin"}},
        {nullptr, {"--frames", "700", "--field", "0"}}}},
  };
}

// A file that cannot be opened reads as an empty string, without a failure here; callers notice it
// through their own checks.
std::string Read(const fs::path& p) {
  std::ifstream in(p);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// getline drops the line ends and yields no extra empty line after a final one, so a log written
// as lines each with "\n" splits back into the same lines.
std::vector<std::string> Split(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  return lines;
}

// The lines a golden log keeps: the field's, the system base's and the scene switches.
std::vector<std::string> Kept(const std::string& out) {
  // regex_match has to cover the whole line, so a line that merely quotes such text further in is
  // not kept.
  static const std::regex kLine(R"(^frame \d+: (field|sysbase|scene) .*)");
  std::vector<std::string> kept;
  for (const std::string& l : Split(out))
    if (std::regex_match(l, kLine)) kept.push_back(l);
  return kept;
}

// outs and records have one entry for each run, at the same index; golden runs through all of them
// in one list, with a header line before each run's kept lines.
struct Played {
  std::vector<std::string> outs;  // each run's whole output
  std::vector<std::string> golden;
  std::vector<std::string> records;  // "FieldSaveData<stage>" after each run, or empty
};

// An empty string stands for preferences that do not open. The parsing tests turn it into a
// discarded JSON value and fail there. The handle closes on return, before the next run opens the
// folder.
std::string Record(const fs::path& dir, const char* key) {
  auto prefs = engine::Prefs::Open(dir);
  return prefs ? prefs->String(key) : std::string();
}

// Failures here are EXPECTs, so a run that ends with the wrong exit code is reported and the
// remaining runs still play; the caller gets an entry for every run either way.
Played Play(const Visit& v, const char* recordKey) {
  wftest::TempDir dir;
  Played p;
  const std::string first = (kRoot / "scripts/demo/first-run.txt").string();
  // This run only brings the folder past the first start. Its output goes to a file of its own and
  // enters neither outs nor golden.
  EXPECT_EQ(wftest::RunInChild({"--headless", "--frames", "1200", "--data-dir", dir.Str(), "--script", first},
                               dir.Str() + ".first"),
            0);
  for (size_t i = 0; i < v.runs.size(); ++i) {
    const RunSpec& r = v.runs[i];
    std::vector<std::string> args = kCommon;
    args.insert(args.end(), {"--data-dir", dir.Str()});
    // Joining paths with / drops the left side when the right side is absolute, so a script
    // written to a temporary folder can be passed by its full path in place of a name under
    // scripts/demo.
    if (r.script) args.insert(args.end(), {"--script", (kRoot / "scripts/demo" / r.script).string()});
    args.insert(args.end(), r.options.begin(), r.options.end());
    const fs::path out = dir.Str() + ".run" + std::to_string(i);
    EXPECT_EQ(wftest::RunInChild(args, out), 0) << v.name << " run " << i;
    p.outs.push_back(Read(out));
    // The header names script and options, as in "== field-continue.txt --frames 6000 --field 1",
    // so a change to a visit's options shows up as a difference from the golden log too.
    std::string head = "== " + std::string(r.script ? r.script : "(no script)");
    for (const auto& o : r.options) head += " " + o;
    p.golden.push_back(head);
    for (auto& l : Kept(p.outs.back())) p.golden.push_back(std::move(l));
    // The record is read now because the next run may overwrite it; records[0] is therefore the
    // state between the first and the second run.
    p.records.push_back(Record(dir.Str(), recordKey));
  }
  return p;
}

size_t Find(const std::string& out, const std::string& text, size_t from = 0) { return out.find(text, from); }
bool Has(const std::string& out, const std::string& text) { return Find(out, text) != std::string::npos; }
// Whether the lines appear in this order.
bool InOrder(const std::string& out, const std::vector<std::string>& texts) {
  size_t at = 0;
  for (const auto& t : texts) {
    // Each text is taken at its earliest place after the previous match, and other lines may lie
    // between.
    at = Find(out, t, at);
    if (at == std::string::npos) return false;
    // Stepping one character on makes a text listed twice in a row need two occurrences; without
    // it the same line would satisfy both.
    ++at;
  }
  return true;
}
int Count(const std::string& out, const std::string& text) {
  int n = 0;
  for (size_t at = Find(out, text); at != std::string::npos; at = Find(out, text, at + 1)) ++n;
  return n;
}

class FieldVisits : public ::testing::TestWithParam<Visit> {};

// Plays the visit twice, each time on a new folder, and compares the two plays first. Then it
// checks the first play's raw output for errors and for an idle queue, and last its filtered lines
// against the stored log. That order means rewriting the log does not bypass the repeat and error
// checks.
TEST_P(FieldVisits, MatchTheirGoldenLogAndRepeatWithTheSameSeed) {
  const Visit& v = GetParam();
  // The record is not looked at in this test, so the same key serves visits of other stages as
  // well.
  const Played a = Play(v, "FieldSaveData1");
  const Played b = Play(v, "FieldSaveData1");
  EXPECT_EQ(a.golden, b.golden) << "a second play with the same seed differs";

  for (size_t i = 0; i < a.outs.size(); ++i) {
    SCOPED_TRACE(v.name + std::string(" run ") + std::to_string(i));
    const std::string& out = a.outs[i];
    EXPECT_FALSE(Has(out, "[Error]") || Has(out, "[Assert]") || Has(out, "[Exception]")) << out;
    // The queue ends idle: after the last sequence line of the run comes "field seq idle".
    const size_t last = out.rfind(": field seq ");
    // The compared text is 17 characters long, line end included. A run without any sequence line
    // has nothing to end and passes.
    if (last != std::string::npos) {
      EXPECT_EQ(out.compare(last, 17, ": field seq idle\n"), 0) << out.substr(last, 80);
    }
  }

  const fs::path golden = kRoot / "tests/app/golden" / (std::string(v.name) + ".log");
  std::string want;
  for (const auto& l : a.golden) want += l + "\n";
  if (std::getenv("WF_UPDATE_GOLDEN")) {
    fs::create_directories(golden.parent_path());
    std::ofstream(golden) << want;
    // The skip leaves the test here, so a rewritten log is not compared with itself.
    GTEST_SKIP() << "rewrote " << golden;
  }
  ASSERT_TRUE(fs::exists(golden)) << golden << " is missing; WF_UPDATE_GOLDEN=1 writes it";
  const std::vector<std::string> have = Split(Read(golden));
  for (size_t i = 0; i < std::max(have.size(), a.golden.size()); ++i) {
    const std::string got = i < a.golden.size() ? a.golden[i] : "(end)";
    const std::string exp = i < have.size() ? have[i] : "(end)";
    ASSERT_EQ(got, exp) << "first difference from " << golden << " at line " << i + 1
                        << "; WF_UPDATE_GOLDEN=1 rewrites it after an intended change";
  }
}

INSTANTIATE_TEST_SUITE_P(Scripts, FieldVisits, ::testing::ValuesIn(Visits()),
                         [](const auto& info) {
                           // GoogleTest allows no dash in a parameter's name, so field-visit
                           // becomes field_visit in the test's name; the log file keeps the dash.
                           std::string n = info.param.name;
                           for (char& c : n)
                             if (c == '-') c = '_';
                           return n;
                         });

// The pose in a record: position x y z and rotation x y z w.
std::vector<float> Pose(const std::string& record) {
  // With exceptions turned off, bad or empty text gives a discarded value, and the pose comes back
  // empty instead of ending the test by a throw. A good record gives seven floats, in the order
  // Placed returns them.
  const auto j = nlohmann::json::parse(record, nullptr, false);
  if (j.is_discarded() || !j.contains("m_stChar")) return {};
  const auto& c = j["m_stChar"];
  return {c["m_vPos"]["x"], c["m_vPos"]["y"], c["m_vPos"]["z"],
          c["m_qRot"]["x"], c["m_qRot"]["y"], c["m_qRot"]["z"], c["m_qRot"]["w"]};
}

// "field char placed x y z rot x y z w" in a run's output.
std::optional<std::vector<float>> Placed(const std::string& out) {
  static const std::regex kPlaced(R"(: field char placed (\S+) (\S+) (\S+) rot (\S+) (\S+) (\S+) (\S+)\n)");
  std::smatch m;
  // Only the first placing in the output counts; no placing at all gives nullopt, which the third
  // boot of the house visit relies on.
  if (!std::regex_search(out, m, kPlaced)) return std::nullopt;
  std::vector<float> v;
  // Starts at 1 because m[0] is the whole matched line; groups 1 to 7 are the numbers.
  for (size_t i = 1; i < m.size(); ++i) v.push_back(std::stof(m[i].str()));
  return v;
}

// Follows one save through three runs: the first leaves it in the middle of play, the second
// resumes from it and clears the stage, and the third finds nothing left to resume.
TEST(FieldVisitsTest, TheHouseVisitItsContinueAndAThirdBoot) {
  const Played p = Play(Visits()[0], "FieldSaveData1");
  ASSERT_EQ(p.outs.size(), 3u);
  const std::string& visit = p.outs[0];
  EXPECT_TRUE(InOrder(visit, {"field stage start scn_03_02_00_House_Liv sub 0\n", "field move GROUND",
                              "field char arrive", "field seq request seq_StandIn_Walk\n", "field seq step CHAR_MOVE\n",
                              "field char arrive", "field seq play seq_StandIn_Walk\n",
                              "field balloon Obj/bln_StandIn_Coin open\n", "field seq complete seq_StandIn_Walk\n",
                              "field seq idle\n", "field seq play seq_StandIn_Coin\n",
                              "field seq play seq_10_01_Icn_Get_Item_IN\n", "field get window tap\n",
                              "field seq play seq_10_01_Icn_Get_Item_OUT\n", "field item get 5 STAGE02_COIN\n",
                              "field carousel add 1 5 ", "field seq idle\n",
                              "field touch door_StandIn_01 ON_RELEASE\n",
                              "field interstitial shown\n", "field stage start scn_03_02_01_House_Kit sub 1\n",
                              "field record saved stage 1 ex -1 sub 1 playing 1\n",
                              "scene activated scn_01_00_HomeBaseControl\n"}));
  EXPECT_EQ(Count(visit, "field interstitial shown\n"), 1);
  // Each tapped ground point is reached: the next arrival lies on it.
  static const std::regex kMove(R"(field move GROUND (\S+) \S+ (\S+)\n)");
  // Both patterns capture the first and third numbers and skip the middle one, so height does not
  // enter the comparison.
  static const std::regex kArrive(R"(field char arrive (\S+) \S+ (\S+)\n)");
  int taps = 0;
  for (auto it = std::sregex_iterator(visit.begin(), visit.end(), kMove); it != std::sregex_iterator(); ++it, ++taps) {
    std::smatch arrive;
    // The search for an arrival begins right after this tap's line, so an arrival from an earlier
    // walk cannot stand in for it.
    const auto from = visit.cbegin() + (it->position() + it->length());
    ASSERT_TRUE(std::regex_search(from, visit.cend(), arrive, kArrive)) << it->str();
    EXPECT_NEAR(std::stof(arrive[1].str()), std::stof((*it)[1].str()), 0.1f) << it->str() << arrive.str();
    EXPECT_NEAR(std::stof(arrive[2].str()), std::stof((*it)[2].str()), 0.1f) << it->str() << arrive.str();
  }
  // Without this count the loop would pass when no tap was traced at all.
  EXPECT_EQ(taps, 2);

  // Home left the record at sub-stage 1, playing, with the vase's change in sub-stage 0.
  const auto record = nlohmann::json::parse(p.records[0], nullptr, false);
  ASSERT_FALSE(record.is_discarded()) << p.records[0];
  EXPECT_EQ(record["m_stStage"]["m_eSubStageID"], 1);
  EXPECT_EQ(record["m_IsPlaying"], true);
  EXPECT_EQ(record["m_stItem"]["m_lstHavItmCodes"], nlohmann::json::array({5}));
  EXPECT_EQ(record["m_stItem"]["m_lstHavItmEnableUseCnts"], nlohmann::json::array({1}));
  const auto& sub0 = record["m_aryStgPlaceObjeUpdateMng"][0]["m_lstInfos"];
  // The size has to be asserted before the entries are indexed, because reading past the end of a
  // const JSON array is undefined.
  ASSERT_EQ(sub0.size(), 1u) << sub0.dump();
  EXPECT_EQ(sub0[0]["m_strPath"], "Obj/obj_Vase");
  EXPECT_EQ(sub0[0]["m_lstUpdates"][0]["m_eType"], 0);  // ENABLE
  EXPECT_EQ(sub0[0]["m_lstUpdates"][0]["m_aryVal"][0], 0);

  // The continue puts the character exactly on the saved pose.
  const std::string& cont = p.outs[1];
  const auto placed = Placed(cont);
  ASSERT_TRUE(placed) << "no placing from the record";
  // Compared without a tolerance: the trace has to print enough digits for each number to read
  // back as the same float. An empty pose from an unreadable record fails here too.
  EXPECT_EQ(*placed, Pose(p.records[0]));
  // The saved kitchen loads first, with arrival -2. Going back to the living room is arrival 1,
  // and only there is the vase's stored change replayed. Leaving by the exit then clears the
  // stage.
  EXPECT_TRUE(InOrder(cont, {"field stage load scn_03_02_01_House_Kit sub 1 arrival -2\n",
                             "field carousel add 1 5 ", "field record restored stage 1 ex -1 sub 1\n",
                             "field stage start scn_03_02_01_House_Kit sub 1\n",
                             "field stage load scn_03_02_00_House_Liv sub 0 arrival 1\n",
                             "field replay Obj/obj_Vase\n", "field touch exit_StandIn ON_RELEASE\n",
                             "field clear stage 1 colour 1 pigments ", "scene activated scn_10_12_Result_Boot\n"}));
  const auto cleared = nlohmann::json::parse(p.records[1], nullptr, false);
  ASSERT_FALSE(cleared.is_discarded());
  // Clearing takes the record out of play, returns it to sub-stage 0 and empties the items, so the
  // coin picked up in the first run is gone.
  EXPECT_EQ(cleared["m_IsPlaying"], false);
  EXPECT_EQ(cleared["m_stStage"]["m_eSubStageID"], 0);
  EXPECT_EQ(cleared["m_stItem"]["m_lstHavItmCodes"], nlohmann::json::array());

  // A third boot starts afresh at sub-stage 0.
  const std::string& third = p.outs[2];
  // Arrival -1, with no placing and no replay, tells a fresh start from the continue above.
  EXPECT_TRUE(Has(third, "field stage load scn_03_02_00_House_Liv sub 0 arrival -1\n"));
  EXPECT_TRUE(Has(third, "field stage start scn_03_02_00_House_Liv sub 0\n"));
  EXPECT_FALSE(Placed(third));
  EXPECT_FALSE(Has(third, "field replay "));
}

TEST(FieldVisitsTest, TheExtraStageClearsThroughTheWhiteFadeAndTheStoryEventPlaysOnce) {
  // The first-run script has run, but each Play has its own folder, so the extra stage and the
  // story event below do not share a save.
  const Played ex = Play(Visits()[1], "FieldSaveData1");
  EXPECT_TRUE(InOrder(ex.outs[0], {"field stage start scn_ex_03_02_00_House_Liv sub 0\n",
                                   "field touch itm_StandIn_ExClear ON_RELEASE\n", "field ex clear stage 1 ex 0\n",
                                   "field shutdown\n", "scene activated scn_10_12_Result_Boot\n"}));
  EXPECT_EQ(Count(ex.outs[0], "field ex clear stage"), 1);

  const Played ev = Play(Visits()[2], "FieldSaveData3");
  const std::string& first = ev.outs[0];
  EXPECT_TRUE(InOrder(first, {"field stage load scn_03_04_00_Train_Sta sub 0 arrival -1\n", "menu mode None\n",
                              "field event scn_10_07_04_Event_00\n", "field event end scn_10_07_04_Event_00\n",
                              "field stage start scn_03_04_00_Train_Sta sub 0\n"}));
  // The menu stays in None for the whole event.
  const size_t load = Find(first, "field stage load scn_03_04_00_Train_Sta");
  const size_t end = Find(first, "field event end");
  ASSERT_TRUE(load != std::string::npos && end != std::string::npos);
  // The order check above already found "menu mode None" after the load and before the event, so a
  // count of one means that no other mode was set in this stretch.
  EXPECT_EQ(Count(first.substr(load, end - load), "menu mode "), 1);
  // The second run uses the same folder without --field-begin; the event stays away and the stage
  // still starts.
  EXPECT_FALSE(Has(ev.outs[1], "field event "));
  EXPECT_TRUE(Has(ev.outs[1], "field stage start scn_03_04_00_Train_Sta sub 0\n"));
}

// Uses the stage 0 record, in two runs: the first solves two puzzles and reloads the Park on the
// way, the second boots from what was saved.
TEST(FieldVisitsTest, TheParkLoadsWithoutAMissAndItsContinueHandsThePuzzleRecordsBack) {
  const Played p = Play(Visits()[3], "FieldSaveData0");
  ASSERT_EQ(p.outs.size(), 2u);
  const std::vector<std::string> load = {"field stage scn_03_01_Park LOADING\n",
                                         "field package field_audio_03_01_park COMPLETE\n"};
  for (const std::string& out : p.outs) {
    EXPECT_TRUE(InOrder(out, load));
    EXPECT_FALSE(Has(out, "ERR_END"));
    EXPECT_TRUE(Has(out, "field stage scn_03_01_Park COMPLETE\n"));
  }
  EXPECT_TRUE(InOrder(p.outs[0], {"field stage start scn_03_01_Park sub 0\n",
                                  "field answer Question/Flowerbed/bln_Flowerbed CORRECT\n",
                                  "field answer Question/Bells CORRECT\n"}));
  // A fresh start restores nothing until the path's icon reloads the Park, which hands
  // back the two solved puzzles; the continue hands back every puzzle's record before
  // the stage completes.
  const size_t reload = p.outs[0].find("field stage change 0 1\n");
  // The position has to be valid before it is used, since substr throws when given npos as its
  // start.
  ASSERT_NE(reload, std::string::npos);
  EXPECT_FALSE(Has(p.outs[0].substr(0, reload), "field restore "));
  EXPECT_TRUE(InOrder(p.outs[0].substr(reload), {"field restore Question/Flowerbed/bln_Flowerbed\n",
                                                 "field restore Question/Bells\n"}));
  EXPECT_TRUE(InOrder(p.outs[1], {"field stage scn_03_01_Park LOADING\n",
                                  "field restore Question/Flowerbed/bln_Flowerbed\n",
                                  "field restore Question/Bells\n", "field restore Question/Stones\n",
                                  "field stage scn_03_01_Park COMPLETE\n"}));
  const auto record = nlohmann::json::parse(p.records[0], nullptr, false);
  ASSERT_FALSE(record.is_discarded()) << p.records[0];
  // Three records for two solved puzzles: Question/Stones is saved as well, which is why the
  // continue restores three.
  EXPECT_EQ(record["m_aryStgPzlSaveDataMng"][0]["m_lstPzlSaveDatas"].size(), 3u);
  // No pose an animator was driving at the snapshot: the switches, bells and fountain keep
  // their authored scale (1, 1, 1) through the reload and the continue.
  for (const auto& info : record["m_aryStgPlaceObjeUpdateMng"][0]["m_lstInfos"]) {
    const std::string path = info["m_strPath"];
    for (const auto& u : info["m_lstUpdates"]) {
      // Other kinds of update carry values that are not scales, so only type 3 is held to 1.
      if (u["m_eType"] != 3) continue;  // SCAL
      for (const auto& v : u["m_aryVal"]) EXPECT_NEAR(v.get<float>(), 1.0f, 1e-5f) << path;
    }
  }
  for (const std::string& out : p.outs)
    for (const char* line : {"field replay Question/Flowerbed/bln_Flowerbed/sw_Tulip\n",
                             "field replay Question/Flowerbed/bln_Flowerbed/sw_Dial\n",
                             "field replay Question/Bells/bell_0\n", "field replay Question/Bells/bell_2\n",
                             "field replay Obj/Fountain\n"})
      EXPECT_FALSE(Has(out, line)) << line;
}

// A visit of its own, outside Visits(), so it has no golden log and is judged only by the lines
// searched for here. The first order check covers collecting the four paints and opening the box,
// the second the painting and the way out.
TEST(FieldVisitsTest, TheTreasureScriptPaintsTheBoxThenLeavesThroughTheDoorTriggerAndTheExitDoor) {
  const Visit v{"field-treasure", {{"field-treasure.txt", {"--frames", "4000", "--field", "0", "--field-begin"}}}};
  const std::string out = Play(v, "FieldSaveData0").outs[0];
  EXPECT_FALSE(Has(out, "[Error]"));
  EXPECT_TRUE(std::regex_search(out, std::regex("field pigment get [0-8]\n")));
  // Each paint through its balloon's presentation, then the box: four places painted,
  // each followed by the box again, the fourth by the complete sequence.
  EXPECT_TRUE(InOrder(out, {"field paint get 0\n", "field paint get 1\n", "field paint get 2\n", "field paint get 3\n",
                            "field icon TreBox/icn_TreBox tap\n", "field seq play seq_03_00_TreBox_IN\n"}));
  std::vector<std::string> box;
  // Builds the expected order d, IN, c, IN, b, IN, a: the box comes back in after each paint but
  // the last, where the completion lines follow directly.
  for (const char* p : {"d", "c", "b", "a"}) {
    box.push_back(std::string("field seq play seq_03_00_TreBox_Paint_") + p + "\n");
    if (std::string(p) != "a") box.push_back("field seq play seq_03_00_TreBox_IN\n");
  }
  for (const char* l : {"field treasure complete\n", "field seq play seq_03_00_TreBox_COMPLETE\n",
                        "field trigger Obj/DoorTrigger\n", "field door open\n",
                        "field clear stage 0 colour 0 pigments "}) {
    box.push_back(l);
  }
  // This search starts again from the top of the output, so it is not tied to where the first
  // chain ended.
  EXPECT_TRUE(InOrder(out, box));
  // Only the presence of the four draw lines is checked, in whatever order they came.
  for (int paint = 0; paint < 4; ++paint) EXPECT_TRUE(Has(out, "field paint draw " + std::to_string(paint) + "\n"));
}

TEST(FieldVisitsTest, OnTheParkATapOnABalloonWalksNowhereWhileTheSoundAndMoveAtEventsWalk) {
  const Visit v{"field-small-events", {{"field-small-events.txt", {"--frames", "1500", "--field", "0", "--field-begin"}}}};
  const std::string out = Play(v, "FieldSaveData0").outs[0];
  EXPECT_FALSE(Has(out, "[Error]"));
  const size_t balloon = Find(out, "field touch bln_Kiosk ON_RELEASE\n");
  const size_t chime = Find(out, "field touch Chime ON_RELEASE\n");
  ASSERT_NE(balloon, std::string::npos);
  ASSERT_NE(chime, std::string::npos);
  // The slice runs from the balloon's tap up to the chime's, so the walk that the chime itself
  // starts is left out.
  EXPECT_FALSE(Has(out.substr(balloon, chime - balloon), "field move "));
  // Two walks are wanted after the chime. The first may go anywhere on the ground; the second has
  // to head for the one fixed point, and each has to arrive.
  EXPECT_TRUE(InOrder(out.substr(chime), {"field move GROUND ", "field char arrive ",
                                          "field move GROUND 6.00 0.85 3.40\n", "field char arrive "}));
}

TEST(FieldVisitsTest, TheItemClearScriptGetsTheCoinTakesAPigmentAndClearsTheStage) {
  const Visit v{"field-item-clear", {{"field-item-clear.txt", {"--frames", "3000", "--field", "1", "--field-begin"}}}};
  const Played p = Play(v, "FieldSaveData1");
  const std::string& out = p.outs[0];
  EXPECT_FALSE(Has(out, "[Error]"));
  // The nine numbers in the clear line count pigments by index: the single 1 at index 1 is the
  // pigment from "field pigment get 1".
  EXPECT_TRUE(InOrder(out, {"field seq play seq_StandIn_Coin\n", "field seq play seq_10_01_Icn_Get_Item_IN\n",
                            "field get window tap\n", "field item get 5 STAGE02_COIN\n", "field carousel add 1 5 ",
                            "field move PIGMENT ", "field pigment get 1\n", "field touch exit_StandIn ON_RELEASE\n",
                            "field clear stage 1 colour 1 pigments 0,1,0,0,0,0,0,0,0\n",
                            "scene activated scn_10_12_Result_Boot\n"}));
  EXPECT_TRUE(Has(out, "field pigment placed slot "));
  const auto record = nlohmann::json::parse(p.records[0], nullptr, false);
  ASSERT_FALSE(record.is_discarded());
  EXPECT_EQ(record["m_IsPlaying"], false);
}

TEST(FieldVisitsTest, TheKennelIconTappedStaysHiddenThroughItsSequenceWhileTheCharacterStands) {
  // field-icons.txt up to the kennel's tap, then 300 frames and more without a move.
  wftest::TempDir dir;
  const std::string script = dir.Str() + ".kennel.txt";
  // The stream is a temporary, closed at the end of this statement, so the script is complete on
  // disk before the child reads it.
  std::ofstream(script) << "wait-node mk_Kennel 900\nwait 240\ntap-node mk_Kennel\nwait 60\ntap-node mk_Kennel\n"
                           "wait 200\ntap-node icn_Kennel\nwait 400\nquit\n";
  const Visit v{"field-kennel", {{script.c_str(), {"--seed", "7", "--frames", "3000", "--field", "0"}}}};
  const std::string out = Play(v, "FieldSaveData0").outs[0];
  EXPECT_FALSE(Has(out, "[Error]"));
  const size_t tap = Find(out, "field icon Obj/Kennel/icn_Kennel tap\n");
  ASSERT_NE(tap, std::string::npos);
  // The slice begins at the icon's tap because the marker taps before it may well move the
  // character or show the icon.
  const std::string after = out.substr(tap);
  EXPECT_TRUE(InOrder(after, {"field seq play seq_03_01_Kennel\n", "field seq idle\n"}));
  EXPECT_FALSE(Has(after, "field move "));
  EXPECT_FALSE(Has(after, "field icon Obj/Kennel/icn_Kennel show\n"));
}

TEST(FieldVisitsTest, ATapOnTheFountainWalksThereWhileItsSequencePlays) {
  // The fountain stands behind the half see-through wall: the walk ends at the wall's front.
  wftest::TempDir dir;
  const std::string script = dir.Str() + ".fountain.txt";
  std::ofstream(script) << "wait-node Fountain 900\nwait 30\ntap-node Fountain\nwait 200\nquit\n";
  const Visit v{"field-fountain", {{script.c_str(), {"--frames", "3000", "--field", "0"}}}};
  const std::string out = Play(v, "FieldSaveData0").outs[0];
  EXPECT_FALSE(Has(out, "[Error]"));
  const size_t tap = Find(out, "field touch Fountain ON_RELEASE\n");
  ASSERT_NE(tap, std::string::npos);
  // The sequence's play line comes between the move and the arrival, which shows that it does not
  // wait for the walk to finish.
  EXPECT_TRUE(InOrder(out.substr(tap), {"field seq request seq_03_01_Fountain\n", "field move WALL_FRONT ",
                                        "field seq play seq_03_01_Fountain\n", "field char arrive ",
                                        "field seq end seq_03_01_Fountain\n"}));
}

TEST(FieldVisitsTest, ATapOnAStageEventWhileTheGetWindowShowsIsTheWindowsOnly) {
  // The coin's window is up; the tap lands on the exit under it.
  wftest::TempDir dir;
  const std::string script = dir.Str() + ".window.txt";
  // The last tap aims at the exit only once Window_GetItem is there, so the window and the exit
  // compete for the same touch.
  std::ofstream(script) << "wait-node tch_StandIn_Seq 900\nwait 30\ntap-node tch_StandIn_Seq\n"
                           "wait-node bln_StandIn_Coin 400\nwait 30\ntap-node bln_StandIn_Coin\n"
                           "wait-node Window_GetItem 300\nwait 30\ntap-node exit_StandIn\nwait 200\nquit\n";
  const Visit v{"field-window", {{script.c_str(), {"--frames", "3000", "--field", "1", "--field-begin"}}}};
  const std::string out = Play(v, "FieldSaveData1").outs[0];
  EXPECT_FALSE(Has(out, "[Error]"));
  const size_t tap = Find(out, "field get window tap\n");
  ASSERT_NE(tap, std::string::npos);
  // Searched in the whole output, since the exit is not to be touched at any time in this run; the
  // walks before the window are allowed, so the move check below starts at the window's tap.
  EXPECT_FALSE(Has(out, "field touch exit_StandIn ON_RELEASE\n"));
  EXPECT_FALSE(Has(out, "field clear stage "));
  EXPECT_FALSE(Has(out.substr(tap), "field move "));
  // The tap is not lost either: it closes the pick-up, and the coin then reaches the carousel.
  EXPECT_TRUE(InOrder(out.substr(tap), {"field item get 5 STAGE02_COIN\n", "field carousel add 1 5 "}));
}

TEST(FieldVisitsTest, AStrayTapOnTheParkLosesNoBalloonForTheVisitOrTheRecord) {
  const Visit v{"field-balloons-again", {{"field-balloons-again.txt", {"--frames", "9000", "--field", "0"}}}};
  const Played p = Play(v, "FieldSaveData0");
  const std::string& out = p.outs[0];
  EXPECT_FALSE(Has(out, "[Error]"));
  const size_t reload = Find(out, "field stage change 0 1\n");
  ASSERT_NE(reload, std::string::npos);
  // Cutting at the reload lets the same balloon line mean two things: "outside" before it is the
  // stray tap's closing, "open" after it is the balloon's return.
  const std::string before = out.substr(0, reload), after = out.substr(reload);
  const char* names[] = {"Signpost", "Bench", "Well",  "Gardener", "Kiosk",  "Tree",  "Pond",   "Boat",
                         "Fence",    "Stall", "Shelf", "Flower",   "Rock",   "Bush",  "Lantern"};
  for (const char* n : names) {
    SCOPED_TRACE(n);
    // Object and balloon share the name, so Well gives "field balloon Obj/Well/bln_Well".
    const std::string bln = std::string("field balloon Obj/") + n + "/bln_" + n;
    // The first tap closed it; the reload brings it back open and replays no closing.
    EXPECT_TRUE(Has(before, bln + " outside\n"));
    EXPECT_TRUE(Has(after, bln + " open\n"));
    EXPECT_FALSE(Has(after, std::string("field replay Obj/") + n + "/bln_" + n + "\n"));
    // Its object opens it again after a tap elsewhere closed it, and it takes a tap.
    EXPECT_TRUE(InOrder(after, {bln + " close\n", bln + " open\n", bln + " tap\n"}));
  }
  EXPECT_TRUE(Has(after, "field answer Question/Flowerbed/bln_Flowerbed CORRECT\n"));
  // The record keeps none of the five that only a touch outside closed.
  const auto record = nlohmann::json::parse(p.records[0], nullptr, false);
  ASSERT_FALSE(record.is_discarded()) << p.records[0];
  for (const auto& info : record["m_aryStgPlaceObjeUpdateMng"][0]["m_lstInfos"]) {
    const std::string path = info["m_strPath"];
    // These are the first five of the names above. The record is the one left at the end of the
    // run, so it also covers what happened after the reload.
    for (const char* n : {"Signpost", "Bench", "Well", "Gardener", "Kiosk"})
      EXPECT_NE(path, std::string("Obj/") + n + "/bln_" + n);
  }
}

}  // namespace
