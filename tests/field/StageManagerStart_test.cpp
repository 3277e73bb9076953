// The stage manager's start steps, its load's set-up and loader steps, the puzzle restore
// and the replay's wait for named sprites.
#include <gtest/gtest.h>

#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/interaction/scr_03_00_FieldCmn_CatCtrl.h"
#include "field/interaction/scr_03_00_FieldCmn_TreBoxCtrl.h"
#include "field/interaction/scr_03_00_FieldSpriteManager.h"
#include "field/interaction/scr_03_96_StageInfoCtrl.h"
#include "field/interaction/scr_03_96_StageManagerCtrl.h"
#include "platform/core/Node.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteView.h"
#include "platform/render/Sprites.h"
#include "screens/scr_10_03_HintController.h"
#include "tests/field/FieldTraceLines.h"
#include "tests/field/TestPuzzle.h"
#include "tests/support/EngineFixture.h"

namespace {
using M = scr_03_96_StageManagerCtrl;
using State = M::eLOAD_PROC_STATE;
using Info = scr_03_91_StgPlaceObjUpdateInfoI;
using SprState = scr_03_00_FieldSpriteLoader::eLOAD_STATE;

// Keeps the material StageInit hands over and counts the calls. The override does not call the
// base, so the real cat's set-up stays out of the test.
struct RecCat : scr_03_00_FieldCmn_CatCtrl {
  std::shared_ptr<engine::render::Material> material;
  int inits = 0;
  void StageInit(std::shared_ptr<engine::render::Material> m) override { material = std::move(m), ++inits; }
};
struct RecBox : scr_03_00_FieldCmn_TreBoxCtrl {
  std::vector<std::shared_ptr<engine::render::Material>> materials;
  std::shared_ptr<engine::render::Sprite> lockOpen;
  void StageInit(const std::vector<std::shared_ptr<engine::render::Material>>& m,
                 std::shared_ptr<engine::render::Sprite> s) override {
    materials = m, lockOpen = std::move(s);
  }
};
// Stores the sprites in argument order, so textures[2] is the third argument. The vector stays
// empty until SetTexture is called, so a call that never came shows as a wrong size.
struct RecBoxMng : scr_03_00_FieldCmn_TreBoxMngCtrl {
  std::vector<std::shared_ptr<engine::render::Sprite>> textures;
  void SetTexture(std::shared_ptr<engine::render::Sprite> a, std::shared_ptr<engine::render::Sprite> b,
                  std::shared_ptr<engine::render::Sprite> c) override {
    textures = {a, b, c};
  }
};

class StageManagerStart : public wftest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    E().SetTraceSink([this](const std::string& l) { trace.push_back(l); });
    // Both sprites sit on one sheet, so loading both should leave one entry in the manager's
    // loaded list. The infos below name that sheet by its longer path, with the Assets/Resources
    // prefix and the .png ending.
    engine::render::Placeholders::DeclareSheet("Field/Test/sheet", {{"spr_a", {10, 10}}, {"spr_b", {10, 10}}});
    hub = engine::Node::Create("scr_03_91_FieldManagerCtrl")->Add<scr_03_91_FieldManagerCtrl>().Get();
    sprites = hub->m_pSpriteMngCtrl.Get();
    sprites->m_arySpriteInfos = {
        std::make_shared<scr_03_00_FiledSpriteInfoI>("Assets/Resources/Field/Test/sheet.png", "", "spr_a", 10, 10),
        std::make_shared<scr_03_00_FiledSpriteInfoI>("Assets/Resources/Field/Test/sheet.png", "", "spr_b", 10, 10)};
    obj = engine::Node::Create("Obj");
  }
  void TearDown() override {
    // The placeholder sheets are declared and cleared through static calls, so they are dropped
    // here to keep them from reaching the next test.
    engine::render::Placeholders::Clear();
    EngineTest::TearDown();
  }
  // The stage manager on its own root, started.
  M* MakeStage() {
    M* m = engine::Node::Create("StageMng")->Add<M>().Get();
    // The hub has to be set before the frame is run, because the manager's start happens in that
    // frame. LoadProcess is called only after it.
    m->m_pFieldMngCtrl = hub;
    RunFrames(1);
    return m;
  }
  // Frames until COMPLETE with the stage stepped as the hub steps it; -1 after 40.
  int FramesToComplete(M* m) {
    // The stage is stepped before the engine's frame, so a sheet that arrives at the end of frame
    // n reaches the loaders in frame n + 1. The cap turns a load that never completes into -1, a
    // failed comparison instead of an endless loop.
    for (int n = 1; n <= 40; ++n) {
      m->CallUpdate(wftest::kFrame);
      RunFrames(1);
      if (m->m_eLoadProcState == State::COMPLETE) return n;
    }
    return -1;
  }
  scr_03_00_FieldSpriteLoader* Loader(const char* name, const char* sprite) {
    engine::Node* n = engine::Node::Create(name, obj);
    n->Add<engine::render::SpriteView>();
    auto* l = n->Add<scr_03_00_FieldSpriteLoader>().Get();
    // The info is copied into the loader, so a test may rename its sprite without touching the
    // manager's entry. The name must be one the manager lists, since the result is dereferenced.
    l->m_pSprInfo = *sprites->GetSpriteInfo(sprite);
    return l;
  }

  scr_03_91_FieldManagerCtrl* hub = nullptr;
  scr_03_00_FieldSpriteManager* sprites = nullptr;
  engine::Node* obj = nullptr;
  std::vector<std::string> trace;
};

