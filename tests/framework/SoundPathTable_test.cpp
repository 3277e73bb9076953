// The packaged sound list read into name -> resource path tables with a path setting.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <optional>

#include "framework/zorvUtilSoundManager.h"
#include "platform/storage/Assets.h"
#include "tests/support/EngineFixture.h"

namespace {

using zorvUtil::SoundManager;
using Table = std::map<std::string, std::string>;

// Has one name twice with different extensions, an effect in a subfolder, and a folder whose own
// name contains ".ogg".
const char* kSample = R"({"m_PathArray":[
  "Assets/Resources/Sounds/snd_a.ogg",
  "Assets/Resources/Sounds/SE/snd_b.wav",
  "Assets/Resources/Sounds/sub.ogg.d/snd_c.ogg",
  "Assets/Resources/Sounds/snd_a.wav"]})";

struct Case {
  const char* what;
  std::optional<std::string> list;  // none: no list file
  std::string setting;
  Table expected;
  // A failing case expects a false return and exactly one error line; expected then still holds
  // the entries read before the failure.
  bool fails;
};

class SoundPathTableTest : public wftest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The reader looks for Sound/SoundFilePath.json under the assets root, so the root is pointed
    // at the folder that WriteList fills.
    engine::Assets::SetRoot(DataDir());
    std::filesystem::create_directories(std::filesystem::path(DataDir()) / "Sound");
  }
  void TearDown() override {
    // The root outlives the fixture and must be put back, or later tests would look for their
    // assets in this folder.
    engine::Assets::ResetRoot();
    EngineTest::TearDown();
  }
  void WriteList(const std::optional<std::string>& text) {
    const auto file = std::filesystem::path(DataDir()) / "Sound" / "SoundFilePath.json";
    // Removed first, so that a case without a list does not find the file of the case before it.
    // Removing a file that does not exist is no error here.
    std::filesystem::remove(file);
    if (text) std::ofstream(file) << *text;
  }
  int Errors() {
    int n = 0;
    // The log keeps growing over the cases, so callers compare the count before and after. The
    // prefix has to match the logged text letter for letter, spelling included.
    for (const auto& l : LogLines()) n += l.starts_with("Error: error!! SerachSoundFile:") ? 1 : 0;
    return n;
  }
};

}  // namespace

TEST_F(SoundPathTableTest, EntriesAreSelectedStrippedAndNamedByFile) {
  // The setting may match anywhere in an entry; the resource path starts after "Resources/". So
  // "Assets/Resources/Sounds/sub.ogg.d/snd_c.ogg" loses ".ogg" twice and becomes
  // "Sounds/sub.d/snd_c", filed under "snd_c".
  const Case cases[] = {
      {"music folder only", kSample, "Assets/Resources/Sounds/snd_", {{"snd_a", "Sounds/snd_a"}}, false},
      {"every occurrence of the extension goes; the first entry of a name wins",
       kSample,
       "Assets/Resources/Sounds/",
       {{"snd_a", "Sounds/snd_a"}, {"snd_b", "Sounds/SE/snd_b"}, {"snd_c", "Sounds/sub.d/snd_c"}},
       false},
      {"nothing selected", kSample, "Assets/Resources/Voices/", {}, false},
      {"a setting without Resources ends at the first kept entry", kSample, "Sounds/SE", {}, true},
      {"entries before a failure stay",
       R"({"m_PathArray":["Assets/Resources/Sounds/snd_x.ogg","Assets/Resources/Sounds/snd_noext"]})",
       "Assets/Resources/Sounds/",
       {{"snd_x", "Sounds/snd_x"}},
       true},
      {"no list", std::nullopt, "Assets/Resources/Sounds/", {}, true},
      {"not JSON", "m_PathArray: []", "Assets/Resources/Sounds/", {}, true},
      {"no key: nothing listed", R"({"other":1})", "Assets/Resources/Sounds/", {}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WriteList(c.list);
    const int before = Errors();
    std::unordered_map<std::string, std::string> table;
    EXPECT_EQ(SoundManager::ReadSoundList(c.setting, table), !c.fails);
    // Copied into an ordered map, because the iteration order of an unordered one is unspecified
    // and would make failure messages hard to read.
    EXPECT_EQ(Table(table.begin(), table.end()), c.expected);
    EXPECT_EQ(Errors() - before, c.fails ? 1 : 0);
  }
}

TEST_F(SoundPathTableTest, TheManagerReadsMusicAndEffectTablesAtItsFirstFrame) {
  WriteList(kSample);
  engine::Node* n = engine::Node::Create("SoundManager");
  // Inactive until both path settings are in place.
  n->Activate(false);
  auto* m = n->Add<SoundManager>().Get();
  m->m_BgmPath = "Assets/Resources/Sounds/snd_";
  m->m_SePath = "Assets/Resources/Sounds/SE/";
  n->Activate(true);
  // Activation alone reads nothing; the tables fill in the frame that follows.
  EXPECT_TRUE(m->m_BgmPathDict.empty());
  RunFrames(1);
  // The music setting ends in "snd_", so the entry under SE/ does not match it and goes to the
  // effect table only.
  EXPECT_EQ(Table(m->m_BgmPathDict.begin(), m->m_BgmPathDict.end()), (Table{{"snd_a", "Sounds/snd_a"}}));
  EXPECT_EQ(Table(m->m_SePathDict.begin(), m->m_SePathDict.end()), (Table{{"snd_b", "Sounds/SE/snd_b"}}));
  EXPECT_NE(m->PlaySE("snd_b"), nullptr);  // no file: the generated stand-in plays
}
