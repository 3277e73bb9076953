// The sprite cache's sprite-info table: one record a line, bad lines kept as empty
// entries with a warning, and lookups by sprite name.
#include <gtest/gtest.h>

#include "field/interaction/scr_03_00_FieldSpriteManager.h"
#include "platform/core/Node.h"
#include "platform/formats/JsonRecord.h"
#include "platform/storage/Asset.h"
#include "tests/support/EngineFixture.h"

namespace {

// The asset's name matters to the tests, because the warning about a bad line quotes it.
std::shared_ptr<engine::TextAsset> Text(const std::string& s) {
  return std::make_shared<engine::TextAsset>("Field/Sprites", engine::crypto::Bytes(s.begin(), s.end()));
}

class FieldSpriteInfos : public wftest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    spr = engine::Node::Create("mng_Sprte")->Add<scr_03_00_FieldSpriteManager>().Get();
  }
  scr_03_00_FieldSpriteManager* spr = nullptr;
};

// The input has a full record, an array, a record with a name only and a second "spr_a". The array
// is valid JSON but no object, so it becomes an empty entry and the later indices still match
// their lines.
TEST_F(FieldSpriteInfos, LinesBecomeEntriesInLineOrderAndABadLineKeepsItsPlace) {
  spr->LoadSpriteInfos(Text(
      "{\"m_strAssetPath\":\"Assets/Resources/Sprites/a.png\",\"m_strAssetBundleName\":\"\",\"m_strSprName\":\"spr_a\","
      "\"m_fWidth\":64,\"m_fHeight\":32.5}\n"
      "[1,2]\n"
      "{\"m_strSprName\":\"spr_b\"}\n"
      "{\"m_strSprName\":\"spr_a\",\"m_strAssetPath\":\"second\"}"));
  // Asserted, not just expected, because the checks below index into the table.
  ASSERT_EQ(spr->m_arySpriteInfos.size(), 4u);
  const auto& a = spr->m_arySpriteInfos[0];
  ASSERT_TRUE(a);
  EXPECT_EQ(a->m_strAssetPath, "Assets/Resources/Sprites/a.png");
  EXPECT_EQ(a->m_strAssetBundleName, "");
  EXPECT_EQ(a->m_fWidth, 64.0f);
  EXPECT_EQ(a->m_fHeight, 32.5f);
  EXPECT_FALSE(spr->m_arySpriteInfos[1]);
  EXPECT_EQ(spr->m_arySpriteInfos[2]->m_strSprName, "spr_b");
  EXPECT_EQ(spr->GetSpriteInfo("spr_a"), a);  // the first of that name
  EXPECT_EQ(spr->GetSpriteInfo("spr_none"), nullptr);
  EXPECT_EQ(spr->GetSpriteInfo(""), nullptr);  // the empty entry matches nothing
  const auto log = LogLines();
  EXPECT_NE(std::find(log.begin(), log.end(), "Warning: sprite list Field/Sprites line 2: not a JSON object"),
            log.end());
}

// A null asset keeps the table that was loaded before, while an empty text replaces it. The empty
// text counts as no lines, not as one bad line that would leave an empty entry.
TEST_F(FieldSpriteInfos, NoTextAssetChangesNothingAndAnEmptyOneGivesAnEmptyTable) {
  spr->LoadSpriteInfos(Text("{\"m_strSprName\":\"x\"}"));
  spr->LoadSpriteInfos(nullptr);
  EXPECT_EQ(spr->m_arySpriteInfos.size(), 1u);
  spr->LoadSpriteInfos(Text(""));
  EXPECT_TRUE(spr->m_arySpriteInfos.empty());
}

TEST(FieldSpriteRecords, BothConstructorsAndTheFiveKeys) {
  const scr_03_00_FiledSpriteInfoI a("path", "bundle", "name", 1.5f, 2.0f);
  const scr_03_00_FiledSpriteInfoI b(a);
  EXPECT_EQ(engine::json::ToJson(b),
            "{\"m_strAssetPath\":\"path\",\"m_strAssetBundleName\":\"bundle\",\"m_strSprName\":\"name\","
            "\"m_fWidth\":1.5,\"m_fHeight\":2}");
  // The asset record has just the first two of the five keys.
  EXPECT_EQ(engine::json::ToJson(scr_03_00_FiledAssetInfoI("p", "b")),
            "{\"m_strAssetPath\":\"p\",\"m_strAssetBundleName\":\"b\"}");
}

}  // namespace