TEST_F(StageManagerStart, StartSwitchesAnActiveDummyOffLeavesAnInactiveOneAndResetsTheRatio) {
  for (bool active : {true, false}) {
    SCOPED_TRACE(active);
    engine::Node* dummy = engine::Node::Create("Dummy_Chara", engine::Node::Create("Sequence"));
    dummy->Activate(active);
    auto* puzzle = engine::Node::Create("Pzl", obj)->Add<fieldtest::TestPuzzle>().Get();
    M* m = engine::Node::Create("StageMng")->Add<M>().Get();
    // Set to something other than 5, so that the check below can tell a reset from a field the
    // start never wrote.
    m->RarePigmentArriveRatio = 7.0f;
    m->m_pFieldMngCtrl = hub;
    RunFrames(1);
    EXPECT_FALSE(dummy->IsOwnActive());
    EXPECT_EQ(m->RarePigmentArriveRatio, 5.0f);
    ASSERT_TRUE(m->StageCommonInfo);
    EXPECT_FALSE(m->GetPaintSprite(0));
    // The list has 16 entries, so index 16 is one past the last and must give a null sprite, not a
    // read beyond the end.
    EXPECT_FALSE(m->GetTresureBoxLockOpenSprite_InBln(16));
    EXPECT_EQ(m->GetTresureBoxLockOpenSprite_InBln().size(), 16u);
    EXPECT_EQ(puzzle->inits, 1);
    // The puzzle of the first pass is not destroyed and stays under Obj, so the second pass may
    // list both. The new one is therefore looked for at the back, not by the size of the list.
    EXPECT_EQ(m->m_lstPzlAddProcs.back().Get(), puzzle);
    engine::Destroy(dummy->Parent());
    engine::Destroy(m->node());
    RunFrames(1);
  }
}

