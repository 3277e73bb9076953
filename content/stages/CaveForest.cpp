// The cave forest: five object lists, hidden as authored; the forest hook shows the list
// of quest 3's step at load.
#include <string>
#include <vector>

#include "content/stages/CavePieces.h"
#include "content/stages/StagePieces.h"
#include "content/stages/StandInLook.h"
#include "field/interaction/scr_03_96_StageManagerCtrl.h"
#include "field/stages/stage08/scr_03_08_StageLoadProgAddProc.h"

namespace content::standin {

// Builds five lists of two trees each, all inactive, and gives list i to the forest hook as the
// objects of step i. The hook is then set as the stage manager's load step, which is how a list
// gets shown.
void AddCaveForest(engine::SceneBuilder& b) {
  auto root = b.Root("Forest");
  std::vector<engine::Ref<engine::Node>> lists[5];
  for (int i = 0; i < 5; ++i) {
    auto list = root.Child("List_" + std::to_string(i));
    for (int k = 0; k < 2; ++k) {
      // Trees in a list stand 2 apart and each list is shifted by 0.4: list 0 has -2 and 0, list 4
      // has -0.4 and 1.6, so no two trees share a place.
      auto tree = list.Child("Tree_" + std::to_string(k)).Pos(OnRamp(-2.0f + 2.0f * float(k) + 0.4f * float(i), 2.8f, 0.8f));
      tree.Active(false);
      LookQuad(tree, {0.9f, 1.4f}, "spr_03_08_Obj_Frst_Tree_" + std::to_string(i));
      lists[i].push_back(tree.node());
    }
  }
  root.Add<scr_03_08_StageLoadProgAddProc_Frst>([&](scr_03_08_StageLoadProgAddProc_Frst& f) {
    f.ArrayEnableObjectList_Step0 = lists[0];
    f.ArrayEnableObjectList_Step1 = lists[1];
    f.ArrayEnableObjectList_Step2 = lists[2];
    f.ArrayEnableObjectList_Step3 = lists[3];
    f.ArrayEnableObjectList_Step4 = lists[4];
  });
  if (auto mgr = b.Node("StageManager").Get<scr_03_96_StageManagerCtrl>())
    mgr->AddProcLoadProgress = root.node()->Get<scr_03_08_StageLoadProgAddProc_Frst>();
}

}  // namespace content::standin
