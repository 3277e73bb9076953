// Content packages: both forms, names, manifests, damage, double loads, Close.
#include <gtest/gtest.h>

#include "platform/storage/Packages.h"
#include "tests/platform/storage/StorageTestUtil.h"
#include "tests/support/EngineFixture.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::MakePackageFolder;
using testing::PackageFile;
using testing::PackedBytes;
using testing::TempDir;
using testing::WriteFile;

// Builds content packages in a temporary folder, opens them through the process-wide package
// registry and checks what is handed out or refused. One list of files feeds both forms:
// MakePackageFolder writes the folder and PackedBytes turns that folder into a single file, so the
// two can be held to the same answers. A loaded name stays taken until its package is closed, so
// tests that reopen a name close it first. Async requests finish only when a frame is run.
const std::vector<PackageFile> kLanguage = {
    {"LanguageCommonData", "text", "LanguageCommonData.xml", "<LanguageCommonData/>"},
    {"HintStage01", "text", "hints/HintStage01.xml", "\xEF\xBB\xBF<HintData/>"},
    {"Logo", "sprite", "logo.png", std::string("\x89PNG\0\0", 6)},
};

class PackagesTest : public wftest::EngineTest {
 protected:
  // Loaded packages and registered kinds are static state and would leak into the next test.
  // Packages are closed while their kinds still exist, and the engine fixture goes down last.
  void TearDown() override {
    Packages::CloseAll(false);
    AssetKinds::Reset();
    wftest::EngineTest::TearDown();
  }
  // Counts over the whole test, so a test comparing this with its number of bad inputs expects one
  // Error line for each of them.
  size_t Errors() const {
    size_t n = 0;
    for (auto& l : LogLines()) n += l.starts_with("Error");
    return n;
  }
  TempDir dir;
};

TEST_F(PackagesTest, FolderAndPackedFormsGiveTheSameContent) {
  fs::path folder = MakePackageFolder(dir.path() / "src", "lang_ja", kLanguage, {"scn_title"});
  WriteFile(dir.path() / "dl" / "lang_ja.pkg", PackedBytes(folder));
  // The third path has no extension and no folder of that name exists in dl, so it can only be
  // answered by finding lang_ja.pkg.
  for (fs::path path : {folder, dir.path() / "dl" / "lang_ja.pkg", dir.path() / "dl" / "lang_ja"}) {
    SCOPED_TRACE(path.string());
    auto p = Packages::Open(path);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->Name(), "lang_ja");
    EXPECT_EQ(p->Names(), (std::vector<std::string>{"LanguageCommonData", "HintStage01", "Logo"}));
    EXPECT_EQ(p->SceneNames(), std::vector<std::string>{"scn_title"});
    // The stored file is 14 bytes, a three-byte UTF-8 byte order mark and 11 characters; the text
    // asset must come back without the mark.
    EXPECT_EQ(p->GetText("HintStage01")->text(), "<HintData/>");
    // Raw bytes are compared at full length, including the two zero bytes at the end that a C
    // string would lose.
    EXPECT_EQ(crypto::ToString(*p->GetBytes("Logo")), kLanguage[2].content);
    EXPECT_EQ(p->GetText("Logo"), nullptr);  // a sprite is not a text asset
    EXPECT_EQ(p->GetText("Nope"), nullptr);
    EXPECT_EQ(p->KindOf("Logo"), "sprite");
    EXPECT_EQ(p->GetText("LanguageCommonData"), p->GetText("LanguageCommonData"));
    // Without this the next path would be refused, because it carries the same package name.
    p->Close(false);
  }
}

TEST_F(PackagesTest, SecondLoadOfALoadedPackageFailsUntilClosed) {
  fs::path folder = MakePackageFolder(dir.path(), "common", kLanguage);
  auto first = Packages::Open(folder);
  ASSERT_TRUE(first);
  EXPECT_EQ(Packages::Open(folder), nullptr);
  EXPECT_EQ(Errors(), 1u);
  // The refused second load must not disturb the package already registered under the name.
  EXPECT_EQ(Packages::Find("common"), first);
  first->Close(false);
  EXPECT_FALSE(Packages::IsLoaded("common"));
  EXPECT_TRUE(Packages::Open(folder));
}

TEST_F(PackagesTest, TakenObjectsOutliveCloseFalseButNotCloseTrue) {
  for (bool alsoTaken : {false, true}) {
    SCOPED_TRACE(alsoTaken);
    auto p = Packages::Open(MakePackageFolder(dir.path(), "pack_close", kLanguage));
    ASSERT_TRUE(p);
    auto text = p->GetText("LanguageCommonData");
    Ref<Package> handle(p.get());
    Ref<TextAsset> ref(text.get());
    p->Close(alsoTaken);
    // p still owns the C++ object here, so the Ref turns false because the package was closed, not
    // because it was freed.
    EXPECT_FALSE(handle);
    EXPECT_EQ(p->Names(), std::vector<std::string>{});
    // This asset was not fetched before the close, so the null shows that a closed package loads
    // nothing new.
    EXPECT_EQ(p->GetText("HintStage01"), nullptr);
    EXPECT_EQ(bool(ref), !alsoTaken);
    // The shared pointer keeps the object alive in both rounds; Close(true) empties its text,
    // Close(false) leaves it intact.
    EXPECT_EQ(text->text(), alsoTaken ? "" : "<LanguageCommonData/>");
  }
}

