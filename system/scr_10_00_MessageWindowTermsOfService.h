#pragma once
// The terms-of-use window (also the notice shown when consent is refused): OK, Cancel
// and an optional link button that opens the terms page in the browser.
#include <string>

#include "system/scr_10_00_MessageWindowBaseCtrl.h"

class zorvTouchPushActObject;

class scr_10_00_MessageWindowTermsOfService : public scr_10_00_MessageWindowBaseCtrl {
 public:
  // The terms page; a setting of the build.
  inline static std::string s_TermsOfServiceUrl = "https://wispfell.local/terms";

  engine::Ref<engine::ui::Button> m_AtachButton_TermsOfService;
  engine::Ref<zorvTouchPushActObject_Button> m_TouchPushActObjBtn_TermsOfService;

  // Pad moves of a window with a link button between its OK and Cancel buttons: Up or
  // Down to the link (to Cancel from the link); from the link Left to Cancel, Right to OK.
  static void _LinkButtonPadFocus(zorvTouchPushActGroup* group, zorvTouchPushActObject* link);

 protected:
  void OnStart() override;
  void _InputUpdateEventFunc_MsgWinMain(zorvTouchPushActGroup* group) override;
};
