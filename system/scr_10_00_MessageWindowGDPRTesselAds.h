#pragma once
// The ad network's data-privacy window: the network's own button goes under a given
// node; once the player has pressed it and comes back to the game, the window may go.
// The system base control polls m_iEnableNext and removes the window itself.
#include "platform/scene/TemplateRef.h"
#include "system/scr_10_00_MessageWindowBaseCtrl.h"

namespace engine {
class Node;
}

class scr_10_00_MessageWindowGDPRTesselAds : public scr_10_00_MessageWindowBaseCtrl {
 public:
  engine::Ref<engine::Node> m_AtachTrans_DataPrivacyParent;
  engine::TemplateRef m_AtachBtn_DataPrivacy;
  engine::Ref<engine::Node> m_BtnDataPrivacy;
  engine::Ref<engine::ui::Button> m_DataPrivacyBtn;
  bool m_bClicked = false;

  // -1 while the window must stay; from 0 on it counts the frames since it may go.
  int m_iEnableNext() const { return m_priv_iEnableNext; }

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnFocusChanged(bool focused) override;

 private:
  int m_priv_iEnableNext = -1;
};
