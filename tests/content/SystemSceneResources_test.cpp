// The system scene's common resources: the gift pictures and materials every screen
// takes from it, the news-topic template, and the windows that show those pictures.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "content/RegisterAll.h"
#include "data/SaveDataManager.h"
#include "data/scr_GameDataInfo.h"
#include "data/scr_GiftInfo.h"
#include "data/scr_SysCommonRsrcInfo.h"
#include "platform/core/Node.h"
#include "platform/render/Material.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Content.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Spawn.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "system/scr_10_00_MessageWindowPigNotEnough.h"
#include "system/scr_10_00_MessageWindowPigmentCtrl.h"
#include "system/scr_10_00_NewsTopicsControl.h"
#include "tests/support/SourceAssetsFixture.h"

namespace {

using Rsrc = scr_SysCommonRsrcInfo;
using Type = scr_GameDataInfo::eItemTYPE;
using Pig = scr_10_00_MessageWindowBaseCtrl::ePigmentID;

// Opens a 1280 x 720 rendering backend, loads the system scene from the registered content, runs
// one frame and keeps the scene's shared resource object in rsrc. The tests then compare the
// pictures and materials held there with what the gift lookup, a spawned news topic and two
// message windows use. Pictures are matched by sprite or texture identity, so a look-alike from
// elsewhere does not pass.
class SystemSceneResources : public wftest::SourceAssetsTest {
 protected:
  void SetUp() override {
    SourceAssetsTest::SetUp();
    ASSERT_TRUE(engine::render::Backend::Open(true, 1280, 720));
    // The store is in place before the scene loads, so save data touched while loading already
    // meets the in-memory preferences.
    SaveDataManager::SetStore(&store);
    content::RegisterAll();
    ASSERT_TRUE(engine::Scenes::Load("scn_00_00_SystemBaseControl"));
    RunFrames(1);
    // Read only after the scene has loaded and run a frame. The check that follows stops the test
    // early, because every test dereferences this pointer.
    rsrc = Rsrc::Instance();
    ASSERT_TRUE(rsrc);
  }
  void TearDown() override {
    engine::Content::Clear();
    // The store is a member of this fixture, so the manager must let go of the pointer before the
    // fixture is destroyed.
    SaveDataManager::SetStore(nullptr);
    engine::render::Backend::Close();
    SourceAssetsTest::TearDown();
  }

  // Declared before store, which takes its raw pointer: members are built in this order and
  // destroyed in reverse, so the preferences outlive the store that uses them.
  std::unique_ptr<engine::Prefs> prefs = engine::Prefs::InMemory();
  SaveDataManager::PrefsStore store{prefs.get()};
  Rsrc* rsrc = nullptr;
};

TEST_F(SystemSceneResources, GiftPicturesAndMaterialsAreSet) {
  // A repeated name collapses in the set, so two pigments sharing one picture would leave it short
  // of the nine expected below.
  std::set<std::string> names;
  for (std::size_t id = 0; id < rsrc->m_InstanceImgSpr_ViewGftPigments.size(); ++id) {
    SCOPED_TRACE(id);
    const auto& s = rsrc->m_InstanceImgSpr_ViewGftPigments[id];
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->GetTexture());
    names.insert(s->Name());
  }
  EXPECT_EQ(names.size(), 9u) << "each pigment its own picture";
  ASSERT_TRUE(rsrc->m_InstanceImgSpr_ViewGftClothe);
  ASSERT_TRUE(rsrc->m_InstanceImgSpr_ViewGftSeal);
  // For a pigment the second argument picks the picture, here slot 4. Motions and seal sheets have
  // one picture each whatever the number, and a motion borrows the costume picture.
  EXPECT_EQ(scr_GiftInfo::_GetImageSprite(Type::Pigment, 4), rsrc->m_InstanceImgSpr_ViewGftPigments[4]);
  EXPECT_EQ(scr_GiftInfo::_GetImageSprite(Type::Motion, 2), rsrc->m_InstanceImgSpr_ViewGftClothe);
  EXPECT_EQ(scr_GiftInfo::_GetImageSprite(Type::SealSheet, 0), rsrc->m_InstanceImgSpr_ViewGftSeal);

