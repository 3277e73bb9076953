// "scn_ex_03_01_Park", stage 1's first extra stage: the stand-in stage with, under "Obj",
// a banner the park's load switches on, flowers it shows and weeds it hides once quest 2
// has reached step 2 with sub-step 3; a start place and two pictures for extra stage 0;
// a timer switch cycling "A" (1 to 2 s) and "B" (3 s); and extra stage 0's get-item and
// clearing use-item balloons (ParkExtraItems).
#include "content/scenes/Scenes.h"
#include "content/stages/FieldStageStandIn.h"
#include "content/stages/FieldStandInCharaPieces.h"
#include "content/stages/ParkExtraItems.h"
#include "field/interaction/scr_03_96_ExStageManagerCtrl.h"
#include "field/interaction/scr_03_96_ExStage_TimerSwitchObjCtrl.h"
#include "field/interaction/scr_03_96_StageLoadProgAddProc.h"
#include "field/interaction/scr_03_96_StageManagerCtrl.h"
#include "platform/render/SpriteView.h"
#include "platform/scene/Content.h"
#include "platform/scene/SceneBuilder.h"

namespace content {
namespace {
using Item = scr_03_96_StageLoadProgAddProc_Item;
using Common = scr_03_96_StageLoadProgAddProc_Common;

engine::NodeBuilder Patch(engine::NodeBuilder parent, const char* name, engine::Vec3 pos, engine::Color color,
                          bool on) {
  return parent.Child(name).Pos(pos).Active(on).With([color](engine::NodeBuilder n) {
    n.Add<engine::render::SpriteView>([color](engine::render::SpriteView& v) {
      v.SetSize({0.8f, 0.8f});
      v.SetColor(color);
    });
  });
}

void BuildPark(engine::SceneBuilder& b) {
  standin::BuildStandInStageScene(b, 0, 0, true);
  auto obj = b.Node("Obj");
  auto banner = Patch(obj, "Banner", {-1.0f, 2.0f, 6.5f}, {0.9f, 0.3f, 0.3f, 1.0f}, false);
  auto flowers = Patch(obj, "Flowers", {1.0f, 1.0f, 2.5f}, {0.95f, 0.6f, 0.8f, 1.0f}, false);
  auto weeds = Patch(obj, "Weeds", {1.0f, 1.0f, 2.5f}, {0.35f, 0.5f, 0.2f, 1.0f}, true);

  auto proc = b.Root("StageLoadProgAddProc");
  auto addItem = [&](const char* name, Item::MAIN_Q_TYPE type, Item::MAIN_Q_STEP step, int sub,
                     std::vector<engine::Ref<engine::Node>> on, std::vector<engine::Ref<engine::Node>> off) {
    return proc.Child(name).Add<Item>([&](Item& i) {
      i.m_MainQType = type;
      i.m_MainQStep = step;
      i.m_SubStep = sub;
      i.m_EnableObjList = std::move(on);
      i.m_DisableObjList = std::move(off);
    });
  };
  auto bannerItem = addItem("Item_Banner", Item::MAIN_Q_TYPE::NO_1, Item::MAIN_Q_STEP::STEP_00, -1,
                            {banner.node()}, {});
  auto bedItem = addItem("Item_Flowerbed", Item::MAIN_Q_TYPE::NO_2, Item::MAIN_Q_STEP::STEP_02, 3, {flowers.node()},
                         {weeds.node()});
  auto common = proc.Add<Common>([&](Common& c) { c.m_ItemList = {bannerItem, bedItem}; });
  if (auto stage = b.Node("StageManager").Get<scr_03_96_StageManagerCtrl>()) stage->AddProcLoadProgress = common;

  // Extra stage 0 starts by the flowerbed and shows two pictures in its introduction.
  if (auto ex = b.Node("ExStageManager").Get<scr_03_96_ExStageManagerCtrl>()) {
    auto& set = ex->ArrayExStageUseObj[0];
    const standin::StageLayout l;
    set.m_CharaStartPlace =
        b.Node("ExStage/Set_00").Child("Field_ExStartPos").Pos({-1.0f, standin::GroundHeight(l, 1.0f), 1.0f}).node();
    set.m_SpriteList = {standin::StandInNotDoorOpenSprite(), standin::StandInNotDoorOpenSprite()};
  }

  using Switch = scr_03_96_ExStage_TimerSwitchObjCtrl;
  auto timer = b.Root("ExStage_TimerSwitch");
  auto a = Patch(timer, "A", {-3.0f, 1.5f, 5.0f}, {0.3f, 0.6f, 0.95f, 1.0f}, true);
  auto bb = Patch(timer, "B", {3.0f, 1.5f, 5.0f}, {0.95f, 0.85f, 0.3f, 1.0f}, false);
  timer.Add<Switch>([&](Switch& s) { s.ArraySwitchObjects = {{a.node(), 1.0f, 2.0f}, {bb.node(), 3.0f, 3.0f}}; });

  standin::AddParkExtraItems(b);
}
}  // namespace

void RegisterParkScene() { engine::Content::Scene("scn_ex_03_01_Park", BuildPark); }

}  // namespace content
