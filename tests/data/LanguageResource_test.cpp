// The language service: device-language choice, package load and common messages.
#include "data/LangugeResourceManager.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/Node.h"
#include "platform/device/Device.h"
#include "platform/storage/Assets.h"
#include "platform/storage/Packages.h"
#include "tests/data/LanguageTestPackages.h"
#include "tests/support/EngineFixture.h"

namespace fs = std::filesystem;
using eLANG_LIST = LangugeResourceManager::eLANG_LIST;
using eMSG_LIST = LanguageCommonData::eMSG_LIST;

namespace {

// Tests the language service from the device language to the message text on screen. The fixture
// points the asset root into the test's data folder, writes packages there, sets the device locale
// and then adds the service, which begins loading in the first frame. From there the tests follow
// the three outcomes: the wanted package loads, English stands in for a missing package or for
// missing entries, or the service reports failure because English itself cannot be used. Message
// ids are positions in the table, so several tests check lengths and gaps.
class LanguageTest : public wftest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Must come before any package is written, since AddLanguage asks Assets for its streaming
    // folder.
    engine::Assets::SetRoot(fs::path(DataDir()) / "assets");
  }
  void TearDown() override {
    engine::Assets::ResetRoot();
    EngineTest::TearDown();
  }

  // Texts are the prefix followed by the position: three messages with prefix han give han0, han1
  // and han2.
  void AddLanguage(const std::string& package, int messages, const std::string& prefix) {
    langtest::WritePackage(engine::Assets::StreamingFolder(), package,
                           {{"LanguageCommonData", langtest::MessageTable(messages, prefix)}});
  }
  // The system scene's two services on a device set to `locale`; the language service
  // starts loading in the first frame.
  LangugeResourceManager* StartServices(const std::string& locale = "en_US.UTF-8") {
    // Set before the service exists, because the locale decides which package the first frame
    // starts to load.
    engine::device::DeviceSystem::Get().SetLanguageSetting(locale);
    engine::Node* n = engine::Node::Create("SystemServices");
    n->Add<AssetBundleManager>();
    return n->Add<LangugeResourceManager>().Get();
  }
  // Matches a complete line, including its level prefix such as Log or Error.
  bool Logged(const std::string& line) const {
    auto lines = LogLines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
};

}  // namespace

