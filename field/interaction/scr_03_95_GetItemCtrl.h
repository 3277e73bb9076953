#pragma once
// The item-get and paint-get rules that touch events, after-sequence procedures and the
// pickup track carry. A rule starts the HUD's get presentation through the item manager
// (in-sequence with the item's picture, the get-item window's tap, out-sequence) and at
// its end hands the item or paint out, advances the quest and plays its completion
// sequence. A rule is booted once the manager took it; a tap the manager refused (another
// presentation pending) leaves it armed. It stays booted until Reset or the next Init.
#include <string>

#include "field/core/scr_03_91_FieldItemMngCtrl.h"
#include "field/core/scr_03_91_FieldPaintMngCtrl.h"
#include "field/core/scr_03_91_FieldQueStepMngCtrl.h"
#include "field/interaction/LifeToken.h"
#include "field/interaction/scr_03_95_GetItemAddProcBaseCtrl.h"
#include "field/interaction/scr_03_95_GetPaintAddProcBaseCtrl.h"
#include "field/interaction/scr_03_95_SwitchObject.h"
#include "platform/core/Object.h"

namespace engine {
class Node;
}
class scr_03_91_FieldManagerCtrl;
class scr_03_95_TouchEventBaseCtrl;

class scr_03_95_GetItemCtrl {
 public:
  using ITEM_CODE = scr_03_91_FieldItemMngCtrl::ITEM_CODE;
  using MAIN_Q_TYPE = scr_03_91_FieldQueStepMngCtrl::MAIN_Q_TYPE;
  using MAIN_Q_STEP = scr_03_91_FieldQueStepMngCtrl::MAIN_Q_STEP;

  // Keeps the hub, the owning event and the quest type and clears the booted mark; with
  // a hub the item code is the one of GetItemCodeKeyWord (STAGE00_NONE when none).
  void Init(scr_03_91_FieldManagerCtrl* pFieldMngCtrl, scr_03_95_TouchEventBaseCtrl* parCtrl, MAIN_Q_TYPE eMainQType);
  // Starts the presentation when not booted, with a hub and an item, while the HUD's
  // get picture exists and is hidden; booted only when the item manager took the rule.
  void OnClick(bool bBootFromBootActIcnCtrl);
  // The in-sequence has started: objects switched, then the click hook.
  void OnStartSeq_IN();
  // The out-sequence has completed: the item is given, the quest advanced, the
  // completion sequence requested, the completion hook run and the get picture hidden.
  void OnCompleteSeq_OUT();
  void Reset() { m_bIsBoot = false; }
  bool IsAchieveAddProcCondi(scr_03_91_FieldManagerCtrl* pFieldMngCtrl);

  ITEM_CODE GetGetItemCode() const { return m_eItemCode; }
  void OverrideItemCode(ITEM_CODE code) { m_eItemCode = code; }
  MAIN_Q_STEP GetAchieveMainQueStep() const { return Achieve_MainQueStep; }
  engine::Node* GetPlaySequenceOnSeqStart() const { return PlaySequence_OnSeqStart.Get(); }
  engine::Node* GetPlaySequenceComplete() const { return PlaySequence_Complete.Get(); }
  bool IsBoot() const { return m_bIsBoot; }
  std::weak_ptr<char> WatchLife() const { return m_Life.Watch(); }

  // Set in the scene.
  std::string GetItemCodeKeyWord;
  MAIN_Q_STEP Achieve_MainQueStep = MAIN_Q_STEP::NONE;
  scr_03_91_FieldQueSubStepAchieveInfoI SubStepAchieveInfo;
  scr_03_95_SwitchObject SwitchObject;
  engine::Ref<engine::Node> PlaySequence_OnSeqStart;
  engine::Ref<engine::Node> PlaySequence_Complete;
  engine::Ref<scr_03_95_GetItemAddProcBaseCtrl> AddProc;

  engine::Ref<scr_03_91_FieldManagerCtrl> m_pFieldMngCtrl;
  engine::Ref<scr_03_95_TouchEventBaseCtrl> m_pParTchEvCtrl;
  MAIN_Q_TYPE m_eMainQueType = MAIN_Q_TYPE::NONE;
  ITEM_CODE m_eItemCode = ITEM_CODE::STAGE00_NONE;
  bool m_bIsBoot = false;

 private:
  fieldinteraction::LifeToken m_Life;
};

class scr_03_95_GetPaintCtrl {
 public:
  using PAINT_IDX_CODE = scr_03_91_FieldPaintMngCtrl::PAINT_IDX_CODE;
  using MAIN_Q_TYPE = scr_03_91_FieldQueStepMngCtrl::MAIN_Q_TYPE;
  using MAIN_Q_STEP = scr_03_91_FieldQueStepMngCtrl::MAIN_Q_STEP;

  // Keeps the hub, the owning event and the quest type and clears the booted mark.
  void Init(scr_03_91_FieldManagerCtrl* pFieldMngCtrl, scr_03_95_TouchEventBaseCtrl* parCtrl, MAIN_Q_TYPE eMainQType);
  // Starts the presentation when not booted, with a hub and a paint index; booted only
  // when the item manager took the rule.
  void OnClick(bool bBootFromBootActIcnCtrl);
  // The in-sequence has started: objects switched, the HUD's paint-get effect shown.
  void OnStartSeq();
  // The out-sequence has completed: the paint is given, the quest advanced, the
  // completion sequence requested, the completion hook run and the get picture hidden.
  void OnCompleteSeq();
  void Reset() { m_bIsBoot = false; }

  int GetPaintIdx() const { return static_cast<int>(GetPaintIndex); }
  MAIN_Q_STEP GetAchieveMainQueStep() const { return Achieve_MainQueStep; }
  engine::Node* GetPlaySequenceStart() const { return PlaySequence_OnSeqStart.Get(); }
  engine::Node* GetPlaySequenceComplete() const { return PlaySequence_Complete.Get(); }
  bool IsBoot() const { return m_bIsBoot; }
  std::weak_ptr<char> WatchLife() const { return m_Life.Watch(); }

  // Set in the scene.
  PAINT_IDX_CODE GetPaintIndex = PAINT_IDX_CODE::NONE;
  MAIN_Q_STEP Achieve_MainQueStep = MAIN_Q_STEP::NONE;
  scr_03_91_FieldQueSubStepAchieveInfoI SubStepAchieveInfo;
  scr_03_95_SwitchObject SwitchObject;
  engine::Ref<engine::Node> PlaySequence_OnSeqStart;
  engine::Ref<engine::Node> PlaySequence_Complete;
  engine::Ref<scr_03_95_GetPaintAddProcBaseCtrl> AddProc;

  engine::Ref<scr_03_91_FieldManagerCtrl> m_pFieldMngCtrl;
  engine::Ref<scr_03_95_TouchEventBaseCtrl> m_pParTchEvCtrl;
  MAIN_Q_TYPE m_eMainQueType = MAIN_Q_TYPE::NONE;
  bool m_bIsBoot = false;

 private:
  fieldinteraction::LifeToken m_Life;
};
