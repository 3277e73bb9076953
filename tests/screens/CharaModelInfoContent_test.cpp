// The character content as the game registers it: icons, textures, models and animator.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "content/RegisterAll.h"
#include "content/models/CharaModels.h"
#include "data/scr_GameDataInfo.h"
#include "data/scr_GiftInfo.h"
#include "platform/anim/Animator.h"
#include "platform/core/Node.h"
#include "platform/render/MeshView.h"
#include "platform/render/Sprites.h"
#include "platform/scene/Content.h"
#include "screens/scr_CharaModelInfo.h"
#include "tests/support/SourceAssetsFixture.h"

namespace {
using Chara = scr_CharaModelInfo;
using M = Chara::eCharaModelID;
using engine::render::Placeholders;
using engine::render::Sprites;

// Registers the complete content for each test on top of the source assets, then looks up by name
// what the costume and motion tables refer to. A wrong name in a table or a missing registration
// fails here. The content is cleared before the base is torn down, the reverse of the set up.
class CharaModelInfoContent : public wftest::SourceAssetsTest {
 protected:
  void SetUp() override {
    SourceAssetsTest::SetUp();
    content::RegisterAll();
  }
  void TearDown() override {
    // Keeps one test's registrations from reaching the next in the same process.
    engine::Content::Clear();
    SourceAssetsTest::TearDown();
  }
  static bool SheetHas(const std::string& sheet, const std::string& sprite) {
    const auto all = Sprites::LoadAll("Sprites/Img/" + sheet);
    // Null entries in the sheet are passed over, so a gap does not crash the search.
    return std::any_of(all.begin(), all.end(), [&](const auto& s) { return s && s->Name() == sprite; });
  }
};

TEST_F(CharaModelInfoContent, EveryCostumeIconResolvesAlsoAsAGiftPicture) {
  for (int i = 0; i < static_cast<int>(Chara::kModelCount); ++i) {
    SCOPED_TRACE(i);
    const auto* row = Chara::GetCharaModelDateInfo(static_cast<M>(i));
    const auto icon = Chara::GetIconSprite(static_cast<M>(i));
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->Name(), row->m_IconDataName);
    // Starts as true, so the false expected below must have been written by the call.
    bool multi = true;
    // The costume id serves as the gift's item number, and both ways have to end at the same icon.
    const auto gift = scr_GiftInfo::_GetImageSprite(scr_GameDataInfo::eItemTYPE::Clothes, i, multi);
    ASSERT_NE(gift, nullptr);
    EXPECT_EQ(gift->Name(), row->m_IconDataName);
    EXPECT_FALSE(multi);
  }
}

TEST_F(CharaModelInfoContent, EveryMotionIconAndTheOptionIconResolve) {
  for (const auto& row : Chara::m_CharaMotionDataInfoTable) {
    SCOPED_TRACE(row.m_IconDataName);
    EXPECT_TRUE(SheetHas(row.m_IconAssetName, row.m_IconDataName));
  }
  EXPECT_TRUE(SheetHas("spr_10_04_Img_Bag_02_Opt_A", "spr_10_04_Img_Bag_02_Opt_00"));
}

TEST_F(CharaModelInfoContent, TheCostumeTexturesAreDeclaredInTheirFolders) {
  std::set<std::string> names;
  for (const auto& row : Chara::m_CharaModelDataInfoTable) {
    for (const std::string* n : {&row.m_MaterialFaceName, &row.m_MaterialHeadName, &row.m_MaterialBodyName}) {
      // An empty name means that the costume brings no texture for that part, as costume 0 does
      // for all three.
      if (n->empty()) continue;
      names.insert(*n);
      // The folder is empty or already ends in a slash, so "40_Lg0/" and the name simply join up.
      EXPECT_TRUE(Placeholders::IsDeclared("Models/Textures/" + Chara::GetTexDirName(*n) + *n)) << *n;
    }
  }
  // A set, because costumes share textures; this counts the distinct names.
  EXPECT_EQ(names.size(), 123u);
  // The same name is not declared without its folder, so the folder lookup above matters.
  EXPECT_FALSE(Placeholders::IsDeclared("Models/Textures/mdl_10_00_Chr_Tex_40_Lg0_Jns_Face"));
}

TEST_F(CharaModelInfoContent, EveryCostumeModelBuildsWithTheCharacterAnimator) {
  std::set<std::string> templates;
  for (int i = 0; i < static_cast<int>(Chara::kModelCount); ++i) {
    SCOPED_TRACE(i);
    engine::Node* model = Chara::CreateModel(static_cast<M>(i), nullptr);
    ASSERT_NE(model, nullptr);
    templates.insert(model->Name());
    auto* animator = model->Get<engine::anim::Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_TRUE(animator->HasParam("iIdlePtn"));
    ASSERT_NE(model->FindPath("Skeleton/Hips/Spine/Neck/Head"), nullptr);
    EXPECT_FALSE(model->FindAllInSubtree<engine::render::SkinnedMeshView>().empty());
  }
  // Many costumes are the same template in other textures: 25 and 44 both build
  // mdl_10_00_Chr_Mdl_80_Sg0.
  EXPECT_EQ(templates.size(), 14u);
}

TEST_F(CharaModelInfoContent, IdlePatternPicksTheIdleState) {
  engine::Node* model = Chara::CreateModel(M::_00_Def, nullptr);
  auto* animator = model->Get<engine::anim::Animator>();
  RunFrames(2);
  EXPECT_TRUE(animator->Current(0).Is("Idle_Def"));
  // Motion 1 carries LOOK_B rather than the motion of its own number, so the state expected below
  // is Idle_LOOK_B.
  animator->Set("iIdlePtn", static_cast<int>(Chara::GetCharaMotionDateInfo(Chara::eCharaMotionID::_01_WATCH)->m_eMotion));
  RunFrames(15);
  EXPECT_TRUE(animator->Current(0).Is("Idle_LOOK_B"));
  // Set as a bare number: 11 is the idle of the motion row marked NotRelease.
  animator->Set("iIdlePtn", 11);
  RunFrames(30);
  EXPECT_TRUE(animator->Current(0).Is("Idle_SLEEP"));
}

}  // namespace
