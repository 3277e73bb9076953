#pragma once
// The forest's touch events around keys and the way back: the key box's hand-out hook,
// key use at a gate (as a balloon and as a multi-process action), the return process and
// icon, the return-offer icon (its first sequence once per maze start, then the second),
// the locked gate's icon and a get-item balloon that hands nothing out.
// Under --trace: "field forest key <L|C|R> <item> ok|wrong", "field forest return".
#include "field/interaction/scr_03_95_GetItemAddProcBaseCtrl.h"
#include "field/interaction/scr_03_95_TEC_ActionIconKinds.h"
#include "field/interaction/scr_03_95_TEC_BalloonCtrl.h"
#include "field/interaction/scr_03_95_TEC_BalloonGetCtrls.h"
#include "field/interaction/scr_03_95_TEC_BalloonMultiProcCtrl.h"
#include "field/stages/scr_03_06_PhantomForestMng.h"
#include "platform/core/Object.h"

class scr_03_00_FieldAudioClipData;

// The key box's compartments hand their key out through this hook: the key is marked taken.
class scr_03_06_PhntmForst_AIGetItemAddProc_KeyCtrl : public scr_03_95_GetItemAddProcBaseCtrl {
 protected:
  void OnCreate() override;
};

class scr_03_06_TEC_PhtmForst_BlnUseItemCtrl : public scr_03_95_TEC_BalloonCtrl {
 public:
  // Puts the selected key into the gate when it is the one the gate needs.
  class PhtmForst_UseKeyCtrl {
   public:
    void CallOnStart();
    void CallOnClick(scr_03_91_FieldManagerCtrl* pFieldMngCtrl, MAIN_Q_TYPE mainQueType,
                     scr_03_95_TouchEventBaseCtrl* pTchEvBaseCtrl);
    void OnCompleteSeq() {}

    scr_03_06_PhantomForestMng::eGATE_ID GateID = scr_03_06_PhantomForestMng::eGATE_ID::NONE;
    engine::Ref<engine::Node> PlaySequence_Correct;
    engine::Ref<engine::Node> PlaySequence_Wrong;
    engine::Ref<scr_03_06_PhantomForestMng> m_pPhtmForstMng;
  };

  void OnClick() override;
  virtual void OnCompleteSeq() {}

  PhtmForst_UseKeyCtrl UseKeyCtrl;

 protected:
  void OnStart() override;
};

class scr_03_06_PhtmForst_BlnMulAddProc_UseKeyCtrl : public scr_03_95_BlnMul_AddProcBaseCtrl {
 public:
  void Init(scr_03_91_FieldManagerCtrl* pFieldMngCtrl, scr_03_95_TEC_BalloonCtrl* pParBlnCtrl) override;
  void CallOnClick() override;

  scr_03_06_TEC_PhtmForst_BlnUseItemCtrl::PhtmForst_UseKeyCtrl UseKeyCtrl;
};

// Back to the start map; the balloon closes in the same tap.
class scr_03_06_PhtmForst_BlnMulAddProc_ReturnMapCtrl : public scr_03_95_BlnMul_AddProcBaseCtrl {
 public:
  void CallOnClick() override;

  engine::Ref<scr_03_00_FieldAudioClipData> SEData;
};

class scr_03_06_PhtmForst_AI_ReturnStartMapCtrl : public scr_03_95_TEC_ActionIconMQCtrl {
 public:
  void OnClick() override;

  engine::Ref<scr_03_06_PhantomForestMng> m_pPhtmForstMng;

 protected:
  void OnStart() override;
};

class scr_03_06_PhtmForst_AI_CallReturnStartMapCtrl : public scr_03_95_TEC_ActionIconMQCtrl {
 public:
  void OnClick() override;
  virtual void OnCompleteSeq() {}
  engine::Node* GetBootSeqObj() const { return BootSequenceObject.Get(); }

  engine::Ref<engine::Node> BootSequenceObject;
  engine::Ref<engine::Node> BootSequenceObject_2nd;
  engine::Ref<scr_03_06_PhantomForestMng> m_pPhtmForstMng;

 protected:
  void OnStart() override;
};

// A locked gate's icon: plays the not-key-set sequence.
class scr_03_06_TEC_PhtmForst_ActIcnMQCallSeqCtrl : public scr_03_95_TEC_ActionIconMQCtrl {
 public:
  void OnClick() override;

  engine::Ref<engine::Node> BootSequenceObject_NotKeySet;
  engine::Ref<scr_03_06_PhantomForestMng> m_pPhtmForstMng;

 protected:
  void OnStart() override;
};

// Starts, opens and taps as nothing: the get-item balloon's own behaviour never runs.
class scr_03_06_TEC_PhtmForst_BlnGetItemCtrl : public scr_03_95_TEC_BalloonGetItemCtrl {
 public:
  void OnClick() override {}

  scr_03_06_PhantomForestMng::eGATE_ID GateID = scr_03_06_PhantomForestMng::eGATE_ID::NONE;

 protected:
  void OnStart() override {}
  void OnActivate() override {}
};