  namespace shaders = engine::render::shaders;
  // Each material is told apart by its shader, so two materials swapped in the scene would fail
  // here even though all three are set.
  ASSERT_TRUE(rsrc->m_InstanceMat_GrayScale && rsrc->m_InstanceMat_SpriteHSV && rsrc->m_InstanceMat_SpriteGlow);
  EXPECT_EQ(rsrc->m_InstanceMat_GrayScale->Shader(), shaders::kGreyScale);
  EXPECT_EQ(rsrc->m_InstanceMat_SpriteHSV->Shader(), shaders::kHsvTint);
  EXPECT_EQ(rsrc->m_InstanceMat_SpriteGlow->Shader(), shaders::kOutlineGlow);
}

TEST_F(SystemSceneResources, TheNewsTopicTemplateHoldsItsThreeTexts) {
  // A spawned copy is examined, not the template. A text reference that still led outside the copy
  // would fail the descendant check below.
  engine::Node* n = engine::Spawn(rsrc->m_InstancePrf_10_00_Pup_09_Topics);
  ASSERT_TRUE(n);
  auto* topic = n->Get<scr_10_00_NewsTopicsControl>();
  ASSERT_TRUE(topic);
  for (const auto* text : {&topic->m_AtachText_Title, &topic->m_AtachText_Date, &topic->m_AtachText_Text}) {
    ASSERT_TRUE(*text);
    EXPECT_TRUE((*text)->node()->IsDescendantOf(n));
  }
}

// The double-offer window shows the two pigments' pictures from the system scene.
TEST_F(SystemSceneResources, TheDoubleOfferWindowShowsThePigmentPictures) {
  // Two different pigments are offered so that swapped sides show up: the first belongs to the
  // left image (picture 3), the second to the right (picture 8).
  auto* w = scr_10_00_MessageWindowBaseCtrl::ShowMessageWindow_PigDuble(
      {}, Pig::_03_Org, 5, Pig::_08_Rar, 2, false);
  ASSERT_TRUE(w);
  RunFrames(30);
  ASSERT_TRUE(w->m_LeftImage && w->m_RightImage);
  // Checked first because the comparisons below dereference both sprites.
  ASSERT_TRUE(rsrc->m_InstanceImgSpr_ViewGftPigments[3] && rsrc->m_InstanceImgSpr_ViewGftPigments[8]);
  EXPECT_EQ(w->m_LeftImage->GetTexture(), rsrc->m_InstanceImgSpr_ViewGftPigments[3]->GetTexture());
  EXPECT_EQ(w->m_RightImage->GetTexture(), rsrc->m_InstanceImgSpr_ViewGftPigments[8]->GetTexture());
  // Drawn with the pictures (docs/double-offer-window.png was taken from this state).
  EXPECT_TRUE(engine::render::Capture::ScreenshotNow(std::filesystem::path(DataDir()) / "double-offer.png"));
}

// The pigment-missing window of question room No201 shows the colour its field stage
// yields (pigment 2).
TEST_F(SystemSceneResources, ThePigmentMissingWindowShowsThePigmentPicture) {
  auto* w = scr_10_00_MessageWindowBaseCtrl::ShowMessageWindow_PigNotEnough(
      "", "", scr_10_00_MessageWindowPigNotEnough::eROOMID::No201, {});
  ASSERT_TRUE(w);
  RunFrames(2);
  const auto& pigment = rsrc->m_InstanceImgSpr_ViewGftPigments[2];
  ASSERT_TRUE(pigment);
  ASSERT_TRUE(w->m_SpritePigmentL && w->m_SpritePigmentR);
  // Both sides must hold the very same sprite. This is stricter than the texture comparison of the
  // double-offer test, where another sprite on the same texture would pass.
  EXPECT_EQ(w->m_SpritePigmentL->GetSprite(), pigment);
  EXPECT_EQ(w->m_SpritePigmentR->GetSprite(), pigment);
}

}  // namespace
