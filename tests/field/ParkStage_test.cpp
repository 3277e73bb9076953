// The Park stage scene as the field runs it: its roots and their kinds, the stage
// manager's settings and art, its loaders (and, in test content, two misses), the start
// steps, pause and release over its animators, particles and map director.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>

#include "field/interaction/scr_03_00_FieldAudioClipManager.h"
#include "field/interaction/scr_03_96_StageInfoCtrl.h"
#include "field/interaction/scr_03_96_StageItemSprListCtrl.h"
#include "platform/anim/Animator.h"
#include "platform/anim/fx/Particles.h"
#include "platform/anim/timeline/Director.h"
#include "platform/audio/Clip.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics3d/Collider3D.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteView.h"
#include "platform/ui/PointerRouter.h"
#include "tests/field/ParkStageFixture.h"
#include "tests/field/ParkWithMissesScene.h"

namespace fieldtest {
namespace {
using Kind = scr_03_96_StageManagerCtrl::eOBJ_TYPE;
using SprLoader = scr_03_00_FieldSpriteLoader;
using ClipLoader = scr_03_00_FieldAudioClipLoader;

// Loads the Park through the fixture and compares the running stage with what its scene should
// give: object kinds, settings, art, loader results, pause behaviour and pointer hits. Most tests
// begin with LoadPark, which returns a stage only after its load task has reached COMPLETE, so the
// checks see finished loaders. The start test loads the scene alone, and the loader test uses the
// variant with two failing loaders. Tables of rows hold the expectations where one check repeats
// over many objects.
class ParkStage : public ParkStageTest {};

TEST_F(ParkStage, RootsTakeTheirKindsAndTheCrateAndTheCatsChildrenHideWhatIsBelow) {
  Stage* stage = LoadPark();
  ASSERT_TRUE(stage);
  struct Row {
    const char* path;
    Kind kind;  // NONE: not listed at all
    // When false, the test expects no entry for the path and leaves the row's kind unchecked.
    bool listed;
  };
  // Obj/Crate/Lid and Obj/Windmill/Vane lie at the same depth, yet only the vane is expected in
  // the list. So it is the crate that hides its child, not a depth limit; the same goes for the
  // pillow below Cat/CatBed.
  const Row rows[] = {
      {"Obj", Kind::OBJ, true},           {"Question", Kind::QUE, true},
      {"TreBox", Kind::TRE_BOX, true},    {"Cat", Kind::CAT, true},
      {"Cat/CatBed", Kind::CAT, true},    {"Cat/CatBed/Pillow", Kind::CAT, false},
      {"CatWalk", Kind::CAT, true},       {"MapSequence", Kind::MAP_SEQ, true},
      {"BG", Kind::BG, true},             {"BG/Sky", Kind::BG, true},
      {"Objects", Kind::NONE, true},      {"Sequence", Kind::NONE, true},
      {"StageMng", Kind::NONE, true},     {"Dummy_Chara", Kind::NONE, true},
      {"Obj/Crate", Kind::OBJ, true},     {"Obj/Crate/Lid", Kind::OBJ, false},
      {"Obj/Windmill/Vane", Kind::OBJ, true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.path);
    auto it = std::find_if(stage->m_lstAllStgObjI.begin(), stage->m_lstAllStgObjI.end(),
                           [&](const auto& e) { return e.m_strFullPath == r.path; });
    // This has to be an assertion that ends the test, because the iterator is dereferenced below
    // when the row is listed.
    ASSERT_EQ(it != stage->m_lstAllStgObjI.end(), r.listed);
    if (r.listed) { EXPECT_EQ(it->m_eObjType, r.kind); }
  }
  // Pins the tag of the crate, whose lid is expected to be missing from the list above.
  EXPECT_EQ(Root("Obj")->FindPath("Crate")->Tag(), "Field_SaveObjTop");
}

TEST_F(ParkStage, StartSwitchesTheActiveDummyOffAndPutsFiveInPlaceOfTheScenesSeven) {
  // Uses Load and not LoadPark, so LoadProcess is never called by the test and the values below
  // are those left by the scene's start.
  park = Load(kPark);
  ASSERT_TRUE(park);
  Stage* stage = engine::FindFirst<Stage>();
  ASSERT_TRUE(stage && stage->HasStarted());
  EXPECT_FLOAT_EQ(stage->GetRarePigArriveRatio(), 5.0f);
  EXPECT_FALSE(Root("Dummy_Chara")->IsOwnActive());
}

TEST_F(ParkStage, TheStageManagerCarriesStartPlacesQuestOrderMixerArtAndItemSprites) {
  Stage* stage = LoadPark();
  ASSERT_TRUE(stage);
  EXPECT_EQ(stage->GetStageNo(), Stage::eFieldStageID::_01);
  EXPECT_EQ(stage->GetSubStageNo(), Stage::eSUB_STAGE::_00);
  EXPECT_EQ(stage->GetPlayerStartTransform(), Root("Field_StartPos"));
  EXPECT_EQ(stage->GetStageMovTransform(0), Root("Field_MovePos_00"));
  EXPECT_EQ(stage->GetStageMovTransform(1), Root("Field_MovePos_01"));
  // The two move places have indices 0 and 1; an index past them must give null and not a
  // neighbouring place.
  EXPECT_FALSE(stage->GetStageMovTransform(2));
  std::vector<int> order;
  // Converted to integers so that the recommended order can be compared with a plain list,
  // position by position.
  for (auto t : stage->ArrayRecommendMainQueType) order.push_back(static_cast<int>(t));
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_TRUE(stage->AudioMixerGrp);
  EXPECT_FALSE(stage->GetFootStepEffList().empty());

  ASSERT_TRUE(stage->StageCommonInfo);
  EXPECT_TRUE(stage->GetCatMaterial());
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(stage->GetPaintSprite(i) && stage->GetPaintMaterial(i) && stage->GetTreBoxMaterial(i));
  }
  // Four paint colours fill indices 0 to 3, so 4 is the first index out of range and must give no
  // sprite.
  EXPECT_FALSE(stage->GetPaintSprite(4));
  const auto locks = stage->GetTresureBoxLockOpenSprite_InBln();
  ASSERT_EQ(locks.size(), 16u);
  for (int i = 0; i < 16; ++i) {
    SCOPED_TRACE(i);
    ASSERT_TRUE(locks[static_cast<size_t>(i)]);
    // The position in the list must equal the number in the sprite's name, for example locks[3]
    // must be spr_03_01_Bln_TreBox_LockOpen_3. A list of the right size in the wrong order fails
    // here.
    EXPECT_EQ(locks[static_cast<size_t>(i)]->Name(), fmt::format("spr_03_01_Bln_TreBox_LockOpen_{}", i));
  }
  const auto* art = stage->StageCommonInfo.Get();
  EXPECT_TRUE(art->TresureBoxBGSprite && art->TresureBoxLockOpenSprite && art->GetTresureSpriteAtClear &&
              art->CharNotDoorOpenBalloonSprite && art->TresureBoxLocklessSprite && art->TresureBoxOpenSprite &&
              art->TresureBoxKeySprite);

