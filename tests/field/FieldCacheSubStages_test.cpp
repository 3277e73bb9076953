// The field's sprite and audio-clip caches over a visit through three sub-stage scenes:
// nothing is released when a sub-stage unloads, so every sheet and package loaded on the
// way is still cached at the end, each with one reference per loader that took it.
#include <gtest/gtest.h>

#include <map>

#include "content/stages/ParkLoaders.h"
#include "field/interaction/scr_03_00_FieldAudioClipManager.h"
#include "platform/render/SpriteView.h"
#include "platform/render/Sprites.h"
#include "platform/scene/Content.h"
#include "tests/field/ParkStageFixture.h"

namespace fieldtest {
namespace {
using L = scr_03_00_FieldAudioClipLoader;

// One row both builds its scene and supplies the counts the test expects from it, so the two
// cannot drift apart.
struct SubRow {
  const char* scene;
  std::vector<std::pair<const char*, const char*>> sprites;  // sheet, sprite
  int sounds;                                                // loaders of the Park package
};

// Both names recur across the rows below, which is what makes a sheet gather references from more
// than one scene.
const char* const kSheetA = "Field/Test/spr_Sub_A";
const char* const kSheetB = "Field/Test/spr_Sub_B";
// A row's index is also its sub-stage number. Sheet A is taken twice by the first row and once by
// the second, sheet B once each by the second and third.
const SubRow kSubs[] = {
    {"scn_test_Sub_00", {{kSheetA, "spr_a1"}, {kSheetA, "spr_a2"}}, 1},
    {"scn_test_Sub_01", {{kSheetA, "spr_a1"}, {kSheetB, "spr_b1"}}, 2},
    {"scn_test_Sub_02", {{kSheetB, "spr_b2"}}, 0},
};

void BuildSub(engine::SceneBuilder& b, const SubRow& r, int sub) {
  auto mng = b.Root("StageMng");
  mng.Add<scr_03_96_StageManagerCtrl>(
      [&](scr_03_96_StageManagerCtrl& m) { m.SubStage = static_cast<scr_03_96_StageManagerCtrl::eSUB_STAGE>(sub); });
  auto obj = b.Root("Obj");
  for (const auto& [sheet, sprite] : r.sprites) {
    // One loader per sprite, even when two sprites share a sheet, so the first scene takes sheet A
    // twice.
    content::standin::AddParkSpriteLoader(obj.Child(sprite), sheet, sprite, {1.0f, 1.0f});
  }
  for (int i = 0; i < r.sounds; ++i) {
    auto n = obj.Child("Sound_" + std::to_string(i));
    n.Add<scr_03_00_FieldAudioClipData>();
    n.Add<L>([](L& l) {
      l.m_eType = L::eTYPE::AUDIO_CLIP_DATA;
      // The sound loaders all name the same package, so they must add references to one cache
      // entry instead of making several.
      l.m_lstAudioClipInfoI = {{{"", content::standin::kParkAudioPackage, "snd_03_01_se_Park_Bell"}, L::eAUDIO_TYPE::SE}};
    });
  }
}

class FieldCacheSubStages : public ParkStageTest {};

TEST_F(FieldCacheSubStages, AfterThreeSubStagesEverySheetAndPackageIsStillCachedWithItsCount) {
  engine::render::Placeholders::DeclareSheet(kSheetA, {{"spr_a1", {8, 8}}, {"spr_a2", {8, 8}}});
  engine::render::Placeholders::DeclareSheet(kSheetB, {{"spr_b1", {8, 8}}, {"spr_b2", {8, 8}}});
  for (int sub = 0; sub < 3; ++sub) {
    const SubRow& r = kSubs[sub];
    // The row is captured by reference because kSubs outlives the loop; sub is a loop variable and
    // has to be copied.
    engine::Content::Scene(r.scene, [&r, sub](engine::SceneBuilder& b) { BuildSub(b, r, sub); });
  }
  std::map<std::string, int> sheets, packages;
  for (const SubRow& r : kSubs) {
    SCOPED_TRACE(r.scene);
    ASSERT_TRUE(LoadStageScene(r.scene));
    // Counted per sprite and not per distinct sheet, to match the one loader each sprite gets.
    for (const auto& [sheet, sprite] : r.sprites) ++sheets[content::standin::ParkSheetAsset(sheet)];
    if (r.sounds) packages[content::standin::kParkAudioPackage] += r.sounds;
    // Each scene is gone before the next one loads, so a cache that released on unload would end
    // with lower counts or missing entries.
    UnloadPark(r.scene);
  }
  std::map<std::string, int> cachedSheets, cachedPackages;
  for (const auto& e : hub->m_pSpriteMngCtrl->m_aryLoadedSpriteAryList) {
    EXPECT_EQ(e->m_eLoadState, scr_03_00_FieldSpriteArrayI::eLOAD_STATE::COMPLETE);
    cachedSheets[e->m_strLoadFromPath] = e->m_iRefCnt;
  }
  for (const auto& e : hub->m_pAudioClipMngCtrl->m_aryAudioClipList) {
    EXPECT_FALSE(e->m_aryAudioClips.empty());
    cachedPackages[e->m_strLoadFromPath] = e->m_iRefCnt;
  }
  // Comparing whole maps also catches an entry that is missing or was never expected, not just a
  // wrong count.
  EXPECT_EQ(cachedSheets, sheets);
  EXPECT_EQ(cachedPackages, packages);
  // Fixed totals guard the tallies themselves: 2 + 1 + 0 for sheet A, and 1 + 2 + 0 sound loaders
  // for the package.
  EXPECT_EQ(sheets[content::standin::ParkSheetAsset(kSheetA)], 3);
  EXPECT_EQ(packages[content::standin::kParkAudioPackage], 3);
  engine::render::Placeholders::Clear();
}

}  // namespace
}  // namespace fieldtest
