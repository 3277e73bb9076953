// The field's stand-in content: the five fixed scenes with the objects the code looks
// for, the hub's four text assets, the entries the system base calls, and the house
// sub-stages' doors, touch events and music.
#include <gtest/gtest.h>

#include "content/RegisterAll.h"
#include "content/scenes/Scenes.h"
#include "content/stages/StandInDoorCtrl.h"
#include "field/core/scr_03_91_FieldAssetBundleManagerCtrl.h"
#include "field/core/scr_03_91_FieldBootManagerCtrl.h"
#include "field/core/scr_03_91_FieldItemMngCtrl.h"
#include "field/core/scr_03_91_FieldLoadScnMngCtrl.h"
#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/core/scr_03_92_FieldCharaCtrl.h"
#include "field/interaction/scr_03_00_FieldCmn_TreBoxCtrl.h"
#include "field/interaction/scr_03_00_FieldCmn_UIExMngCtrl.h"
#include "field/interaction/scr_03_00_FieldSpriteManager.h"
#include "field/interaction/scr_03_95_TouchEventKinds.h"
#include "field/interaction/scr_03_96_StageManagerCtrl.h"
#include "platform/anim/timeline/Director.h"
#include "platform/audio/Clip.h"
#include "platform/ui/Image.h"
#include "platform/render/Camera.h"
#include "platform/core/Find.h"
#include "platform/core/Scene.h"
#include "platform/formats/Lines.h"
#include "platform/scene/Content.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Asset.h"
#include "platform/storage/Assets.h"
#include "system/scr_00_00_SystemBaseLinks.h"
#include "tests/field/FieldContentFixture.h"