  ASSERT_TRUE(stage->m_pItemSprListCtrl);
  // Item codes 0 to 3 have a picture, and code 4 below must yield none.
  for (int code = 0; code < 4; ++code) EXPECT_TRUE(stage->m_pItemSprListCtrl->GetUIImageSprite(code)) << code;
  EXPECT_FALSE(stage->m_pItemSprListCtrl->GetUIImageSprite(4));
}

TEST_F(ParkStage, LoadersShowTheirSpritesAndTheMusicWhileTheTwoMissesEndErrEnd) {
  // Has to run before the load, which looks the scene up by this registered name.
  RegisterParkWithMisses();
  Stage* stage = LoadStageScene(kParkWithMisses);
  // A stage returned here has reached COMPLETE, so the two failed loaders did not hold up the load
  // of the whole stage.
  ASSERT_TRUE(stage);
  // A lower bound keeps the loop below from passing on an empty or nearly empty list, and leaves
  // room for more sprites in the scene.
  ASSERT_GE(stage->m_lstSprLoaders.size(), 12u);
  for (const auto& l : stage->m_lstSprLoaders) {
    const std::string& name = l->m_pSprInfo.m_strSprName;
    SCOPED_TRACE(name);
    const auto& shown = l->node()->Get<engine::render::SpriteView>()->GetSprite();
    if (name == kParkMissingSprite) {
      EXPECT_EQ(l->m_eLoadState, SprLoader::eLOAD_STATE::ERR_END);
      EXPECT_FALSE(shown);
    } else {
      EXPECT_EQ(l->m_eLoadState, SprLoader::eLOAD_STATE::COMPLETE);
      ASSERT_TRUE(shown);
      // Comparing names catches a loader that shows another sprite of the same sheet.
      EXPECT_EQ(shown->Name(), name);
    }
  }
  // One cache entry per sheet (objects, background, balloons), shared by every loader of
  // that sheet.
  ASSERT_EQ(hub->m_pSpriteMngCtrl->m_aryLoadedSpriteAryList.size(), 3u);

  ASSERT_EQ(stage->m_lstAudioClipLoaders.size(), 2u);
  for (const auto& l : stage->m_lstAudioClipLoaders) {
    SCOPED_TRACE(l->node()->Name());
    // The failing sound loader is told apart by its node's name, the one given to it when the test
    // scene was registered.
    const bool missing = l->node()->Name() == "MissingSound";
    EXPECT_EQ(l->m_eLoadState, missing ? ClipLoader::eLOAD_STATE::ERR_END : ClipLoader::eLOAD_STATE::COMPLETE);
  }
  // Both music clips must be there although the other sound loader ended in ERR_END.
  ASSERT_TRUE(stage->GetBgmClip() && stage->GetBgmEnvClip());
  EXPECT_EQ(stage->GetBgmClip()->Name(), "snd_03_01_bgm_Park");
  EXPECT_EQ(stage->GetBgmEnvClip()->Name(), "snd_03_01_env_Park");
  EXPECT_FALSE(stage->GetBgmClip()->IsGenerated());
}

TEST_F(ParkStage, PauseAndReleaseOverTheWindmillTheSmokeTheSparksAndTheMapDirector) {
  Stage* stage = LoadPark();
  ASSERT_TRUE(stage);
  engine::Node* obj = Root("Obj");
  auto* mill = obj->FindPath("Windmill")->Get<engine::anim::Animator>();
  auto* smoke = obj->FindPath("Smoke")->Get<engine::fx::Particles>();
  auto* sparks = obj->FindPath("Sparks")->Get<engine::fx::Particles>();
  ASSERT_TRUE(mill && smoke && sparks);
  // Exactly one director is expected, which makes the access to index 0 below valid.
  ASSERT_EQ(stage->ArrayMapObjectPlayables.size(), 1u);
  engine::timeline::Director* map = stage->ArrayMapObjectPlayables[0].Get();
  ASSERT_TRUE(map);
  EXPECT_EQ(map->node()->Parent(), Root("MapSequence"));
  EXPECT_FLOAT_EQ(mill->Speed(), 2.0f);
  EXPECT_TRUE(smoke->IsPlaying(false));
  // The sparks are idle before the pause and must still be idle after the release: releasing may
  // resume what was playing but must not start what was not.
  EXPECT_FALSE(sparks->IsPlaying(false));
  EXPECT_TRUE(map->IsPlaying());
  EXPECT_FALSE(obj->FindPath("Lamp")->IsOwnActive());

  // The three kinds are paused differently: the animator's speed drops to 0, the particles report
  // a paused state, and the director stops reporting that it plays.
  stage->ReqPause();
  EXPECT_FLOAT_EQ(mill->Speed(), 0.0f);
  EXPECT_TRUE(smoke->IsPaused());
  EXPECT_FALSE(map->IsPlaying());
  RunFrames(3);
  stage->ReqReleasePause();
  EXPECT_FLOAT_EQ(mill->Speed(), 1.0f);  // speed 1 on release, not the former 2
  EXPECT_TRUE(smoke->IsPlaying(false));
  EXPECT_FALSE(sparks->IsPlaying(false));
  EXPECT_TRUE(map->IsPlaying());
}

TEST_F(ParkStage, TheCameraPointerCastsAt2DAnd3DCollidersButNotOnIgnoreRaycastOrPlayer) {
  ASSERT_TRUE(LoadPark());
  auto* cam = Root("Main Camera")->Get<engine::render::Camera>();
  ASSERT_TRUE(cam && cam->Raycasts2D() && cam->Raycasts3D());
  struct Row {
    const char* name;
    bool flat;  // a 2D box, else a 3D one
    const char* layer;
    bool hit;
  };
  const Row rows[] = {
      {"2D on Default", true, "Default", true},    {"2D on Ignore Raycast", true, "Ignore Raycast", false},
      {"2D on Player", true, "Player", false},     {"3D on Default", false, "Default", true},
      {"3D on Ignore Raycast", false, "Ignore Raycast", false}, {"3D on Player", false, "Player", false},
  };
  // The boxes stay in the scene after their row, so each gets a place of its own. The centres run
  // from -4.0 in steps of 1.6 to 4.0, and with a width of 0.3 no box covers another.
  float x = -4.0f;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    const int layer = engine::Layers::NameToLayer(r.layer);
    // A negative index would mean that the layer name is unknown, and the row would then test
    // nothing about that layer.
    ASSERT_GE(layer, 0);
    engine::Node* n = engine::Node::CreateIn(park, r.name);
    n->SetLayer(layer);
    n->SetPosition({x, 4.5f, 0.5f});
    if (r.flat) {
      n->Add<engine::physics2d::BoxCollider2D>()->SetSize({0.3f, 0.3f});
    } else {
      n->Add<engine::physics3d::BoxCollider3D>()->SetSize(engine::Vec3(0.3f));
    }
    RunFrames(1);
    // The pointer works in screen coordinates, so the box centre is projected through the same
    // camera that casts.
    const engine::Vec3 at = cam->ToScreen(n->Position());
    bool found = false;
    // The whole hit list is searched, because other scene objects may lie under the same point.
    for (const auto& h : engine::ui::PointerRouter::HitAll({at.x, at.y})) found |= h.node.Get() == n;
    EXPECT_EQ(found, r.hit);
    x += 1.6f;
  }
}

}  // namespace
}  // namespace fieldtest
