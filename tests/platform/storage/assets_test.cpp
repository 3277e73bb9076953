// Packaged resources: path refusal, extension order, text and bytes, kinds, async load.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/core/Engine.h"
#include "platform/storage/Assets.h"
#include "platform/storage/Names.h"
#include "tests/platform/storage/StorageTestUtil.h"
#include "tests/support/EngineFixture.h"

namespace engine {
namespace {

using testing::LogCapture;
using testing::TempDir;
using testing::WriteFile;

// The asset root is a subfolder of the temporary one, so outside.txt lies beside it, where a path
// with ".." could reach. Root and registered kinds are shared by the whole process, so TearDown
// resets both for the next test.
class AssetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Assets::SetRoot(root.path() / "assets");
    WriteFile(root.path() / "outside.txt", "must stay unreachable");
  }
  void TearDown() override {
    AssetKinds::Reset();
    Assets::ResetRoot();
  }
  void Put(const std::string& rel, std::string_view content) { WriteFile(root.path() / "assets" / rel, content); }
  TempDir root;
  LogCapture log;
};

// Each refused path is also passed to LoadText, which must return null and log exactly one
// warning.
TEST_F(AssetsTest, PathRules) {
  struct Case {
    std::string path;
    const char* normalized;  // null: refused
  };
  // One leading slash is dropped, as in "/Sound/SoundFilePath", but a second one is refused. Two
  // dots in a row are refused even inside a name, as in "a..b". The entry with a zero byte passes
  // its length, because the string would otherwise end at the zero. The last entry is one
  // character over the limit.
  const Case cases[] = {
      {"/Sound/SoundFilePath", "Sound/SoundFilePath"},
      {"bin/zorvConfigFile", "bin/zorvConfigFile"},
      {"a-b_c.d/E9", "a-b_c.d/E9"},
      {"..", nullptr},
      {"../outside", nullptr},
      {"a/../../outside", nullptr},
      {"a/..", nullptr},
      {"a..b", nullptr},
      {"C:/Windows/win", nullptr},
      {"c:x", nullptr},
      {"http://host/x", nullptr},
      {"file:///etc/passwd", nullptr},
      {"a\\b", nullptr},
      {"\\\\server\\share", nullptr},
      {"a b", nullptr},
      {"a?b", nullptr},
      {"%2e%2e/outside", nullptr},
      {std::string("a\0b", 3), nullptr},
      {"\xc3\xa9t\xc3\xa9", nullptr},
      {"a//b", nullptr},
      {"a/./b", nullptr},
      {"./a", nullptr},
      {"a/", nullptr},
      {"/", nullptr},
      {"//a", nullptr},
      {"", nullptr},
      {std::string(names::kMaxAssetPath + 1, 'a'), nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    auto n = names::AssetPath(c.path);
    ASSERT_EQ(n.has_value(), c.normalized != nullptr);
    if (n) {
      EXPECT_EQ(*n, c.normalized);
      // Accepted paths stop here, since no files exist for them.
      continue;
    }
    // Starts the count afresh, so the one warning belongs to this path.
    log.Clear();
    EXPECT_EQ(Assets::LoadText(c.path), nullptr);
    EXPECT_EQ(log.Count(LogType::Warning), 1u);
  }
}

// The same loaded asset offers two views: text() leaves out a leading UTF-8 byte order mark, while
// bytes() returns the file as stored.
TEST_F(AssetsTest, TextStripsTheMarkAndBytesStayRaw) {
  // The length is given because the data contains a zero byte, which would end a plain C string.
  const std::string binary("\xEF\xBB\xBF\x00\x01\xff", 6);
  Put("Sound/SoundFilePath.json", "\xEF\xBB\xBF{\"m_PathArray\":[]}");
  Put("bin/zorvConfigFile.bytes", binary);
  auto text = Assets::LoadText("/Sound/SoundFilePath");
  ASSERT_TRUE(text);
  EXPECT_EQ(text->text(), "{\"m_PathArray\":[]}");
  // The mark takes three bytes in UTF-8, which is the whole difference between the two views.
  EXPECT_EQ(text->bytes().size(), text->text().size() + 3);
  EXPECT_EQ(text->Name(), "Sound/SoundFilePath");
  auto bin = Assets::LoadText("bin/zorvConfigFile");
  ASSERT_TRUE(bin);
  EXPECT_EQ(crypto::ToString(bin->bytes()), binary);
  EXPECT_EQ(Assets::LoadText("missing/thing"), nullptr);
  // A missing asset gives null without an error in the log.
  EXPECT_EQ(log.Count(LogType::Error), 0u);
}

// The name carries no extension, so x.txt and x.json compete for "t/x", and .txt wins.
TEST_F(AssetsTest, ExtensionsAreTriedInOrderAndLiveAssetsShared) {
  Put("t/x.json", "json");
  Put("t/x.txt", "txt");
  Put("t/y.csv", "csv");
  EXPECT_EQ(Assets::LoadText("t/x")->text(), "txt");
  EXPECT_EQ(Assets::LoadText("t/y")->text(), "csv");
  EXPECT_EQ(Assets::Locate("text", "t/x"), root.path() / "assets/t/x.txt");
  // Holding this pointer keeps the asset alive, so the second load, spelled with a leading slash,
  // returns the same object.
  auto a = Assets::LoadText("t/x");
  EXPECT_EQ(Assets::LoadText("/t/x"), a);
  auto all = Assets::LoadAll("text", "t");
  // Three files but two assets: x.json and x.txt share one name, which is listed once.
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0]->Name(), "t/x");
  EXPECT_EQ(all[1]->Name(), "t/y");
}