namespace {
using Hub = scr_03_91_FieldManagerCtrl;

class FieldContent : public fieldtest::FieldContentTest {};

// Loads the scenes one after another and checks names, components and links that the field code
// looks up at run time. Renaming or moving an object in the content breaks those lookups without a
// compile error, and this test is where it shows.
TEST_F(FieldContent, TheFixedScenesCarryWhatTheCodeLooksFor) {
  engine::Scene* boot = Load("03_91_FieldBootMain");
  ASSERT_TRUE(boot);
  ASSERT_EQ(boot->RootNodes().front()->Name(), "scr_03_91_FieldBootManagerCtrl");
  EXPECT_TRUE(boot->RootNodes().front()->Get<scr_03_91_FieldLoadScnMngCtrl>());
  // Loading the scene is what sets these static references; nothing in the test assigns them.
  EXPECT_TRUE(scr_03_91_FieldBootManagerCtrl::m_pRefAcc);
  EXPECT_TRUE(scr_03_91_FieldAssetBundleManagerCtrl::Instance());

  ASSERT_TRUE(Load("03_91_FieldMain"));
  ASSERT_TRUE(Hub::m_pRefAcc);
  const Hub& hub = *Hub::m_pRefAcc;
  EXPECT_TRUE(hub.SpriteListFile && hub.ItemCodeListFile && hub.QueClearStepListFile && hub.StageAssetBundleList);
  // One table entry per line of the sprite-info list.
  EXPECT_EQ(hub.m_pSpriteMngCtrl->m_arySpriteInfos.size(), engine::ReadLines(Text(content::kFieldSpriteList)).size());
  // The item manager has to read the very asset the hub holds, so the two are compared as the same
  // object and not by content.
  EXPECT_EQ(hub.m_pItemMngCtrl->m_pItemCodeListFile, hub.ItemCodeListFile);

  engine::Scene* chara = Load("03_92_FieldChar");
  ASSERT_TRUE(chara);
  EXPECT_TRUE(chara->RootNodes().front()->Name() == "obj_Char" &&
              chara->RootNodes().front()->Get<scr_03_92_FieldCharaCtrl>());
  engine::Scene* hud = Load("scn_10_01_UI_Icn_Field_ex");
  ASSERT_TRUE(hud);
  const auto* ui = engine::FindFirst<scr_03_00_FieldCmn_UIExMngCtrl>();
  ASSERT_TRUE(ui);
  // The get presentation: four sequences under "Sequence", the hidden picture with its
  // image and the window.
  using T = scr_03_00_FieldCmn_UIExMngCtrl::GET_ITEM_SEQ_TYPE;
  const std::pair<T, const char*> seqs[] = {{T::GET_ITEM_IN, "seq_10_01_Icn_Get_Item_IN"},
                                            {T::GET_ITEM_OUT, "seq_10_01_Icn_Get_Item_OUT"},
                                            {T::GET_PAINT_IN, "seq_10_01_Icn_Get_Paint_IN"},
                                            {T::GET_PAINT_OUT, "seq_10_01_Icn_Get_Paint_OUT"}};
  engine::Node* seqRoot = nullptr;
  // Picks the root by name because its position among the roots is not fixed here. With several of
  // that name, the last would win.
  for (engine::Node* root : hud->RootNodes()) seqRoot = root->Name() == "Sequence" ? root : seqRoot;
  ASSERT_TRUE(seqRoot);
  for (const auto& [type, name] : seqs) {
    SCOPED_TRACE(name);
    engine::Node* seq = seqRoot->FindPath(name);
    EXPECT_TRUE(seq && seq->Get<engine::timeline::Director>());
    // The UI's lookup by type must give the same node as the search by name, which catches two
    // sequences wired the wrong way round.
    EXPECT_EQ(ui->GetItemSeqObj(type), seq);
  }
  engine::Node* getItem = ui->GetItemSeqDrawObj.Get();
  ASSERT_TRUE(getItem);
  EXPECT_EQ(getItem->FullPath(), "Canvas_UI/RectMask/Get_Item");
  // Asks for the node's own flag, so it must be switched off itself and not merely sit under a
  // hidden parent.
  EXPECT_FALSE(getItem->IsOwnActive());
  EXPECT_TRUE(getItem->FindPath("spr_03_01_Itm") && getItem->FindPath("spr_03_01_Itm")->Get<engine::ui::Image>());
  EXPECT_TRUE(getItem->FindPath("Window_GetItem")->Get<scr_03_95_TUEC_WindowGetItemCtrl>());
  ASSERT_TRUE(Load("scn_03_00_TreBox"));
  EXPECT_TRUE(engine::FindFirst<scr_03_00_FieldCmn_TreBoxMngCtrl>());
}

// One use each, but the Park's leaf, which two balloons take.
TEST_F(FieldContent, TheItemListHasOneRowPerItemCodeNamedAfterIt) {
  const std::vector<std::string> lines = engine::ReadLines(Text(content::kFieldItemCodeList));
  // The list is read by position: line i belongs to item code i, and the enum's end value gives
  // the number of lines. A new code therefore needs its line at the same place.
  ASSERT_EQ(lines.size(), static_cast<size_t>(scr_03_91_FieldItemMngCtrl::ITEM_CODE::nMAX));
  const auto& names = EngineEnumTable(scr_03_91_FieldItemMngCtrl::ITEM_CODE{});
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string name(names.Name(static_cast<int>(i)));
    SCOPED_TRACE(name);
    // Cuts at the first underscore only. STAGE01_HASU gives the stage code STAGE01 and the code
    // HASU, and further underscores would stay in the second part.
    const auto cut = name.find('_');
    const std::string expected = "{\"m_strStageCode\":\"" + name.substr(0, cut) + "\",\"m_strExStageCode\":\"\","
                                 "\"m_strCode\":\"" + name.substr(cut + 1) + "\",\"m_strName\":\"" + name +
                                 "\",\"m_iUseCnt\":" + (name == "STAGE01_HASU" ? "2" : "1") + "}";
    // The whole line is compared as text, so the order of the keys and the absence of spaces count
    // as well.
    EXPECT_EQ(lines[i], expected);
  }
  // One row written out in full, so that a mistake in building the expected text above cannot hide
  // the same mistake in the list.
  EXPECT_EQ(lines[5], "{\"m_strStageCode\":\"STAGE02\",\"m_strExStageCode\":\"\",\"m_strCode\":\"COIN\","
                      "\"m_strName\":\"STAGE02_COIN\",\"m_iUseCnt\":1}");
}

TEST_F(FieldContent, TheOtherThreeTextAssets) {
  const std::vector<std::string> steps = engine::ReadLines(Text(content::kFieldQueClearStepList));
  EXPECT_EQ(steps.size(), 45u);
  for (const auto& l : steps) EXPECT_EQ(l, "3");
  EXPECT_FALSE(engine::ReadLines(Text(content::kFieldSpriteList)).empty());
  // Goes through the game's own parser instead of comparing text, so the entry must also be
  // readable by the code that uses it.
  auto list = scr_03_91_FieldAssetBundleManagerCtrl::LoadStageAssetBundleInfoList(
      engine::Assets::LoadText(content::kFieldStageAssetBundleList));
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0]->m_strAstBdlName, "field_audio_03_01_park");
}

