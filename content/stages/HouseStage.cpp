#include "content/stages/HouseStage.h"

#include "content/scenes/Scenes.h"
#include "content/stages/FieldStageStandIn.h"
#include "content/stages/HouseStagePieces.h"
#include "content/stages/HouseStandIn.h"
#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/interaction/scr_03_96_StageManagerCtrl.h"
#include "platform/scene/Content.h"

namespace content {
namespace {
using Hub = scr_03_91_FieldManagerCtrl;
constexpr int kHouseStage = static_cast<int>(Hub::eFieldStageID::_02);
}  // namespace

void standin::BuildHouseStage(engine::SceneBuilder& b, const HouseStageParams& p) {
  BuildStandInStageScene(b, kHouseStage, p.sub, p.ex);
  if (p.ex) {
    AddHouseExStagePieces(b);
    return;
  }
  auto mgr = b.Node("StageManager").Get<scr_03_96_StageManagerCtrl>();
  // AddHouseStandInPieces takes the manager by reference, so it is skipped when the lookup finds
  // none. AddHouseStagePieces does its own lookup and runs either way.
  if (mgr) AddHouseStandInPieces(b, p.sub, *mgr);
  AddHouseStagePieces(b, p.sub);
}

void RegisterHouseScenes() {
  const auto add = [](const fieldtables::StageRows& table, bool ex) {
    // The stage id doubles as the row index, so both tables must hold a row for it.
    const auto& row = table[static_cast<size_t>(kHouseStage)];
    for (size_t sub = 0; sub < row.size(); ++sub) {
      const standin::HouseStageParams p{static_cast<int>(sub), ex};
      // p is captured by value because it is a local of the loop body and the callback outlives
      // it.
      engine::Content::Scene(row[sub].m_strStageScnName,
                             [p](engine::SceneBuilder& b) { standin::BuildHouseStage(b, p); });
    }
  };
  add(Hub::ArrayStageScnInfoList(), false);
  add(Hub::ArrayExStageScnInfoList(), true);
}

}  // namespace content