TEST_F(StageManagerStart, LoadStepOneHandsTheStageArtToTheCatTheBoxAndTheBoxManager) {
  auto* cat = engine::Node::Create("Cat")->Add<RecCat>().Get();
  auto* box = engine::Node::Create("TreBox")->Add<RecBox>().Get();
  auto* boxMng = engine::Node::Create("scn_03_00_TreBox")->Add<RecBoxMng>().Get();
  hub->m_pTreBoxMngCtrl = boxMng;
  M* m = engine::Node::Create("StageMng")->Add<M>().Get();
  m->m_pFieldMngCtrl = hub;
  auto* art = m->node()->Add<scr_03_96_StageInfoCtrl>().Get();
  m->StageCommonInfo = art;
  art->CatMaterial = std::make_shared<engine::render::Material>("mat_cat");
  art->TresureBoxMaterialList[2] = std::make_shared<engine::render::Material>("mat_box");
  art->TresureBoxLockOpenSprite = engine::render::Placeholders::MakeSprite("lock");
  art->TresureBoxKeySprite = engine::render::Placeholders::MakeSprite("key");
  RunFrames(1);
  scr_10_03_HintController::NowQuestion_Number = 3;
  // The checks that follow run before any further frame, so the reset of the question number and
  // the handing out of the art must happen inside this call. A later step doing it would fail
  // them.
  m->LoadProcess({}, {}, nullptr);
  EXPECT_EQ(scr_10_03_HintController::NowQuestion_Number, 0);
  EXPECT_EQ(cat->material, art->CatMaterial);
  EXPECT_EQ(m->m_pCatCtrl.Get(), cat);
  EXPECT_EQ(box->materials, art->TresureBoxMaterialList);
  EXPECT_EQ(box->lockOpen, art->TresureBoxLockOpenSprite);
  ASSERT_EQ(boxMng->textures.size(), 3u);
  EXPECT_EQ(boxMng->textures[2], art->TresureBoxKeySprite);
  // No loader is in the scene, so these 8 frames are the load's own waits. The tests with loaders
  // count from this number.
  EXPECT_EQ(FramesToComplete(m), 8);
  EXPECT_EQ(m->GetCatMaterial(), art->CatMaterial);
  EXPECT_EQ(m->GetTreBoxMaterial(2), art->TresureBoxMaterialList[2]);
}

TEST_F(StageManagerStart, LoadersAddTheirFramesToTheEightWaitsAndAMissingSpriteStillCompletes) {
  scr_03_00_FieldSpriteLoader* a = Loader("A", "spr_a");
  scr_03_00_FieldSpriteLoader* b = Loader("B", "spr_b");
  scr_03_00_FieldSpriteLoader* missing = Loader("Missing", "spr_a");
  // Only this loader's copy is renamed; its sheet path still points to the declared sheet. The
  // sheet therefore loads, and the failure comes from the sprite not being on it.
  missing->m_pSprInfo.m_strSprName = "spr_missing";
  M* m = MakeStage();
  m->LoadProcess({}, {}, nullptr);
  // One sheet for the three: it loads at the end of the frame after step 3, and the
  // loaders take it at their step in the frame after that.
  EXPECT_EQ(FramesToComplete(m), 10);
  EXPECT_EQ(m->m_lstSprLoaders.size(), 3u);
  EXPECT_EQ(a->m_eLoadState, SprState::COMPLETE);
  EXPECT_EQ(b->Get<engine::render::SpriteView>()->GetSprite()->Name(), "spr_b");
  EXPECT_EQ(missing->m_eLoadState, SprState::ERR_END);
  EXPECT_FALSE(missing->Get<engine::render::SpriteView>()->GetSprite());
  ASSERT_EQ(sprites->m_aryLoadedSpriteAryList.size(), 1u);
  // Three loaders asked for the sheet, but only A and B got a sprite from it. The one that ended
  // in ERR_END must not be left in the count.
  EXPECT_EQ(sprites->m_aryLoadedSpriteAryList[0]->m_iRefCnt, 2);
  EXPECT_TRUE(fieldtest::TraceHas(trace, "field sprite spr_missing ERR_END"));
}

