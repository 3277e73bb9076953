#pragma once
// The item-use rule that touch events carry: a tap with the wanted item selected in the
// carousel advances the quest, plays the correct sequence, switches objects, uses the
// item up (DEFAULT) and plays the carousel's use effect; another selection plays the
// wrong sequence and consumes nothing. An accepted rule is booted until re-armed. It is
// marked booted before an immediate completion runs, so a host that re-arms in its
// completion gets the rule back. Under --trace: "field use <code> ok|wrong".
#include <functional>
#include <string>

#include "field/core/scr_03_91_FieldItemMngCtrl.h"
#include "field/core/scr_03_91_FieldQueStepMngCtrl.h"
#include "field/interaction/scr_03_95_SwitchObject.h"
#include "field/interaction/scr_03_95_UseItemAddProcBaseCtrl.h"
#include "platform/core/Object.h"

namespace engine {
class Node;
}
class scr_03_91_FieldManagerCtrl;
class scr_03_95_TouchEventBaseCtrl;

class scr_03_95_UseItemCtrl {
 public:
  using ITEM_CODE = scr_03_91_FieldItemMngCtrl::ITEM_CODE;
  using MAIN_Q_TYPE = scr_03_91_FieldQueStepMngCtrl::MAIN_Q_TYPE;
  using MAIN_Q_STEP = scr_03_91_FieldQueStepMngCtrl::MAIN_Q_STEP;
  using Callback = std::function<void()>;
  enum class eUSE_TYPE : int { DEFAULT = 0, RE_USE = 1, nMAX = 2 };

  // The wanted item from UseItemCodeKeyWord (none without a hub); not booted.
  void Init(scr_03_91_FieldManagerCtrl* pFieldMngCtrl);
  // A tap on the host: accepted when the selection is the wanted item.
  bool OnClick(scr_03_91_FieldManagerCtrl* pFieldMngCtrl, scr_03_95_TouchEventBaseCtrl* tchEvCtrl,
               Callback fpOnComplete, MAIN_Q_TYPE eMainQueType, bool bIsPlayWrong);
  // The host's completion: the completion hook.
  void OnComplete();
  void PlaySeqWrong(scr_03_91_FieldManagerCtrl* pFieldMngCtrl, scr_03_95_TouchEventBaseCtrl* tchEvCtrl);
  void Reset() { m_bIsBoot = false; }
  // What owners call when they are enabled again.
  void ClearBooted() { m_bIsBoot = false; }
  // CheckSprite exists and is itself switched on.
  bool IsCheckEnable() const;

  void OverrideItemCode(ITEM_CODE code) { m_eItemCode = code; }
  void OverridePlaySequence_Correct(engine::Node* node) { PlaySequence_Correct = node; }
  ITEM_CODE GetUseItemCode() const { return m_eItemCode; }
  MAIN_Q_STEP GetAchieveMainQueStep() const { return Achieve_MainQueStep; }
  engine::Node* GetPlaySequenceCorrect() const { return PlaySequence_Correct.Get(); }
  engine::Node* GetPlaySequenceWrong() const { return PlaySequence_Wrong.Get(); }
  bool IsBoot() const { return m_bIsBoot; }

  // Set in the scene.
  std::string UseItemCodeKeyWord;
  eUSE_TYPE UseItemType = eUSE_TYPE::DEFAULT;
  MAIN_Q_STEP Achieve_MainQueStep = MAIN_Q_STEP::NONE;
  scr_03_91_FieldQueSubStepAchieveInfoI SubStepAchieveInfo;
  engine::Ref<engine::Node> PlaySequence_Correct;
  engine::Ref<engine::Node> PlaySequence_Wrong;
  scr_03_95_SwitchObject SwitchObject;
  engine::Ref<scr_03_95_UseItemAddProcBaseCtrl> AddProc;
  engine::Ref<engine::Node> CheckSprite;

  ITEM_CODE m_eItemCode = ITEM_CODE::STAGE00_NONE;
  bool m_bIsBoot = false;
};
