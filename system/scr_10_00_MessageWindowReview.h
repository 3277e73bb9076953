#pragma once
// The store-review request of the home screen: OK, Cancel and an optional agree button
// that opens this game's store page; the window stays open after the agree button.
#include <string>

#include "system/scr_10_00_MessageWindowBaseCtrl.h"

class scr_10_00_MessageWindowReview : public scr_10_00_MessageWindowBaseCtrl {
 public:
  // This game's package id on the store; a setting of the build.
  inline static std::string s_PackageId = "com.tavrix.Wispfell2";
  static std::string _StoreUrl() { return "market://details?id=" + s_PackageId; }

  engine::Ref<engine::ui::Button> m_AtachButton_Agree;
  // The agree button's action object (the field carries this name).
  engine::Ref<zorvTouchPushActObject_Button> m_TouchPushActObjBtn_TermsOfService;

 protected:
  void OnStart() override;
  void _InputUpdateEventFunc_MsgWinMain(zorvTouchPushActGroup* group) override;
};
