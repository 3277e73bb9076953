// The costume and motion tables, their texture names and the package entry points.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/Node.h"
#include "screens/scr_CharaModelInfo.h"
#include "tests/support/EngineFixture.h"

namespace {
using Chara = scr_CharaModelInfo;
using M = Chara::eCharaModelID;
using T = Chara::eCharaMotionID;
using K = Chara::eMATERIAL_LIST;
using C = Chara::eModelCateID;

// Checks that each row stands at the index of its own id, in both tables. Tests here and elsewhere
// index the tables directly by id, so a row inserted in the wrong place would shift the meaning of
// those after it.
TEST(CharaModelInfo, RowsCarryTheirOwnIds) {
  for (std::size_t i = 0; i < Chara::kModelCount; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(static_cast<std::size_t>(Chara::m_CharaModelDataInfoTable[i].m_CharaModelId), i);
  }
  for (std::size_t i = 0; i < Chara::kMotionCount; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(static_cast<std::size_t>(Chara::m_CharaMotionDataInfoTable[i].m_CharaMotionId), i);
    // Motions are numbered from 1, so row 0 shows number 1.
    EXPECT_EQ(Chara::m_CharaMotionDataInfoTable[i].m_Index, static_cast<int>(i) + 1);
  }
}

// Takes both ends of each range. A negative id must be turned away like one past the end, and the
// last valid costume must give the address of the table row itself, not a copy.
TEST(CharaModelInfo, IdsOutsideTheTablesHaveNoRow) {
  EXPECT_EQ(Chara::GetCharaModelDateInfo(M::_nMAX), nullptr);
  EXPECT_EQ(Chara::GetCharaModelDateInfo(static_cast<M>(-1)), nullptr);
  EXPECT_EQ(Chara::GetCharaMotionDateInfo(static_cast<T>(12)), nullptr);
  EXPECT_EQ(Chara::GetCharaMotionDateInfo(static_cast<T>(-1)), nullptr);
  EXPECT_EQ(Chara::GetCharaModelDateInfo(M::_73_Lg0), &Chara::m_CharaModelDataInfoTable[53]);
}

// Sorts the 54 rows by category, 9 Default, 9 Shop and 36 Event, and checks the numbers shown in
// the closet.
TEST(CharaModelInfo, CategoriesAndClosetNumbers) {
  std::vector<int> defaults, shops, events;
  for (const auto& row : Chara::m_CharaModelDataInfoTable) {
    const int id = static_cast<int>(row.m_CharaModelId);
    if (row.m_ModelCateId == C::Default) defaults.push_back(id);
    if (row.m_ModelCateId == C::Shop) shops.push_back(id);
    if (row.m_ModelCateId == C::Event) events.push_back(id);
    // Default and Event rows count 1..45 in id order; the shop series are their own.
    if (row.m_ModelCateId != C::Shop) { EXPECT_EQ(row.m_Index, id < 37 ? id + 1 : id - 8) << id; }
  }
  // Costume 0 and the block behind the Shop rows. The order is that of the table, which is also
  // the order of the ids.
  EXPECT_EQ(defaults, (std::vector<int>{0, 46, 47, 48, 49, 50, 51, 52, 53}));
  EXPECT_EQ(shops.size(), 9u);
  EXPECT_EQ(shops.front(), 37);
  EXPECT_EQ(events.size(), 36u);
  // Two neighbouring Shop rows with the numbers 8 and 1, so the numbering starts again within the
  // Shop block.
  EXPECT_EQ(Chara::m_CharaModelDataInfoTable[44].m_Index, 8);
  EXPECT_EQ(Chara::m_CharaModelDataInfoTable[45].m_Index, 1);
}

// Rows 1 and 4 have their idle motion and their icon swapped with each other. Code that takes the
// motion id for the idle number would be right for the other ten rows and wrong for these two.
TEST(CharaModelInfo, MotionsOneAndFourAreCrossedOver) {
  using I = Chara::eIDOLING_MOTION;
  const auto* watch = Chara::GetCharaMotionDateInfo(T::_01_WATCH);
  const auto* look = Chara::GetCharaMotionDateInfo(T::_04_LOOK);
  EXPECT_EQ(watch->m_eMotion, I::LOOK_B);
  EXPECT_EQ(watch->m_IconDataName, "spr_10_04_Img_Bag_00_Mot_04");
  EXPECT_EQ(watch->m_IconAssetName, "spr_10_04_Img_Bag_00_Mot_B");
  EXPECT_EQ(look->m_eMotion, I::LOOK_A);
  EXPECT_EQ(look->m_IconDataName, "spr_10_04_Img_Bag_00_Mot_01");
  // Every other motion plays the idle motion of its own number.
  for (int i : {0, 2, 3, 5, 6, 7, 8, 9, 10, 11}) {
    EXPECT_EQ(static_cast<int>(Chara::m_CharaMotionDataInfoTable[i].m_eMotion), i);
  }
  // The twelfth row exists but is not released, which fits the eleven motions the sketch book
  // lists.
  EXPECT_EQ(Chara::m_CharaMotionDataInfoTable[11].m_ModelCateId, C::NotRelease);
}

// Compares complete rows for six costumes. They cover a row without textures, one with a cap from
// another costume, a model dressed in the other figure's textures, a kit costume without a face
// and the last row.
TEST(CharaModelInfo, RowNamesInFull) {
  struct Case {
    int id;
    const char *model, *sheet, *icon, *face, *head, *body;
  };
  const Case cases[] = {
      {0, "mdl_10_00_Chr_Mdl_00_Def", "spr_10_04_Img_Bag_01_Clo_A", "spr_10_04_Img_Bag_01_Clo_00", "", "", ""},
      {6, "mdl_10_00_Chr_Mdl_40_Lg0", "spr_10_04_Img_Bag_01_Clo_A", "spr_10_04_Img_Bag_01_Clo_40",
       "mdl_10_00_Chr_Tex_40_Lg0_Jns_Face", "mdl_10_00_Chr_Tex_00_Def_Cap", "mdl_10_00_Chr_Tex_40_Lg0_Jns_Wear"},
      {25, "mdl_10_00_Chr_Mdl_80_Sg0", "spr_10_04_Img_Bag_01_Clo_C", "spr_10_04_Img_Bag_01_Clo_69",
       "mdl_10_00_Chr_Tex_40_Lg0_Prt_Face", "mdl_10_00_Chr_Tex_40_Lg0_Prt_Cap", "mdl_10_00_Chr_Tex_40_Lg0_Prt_Wear"},
      {44, "mdl_10_00_Chr_Mdl_80_Sg0", "spr_10_04_Img_Bag_01_Clo_C", "spr_10_04_Img_Bag_01_Clo_86",
       "mdl_10_00_Chr_Tex_80_Sg0_Hap_Face", "mdl_10_00_Chr_Tex_80_Sg0_Hap_Cap", "mdl_10_00_Chr_Tex_80_Sg0_Hap_Wear"},
      {47, "mdl_10_00_Chr_Mdl_09_Kit", "spr_10_04_Img_Bag_01_Clo_D", "spr_10_04_Img_Bag_01_Clo_09", "",
       "mdl_10_00_Chr_Tex_09_Kit_Blu_Cap", "mdl_10_00_Chr_Tex_09_Kit_Blu_Wear"},
      {53, "mdl_10_00_Chr_Mdl_40_Lg0", "spr_10_04_Img_Bag_01_Clo_D", "spr_10_04_Img_Bag_01_Clo_92",
       "mdl_10_00_Chr_Tex_40_Lg0_Crm_Face", "mdl_10_00_Chr_Tex_40_Lg0_Crm_Cap", "mdl_10_00_Chr_Tex_40_Lg0_Crm_Wear"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    // Indexed by id, which holds because the rows carry their own index as id.
    const auto& row = Chara::m_CharaModelDataInfoTable[static_cast<std::size_t>(c.id)];
    EXPECT_EQ(row.m_ModelDataName, c.model);
    EXPECT_EQ(row.m_IconAssetName, c.sheet);
    EXPECT_EQ(row.m_IconDataName, c.icon);
    EXPECT_EQ(row.m_MaterialFaceName, c.face);
    EXPECT_EQ(row.m_MaterialHeadName, c.head);
    EXPECT_EQ(row.m_MaterialBodyName, c.body);
  }
}

// The kinds with a figure put the colour key between a prefix and a part name: HEAD_LG with "Crd"
// gives mdl_10_00_Chr_Tex_40_Lg0_, then Crd_, then Cap. The three kinds without a figure add
// neither and return just "Crd_".
TEST(CharaModelInfo, MaterialNamesByKind) {
  struct Case {
    K kind;
    const char* name;
  };
  const Case cases[] = {
      {K::HEAD_LG, "mdl_10_00_Chr_Tex_40_Lg0_Crd_Cap"},  {K::FACE_LG, "mdl_10_00_Chr_Tex_40_Lg0_Crd_Face"},
      {K::BODY_LG, "mdl_10_00_Chr_Tex_40_Lg0_Crd_Wear"}, {K::HEAD_SG, "mdl_10_00_Chr_Tex_80_Sg0_Crd_Cap"},
      {K::FACE_SG, "mdl_10_00_Chr_Tex_80_Sg0_Crd_Face"}, {K::BODY_SG, "mdl_10_00_Chr_Tex_80_Sg0_Crd_Wear"},
      {K::HEAD_KIT, "mdl_10_00_Chr_Tex_09_Kit_Crd_Cap"}, {K::BODY_KIT, "mdl_10_00_Chr_Tex_09_Kit_Crd_Wear"},
      {K::HEAD, "Crd_"}, {K::FACE, "Crd_"}, {K::BODY, "Crd_"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Chara::CreateMaterialName(c.kind, "Crd"), c.name);
  }
}

// The folder comes from a marker inside the texture name. It is empty when there is none, so the
// caller can always join folder and name.
TEST(CharaModelInfo, TextureFolderTestsTheSmallFigureFirst) {
  EXPECT_EQ(Chara::GetTexDirName("mdl_10_00_Chr_Tex_80_Sg0_Bee_Cap"), "80_Sg0/");
  EXPECT_EQ(Chara::GetTexDirName("mdl_10_00_Chr_Tex_40_Lg0_Bee_Cap"), "40_Lg0/");
  // Holds both markers with the large figure's first, so the result shows the order of the tests
  // and not the order in the name.
  EXPECT_EQ(Chara::GetTexDirName("x_40_Lg0_y_80_Sg0_z"), "80_Sg0/");
  EXPECT_EQ(Chara::GetTexDirName("mdl_10_00_Chr_Tex_09_Kit_Blu_Wear"), "");
  EXPECT_EQ(Chara::GetTexDirName("mdl_10_00_Chr_Tex_00_Def_Cap"), "");
  EXPECT_EQ(Chara::GetTexDirName("40_Lg0_"), "");  // the marker has underscores on both sides
}

// The three kinds report as loaded and yet have a null bundle, so a caller must not take "loaded"
// as a promise of a bundle.
TEST(CharaModelInfo, PackageQueriesAnswerEmpty) {
  for (auto kind : {Chara::eLOAD_LIST::MODEL, Chara::eLOAD_LIST::ICON, Chara::eLOAD_LIST::BOTH}) {
    EXPECT_TRUE(Chara::IsLoadAssetBundle(kind));
    EXPECT_EQ(Chara::GetAssetBundle(kind), nullptr);
  }
  // One past the three kinds, which must not count as loaded.
  EXPECT_FALSE(Chara::IsLoadAssetBundle(static_cast<Chara::eLOAD_LIST>(3)));
}

// The load calls write log lines and one waits for a frame, so these tests need the engine, unlike
// the table tests above.
class CharaModelInfoLoad : public wftest::EngineTest {};

TEST_F(CharaModelInfoLoad, LoadModelAssetCallsBackAtOnce) {
  int calls = 0;
  // The count is checked without running a frame, so the callback has to come from within the
  // call.
  Chara::_LoadModelAsset(
      [&](Chara::AssetBundle model, Chara::AssetBundle icon) {
        ++calls;
        EXPECT_EQ(model, nullptr);
        EXPECT_EQ(icon, nullptr);
      },
      Chara::eLOAD_LIST::BOTH);
  EXPECT_EQ(calls, 1);
  // The line is logged before or without regard to the callback, which is why the count below is 2
  // and not 1.
  Chara::_LoadModelAsset(nullptr, Chara::eLOAD_LIST::MODEL);  // no callback: nothing more
  const auto lines = LogLines();
  // Compares whole lines, so the spelling has to stay exactly as the code logs it.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "Log: Resources Accses : _LoadModelAsset"), 2);
}

TEST_F(CharaModelInfoLoad, LoadModelAssetAsyncCallsBackOnceOnTheNextFrame) {
  // An empty component, there to own the task.
  struct Runner : engine::Component {};
  Runner* runner = engine::Node::Create("runner")->Add<Runner>().Get();
  int calls = 0;
  // The callback writes to calls by reference, so the task has to finish while this test is still
  // running, as it does after one frame.
  runner->StartTask(Chara::_LoadModelAssetAsync(
      [&](Chara::AssetBundle model, Chara::AssetBundle icon) {
        ++calls;
        EXPECT_EQ(model, nullptr);
        EXPECT_EQ(icon, nullptr);
      },
      Chara::eLOAD_LIST::ICON));
  // Its first run is the start: the line is written and the callback waits for a frame.
  EXPECT_EQ(calls, 0);
  const auto lines = LogLines();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Log: Resources Accses : _LoadModelAssetAsync"), lines.end());
  RunFrames(1);
  EXPECT_EQ(calls, 1);
  // More frames than it needs, to show that the task has ended and does not call again.
  RunFrames(3);
  EXPECT_EQ(calls, 1);
}

}  // namespace
