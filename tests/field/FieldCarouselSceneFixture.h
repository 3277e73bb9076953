#pragma once
// The real field HUD scene on a hub with a loaded stage whose item pictures and paint
// sprites are named panels, so a test reads what each place shows by name; drags go
// through the drag area's own touch source.
#include <memory>
#include <string>
#include <vector>

#include "content/RegisterAll.h"
#include "field/core/scr_03_91_FieldItemMngCtrl.h"
#include "field/core/scr_03_91_FieldPaintMngCtrl.h"
#include "field/interaction/scr_03_96_StageInfoCtrl.h"
#include "field/interaction/scr_03_96_StageItemSprListCtrl.h"
#include "platform/core/Engine.h"
#include "platform/core/Find.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/scene/Content.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Assets.h"
#include "tests/field/FieldOwnerFixture.h"

namespace fieldtest {

class CarouselSceneTest : public FieldOwnerTest {
 protected:
  using M = scr_03_00_FieldCmn_UIExMngCtrl;
  using Swipe = scr_03_00_FieldCmn_UIExSwipeCtrl;
  using State = Swipe::Tracker::eSTATE;
  static constexpr int kItemPictures = 8;

  void SetUp() override {
    FieldOwnerTest::SetUp();
    engine::render::Screen::SetSize(1280, 720);
    engine::Assets::SetRoot(WF_SOURCE_ASSETS);
    content::RegisterAll();
    auto info = stage->node()->Add<scr_03_96_StageInfoCtrl>();
    for (int i = 0; i < 4; ++i) info->PaintObjectListEX[static_cast<size_t>(i)] = Panel("paint" + std::to_string(i));
    stage->StageCommonInfo = info;
    auto pictures = stage->node()->Add<scr_03_96_StageItemSprListCtrl>();
    for (int i = 0; i < kItemPictures; ++i) pictures->ArraySpriteList.push_back(Panel("item" + std::to_string(i)));
    stage->m_pItemSprListCtrl = pictures;
    // The real carousel takes the stand-in's place.
    engine::Destroy(ui->node());
    ui = nullptr;
    EXPECT_TRUE(engine::Scenes::Load("scn_10_01_UI_Icn_Field_ex"));
    RunFrames(2);
    carousel = engine::FindFirst<M>();
    EXPECT_TRUE(carousel && carousel->m_pFieldMngCtrl.Get() == hub.Get());
    hub->m_pUIMngCtrl = carousel;
    swipe = carousel->SwipeCtrl.Get();
    swipe->m_pTchCtrl = finger;
    RunFrames(1);
  }
  void TearDown() override {
    engine::Content::Clear();
    engine::Assets::ResetRoot();
    FieldOwnerTest::TearDown();
  }

  static std::shared_ptr<engine::render::Sprite> Panel(const std::string& name) {
    return engine::render::Sprite::Whole(name, std::make_shared<engine::render::Texture>(name, 4, 4));
  }
  // The icon view standing on a place (nullptr when none does).
  const M::DrawItemIcnCtrlI* IconAt(int place) const {
    for (const auto& icn : carousel->GetDrawItemIcnCtrls())
      if (static_cast<int>(icn.m_ePlaceIdx) == place) return &icn;
    return nullptr;
  }
  static std::string NameOf(const std::shared_ptr<engine::render::Sprite>& s) { return s ? s->Name() : "none"; }
  // What places 1 (main) to 5 show.
  std::vector<std::string> Drawn() const {
    std::vector<std::string> out;
    for (int p = 1; p <= 5; ++p) {
      const M::DrawItemIcnCtrlI* icn = IconAt(p);
      out.push_back(icn ? NameOf(icn->GetSprite()) : "no icon");
    }
    return out;
  }

  // Finger down on the drag area, `steps` moves of dx pixels, one frame each, then up.
  void Drag(float dx, int steps) {
    finger->m_eState = State::BEGAN;
    finger->m_vPos = {640.0f, 100.0f};
    swipe->OnClick();
    finger->m_eState = State::MOVED;
    for (int i = 0; i < steps; ++i) {
      finger->m_vPos.x += dx;
      RunFrames(1);
    }
    finger->m_eState = State::ENDED;
    RunFrames(1);
    finger->m_eState = State::NONE;
  }
  bool RunToRest(int frames = 600) {
    return RunUntil([this] { return !carousel->IsIconMove() && carousel->m_fBasePlaceWaitSec == 0.0f; }, frames);
  }

  engine::Ref<M> carousel;
  Swipe* swipe = nullptr;
  std::shared_ptr<Swipe::Tracker> finger = std::make_shared<Swipe::Tracker>();
};

}  // namespace fieldtest
