#pragma once
// The weather code lock of quest 4: each release of the dial writes the quarter it points
// to into the next empty panel; the lock is solved once the row holds the code. A full
// row with a wrong code waits for the reset button. Saved: the row, panel by panel.
// Under --trace: "field dial panel <i> <TYPE>" and "field dial reset".
#include <memory>
#include <vector>

#include "field/interaction/scr_03_95_PzlAddProcBaseCtrl.h"
#include "field/interaction/scr_03_95_TEC_BalloonPzlCtrl.h"
#include "field/stages/stage08/scr_03_08_Que04_PzlAddProc_DraCIpt_DialCtrl.h"
#include "platform/core/Object.h"

namespace engine::render {
class Sprite;
class SpriteView;
}  // namespace engine::render

class scr_03_08_Que04_PzlAddProc_DraCIptCtrl : public scr_03_95_PzlAddProcBaseCtrl {
 public:
  using ePANEL_TYPE = scr_03_08_Que04_PzlAddProc_DraCIptCtrl_ePANEL_TYPE;

  // Panels beyond the code are an Error and stay empty.
  void Init(scr_03_91_FieldManagerCtrl* pFieldMngCtrl) override;
  void CallOnEnable() override {}
  void CallOnDisable() override {}
  eANSWER_STATE CallUpdate(scr_03_91_FieldManagerCtrl* pFieldMngCtrl, float deltaTime) override;
  SaveDataPtr SaveData() override;
  // Only a record of exactly one value per panel, each a panel type (a Warning and the
  // record left out otherwise); filling resumes after the last non-empty panel.
  void RefLoadData() override;

  void ResetSetPanel();
  bool IsSwipe() const;
  void CallOnDecidePanel();
  static const char* TypeName(ePANEL_TYPE t);

  engine::Ref<scr_03_08_Que04_PzlAddProc_DraCIpt_DialCtrl> DialCtrl;
  std::vector<engine::Ref<engine::Node>> ArrayPanelObjects;
  std::vector<ePANEL_TYPE> ArrayCorrectPanels;
  engine::Ref<scr_03_95_TouchEventCtrl> TchEvResetBtn;
  std::vector<std::shared_ptr<engine::render::Sprite>> ArrayRepSpriteList;
  engine::Ref<scr_03_00_FieldAudioClipData> SE_DecidePanel;

  std::vector<ePANEL_TYPE> m_arySetPanel;
  int m_iPnlIdx = 0;
  std::vector<engine::Ref<engine::render::SpriteView>> m_aryPanleSpriteRenders;
};

// The dial's balloon: a touch that ends a drag outside it does not close it.
class scr_03_08_Que04_BlnPzl_DraCIptCtrl : public scr_03_95_TEC_BalloonPzlCtrl {
 public:
  bool bIsNotTouch() override;
};
