// The six language packages under assets/: every message id in table order, every
// hint table, and the same hint entries in every language.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <tuple>

#include "data/AssetBundleManager.h"
#include "data/HintManager.h"
#include "data/LangugeResourceManager.h"
#include "platform/core/Node.h"
#include "platform/formats/Xml.h"
#include "platform/storage/Assets.h"
#include "platform/storage/Package.h"
#include "tests/support/SourceAssetsFixture.h"

namespace {

using eLANG_LIST = LangugeResourceManager::eLANG_LIST;
using eMSG_LIST = LanguageCommonData::eMSG_LIST;
using HintKey = std::tuple<int, int, int>;

const eLANG_LIST kLanguages[] = {eLANG_LIST::JAPANESE,  eLANG_LIST::ENGLISH,   eLANG_LIST::SPAIN,
                                 eLANG_LIST::CHINA_KAN, eLANG_LIST::CHINA_HAN, eLANG_LIST::HANGUL};

// Puts the bundle manager and the language manager on one node. The tests load packages through
// either of them, so both must exist before a test body starts.
class LanguagePackagesTest : public wftest::SourceAssetsTest {
 protected:
  void SetUp() override {
    SourceAssetsTest::SetUp();
    engine::Node* n = engine::Node::Create("SystemServices");
    n->Add<AssetBundleManager>();
    lang = n->Add<LangugeResourceManager>().Get();
  }

  // The hint entries of one stage's table, checked entry by entry.
  std::set<HintKey> HintKeys(engine::Package& pkg, int stageId) {
    std::set<HintKey> keys;
    const std::string name = HintManager::TableName(static_cast<HintManager::eFieldSTAGE>(stageId));
    auto asset = pkg.GetText(name);
    EXPECT_NE(asset, nullptr) << pkg.Name() << " " << name;
    // A failed EXPECT does not leave the function, and ASSERT cannot be used in one that returns a
    // value, so this return keeps the null asset from being read.
    if (!asset) return keys;
    auto doc = engine::xml::Document::Parse(asset->text(), engine::xml::kNoLimit);
    EXPECT_TRUE(doc.Ok()) << pkg.Name() << " " << name << ": " << doc.Error();
    for (const auto& e : doc.ElementsByTagName("HintData")) {
      HintKey k{e.ChildInt("m_QuestionNo"), e.ChildInt("m_Step"), e.ChildInt("m_SubStep")};
      // The set would silently swallow a second entry with the same question, step and substep,
      // and the comparison between languages would not notice it. The result of the insert is what
      // reveals it.
      EXPECT_TRUE(keys.insert(k).second) << pkg.Name() << " " << name << ": an entry given twice";
      const auto texts = e.Child("m_HintList").Children();
      // Each entry must hold exactly two hint texts, neither of them empty.
      EXPECT_EQ(texts.size(), 2u) << pkg.Name() << " " << name;
      for (const auto& t : texts) EXPECT_FALSE(t.InnerText().empty()) << pkg.Name() << " " << name;
    }
    return keys;
  }

  LangugeResourceManager* lang = nullptr;
};

}  // namespace

TEST_F(LanguagePackagesTest, EveryLanguageHasEveryMessageInTableOrder) {
  for (eLANG_LIST l : kLanguages) {
    SCOPED_TRACE(LangugeResourceManager::PackageName(l));
    lang->LoadAssetBundle(l);
    ASSERT_TRUE(lang->IsReady());
    // The loop below uses the id as an index, so the size has to match before any row is read.
    ASSERT_EQ(lang->m_CommonList.size(), static_cast<size_t>(LanguageCommonData::kMessageCount));
    for (int id = 0; id < LanguageCommonData::kMessageCount; ++id) {
      const std::string_view name = engine::EnumName(static_cast<eMSG_LIST>(id));
      const LanguageCommonData& m = lang->m_CommonList[static_cast<size_t>(id)];
      // An id without an enumerator still takes up a row, named by its number, such as
      // "RESERVED_12" for id 12. Leaving such a row out would shift all later messages by one.
      if (name.empty()) {
        EXPECT_EQ(m.m_Id, "RESERVED_" + std::to_string(id));
        continue;
      }
      EXPECT_EQ(m.m_Id, name) << id;
      EXPECT_FALSE(LangugeResourceManager::GetCommonMessage(static_cast<eMSG_LIST>(id)).empty()) << name;
    }
    // The news item localises the end time by replacing these pieces of its text.
    const std::string endTime = LangugeResourceManager::GetCommonMessage(eMSG_LIST::POPUP_INFO_TEXT_1_1);
    for (const char* piece : {"2020", "31", "23:59"}) EXPECT_NE(endTime.find(piece), std::string::npos) << piece;
    // Closes this language's package and empties the dictionary, so the next turn does not start
    // with this one still registered.
    lang->m_LanguageAssetBundle->Close(false);
    AssetBundleManager::Instance()->m_Dict.clear();
  }
}

TEST_F(LanguagePackagesTest, EveryLanguageHasTheSameHintTables) {
  // The reference for the comparison, one key set per stage, filled when the first loop reaches
  // English.
  std::set<HintKey> english[10];
  for (eLANG_LIST l : kLanguages) {
    SCOPED_TRACE(LangugeResourceManager::PackageName(l));
    auto pkg = AssetBundleManager::Instance()->Load(LangugeResourceManager::PackageName(l));
    ASSERT_NE(pkg, nullptr);
    for (int stage = 0; stage < 10; ++stage) {
      const auto keys = HintKeys(*pkg, stage);
      if (l == eLANG_LIST::ENGLISH) english[stage] = keys;
      // Stages 0 to 8 need the key {q, 1, 1} for each quest from 1 to 5. Stage 9 only has to have
      // some entry.
      if (stage < 9) {
        // Every quest's first step has an entry; the cat quest's opens the fifth tab.
        for (int q = 1; q <= 5; ++q) EXPECT_TRUE(keys.count({q, 1, 1})) << "stage " << stage << " quest " << q;
      } else {
        EXPECT_FALSE(keys.empty());
      }
    }
  }
  // A second pass is needed because Japanese comes before English in kLanguages, when the
  // reference is still empty. It fetches the packages the first loop loaded, so that loop must
  // leave them open. HintKeys repeats its own checks here, so a bad entry is reported twice.
  for (eLANG_LIST l : kLanguages) {
    auto pkg = AssetBundleManager::Instance()->GetAssetBundle(LangugeResourceManager::PackageName(l));
    for (int stage = 0; stage < 10; ++stage) {
      EXPECT_EQ(HintKeys(*pkg, stage), english[stage]) << pkg->Name() << " stage " << stage;
    }
  }
}