// ResetRoot drops the root chosen in SetUp, after which the folder named by WF_ASSETS is used.
TEST_F(AssetsTest, WithoutASetRootTheEnvironmentNamesTheFolder) {
  const char* before = std::getenv("WF_ASSETS");
  const std::string saved = before ? before : "";
  WriteFile(root.path() / "env" / "from_env.txt", "env");
  setenv("WF_ASSETS", (root.path() / "env").c_str(), 1);
  Assets::ResetRoot();
  auto a = Assets::LoadText("from_env");
  // The variable is put back before the first assertion, so a failed check cannot leave it changed
  // for later tests. One that was not set before is removed, not left empty.
  if (before) setenv("WF_ASSETS", saved.c_str(), 1);
  else unsetenv("WF_ASSETS");
  ASSERT_TRUE(a);
  EXPECT_EQ(a->text(), "env");
}

// An asset kind of the test's own. The kKind value has to match the name given to
// AssetKinds::Register, as Load<Blob> is called without a kind. The placeholder flag tells objects
// made for missing files from loaded ones.
struct Blob : Asset {
  static constexpr std::string_view kKind = "blob";
  Blob(std::string n, std::string c, std::string s, bool p)
      : Asset(std::move(n)), content(std::move(c)), companion(std::move(s)), placeholder(p) {}
  std::string content, companion;
  bool placeholder;
};

TEST_F(AssetsTest, RegisteredKindsLoadWithCompanionsAndPlaceholders) {
  AssetKinds::Register({"blob",
                        {".blb"},
                        [](AssetSource& s) -> std::shared_ptr<Asset> {
                          // The companion is found by swapping the extension: hero.blb goes with
                          // hero.meta.json. It is optional, and without it the blob's companion
                          // text stays empty.
                          auto extra = s.companion(".meta.json");
                          return std::make_shared<Blob>(s.name, crypto::ToString(s.bytes),
                                                        extra ? crypto::ToString(*extra) : "", false);
                        },
                        [](const std::string& name) { return std::make_shared<Blob>(name, "", "", true); }});
  Put("Sprites/hero.blb", "pixels");
  Put("Sprites/hero.meta.json", "{\"frames\":2}");
  auto hero = Assets::Load<Blob>("Sprites/hero");
  ASSERT_TRUE(hero);
  EXPECT_EQ(hero->content, "pixels");
  EXPECT_EQ(hero->companion, "{\"frames\":2}");
  auto missing = Assets::Load<Blob>("Sprites/nobody");
  ASSERT_TRUE(missing);
  EXPECT_TRUE(missing->placeholder);
  // An unknown kind has no placeholder maker to fall back on, so the result is null although a
  // file for that name exists.
  EXPECT_EQ(Assets::Load("no-such-kind", "Sprites/hero"), nullptr);
  EXPECT_EQ(log.Count(LogType::Warning), 1u);
}

class AssetsAsyncTest : public wftest::EngineTest {};

// Nothing completes before a frame runs, so a handler added after the call still gets its event. A
// missing asset also ends with done set, and its null asset is the sign of failure.
TEST_F(AssetsAsyncTest, LoadAsyncCompletesInTheNextFrame) {
  TempDir root;
  Assets::SetRoot(root.path());
  WriteFile(root.path() / "login_bonus.json", "[1,2,3]");
  auto found = Assets::LoadAsync("text", "login_bonus");
  auto missing = Assets::LoadAsync("text", "nothing_here");
  int finished = 0;
  found->finished += [&](AsyncOperation&) { ++finished; };
  EXPECT_FALSE(found->done);
  EXPECT_EQ(found->asset, nullptr);
  RunFrames(1);
  EXPECT_TRUE(found->done);
  EXPECT_EQ(finished, 1);
  ASSERT_TRUE(found->As<TextAsset>());
  EXPECT_EQ(found->As<TextAsset>()->text(), "[1,2,3]");
  EXPECT_TRUE(missing->done);
  EXPECT_EQ(missing->asset, nullptr);
  // The fixture does not reset the root, and the folder it points to is about to be deleted.
  Assets::ResetRoot();
}

}  // namespace
}  // namespace engine
