#pragma once
// The Park stage scene over the source assets with a bare field hub, its sprite-info
// list and the field's content-package list, loaded and stepped as the hub steps it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/scenes/Scenes.h"
#include "data/AssetBundleManager.h"
#include "field/core/scr_03_91_FieldAssetBundleManagerCtrl.h"
#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/interaction/scr_03_00_FieldSpriteManager.h"
#include "field/interaction/scr_03_96_StageManagerCtrl.h"
#include "platform/core/Find.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Assets.h"
#include "tests/field/FieldContentFixture.h"

namespace fieldtest {

class ParkStageTest : public FieldContentTest {
 protected:
  using Stage = scr_03_96_StageManagerCtrl;
  using Updates = scr_03_96_StageManagerCtrl::PlaceUpdates;
  using PzlRecords = scr_03_96_StageManagerCtrl::PzlRecords;
  static constexpr const char* kPark = "scn_03_01_Park";

  void SetUp() override {
    FieldContentTest::SetUp();
    engine::Node::Create("AssetBundleManager")->Add<AssetBundleManager>();
    scr_03_91_FieldAssetBundleManagerCtrl::_Create();
    hub = engine::Node::Create("scr_03_91_FieldManagerCtrl")->Add<scr_03_91_FieldManagerCtrl>().Get();
    hub->m_pSpriteMngCtrl->LoadSpriteInfos(engine::Assets::LoadText(content::kFieldSpriteList));
  }

  // Loads the Park, runs its start and its load task to COMPLETE (null when it does not
  // get there in 60 frames).
  Stage* LoadPark(Updates places = {}, PzlRecords puzzles = {}) {
    return LoadStageScene(kPark, std::move(places), std::move(puzzles));
  }
  // The same for any stage scene.
  Stage* LoadStageScene(const std::string& name, Updates places = {}, PzlRecords puzzles = {}) {
    park = Load(name);
    if (!park) return nullptr;
    Stage* stage = engine::FindFirst<Stage>();
    if (!stage) return nullptr;
    hub->m_pStageMngCtrl = stage;
    stage->m_pFieldMngCtrl = hub;
    stage->LoadProcess(std::move(places), std::move(puzzles), nullptr);
    for (int n = 0; n < 60; ++n) {
      stage->CallUpdate(wftest::kFrame);
      RunFrames(1);
      if (stage->m_eLoadProcState == Stage::eLOAD_PROC_STATE::COMPLETE) return stage;
    }
    return nullptr;
  }
  void UnloadPark(const std::string& name = kPark) {
    hub->m_pStageMngCtrl = nullptr;
    engine::Scenes::Unload(name);
    RunFrames(2);
    park = nullptr;
  }
  engine::Node* Root(const std::string& name) const {
    for (engine::Node* n : park->RootNodes())
      if (n->Name() == name) return n;
    return nullptr;
  }

  scr_03_91_FieldManagerCtrl* hub = nullptr;
  engine::Scene* park = nullptr;
};

}  // namespace fieldtest
