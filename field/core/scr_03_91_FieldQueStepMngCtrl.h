#pragma once
// The quest steps of a field stage: the step of each of the five quests, their 32-bit
// sub-step masks, the highest sub-stage reached and the going quest the hints point at.
// Owned by the hub. This is the shape the hub and the hint queries read; raising steps,
// the clear-step table and the hint chain come with the quest-step issue, so an empty
// field answers: every quest at STEP_00, no going quest, nothing cleared.
#include <array>
#include <cstdint>
#include <memory>

#include "field/core/scr_03_91_FieldStageSaveDataI.h"
#include "platform/core/Object.h"

namespace engine {
class TextAsset;
}
class scr_03_91_FieldManagerCtrl;

class scr_03_91_FieldQueStepMngCtrl {
 public:
  enum class MAIN_Q_TYPE : int { NONE = -1, NO_1 = 0, NO_2 = 1, NO_3 = 2, NO_4 = 3, CAT = 4, nMAX = 5 };
  using MAIN_Q_STEP = scr_03_91_FieldQueStepMngCtrl_MAIN_Q_STEP;
  using eSUB_STAGE = scr_03_96_StageManagerCtrl_eSUB_STAGE;

  // The going quest as the hints read it.
  struct st_GoingMainQueInfoI {
    MAIN_Q_TYPE m_eType = MAIN_Q_TYPE::NONE;
    MAIN_Q_STEP m_eStep = MAIN_Q_STEP::NONE;
    int m_iSubStep = 0;
  };

  scr_03_91_FieldQueStepMngCtrl(scr_03_91_FieldManagerCtrl* pFieldMngCtrl,
                                std::shared_ptr<engine::TextAsset> clearStepFile);

  // NONE for a quest outside 0..4.
  MAIN_Q_STEP GetMainQueStep(MAIN_Q_TYPE type) const;
  // Whether the quest reached its clear step on a field stage (never in the tutorial).
  bool IsClearMainQue(MAIN_Q_TYPE type) const;
  // The clear step of the current field stage and the quest; NONE outside field stages
  // or without a stage manager, so the hub's "+ 1" answers 0 there.
  MAIN_Q_STEP GetClearQueStep(MAIN_Q_TYPE type) const;
  st_GoingMainQueInfoI GetGoingMainQue() const;
  eSUB_STAGE GetSubStageMax() const { return m_eSubStageMax; }
  // The next hint sub-step of a quest.
  int GetSubStep(MAIN_Q_TYPE type) const;
  int GetSubStepFlag(MAIN_Q_TYPE type) const;
  bool IsSetSubStepFlagON(MAIN_Q_TYPE type, int n) const;

  engine::Ref<scr_03_91_FieldManagerCtrl> m_pFieldMngCtrl;
  std::array<MAIN_Q_STEP, 5> m_aryMainQueStep;
  std::array<int32_t, 5> m_arySubStepFlags{};
  eSUB_STAGE m_eSubStageMax = eSUB_STAGE::_00;
  MAIN_Q_TYPE m_eGoingMainQueType = MAIN_Q_TYPE::NONE;
  // The clear-step text asset, read into the clear-step table by the quest-step issue.
  std::shared_ptr<engine::TextAsset> m_pClearStepFile;

 private:
  static bool IsQuest(MAIN_Q_TYPE type) {
    return static_cast<int>(type) >= 0 && static_cast<int>(type) < 5;
  }
};
