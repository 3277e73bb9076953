#pragma once
// The take-over issue window: shows the support id and the new code, with a copy button
// for each; a copy opens the copy notice.
#include "system/scr_10_00_MessageWindowTakeOverCtrl.h"

class scr_10_00_MessageWindowTakeOverIssueCtrl : public scr_10_00_MessageWindowTakeOverCtrl {
 public:
  engine::Ref<zorvTouchPushActObject_Button> m_TouchPushActBtn_CopyUseID;
  engine::Ref<zorvTouchPushActObject_Button> m_TouchPushActBtn_CopyTakeOverCode;
  engine::Ref<engine::ui::Button> m_AtachBtn_CopyUseID;
  engine::Ref<engine::ui::Button> m_AtachBtn_CopyTakeOverCode;

  void _CopyUseID();
  void _CopyTakeOverCode();

 protected:
  // The fields are shown, not typed: the base start only.
  void OnStart() override;
};