// With every loader finished or idle the stage stops stepping them; a load one of them
// starts, or a list that now holds a loading one, has it stepped again until it is done.
TEST_F(StageManagerStart, AQuietStageStepsItsLoadersAgainWhenOneStartsALoadOrTheListChanges) {
  struct Case {
    const char* what;
    // Says which comes first: true starts the load while the stage does not know the loader, false
    // lists it while it is still idle. Each order needs its own way of waking the stage.
    bool startedBeforeListed;
  };
  for (const Case& c : {Case{"a listed loader starts a load", false}, Case{"a loading loader is listed", true}}) {
    SCOPED_TRACE(c.what);
    scr_03_00_FieldSpriteLoader* idle = Loader("Idle", "spr_a");
    scr_03_00_FieldSpriteLoader* late = Loader("Late", "spr_b");
    M* m = MakeStage();
    m->m_lstSprLoaders = {idle};
    if (c.startedBeforeListed) late->ReqLoadSprite(hub);
    for (int i = 0; i < 3; ++i) m->CallUpdate(wftest::kFrame);  // nothing to step
    if (c.startedBeforeListed) {
      m->m_lstSprLoaders.emplace_back(late);
    } else {
      m->m_lstSprLoaders.emplace_back(late);
      // These steps let the stage go quiet again with the late loader already listed, so only the
      // load request that follows can make it step the list.
      for (int i = 0; i < 3; ++i) m->CallUpdate(wftest::kFrame);
      late->ReqLoadSprite(hub);
    }
    // Ends as soon as the loader leaves LOADING. If the stage never steps it again, ten rounds
    // pass and the COMPLETE check fails.
    for (int n = 0; n < 10 && late->m_eLoadState == SprState::LOADING; ++n) {
      m->CallUpdate(wftest::kFrame);
      RunFrames(1);
    }
    EXPECT_EQ(late->m_eLoadState, SprState::COMPLETE);
    EXPECT_EQ(late->Get<engine::render::SpriteView>()->GetSprite()->Name(), "spr_b");
    EXPECT_EQ(idle->m_eLoadState, SprState::READY);
    engine::Destroy(m->node());
    engine::Destroy(idle->node());
    engine::Destroy(late->node());
    RunFrames(1);
  }
}

TEST_F(StageManagerStart, TheReplayWaitsForANamedSpritesSheetAndLeavesAnUnknownNameWithout) {
  engine::Node* shown = engine::Node::Create("Shown", obj);
  shown->Add<engine::render::SpriteView>();
  engine::Node* unknown = engine::Node::Create("Unknown", obj);
  // Starts with a sprite of its own, so the later check proves that replaying an unknown name
  // takes the old sprite away; an empty view would pass without any replay.
  unknown->Add<engine::render::SpriteView>()->SetSprite(engine::render::Placeholders::MakeSprite("authored"));
  auto rename = [](const std::string& path, const std::string& sprite) {
    Info r;
    r.m_strPath = path;
    r.m_lstUpdates = std::vector<Info::st_UpdateI>{{Info::eUPDATE_TYPE::SPR_NAME, std::nullopt, sprite}};
    return r;
  };
  M* m = MakeStage();
  m->LoadProcess({rename("Obj/Shown", "spr_b"), rename("Obj/Unknown", "spr_nowhere")}, {}, nullptr);
  EXPECT_EQ(FramesToComplete(m), 9);  // one frame for the sheet
  EXPECT_EQ(shown->Get<engine::render::SpriteView>()->GetSprite()->Name(), "spr_b");
  EXPECT_FALSE(unknown->Get<engine::render::SpriteView>()->GetSprite());
  // The unknown name adds no sheet, so spr_b's is the only one loaded, and the count of 9 is the
  // usual 8 frames plus one.
  EXPECT_EQ(sprites->m_aryLoadedSpriteAryList.size(), 1u);
}

TEST_F(StageManagerStart, SavedPuzzleRecordsAreRestoredAtStepFiveTwo) {
  auto* puzzle = engine::Node::Create("Pzl", obj)->Add<fieldtest::TestPuzzle>().Get();
  auto rec = std::make_shared<scr_03_95_PzlAddProc_SaveDataBaseCtrl>();
  rec->m_strPath = "Obj/Pzl";
  // The puzzle starts with three zeros, so 5, 6 and 7 can only come from the record. The path
  // above must match the node's place in the scene for the record to find it.
  rec->m_lstIntVal = {5, 6, 7};
  M* m = MakeStage();
  m->LoadProcess({}, {rec}, nullptr);
  EXPECT_EQ(FramesToComplete(m), 8);
  EXPECT_EQ(puzzle->values, (std::vector<int32_t>{5, 6, 7}));
  EXPECT_EQ(puzzle->m_pLoadData, rec);
  EXPECT_TRUE(fieldtest::TraceHas(trace, "field restore Obj/Pzl"));
}

}  // namespace