TEST_F(FieldContent, RegisteringInstallsTheFieldEntriesWhichAnswerNeutrallyWithoutAField) {
  using Links = scr_00_00_SystemBaseLinks;
  // The entries are installed by the registration in SetUp. They must be present and callable
  // although no field scene has been loaded.
  ASSERT_TRUE(Links::ShutdownFieldMain && Links::CallOnApplicationPause && Links::IsPlayFieldSequence);
  EXPECT_FALSE(Links::IsPlayFieldSequence());
  Links::CallOnApplicationPause(true);
  Links::ShutdownFieldMain(true);
  // The calls above must not create a hub as a side effect.
  EXPECT_FALSE(Hub::m_pRefAcc);
  // The menu bar installs its two buttons itself.
  EXPECT_FALSE(Links::SetEnableHome);
  EXPECT_FALSE(Links::SetEnableOption);
}

}  // namespace

TEST_F(FieldContent, TheHouseSubStagesCarryDoorsTouchEventsAndTheirMusic) {
  using Door = content::standin::StandInDoorCtrl;
  struct Row {
    const char* scene;
    std::vector<std::pair<const char*, int>> doors;  // door, sub-stage it leads to
    bool music;
  };
  // The doors join the rooms in a chain: sub-stages 0 and 2 each lead only to 1, and 1 leads to
  // both. The number in a door's name is the sub-stage it opens.
  const Row rows[] = {
      {"scn_03_02_00_House_Liv", {{"door_StandIn_01", 1}}, true},
      {"scn_03_02_01_House_Kit", {{"door_StandIn_00", 0}, {"door_StandIn_02", 2}}, true},
      {"scn_03_02_02_House_Kid", {{"door_StandIn_01", 1}}, false},
  };
  // Keeps the first room's clip alive after its scene is unloaded. Equal pointers later then mean
  // the same object, and not a new clip at a reused address.
  std::shared_ptr<engine::audio::Clip> shared;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.scene);
    engine::Scene* s = Load(r.scene);
    ASSERT_TRUE(s);
    // Searches the scene's roots only, not their children, and gives null when there is no such
    // root.
    const auto root = [&](const char* name) -> engine::Node* {
      for (engine::Node* n : s->RootNodes())
        if (n->Name() == name) return n;
      return nullptr;
    };
    for (const auto& [name, to] : r.doors) {
      engine::Node* door = root("Obj") ? root("Obj")->FindPath(name) : nullptr;
      ASSERT_TRUE(door && door->Get<Door>()) << name;
      EXPECT_EQ(static_cast<int>(door->Get<Door>()->SubStage), to);
      EXPECT_EQ(door->Get<Door>()->TouchPoint, scr_03_95_TouchEventBaseCtrl::eTOUCH_REF_POINT::ON_RELEASE);
    }
    auto* moveAt = root("Obj")->FindPath("obj_StandIn_MoveAt")->Get<scr_03_95_TEC_ReqMoveAtCtrl>();
    ASSERT_TRUE(moveAt);
    // The target is a root of its own and not a child of the touch object, so it is looked up
    // separately.
    EXPECT_EQ(moveAt->GetTargetPosObj(), root("obj_StandIn_MoveAt_Target"));
    ASSERT_TRUE(root("obj_StandIn_TouchObj"));
    // The tag is matched letter for letter, so this spelling has to stay the same in content and
    // code.
    EXPECT_EQ(root("obj_StandIn_TouchObj")->Tag(), "Field_TouchObejct");
    EXPECT_TRUE(root("tap_StandIn_Ground_A") && root("tap_StandIn_Ground_B"));
    const uint32_t mask = root("Main Camera")->Get<engine::render::Camera>()->RaycastMask();
    // Neither layer's bit may be set in the mask, so the camera's raycasts pass over the player
    // and the stage geometry and can reach the touch objects.
    EXPECT_EQ(mask & ((1u << content::kPlayerLayer) | (1u << content::kFieldStageLayer)), 0u);

    const auto* mgr = root("StageManager")->Get<scr_03_96_StageManagerCtrl>();
    ASSERT_TRUE(mgr);
    EXPECT_TRUE(mgr->AudioMixerGrp);
    // The room without music must have both clips empty, not just silent, while the mixer group is
    // required in all three.
    EXPECT_EQ(bool(mgr->BGMAudioClip), r.music);
    EXPECT_EQ(bool(mgr->BGMEnvAudioClip), r.music);
    // The first room with music has nothing to compare with yet; it only supplies the clip for the
    // next one.
    if (r.music && shared) {
      EXPECT_EQ(mgr->BGMAudioClip, shared);  // one clip across the two
    }
    if (r.music) shared = mgr->BGMAudioClip;
    // Unloads before the next room is loaded, so that the rooms are checked one at a time, and
    // runs a frame in between.
    engine::Scenes::Unload(r.scene);
    RunFrames(1);
  }
}
