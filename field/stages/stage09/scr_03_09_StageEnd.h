#pragma once
// Stage 9's end and its small helpers:
//   scr_03_09_CatCtrl                       the cats take the stage's material on every
//                                           skinned mesh below them, hidden ones included
//   scr_03_09_GetItem_AddProc_Flower        the get of the last flower of its list sets
//                                           the quest's sub-step. Under --trace:
//                                           "field flower last"
//   scr_03_09_QueCat_UseIteAddProc_CatsCtrl its completion clears the stage
//   scr_03_09_TEC_ActionIconMQCallSeqCtrl   the stage-end icon: the closing sequence,
//                                           completed by its hook, with the HUD locked.
//                                           Without a hook or a sequence nothing would
//                                           ever end the stage: an Error at its start,
//                                           and a tap then neither locks nor plays
//   scr_03_09_TreOpenFlagCtrl               the sub-step of its own rule on the first
//                                           frame the treasure box's timeline plays
#include <memory>
#include <vector>

#include "field/interaction/scr_03_95_GetItemAddProcBaseCtrl.h"
#include "field/interaction/scr_03_95_TEC_ActionIconKinds.h"
#include "field/interaction/scr_03_95_UseItemAddProcBaseCtrl.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace engine::render {
class Material;
}
namespace engine::timeline {
class Director;
}

class scr_03_09_CatCtrl : public engine::Component {
 public:
  std::shared_ptr<engine::render::Material> CatMaterial;

 protected:
  void OnStart() override;
};

class scr_03_09_GetItem_AddProc_Flower : public scr_03_95_GetItemAddProcBaseCtrl {
 public:
  void Func_OnComplete(scr_03_95_GetItemCtrl* getItem);
  MAIN_Q_TYPE GetMainQueType() const { return MainQueType; }

  std::vector<engine::Ref<engine::Node>> ListFlowers;
  MAIN_Q_TYPE MainQueType = MAIN_Q_TYPE::NONE;
  int MainQueSubStep = -1;
  engine::Ref<scr_03_91_FieldManagerCtrl> m_pFieldMngCtrl;

 protected:
  void OnCreate() override;
};

class scr_03_09_QueCat_UseIteAddProc_CatsCtrl : public scr_03_95_UseItemAddProcBaseCtrl {
 public:
  void OnComplete();

 protected:
  void OnCreate() override;
};

class scr_03_09_TEC_ActionIconMQCallSeqCtrl : public scr_03_95_TEC_ActionIconMQCallSeqCtrl {
 public:
  void OnClick() override;
  // Both the hook and the closing sequence are there.
  bool CanEndStage() const;

  engine::Ref<scr_03_95_UseItemAddProcBaseCtrl> AddProc;

 protected:
  void OnStart() override;

 private:
  bool m_bIsBooted = false;  // the stage ends once
};

class scr_03_95_SubStepCtrl;

class scr_03_09_TreOpenFlagCtrl : public engine::Component {
 public:
  engine::Ref<scr_03_95_SubStepCtrl> m_pSubStepCtrl;
  engine::Ref<engine::timeline::Director> m_pDirector;
  bool m_IsSetEndSubStep = false;

 protected:
  void OnStart() override;
  void OnFrame() override;
};
