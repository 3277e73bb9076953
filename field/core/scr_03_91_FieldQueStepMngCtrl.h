#pragma once
// The quest steps of a field stage: the step of each of the five quests, their 32-bit
// sub-step masks, the highest sub-stage reached and the going quest the hints point at.
// Owned by the hub; touch events, puzzles and stage scripts change it through the hub,
// the stage record snapshots and restores it.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "data/FieldStageSaveData.h"
#include "field/core/scr_03_91_FieldQueStepMngCtrl_ClearStep.h"
#include "platform/core/Object.h"

namespace engine {
class TextAsset;
}
class scr_03_91_FieldManagerCtrl;
class scr_03_96_StageManagerCtrl;

class scr_03_91_FieldQueStepMngCtrl {
 public:
  enum class MAIN_Q_TYPE : int { NONE = -1, NO_1 = 0, NO_2 = 1, NO_3 = 2, NO_4 = 3, CAT = 4, nMAX = 5 };
  using MAIN_Q_STEP = scr_03_91_FieldQueStepMngCtrl_MAIN_Q_STEP;
  using eSUB_STAGE = scr_03_96_StageManagerCtrl_eSUB_STAGE;
  using SubStepFlags = std::array<int32_t, 5>;

  // The going quest as the hints read it.
  struct st_GoingMainQueInfoI {
    MAIN_Q_TYPE m_eType = MAIN_Q_TYPE::NONE;
    MAIN_Q_STEP m_eStep = MAIN_Q_STEP::NONE;
    int m_iSubStep = 0;
  };

  // One row of the hint sub-step table: row i stands for sub-step bit i; number 0 is an
  // empty row, rows of one chain lead up to one another.
  struct HintRow {
    int m_iNum = 0;
    int m_iChain = 0;
  };

  scr_03_91_FieldQueStepMngCtrl(scr_03_91_FieldManagerCtrl* pFieldMngCtrl,
                                std::shared_ptr<engine::TextAsset> clearStepFile);

  // Steps only rise, and only while the stage manager's load is COMPLETE; a rise asks
  // the stage record for a save and updates the going quest.
  void SetMainQueStep(MAIN_Q_TYPE type, MAIN_Q_STEP step);
  // The restore's direct set: no save request, no going-quest update.
  void LoadMainQueStep(MAIN_Q_TYPE type, MAIN_Q_STEP step);
  // NONE for a quest outside 0..4.
  MAIN_Q_STEP GetMainQueStep(MAIN_Q_TYPE type) const;
  // Whether the quest reached its clear step on a field stage (never in the tutorial).
  bool IsClearMainQue(MAIN_Q_TYPE type) const;
  // The clear step of the current field stage and the quest; NONE outside field stages
  // or without a stage manager, so the hub's "+ 1" answers 0 there. An entry the
  // clear-step file did not give is nMAX.
  MAIN_Q_STEP GetClearQueStep(MAIN_Q_TYPE type) const;
  void SetGoingMainQueType(MAIN_Q_TYPE type);
  // With no going quest, the first uncleared quest of the stage's recommended order.
  void UpdateGoingMainQue();
  st_GoingMainQueInfoI GetGoingMainQue() const;

  // Bit n mod 32; each change asks for a save and updates the going quest.
  void SetSubStepFlagON(MAIN_Q_TYPE type, int n);
  void SetSubStepFlagOFF(MAIN_Q_TYPE type, int n);
  bool IsSetSubStepFlagON(MAIN_Q_TYPE type, int n) const;
  const SubStepFlags& GetSubStepFlag() const { return m_arySubStepFlags; }
  int GetSubStepFlag(MAIN_Q_TYPE type) const;
  // The restore's copy of the five masks; no save request.
  void SetSubStepFlag(const SubStepFlags& flags);

  void UpdateSubStageMax(eSUB_STAGE eSubStage);
  eSUB_STAGE GetSubStageMax() const { return m_eSubStageMax; }
  // The next hint sub-step of a quest.
  int GetSubStep(MAIN_Q_TYPE type) const;

  // The hint rows of a stage (0..9) and quest; null where the table has no entry.
  static const std::vector<HintRow>* GetHintRows(int stage, int quest);

  // The stage record whose masks are these masks: every mask change is written into it
  // as well (the record keeps its masks by value). Null detaches.
  void AttachSubStepRecord(std::shared_ptr<scr_03_91_FieldStageSaveDataI> record);

  engine::Ref<scr_03_91_FieldManagerCtrl> m_pFieldMngCtrl;
  std::array<MAIN_Q_STEP, 5> m_aryMainQueStep;
  SubStepFlags m_arySubStepFlags{};
  eSUB_STAGE m_eSubStageMax = eSUB_STAGE::_00;
  MAIN_Q_TYPE m_eGoingMainQueType = MAIN_Q_TYPE::NONE;
  std::shared_ptr<scr_03_91_FieldQueStageClearStepI> m_pMainQueClearStep;

 private:
  static bool IsQuest(MAIN_Q_TYPE type) {
    return static_cast<int>(type) >= 0 && static_cast<int>(type) < 5;
  }
  scr_03_96_StageManagerCtrl* StageMng() const;
  // The current stage manager's field stage 0..8, or -1.
  int FieldStage() const;
  void ReqSave() const;
  void WriteMask(MAIN_Q_TYPE type, int32_t mask);
  void TraceFlip(MAIN_Q_TYPE type, int n, bool on) const;

  std::weak_ptr<scr_03_91_FieldStageSaveDataI> m_pSubStepRecord;
};

// Carried by touch events, puzzles and item rules: the sub-step their owner achieves.
class scr_03_91_FieldQueSubStepAchieveInfoI {
 public:
  void AchieveSubStep(scr_03_91_FieldManagerCtrl* hub, scr_03_91_FieldQueStepMngCtrl::MAIN_Q_TYPE type) const;
  void NotAchieveSubStep(scr_03_91_FieldManagerCtrl* hub, scr_03_91_FieldQueStepMngCtrl::MAIN_Q_TYPE type) const;

  int Achieve_MainQueSubStep = -1;
};

// Carried by balloons and action icons: the sub-step that must be set and the one that
// must not be.
class scr_03_91_FieldQueSubStepInfoI {
 public:
  bool IsEnable(scr_03_91_FieldManagerCtrl* hub, scr_03_91_FieldQueStepMngCtrl::MAIN_Q_TYPE type) const;

  int Enable_MainQueSubStep = -1;
  int Disable_MainQueSubStep = -1;
};
