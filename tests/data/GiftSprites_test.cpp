// The sprites shown for gift items, one case per item kind.
#include <gtest/gtest.h>

#include "data/CharaModelCatalogue.h"
#include "data/scr_GameDataInfo.h"
#include "data/scr_GiftInfo.h"
#include "data/scr_SysCommonRsrcInfo.h"
#include "platform/core/Node.h"
#include "platform/render/Sprite.h"
#include "platform/render/Sprites.h"
#include "tests/support/EngineFixture.h"

namespace {

using Type = scr_GameDataInfo::eItemTYPE;
using engine::render::Placeholders;
using engine::render::Sprite;

// Checks which sprite a gift item shows and whether it is flagged as multi. SetUp builds the two
// sources the lookup draws on: a common resources holder filled with recognisably named sprites,
// and a declared icon sheet for costumes. The tests then ask scr_GiftInfo by kind and id, first
// with both sources present and then with the holder destroyed. A last group checks the catalogue
// rows that turn a costume or motion id into sheet and icon names.
class GiftSpritesTest : public wftest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    common = engine::Node::Create("SysCommonRsrcInfo")->Add<scr_SysCommonRsrcInfo>().Get();
    // Each place gets its own name, so a result such as pigment8 proves which index was used and
    // not merely that a sprite came back.
    for (std::size_t i = 0; i < common->m_InstanceImgSpr_ViewGftPigments.size(); ++i) {
      common->m_InstanceImgSpr_ViewGftPigments[i] = Named("pigment" + std::to_string(i));
    }
    common->m_InstanceImgSpr_ViewGftSeal = Named("seal");
    common->m_InstanceImgSpr_ViewGftClothe = Named("clothe");
    // The icon sheet of costumes 46..53: the last one's icon is number 92.
    Placeholders::DeclareSheet("Sprites/Img/spr_10_04_Img_Bag_01_Clo_D",
                               {{"spr_10_04_Img_Bag_01_Clo_91", {64, 64}}, {"spr_10_04_Img_Bag_01_Clo_92", {64, 64}}});
  }
  void TearDown() override {
    // Declared sheets are kept in static state and would otherwise remain visible to later tests.
    Placeholders::Clear();
    EngineTest::TearDown();
  }

  static std::shared_ptr<Sprite> Named(std::string name) {
    return Sprite::Whole(std::move(name), Placeholders::MakeTexture("t", {8, 8}));
  }
  // Turns a missing sprite into the text none, so the table can compare plain strings, and hands
  // the multi flag through to the caller.
  static std::string NameOf(Type type, int id, bool& multi) {
    auto s = scr_GiftInfo::_GetImageSprite(type, id, multi);
    return s ? s->Name() : "none";
  }

  scr_SysCommonRsrcInfo* common = nullptr;
};

TEST_F(GiftSpritesTest, EachKindShowsItsSprite) {
  struct Case {
    Type type;
    int id;
    const char* sprite;
    bool multi;
  };
  // Pigment ids run from 0 to 8, and only a pigment that is found sets the multi flag. Costume 52
  // fails at the sheet, which lacks its icon, while 54 and the kinds outside the enum have nothing
  // to look up.
  const Case cases[] = {
      {Type::Pigment, 0, "pigment0", true},
      {Type::Pigment, 8, "pigment8", true},
      {Type::Pigment, 9, "none", false},
      {Type::Pigment, -1, "none", false},
      {Type::SealSheet, 38, "seal", false},
      {Type::Motion, 7, "clothe", false},
      {Type::Clothes, 53, "spr_10_04_Img_Bag_01_Clo_92", false},
      {Type::Clothes, 52, "none", false},  // its sheet holds no sprite of that name
      {Type::Clothes, 54, "none", false},
      {Type::_nMAX, 0, "none", false},
      {static_cast<Type>(-1), 0, "none", false},
  };
  for (const Case& c : cases) {
    for (bool start : {false, true}) {  // the out value is always written
      bool multi = start;
      EXPECT_EQ(NameOf(c.type, c.id, multi), c.sprite) << int(c.type) << "/" << c.id;
      EXPECT_EQ(multi, c.multi) << int(c.type) << "/" << c.id;
    }
  }
  // Without the out argument the same shared sprite object comes back: this compares pointers, not
  // names.
  EXPECT_EQ(scr_GiftInfo::_GetImageSprite(Type::Pigment, 3), common->m_InstanceImgSpr_ViewGftPigments[3]);
}

TEST_F(GiftSpritesTest, WithoutCommonResourcesOnlyCostumeIconsRemain) {
  // The frame lets the destruction take effect before the lookups. The common pointer must not be
  // used after it.
  engine::Destroy(common->node());
  RunFrames(1);
  bool multi = true;
  EXPECT_EQ(scr_GiftInfo::_GetImageSprite(Type::Pigment, 0, multi), nullptr);
  EXPECT_FALSE(multi);
  EXPECT_EQ(scr_GiftInfo::_GetImageSprite(Type::SealSheet, 0), nullptr);
  EXPECT_EQ(scr_GiftInfo::_GetImageSprite(Type::Motion, 0), nullptr);
  // Costume icons come from the sheet declared in SetUp, not from the holder, so this lookup still
  // succeeds.
  EXPECT_NE(scr_GiftInfo::_GetImageSprite(Type::Clothes, 53), nullptr);
}

TEST(CharaIconNamesTest, RowsNameTheirSheetAndIcon) {
  using Chara = CharaModelCatalogue;
  // The row index is the item id, but neither sheet nor icon number follows from it by arithmetic:
  // row 5 uses sheet D, row 47 has icon 09 and row 53 has icon 92.
  const auto& cloth = Chara::m_CharaModelDataInfoTable;
  EXPECT_EQ(cloth[0].m_IconAssetName, "spr_10_04_Img_Bag_01_Clo_A");
  EXPECT_EQ(cloth[0].m_IconDataName, "spr_10_04_Img_Bag_01_Clo_00");
  EXPECT_EQ(cloth[5].m_IconAssetName, "spr_10_04_Img_Bag_01_Clo_D");
  EXPECT_EQ(cloth[53].m_IconDataName, "spr_10_04_Img_Bag_01_Clo_92");
  EXPECT_EQ(cloth[47].m_IconDataName, "spr_10_04_Img_Bag_01_Clo_09");
  const auto& motion = Chara::m_CharaMotionDataInfoTable;
  EXPECT_EQ(motion[1].m_IconAssetName, "spr_10_04_Img_Bag_00_Mot_B");
  EXPECT_EQ(motion[1].m_IconDataName, "spr_10_04_Img_Bag_00_Mot_04");  // crossed with motion 4
  EXPECT_EQ(motion[4].m_IconDataName, "spr_10_04_Img_Bag_00_Mot_01");
  EXPECT_EQ(motion[11].m_IconAssetName, "spr_10_04_Img_Bag_00_Mot_C");
}

}  // namespace
