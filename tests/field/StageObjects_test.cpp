// The stage manager's object list and the placement read from it: kinds by root name,
// where the walk stops, the report of same-named siblings, the values of an entry and
// the snapshot of a stage whose first object was destroyed.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "field/core/scr_03_91_FieldSaveDataMngCtrl.h"
#include "field/interaction/scr_03_96_StgPlacementObjMng.h"
#include "platform/core/Engine.h"
#include "platform/audio/Source.h"
#include "platform/render/SpriteView.h"
#include "tests/field/FieldHubFixture.h"

namespace fieldtest {
namespace {

using Kind = scr_03_96_StageManagerCtrl::eOBJ_TYPE;

engine::Node* Make(const std::string& name, engine::Node* parent = nullptr) {
  return engine::Node::Create(name, parent);
}

// The object tree is given as a function because the table is built before any test has an engine
// running; the test calls it once its own engine is up.
struct ClassCase {
  const char* name;
  std::function<engine::Node*()> build;
  Kind kind;
  // Full paths in the order the walk lists them, the root first. The test compares whole vectors,
  // so an extra entry, a missing one or a changed order fails.
  std::vector<std::string> listed;
  int warnings;
};

const ClassCase kClasses[] = {
    {"CatIsCatAndOnlyItsChildrenAreListed",
     [] {
       // Tail sits two levels below the root and is left out of the expected list: under a cat
       // root the walk takes the direct children and goes no deeper.
       engine::Node* r = Make("Cat");
       Make("Tail", Make("Body", r));
       return r;
     },
     Kind::CAT, {"Cat", "Cat/Body"}, 0},
    {"CatWalkBeginsWithCat",
     [] {
       engine::Node* r = Make("CatWalk");
       Make("Paw", Make("Leg", r));
       return r;
     },
     Kind::CAT, {"CatWalk", "CatWalk/Leg"}, 0},
    {"ObjectsOnlyBeginsWithObj",
     [] {
       // Objects starts with Obj but is not equal to it, so it gets no kind. It is still walked
       // and listed; only the cat keyword matches by its beginning.
       engine::Node* r = Make("Objects");
       Make("Lamp", r);
       return r;
     },
     Kind::NONE, {"Objects", "Objects/Lamp"}, 0},
    {"ASaveTopIsListedItsChildrenAreNot",
     [] {
       // The tagged Shelf is listed but ends the walk on its branch, so Book is missing. Off shows
       // that an inactive object is listed like an active one.
       engine::Node* r = Make("Obj");
       engine::Node* top = Make("Shelf", r);
       top->SetTag("Field_SaveObjTop");
       Make("Book", top);
       Make("Off", r)->Activate(false);
       return r;
     },
     Kind::OBJ, {"Obj", "Obj/Shelf", "Obj/Off"}, 0},
    {"ASaveTopStopsAQuestionToo",
     [] {
       engine::Node* r = Make("Question");
       engine::Node* top = Make("Q1", r);
       top->SetTag("Field_SaveObjTop");
       Make("Part", top);
       return r;
     },
     Kind::QUE, {"Question", "Question/Q1"}, 0},
    {"ASaveTagOnAMapSequenceDoesNotStop",
     [] {
       // Same shape as the question above, yet Track is listed: under a map sequence root the save
       // tag has no effect on the walk.
       engine::Node* r = Make("MapSequence");
       engine::Node* top = Make("Seq", r);
       top->SetTag("Field_SaveObjTop");
       Make("Track", top);
       return r;
     },
     Kind::MAP_SEQ, {"MapSequence", "MapSequence/Seq", "MapSequence/Seq/Track"}, 0},
    {"TwoSiblingsOfOneNameGiveOneWarning",
     [] {
       // Three equal names still give one warning, not one for each repeat, and all three objects
       // stay in the list under the same path.
       engine::Node* r = Make("Obj");
       Make("Lamp", r);
       Make("Lamp", r);
       Make("Lamp", r);
       return r;
     },
     Kind::OBJ, {"Obj", "Obj/Lamp", "Obj/Lamp", "Obj/Lamp"}, 1},
    {"SiblingsUnderAnUnclassifiedRootAreNotReported",
     [] {
       engine::Node* r = Make("Lights");
       Make("Lamp", r);
       Make("Lamp", r);
       return r;
     },
     Kind::NONE, {"Lights", "Lights/Lamp", "Lights/Lamp"}, 0},
};

class Classification : public wftest::EngineTest, public ::testing::WithParamInterface<ClassCase> {};

TEST_P(Classification, Case) {
  auto stage = Make("Stage")->Add<scr_03_96_StageManagerCtrl>();
  stage->ClassifyStageObjects(GetParam().build());
  std::vector<std::string> paths;
  for (const auto& o : stage->m_lstAllStgObjI) {
    paths.push_back(o.m_strFullPath);
    EXPECT_EQ(o.m_eObjType, GetParam().kind) << o.m_strFullPath;
  }
  EXPECT_EQ(paths, GetParam().listed);
  const std::vector<std::string> log = LogLines();
  // Only lines that begin with the text are counted, since find must return 0. The full wording is
  // checked separately, for the cases that expect a warning.
  EXPECT_EQ(std::count_if(log.begin(), log.end(),
                          [](const std::string& l) { return l.find("Warning: stage objects: more than one") == 0; }),
            GetParam().warnings);
  if (GetParam().warnings) {
    EXPECT_NE(std::find(log.begin(), log.end(),
                        "Warning: stage objects: more than one Obj/Lamp under one parent, saved changes reach only the first"),
              log.end());
  }
  // Only classified kinds are ever snapshotted.
  EXPECT_EQ(stage->GetPlaceObjeMng_ThisTime()->m_iInfoCnt, GetParam().kind == Kind::NONE ? 0 : static_cast<int>(paths.size()));
}

// The case name becomes part of the test name, so a new row needs a unique one made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table, Classification, ::testing::ValuesIn(kClasses),
                         [](const ::testing::TestParamInfo<ClassCase>& i) { return std::string(i.param.name); });

TEST(StageObjectKinds, EveryKeywordIsItsOwnKindExactly) {
  for (size_t i = 0; i < scr_03_96_StageManagerCtrl::ArrayStageObjectTypeKeywords.size(); ++i) {
    const std::string name = scr_03_96_StageManagerCtrl::ArrayStageObjectTypeKeywords[i];
    SCOPED_TRACE(name);
    // A keyword's index is cast straight to its kind, so the keyword array and the enum must keep
    // the same order. With an s added, Cats is still a cat because that keyword matches as a
    // prefix, while Objs is nothing.
    EXPECT_EQ(scr_03_96_StageManagerCtrl::RootObjectType(name), static_cast<Kind>(i));
    EXPECT_EQ(scr_03_96_StageManagerCtrl::RootObjectType(name + "s"), name == "Cat" ? Kind::CAT : Kind::NONE);
  }
  EXPECT_EQ(scr_03_96_StageManagerCtrl::RootObjectType("obj"), Kind::NONE);
}

class Placement : public FieldHubTest {};

TEST_F(Placement, AnEntryReadsTheObjectItsSpriteViewAndItsAudioSource) {
  engine::Node* root = Make("Obj");
  engine::Node* lamp = Make("Lamp", root);
  lamp->SetLocalPosition({1, 2, 3});
  lamp->SetLocalScale({2, 2, 2});
  root->SetLocalPosition({10, 0, 0});  // local values, not world ones
  auto view = lamp->Add<engine::render::SpriteView>();
  // The rectangle is 50 by 100 pixels and the entry is expected to hold 0.5 by 1.0, so the size is
  // kept in units of 100 pixels, without the object's scale of 2.
  view->SetSprite(std::make_shared<engine::render::Sprite>("spr_Lamp", nullptr, engine::Rect{0, 0, 50, 100}));
  view->SetColor({1, 0.5f, 0, 1});
  auto source = lamp->Add<engine::audio::Source>();
  source->SetMinDistance(2);
  source->SetMaxDistance(20);
  // Has neither a view nor a source, so it shows what an entry holds then: no sprite name, and
  // zeros for the size, the colour and the distance.
  engine::Node* bare = Make("Bare", root);
  bare->Activate(false);

  const scr_03_96_StgPlacementObjInfoI e("Obj/Lamp", *lamp);
  EXPECT_TRUE(e.m_bIsEnable);
  EXPECT_EQ(e.m_vPos, engine::Vec3(1, 2, 3));
  EXPECT_EQ(e.m_vScal, engine::Vec3(2, 2, 2));
  EXPECT_EQ(e.m_strSprName, "spr_Lamp");
  EXPECT_EQ(e.m_vSprSize, engine::Vec2(0.5f, 1.0f));
  EXPECT_EQ(e.m_colSpr, engine::Color(1, 0.5f, 0, 1));
  EXPECT_EQ(e.m_fAcMinDistance, 2);
  EXPECT_EQ(e.m_fAcMaxDistance, 20);
  const scr_03_96_StgPlacementObjInfoI b("Obj/Bare", *bare);
  EXPECT_FALSE(b.m_bIsEnable);
  EXPECT_FALSE(b.m_strSprName);
  EXPECT_EQ(b.m_vSprSize, engine::Vec2(0.0f));
  EXPECT_EQ(b.m_colSpr, engine::Color(0, 0, 0, 0));
  EXPECT_EQ(b.m_fAcMaxDistance, 0);
}

TEST_F(Placement, OfFiveChangedObjectsDestroyingTheFirstKeepsTheOtherFours) {
  LoadStage();
  stage->Stage = Hub::eFieldStageID::_03;
  stage->SubStage = scr_03_96_StageManagerCtrl::eSUB_STAGE::_02;
  auto mng = std::make_shared<scr_03_91_FieldSaveDataMngCtrl>(hub.Get());
  hub->m_pSaveDataMngCtrl = mng;
  // The stage number here matches the one set on the stage above, and the sub-stage is the one
  // read back below. The record has to exist before ExecSaveData can fill it.
  mng->CreateNewStageSaveData(scr_03_91_FieldSaveDataMngCtrl::eFieldSTAGE::_03);
  engine::Node* root = Make("Obj");
  std::vector<engine::Node*> objs;
  for (int i = 0; i < 5; ++i) objs.push_back(Make("Thing" + std::to_string(i), root));
  stage->ClassifyStageObjects(root);
  // This is the state the later saves are compared with, so it has to be taken after the objects
  // are classified and before any of them is moved. It counts 6: the root and its five children.
  stage->CollectPlacementObjectsInfo_OnLoad();
  ASSERT_EQ(stage->GetPlaceObjeMng_OnLoad()->m_iInfoCnt, 6);
  for (engine::Node* o : objs) o->SetLocalPosition({0, 1, 0});
  objs[2]->Activate(false);
  mng->ExecSaveData();
  // Five and not six: the root is in the snapshot too, but it did not change, so it gets no
  // record.
  ASSERT_EQ(mng->GetStagePlaceInfos(scr_03_96_StageManagerCtrl::eSUB_STAGE::_02).size(), 5u);

  engine::Destroy(objs[0]);
  RunFrames(1);
  // Saved a second time after one object is gone. The result is 4 and not 9, so a save replaces
  // the sub-stage's records. Thing1 to Thing4 keeping their own paths shows that objects are not
  // matched by position in the list, which shifted by one.
  mng->ExecSaveData();
  const auto infos = mng->GetStagePlaceInfos(scr_03_96_StageManagerCtrl::eSUB_STAGE::_02);
  ASSERT_EQ(infos.size(), 4u);
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(infos[i].m_strPath, "Obj/Thing" + std::to_string(i + 1));
  EXPECT_EQ(infos[1].m_lstUpdates->size(), 2u);  // Thing2: switched off and moved
}

// A view of a class of its own is read through the kind it derives from.
struct TintedView : engine::render::SpriteView {};

TEST_F(Placement, AnEntryReadsTheFirstLiveComponentOfEachKindWhateverItsClass) {
  engine::Node* lamp = Make("Lamp", Make("Obj"));
  auto gone = lamp->Add<engine::audio::Source>();
  gone->SetMaxDistance(99);
  // No frame is run between this and the reading of the entry, so the destroyed source has to be
  // skipped at once; otherwise its 99 would be read instead of 7.
  engine::Destroy(gone.Get());
  // Added before the plain view, so its green must win over the red. A lookup by exact class would
  // miss it and read red.
  lamp->Add<TintedView>()->SetColor({0, 1, 0, 1});
  lamp->Add<engine::render::SpriteView>()->SetColor({1, 0, 0, 1});
  lamp->Add<engine::audio::Source>()->SetMaxDistance(7);

  const scr_03_96_StgPlacementObjInfoI e("Obj/Lamp", *lamp);
  EXPECT_EQ(e.m_colSpr, engine::Color(0, 1, 0, 1));
  EXPECT_EQ(e.m_fAcMaxDistance, 7);
}

TEST_F(Placement, EachCurrentPlacementShowsItsOwnMomentWhetherHeldOrLetGo) {
  LoadStage();
  engine::Node* root = Make("Obj");
  engine::Node* lamp = Make("Lamp", root);
  Make("Bench", root);
  auto view = lamp->Add<engine::render::SpriteView>();
  view->SetSprite(std::make_shared<engine::render::Sprite>("spr_Lamp", nullptr, engine::Rect{0, 0, 50, 100}));
  stage->ClassifyStageObjects(root);
  ASSERT_EQ(stage->GetPlaceObjeMng_ThisTime()->m_iInfoCnt, 3);  // let go at once

  // Fewer objects, no sprite: nothing of the placement let go may show.
  engine::Destroy(view.Get());
  // Child 1 is the bench, since the lamp was added first. That leaves the root and the lamp, so
  // the next placement counts 2 and the lamp is its entry 1.
  engine::Destroy(root->Child(1));
  RunFrames(1);
  auto first = stage->GetPlaceObjeMng_ThisTime();
  ASSERT_EQ(first->m_iInfoCnt, 2);
  EXPECT_FALSE(first->m_lstInfos[1]->m_strSprName);
  EXPECT_EQ(first->m_lstInfos[1]->m_vSprSize, engine::Vec2(0.0f));

  // Held ones, whole or one entry, keep their values while later ones are taken.
  lamp->SetLocalPosition({4, 0, 0});
  auto second = stage->GetPlaceObjeMng_ThisTime();
  EXPECT_EQ(first->m_lstInfos[1]->m_vPos, engine::Vec3(0.0f));
  EXPECT_EQ(second->m_lstInfos[1]->m_vPos, engine::Vec3(4, 0, 0));
  // Holds one entry beyond the placement it came from. Both placements are let go below and a new
  // one is taken, so this fails if an entry still held elsewhere is filled again with the lamp's
  // new position.
  const auto entry = second->m_lstInfos[1];
  first.reset();
  second.reset();
  lamp->SetLocalPosition({5, 0, 0});
  const auto third = stage->GetPlaceObjeMng_ThisTime();
  EXPECT_EQ(entry->m_vPos, engine::Vec3(4, 0, 0));
  EXPECT_EQ(third->m_lstInfos[1]->m_vPos, engine::Vec3(5, 0, 0));
}

}  // namespace
}  // namespace fieldtest
