// The puzzle base, and the gathering, saving and restoring of a stage's puzzles.
#include "field/interaction/scr_03_95_PzlAddProcBaseCtrl.h"

#include <algorithm>

#include "field/core/FieldTrace.h"
#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/interaction/scr_03_96_StagePath.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"

using P = scr_03_95_PzlAddProcBaseCtrl;

void P::Init(scr_03_91_FieldManagerCtrl* pFieldMngCtrl) {
  engine::Log::Info("PzlAddProcInit : {}", node() ? node()->Name() : std::string());
  m_pFieldMngCtrl = pFieldMngCtrl;
  // Touch starts out enabled; the placement and step puzzles work the flag out again in CallUpdate
  // from whether their switches are at rest.
  m_bIsEnabelTouch = true;
}

// Walks up the parents and puts each name in front, so node C below B below A gives "A/B/C". The
// path is built from names alone: siblings with the same name share one, and a renamed or moved
// node no longer matches the path in older records.
std::string P::PathOf(const engine::Node* node) {
  if (!node) return {};
  std::string path = node->Name();
  for (const engine::Node* p = node->Parent(); p; p = p->Parent()) path = p->Name() + "/" + path;
  return path;
}

P::SaveDataPtr P::NewSaveData() const {
  auto r = std::make_shared<scr_03_95_PzlAddProc_SaveDataBaseCtrl>();
  r->m_strPath = PathOf(node());
  return r;
}

namespace fieldinteraction {

std::vector<engine::Ref<P>> GatherPuzzles(const std::vector<engine::Node*>& roots,
                                          scr_03_91_FieldManagerCtrl* pFieldMngCtrl) {
  std::vector<engine::Ref<P>> out;
  for (engine::Node* root : roots) {
    if (!root) continue;
    for (P* p : root->FindAllInSubtree<P>(true)) {
      // Initialised before it is listed, so every entry returned already has its hub. Roots should
      // not contain each other, or a puzzle below both would be initialised and listed twice.
      p->Init(pFieldMngCtrl);
      out.emplace_back(p);
    }
  }
  return out;
}

// Belongs after GatherPuzzles, because the push-order puzzles reset their progress in Init and
// would lose what was restored.
void RestorePuzzles(const std::vector<engine::Node*>& roots,
                    const std::vector<std::shared_ptr<const scr_03_95_PzlAddProc_SaveDataBaseCtrl>>& records) {
  std::vector<const engine::Node*> warned;
  for (const auto& record : records) {
    if (!record) continue;
    engine::Node* obj = FindStageObject(roots, record->m_strPath);
    if (!obj) continue;
    const std::vector<P*> puzzles = obj->GetAll<P>();
    if (puzzles.empty()) continue;
    // The warned list limits the message to one per object, however many records name it.
    if (puzzles.size() > 1 && std::find(warned.begin(), warned.end(), obj) == warned.end()) {
      warned.push_back(obj);
      // Records of one path all go to the first: the others come back at their start state.
      engine::Log::Warning("puzzle record {}: {} puzzles on the object, restored into the first", record->m_strPath,
                           puzzles.size());
    }
    // LoadData only stores the record; RefLoadData then copies the values out of it, so the two
    // calls cannot be swapped.
    puzzles.front()->LoadData(record);
    puzzles.front()->RefLoadData();
    fieldcore::Trace("restore " + record->m_strPath);
  }
}

}  // namespace fieldinteraction
