// The hint tables: one stage at a time from the language package, first match wins.
#include "data/HintManager.h"

#include <gtest/gtest.h>

#include "data/LangugeResourceManager.h"
#include "platform/core/Node.h"
#include "platform/storage/Package.h"
#include "platform/storage/Packages.h"
#include "tests/data/LanguageTestPackages.h"
#include "tests/support/EngineFixture.h"

namespace fs = std::filesystem;
using eFieldSTAGE = scr_GameDataInfo::eFieldSTAGE;
using eTYPE_LIST = HintData::eTYPE_LIST;
using langtest::Hint;
using langtest::HintTable;

namespace {

// Drives the hint lookup against small language packages written for each test. The fixture puts
// the language service and the hint manager on one node and sets the service's package directly,
// without its normal loading. A request that names a stage loads that stage's table into the
// manager, and requests without a stage search the table already loaded. Swapping packages between
// requests therefore shows when a table is read again.
class HintManagerTest : public wftest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Node* n = engine::Node::Create("SystemServices");
    lang = n->Add<LangugeResourceManager>().Get();
    hints = n->Add<HintManager>().Get();
  }
  // Opens a language package with the given tables and makes it the current one.
  void UsePackage(const std::string& name, const langtest::Entries& tables) {
    // A failed assertion here ends only this helper, not the test that called it.
    auto dir = langtest::WritePackage(fs::path(DataDir()) / "packages", name, tables);
    lang->m_LanguageAssetBundle = engine::Packages::Open(dir);
    ASSERT_NE(lang->m_LanguageAssetBundle, nullptr);
  }
  std::string FirstHint(eFieldSTAGE stage) { return hints->GetHintText(stage, 1, 1, 1, eTYPE_LIST::HINT); }

  LangugeResourceManager* lang = nullptr;
  HintManager* hints = nullptr;
};

}  // namespace

TEST(HintTableName, StageIdPlusOneInTwoDigits) {
  EXPECT_EQ(HintManager::TableName(eFieldSTAGE::_01), "HintStage01");
  EXPECT_EQ(HintManager::TableName(eFieldSTAGE::_09), "HintStage09");
  EXPECT_EQ(HintManager::TableName(eFieldSTAGE::_nMAX), "HintStage10");  // the tutorial stage
}

TEST_F(HintManagerTest, LoadedStageIsReusedUntilAnotherIsAsked) {
  // Swapping the package between requests shows which requests parse the table again.
  auto tables = [](const std::string& tag) {
    return langtest::Entries{{"HintStage04", HintTable(Hint(1, 1, 1, {tag + " four", "a"}))},
                             {"HintStage05", HintTable(Hint(1, 1, 1, {tag + " five", "a"}))}};
  };
  UsePackage("lang_a", tables("A"));
  EXPECT_EQ(FirstHint(eFieldSTAGE::_04), "A four");
  // Loaded hints are kept by stage, not by package: the new package shows only once another stage
  // is asked for.
  UsePackage("lang_b", tables("B"));
  EXPECT_EQ(FirstHint(eFieldSTAGE::_04), "A four");  // 3, 3: parsed once
  EXPECT_EQ(FirstHint(eFieldSTAGE::_05), "B five");
  EXPECT_EQ(FirstHint(eFieldSTAGE::_04), "B four");  // 3, 4, 3: parsed three times
  EXPECT_EQ(hints->m_eNowStage, eFieldSTAGE::_04);
}

TEST_F(HintManagerTest, FirstOfTwoEqualEntriesWins) {
  UsePackage("lang", {{"HintStage02", HintTable(Hint(2, 3, 1, {"first", "a1"}) + Hint(2, 3, 1, {"second", "a2"}) +
                                                Hint(2, 3, 2, {"other", "a3"}))}});
  // This call names the stage and so loads the table; the shorter calls below rely on it having
  // run first.
  auto d = hints->GetHintData(eFieldSTAGE::_02, 2, 3, 1);
  ASSERT_TRUE(d.has_value());
  EXPECT_EQ(d->GetHintText(eTYPE_LIST::HINT), "first");
  EXPECT_EQ(hints->GetHintText(2, 3, 2, eTYPE_LIST::ANSWER), "a3");
  // An unknown sub-step gives an empty optional here, and the text form turns that into an empty
  // string.
  EXPECT_FALSE(hints->GetHintData(2, 3, 9).has_value());
  EXPECT_EQ(hints->GetHintText(2, 3, 9, eTYPE_LIST::HINT), "");
}

TEST_F(HintManagerTest, EntryTextsAndNumbers) {
  // Written by hand to hold what the normal entries do not: no sub-step, spaces around the step,
  // an image id that is no number, and list elements with differing names.
  const std::string odd = Hint(
      "<m_QuestionNo>5</m_QuestionNo><m_Step> 7 </m_Step><m_ImageId>x</m_ImageId>"
      "<m_HintList><a>one</a><b>two</b><c>three</c></m_HintList>");
  UsePackage("lang", {{"HintStage07", HintTable(odd + Hint(1, 1, 1, {"hint only"}))}});
  auto d = hints->GetHintData(eFieldSTAGE::_07, 5, 7, 0);  // the missing sub-step stays 0
  ASSERT_TRUE(d.has_value());
  EXPECT_EQ(d->m_ImageId, 0);  // not a number: 0
  EXPECT_EQ(d->m_HintList, (std::vector<std::string>{"one", "two", "three"}));
  // The answer is the second text of the list, which is why the entry with a single text below has
  // none.
  EXPECT_EQ(d->GetHintText(eTYPE_LIST::ANSWER), "two");
  EXPECT_EQ(hints->GetHintText(1, 1, 1, eTYPE_LIST::ANSWER), "");  // no answer in the list
}

TEST_F(HintManagerTest, MissingTableGivesNothingAndIsAskedAgain) {
  UsePackage("lang_a", {});
  EXPECT_EQ(FirstHint(eFieldSTAGE::_03), "");
  UsePackage("lang_b", {{"HintStage03", HintTable(Hint(1, 1, 1, {"now here", "a"}))}});
  EXPECT_EQ(FirstHint(eFieldSTAGE::_03), "now here");  // an empty table is parsed again
}

TEST_F(HintManagerTest, ClearForgetsTheStage) {
  UsePackage("lang", {{"HintStage01", HintTable(Hint(1, 1, 1, {"h", "a"}))}});
  hints->LoadHintData(eFieldSTAGE::_01);
  ASSERT_EQ(hints->m_HintList.size(), 1u);
  hints->Clear();
  // This value also names the tutorial stage, so the list must be emptied along with it: stale
  // hints would otherwise pass for that stage's table.
  EXPECT_EQ(hints->m_eNowStage, eFieldSTAGE::_nMAX);
  EXPECT_TRUE(hints->m_HintList.empty());
}
