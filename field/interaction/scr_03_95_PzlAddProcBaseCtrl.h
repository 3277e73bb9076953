#pragma once
// The base of the stage puzzles. An owner (a puzzle balloon or puzzle object) steps a
// puzzle each frame and reacts to its answer; the stage manager initialises every puzzle
// at stage start, saves them with the field record and hands saved records back while
// the stage loads.
#include <memory>
#include <vector>

#include "data/FieldStageSaveData.h"
#include "platform/core/Component.h"

namespace engine {
class Node;
}
class scr_03_91_FieldManagerCtrl;
class scr_03_95_PzllAddProc_ResetSwCtrl;

// The puzzle balloon names this as its own answer state.
enum class scr_03_95_TEC_BalloonPzlCtrl_eANSWER_STATE : int { BEF = 0, CORRECT = 1, WRONG = 2, nMAX = 3 };

class scr_03_95_PzlAddProcBaseCtrl : public engine::Component {
 public:
  using eANSWER_STATE = scr_03_95_TEC_BalloonPzlCtrl_eANSWER_STATE;
  using SaveDataPtr = std::shared_ptr<scr_03_95_PzlAddProc_SaveDataBaseCtrl>;

  // Subclasses call this first.
  virtual void Init(scr_03_91_FieldManagerCtrl* pFieldMngCtrl);
  // May run before Init and more than once in a row.
  virtual void CallOnEnable() = 0;
  virtual void CallOnDisable() = 0;
  virtual eANSWER_STATE CallUpdate(scr_03_91_FieldManagerCtrl* pFieldMngCtrl, float deltaTime) = 0;
  virtual void CallLateUpdate() {}
  virtual void CallOnResetClick(scr_03_95_PzllAddProc_ResetSwCtrl* /*resetCtrl*/) {}
  virtual void CallOnCorrect() {}
  // A new record (never null): NewSaveData() with the puzzle's values appended.
  virtual SaveDataPtr SaveData() = 0;
  // Copies m_pLoadData's values back, in SaveData's order; nothing without one.
  virtual void RefLoadData() = 0;

  void LoadData(std::shared_ptr<const scr_03_95_PzlAddProc_SaveDataBaseCtrl> loadData) {
    m_pLoadData = std::move(loadData);
  }

  // "Root/.../Node" of the node from its scene root.
  static std::string PathOf(const engine::Node* node);

  bool m_bIsEnabelTouch = false;
  engine::Ref<scr_03_91_FieldManagerCtrl> m_pFieldMngCtrl;
  // The stage record's own entry, shared with its saved values: read only.
  std::shared_ptr<const scr_03_95_PzlAddProc_SaveDataBaseCtrl> m_pLoadData;

 protected:
  // A record with this puzzle's path and no values.
  SaveDataPtr NewSaveData() const;
};

namespace fieldinteraction {

// Every puzzle below the roots, root by root, depth first, inactive ones included; each
// initialised once with the hub.
std::vector<engine::Ref<scr_03_95_PzlAddProcBaseCtrl>> GatherPuzzles(const std::vector<engine::Node*>& roots,
                                                                     scr_03_91_FieldManagerCtrl* pFieldMngCtrl);
// Each record handed to the first puzzle of the node at its path, in record order; a
// record that finds no puzzle is skipped.
void RestorePuzzles(const std::vector<engine::Node*>& roots,
                    const std::vector<std::shared_ptr<const scr_03_95_PzlAddProc_SaveDataBaseCtrl>>& records);
}  // namespace fieldinteraction