TEST(LanguageChoice, DeviceLanguageSelectsItsPackage) {
  using engine::device::Language;
  struct Case {
    Language device;
    eLANG_LIST lang;
    const char* package;
  };
  // Chinese without a script shares the package of Simplified Chinese, and languages that have no
  // package of their own get English.
  const Case cases[] = {
      {Language::Japanese, eLANG_LIST::JAPANESE, "language_ja"},
      {Language::Spanish, eLANG_LIST::SPAIN, "language_es"},
      {Language::Korean, eLANG_LIST::HANGUL, "language_ko"},
      {Language::Chinese, eLANG_LIST::CHINA_KAN, "language_ch_kan"},
      {Language::ChineseSimplified, eLANG_LIST::CHINA_KAN, "language_ch_kan"},
      {Language::ChineseTraditional, eLANG_LIST::CHINA_HAN, "language_ch_han"},
      {Language::English, eLANG_LIST::ENGLISH, "language_en"},
      {Language::Portuguese, eLANG_LIST::ENGLISH, "language_en"},
      {Language::French, eLANG_LIST::ENGLISH, "language_en"},
      {Language::Unknown, eLANG_LIST::ENGLISH, "language_en"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(engine::EnumName(c.device));
    const eLANG_LIST lang = LangugeResourceManager::LanguageFor(c.device);
    EXPECT_EQ(lang, c.lang);
    EXPECT_STREQ(LangugeResourceManager::PackageName(lang), c.package);
  }
}

TEST(LanguageChoice, MessageIdsKeepTheirTablePositions) {
  // Messages are looked up by the number of their id, so an id that moved would show another
  // message's text.
  const std::pair<eMSG_LIST, int> cases[] = {
      {eMSG_LIST::BGM_INTRO_TEXT, 0},      {eMSG_LIST::POPUP_OK, 67},
      {eMSG_LIST::POPUP_TAKEOVER_ERROR_TEXT_ERR_EXEC, 112}, {eMSG_LIST::POPUP_RECORD_RECV, 117},
      {eMSG_LIST::POPUP_OMAKE_ST9, 308},   {eMSG_LIST::POPUP_GDPR_INPUTAGE_AMERICA, 311},
      {eMSG_LIST::POPUP_SHOP_REMOVE_MSG, 315}, {eMSG_LIST::POPUP_GDPR_INPUTAGE_TEXT_COUNTRY, 317},
      {eMSG_LIST::POPUP_INFO_TEXT_6_1, 338},
  };
  for (auto [id, pos] : cases) EXPECT_EQ(static_cast<int>(id), pos) << engine::EnumName(id);
  EXPECT_EQ(engine::EnumParse<eMSG_LIST>("POPUP_OK"), eMSG_LIST::POPUP_OK);
  // Positions 0 to 338 make 339 places; taking off the seven reserved ones leaves 332 named ids.
  // Position 113 is a reserved one, so it has no name.
  EXPECT_EQ(engine::EnumMembers<eMSG_LIST>().size(), 339u - 7u);  // seven reserved positions
  EXPECT_TRUE(engine::EnumName(static_cast<eMSG_LIST>(113)).empty());
}

TEST_F(LanguageTest, StartLoadsThePackageOfTheDeviceLanguage) {
  // English is present as well, so the result shows a choice by locale and not just the only
  // package found.
  AddLanguage("language_ch_han", 3, "han");
  AddLanguage("language_en", 3, "en");
  auto* lang = StartServices("zh_TW.UTF-8");
  EXPECT_FALSE(lang->IsReady());
  ASSERT_TRUE(RunUntil([&] { return lang->IsReady(); }, 10));
  EXPECT_EQ(lang->m_eLang, eLANG_LIST::CHINA_HAN);
  EXPECT_EQ(lang->m_LanguageAssetBundle->Name(), "language_ch_han");
  EXPECT_EQ(LangugeResourceManager::GetCommonMessage(static_cast<eMSG_LIST>(2)), "han2");
  EXPECT_EQ(lang->m_CommonList[1].m_Id, "ID1");
}

TEST_F(LanguageTest, IdsBeyondTheTableGiveEmptyText) {
  AddLanguage("language_en", 100, "m");
  auto* lang = StartServices();
  // Id 67 lies inside the table of 100, so the empty text comes from asking before the first
  // frame, not from the range.
  EXPECT_EQ(LangugeResourceManager::GetCommonMessage(eMSG_LIST::POPUP_OK), "");  // not parsed yet
  ASSERT_TRUE(RunUntil([&] { return lang->IsReady(); }, 10));
  EXPECT_EQ(LangugeResourceManager::GetCommonMessage(static_cast<eMSG_LIST>(99)), "m99");
  // The table holds ids 0 to 99: 100 is the first one past the end, and -1 checks the lower bound.
  for (int id : {100, 150, -1}) {
    EXPECT_EQ(LangugeResourceManager::GetCommonMessage(static_cast<eMSG_LIST>(id)), "") << id;
  }
  EXPECT_TRUE(Logged("Log: LangugeResourceManager not found instance!!"));
}

TEST_F(LanguageTest, NoInstanceGivesEmptyText) {
  EXPECT_EQ(LangugeResourceManager::GetCommonMessage(eMSG_LIST::POPUP_OK), "");
  EXPECT_TRUE(Logged("Log: LangugeResourceManager not found instance!!"));
}

TEST_F(LanguageTest, ParsingAgainRebuildsTheList) {
  AddLanguage("language_ko", 5, "ko");
  auto* lang = StartServices();
  // Called directly, this has the service ready on return, without running a frame.
  lang->LoadAssetBundle(eLANG_LIST::HANGUL);
  ASSERT_TRUE(lang->IsReady());
  // A second parse must replace the list; if it appended, there would be ten entries instead of
  // five.
  lang->LoadCommonData();
  EXPECT_EQ(lang->m_CommonList.size(), 5u);
  EXPECT_EQ(lang->m_CommonList[4].m_Text, "ko4");
}

TEST_F(LanguageTest, MissingPackageFallsBackToEnglishOnce) {
  AddLanguage("language_en", 2, "en");
  auto* lang = StartServices("ja_JP.UTF-8");
  ASSERT_TRUE(RunUntil([&] { return lang->IsReady(); }, 20));
  // The missing Japanese package is reported even though the fallback succeeds, and the service
  // then states English as its language.
  EXPECT_TRUE(Logged("Error: Error!! Language Asset bundle none!!"));
  EXPECT_EQ(lang->m_eLang, eLANG_LIST::ENGLISH);
  EXPECT_EQ(LangugeResourceManager::GetCommonMessage(static_cast<eMSG_LIST>(1)), "en1");
}

TEST_F(LanguageTest, NoPackageAtAllLeavesTheServiceNotReady) {
  auto* lang = StartServices("ko_KR.UTF-8");
  RunFrames(20);
  EXPECT_FALSE(lang->IsReady());
  auto lines = LogLines();
  // One line is for the Korean package and one for the English fallback. A higher count would mean
  // that the fallback keeps trying.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "Error: Error!! Language Asset bundle none!!"), 2);
}

namespace {

// The last field is the part of the file name that both the service and an error line have to
// contain.
struct NoEnglishRow {
  const char* what;
  const char* table;  // nullptr: no English package at all
  const char* named;
};
// GoogleTest finds this overload through the row's namespace and prints the label instead of the
// raw bytes of the struct.
void PrintTo(const NoEnglishRow& r, std::ostream* os) { *os << r.what; }

class LanguageWithoutEnglish : public LanguageTest, public ::testing::WithParamInterface<NoEnglishRow> {};

// The texts are the complete expected list in order, and the last field is the reason that must
// appear in the log.
struct LackingRow {
  const char* what;
  std::string table;
  std::vector<std::string> texts;
  const char* logged;
};
void PrintTo(const LackingRow& r, std::ostream* os) { *os << r.what; }

class LanguageLackingEntries : public LanguageTest, public ::testing::WithParamInterface<LackingRow> {};

// The Korean table without the entry of ID2: later entries keep their ids.
std::string TableWithoutTheThirdEntry() {
  std::string t = langtest::MessageTable(4, "ko");
  const std::string gone = "<LanguageCommonData><m_Id>ID2</m_Id><m_Text>ko2</m_Text></LanguageCommonData>\n";
  // The fragment must match the output of MessageTable exactly, line break included; if it were
  // not found, erase would throw std::out_of_range.
  t.erase(t.find(gone), gone.size());
  return t;
}

}  // namespace

TEST_P(LanguageWithoutEnglish, TheServiceSaysWhichFileIsMissing) {
  const NoEnglishRow& r = GetParam();
  // A null table writes no package at all, which differs from a package whose table is unusable.
  if (r.table) langtest::WritePackage(engine::Assets::StreamingFolder(), "language_en", {{"LanguageCommonData", r.table}});
  auto* lang = StartServices();
  RunFrames(20);
  EXPECT_TRUE(lang->HasFailed());
  EXPECT_NE(lang->UnusableFile().find(r.named), std::string::npos) << lang->UnusableFile();
  bool named = false;
  // The level and the file must stand in the same line; one such line among all of them is enough.
  for (const auto& line : LogLines()) named |= line.rfind("Error: ", 0) == 0 && line.find(r.named) != std::string::npos;
  EXPECT_TRUE(named);
}

// A missing package is named alone, while an unusable table is named inside its package.
// Well-formed XML without a single message counts as unusable too.
INSTANTIATE_TEST_SUITE_P(
    Rows, LanguageWithoutEnglish,
    ::testing::Values(NoEnglishRow{"no package", nullptr, "language_en"},
                      NoEnglishRow{"broken XML", "<ArrayOfLanguageCommonData><LanguageCommonData>",
                                   "language_en/LanguageCommonData"},
                      NoEnglishRow{"no message", "<ArrayOfLanguageCommonData/>", "language_en/LanguageCommonData"}));

TEST_P(LanguageLackingEntries, ShowTheirEnglishTextAndNameTheFile) {
  const LackingRow& r = GetParam();
  // The English table sets the full length: with four entries here, the Korean list is filled up
  // to four.
  AddLanguage("language_en", 4, "en");
  langtest::WritePackage(engine::Assets::StreamingFolder(), "language_ko", {{"LanguageCommonData", r.table}});
  auto* lang = StartServices("ko_KR.UTF-8");
  ASSERT_TRUE(RunUntil([&] { return lang->IsReady(); }, 20));
  // Gaps filled from English do not count as a failure, unlike an unusable English package.
  EXPECT_FALSE(lang->HasFailed());
  std::vector<std::string> texts;
  for (const auto& m : lang->m_CommonList) texts.push_back(m.m_Text);
  EXPECT_EQ(texts, r.texts);
  bool named = false;
  for (const auto& line : LogLines()) {
    named |= line.find("language_ko/LanguageCommonData") != std::string::npos && line.find(r.logged) != std::string::npos;
  }
  EXPECT_TRUE(named);
}

// Gaps are filled by id, not by order. Without ID2 the list becomes ko0, ko1, en2, ko3; filling by
// order would move ko3 to position 2 and put English at the end. A table that cannot be parsed
// gives English for all four.
INSTANTIATE_TEST_SUITE_P(
    Rows, LanguageLackingEntries,
    ::testing::Values(
        LackingRow{"a shorter table", langtest::MessageTable(2, "ko"), {"ko0", "ko1", "en2", "en3"}, "lacks 2 entries"},
        LackingRow{"an entry left out in the middle", TableWithoutTheThirdEntry(), {"ko0", "ko1", "en2", "ko3"},
                   "lacks 1 entries"},
        LackingRow{"broken XML", "<ArrayOfLanguageCommonData><Lang", {"en0", "en1", "en2", "en3"},
                   "the English texts are shown"}));