TEST_F(PackagesTest, PackageNamesOutsideTheAlphabetAreRefused) {
  // Each name has a fault of its own kind; the fourth is a two-byte UTF-8 letter, so letters
  // beyond ASCII are refused too.
  const char* names[] = {"bad-name", "dot.name", "sp ace", "\xc3\xbc", "semi;colon"};
  for (const char* name : names) {
    SCOPED_TRACE(name);
    fs::path folder = MakePackageFolder(dir.path(), name, kLanguage);
    EXPECT_EQ(Packages::Open(folder), nullptr);
    EXPECT_FALSE(Packages::IsLoaded(name));
  }
  EXPECT_EQ(Errors(), std::size(names));
  EXPECT_TRUE(Packages::Open(MakePackageFolder(dir.path(), "Good_01_android", kLanguage)));
}

TEST_F(PackagesTest, BadManifestsAreRefused) {
  const char* manifests[] = {
      "",
      "not json",
      "[]",
      "{}",
      R"({"assets":[{"name":"a","kind":"text","file":"../escape.txt"}]})",
      R"({"assets":[{"name":"a","kind":"text","file":"/etc/passwd"}]})",
      R"({"assets":[{"name":"a","kind":"text","file":"a\\b.txt"}]})",
      R"({"assets":[{"name":"a","kind":"text","file":"a.txt"},{"name":"a","kind":"text","file":"b.txt"}]})",
      R"({"assets":[{"name":"","kind":"text","file":"a.txt"}]})",
      R"({"assets":[{"name":"a","kind":7,"file":"a.txt"}]})",
      R"({"assets":[],"scenes":[3]})",
  };
  // The file really exists where "../escape.txt" leads from pkg, so that manifest cannot be
  // refused merely for naming a missing file.
  WriteFile(dir.path() / "escape.txt", "outside");
  for (const char* m : manifests) {
    SCOPED_TRACE(m);
    WriteFile(dir.path() / "pkg" / "manifest.json", m);
    WriteFile(dir.path() / "pkg" / "a.txt", "a");
    EXPECT_EQ(Packages::Open(dir.path() / "pkg"), nullptr);
  }
  EXPECT_EQ(Errors(), std::size(manifests));
}

TEST_F(PackagesTest, DamagedPackedFilesFailWithoutCrashing) {
  const crypto::Bytes good = PackedBytes(MakePackageFolder(dir.path() / "src", "dmg", kLanguage));
  struct Case {
    const char* what;
    std::function<void(crypto::Bytes&)> damage;
    bool opens;  // the table is intact but an entry's data is not
  };
  // Cutting to 12 bytes ends the file just before the entry count in bytes 12 to 15. A shortened
  // data section is refused at Open, while a flipped byte of the same length is noticed only when
  // its entry is read.
  const Case cases[] = {
      {"empty", [](crypto::Bytes& b) { b.clear(); }, false},
      {"bad magic", [](crypto::Bytes& b) { b[0] = 'X'; }, false},
      {"cut in the header", [](crypto::Bytes& b) { b.resize(12); }, false},
      {"cut in the data", [](crypto::Bytes& b) { b.resize(b.size() - 3); }, false},
      {"huge entry count", [](crypto::Bytes& b) { b[12] = b[13] = b[14] = b[15] = 0xff; }, false},
      {"flipped data byte", [](crypto::Bytes& b) { b.back() ^= 1; }, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    crypto::Bytes bytes = good;
    c.damage(bytes);
    WriteFile(dir.path() / "dl" / "dmg.pkg", bytes);
    auto p = Packages::Open(dir.path() / "dl" / "dmg.pkg");
    ASSERT_EQ(bool(p), c.opens);
    if (p) {
      // Logo is last in kLanguage, so the flipped final byte falls in its data; the entries before
      // it must stay readable.
      EXPECT_EQ(p->GetBytes("Logo"), std::nullopt);  // the last entry's CRC fails
      EXPECT_TRUE(p->GetText("LanguageCommonData"));
      p->Close(true);
    }
  }
}

// kKind holds the same string the factory is registered under, and the inherited constructor lets
// that factory build a Clip from a name.
struct Clip : Asset {
  static constexpr std::string_view kKind = "clip";
  using Asset::Asset;
  size_t samples = 0;
};

TEST_F(PackagesTest, OtherModulesHookTheirKindsAndAsyncCallsCompleteNextFrame) {
  AssetKinds::Register({"clip", {".wav"}, [](AssetSource& s) -> std::shared_ptr<Asset> {
                          auto c = std::make_shared<Clip>(s.name);
                          c->samples = s.bytes.size();
                          return c;
                        }, nullptr});
  MakePackageFolder(dir.path(), "se_common",
                    {{"se_tap", "clip", "se/tap.wav", "1234"}, {"se_ok", "clip", "se/ok.wav", "12"},
                     {"notes", "text", "notes.txt", "n"}});
  auto open = Packages::OpenAsync(dir.path() / "se_common");
  // The request must still be open right after the call; callers may rely on completion arriving
  // with a frame.
  EXPECT_FALSE(open->done);
  RunFrames(1);
  ASSERT_TRUE(open->done);
  ASSERT_TRUE(open->package) << open->error;
  EXPECT_EQ(open->package->Get<Clip>("se_tap")->samples, 4u);
  auto all = open->package->GetAllAsync("clip");
  EXPECT_FALSE(all->done);
  RunFrames(1);
  ASSERT_TRUE(all->done);
  ASSERT_EQ(all->assets.size(), 2u);
  // Results follow the order of the manifest: se_tap is at 0 and se_ok at 1, where sorting by name
  // would swap them.
  EXPECT_EQ(all->assets[1]->Name(), "se_ok");

  // A failed open also sets done, with a null package and an error text, so a caller waiting on
  // done is not left hanging.
  auto missing = Packages::OpenAsync(dir.path() / "absent");
  RunFrames(1);
  EXPECT_TRUE(missing->done);
  EXPECT_EQ(missing->package, nullptr);
  EXPECT_NE(missing->error, "");
}

}  // namespace
}  // namespace engine
