/*
 * Puts the network's button into the window and works out when the window may go. A press only
 * sets m_bClicked; the next gain of focus starts the count at 0, and OnFrame then raises it by one
 * per frame. With no usable button the count already starts in OnStart, so nobody waits for a
 * press.
 */
#include "system/scr_10_00_MessageWindowGDPRTesselAds.h"

#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/scene/Spawn.h"
#include "platform/ui/Button.h"

void scr_10_00_MessageWindowGDPRTesselAds::OnCreate() {
  scr_10_00_MessageWindowBaseCtrl::OnCreate();
  // No parent set: the button stays inside the window rather than at the top level.
  engine::Node* parent = m_AtachTrans_DataPrivacyParent ? m_AtachTrans_DataPrivacyParent.Get() : node();
  if (m_AtachBtn_DataPrivacy) m_BtnDataPrivacy = engine::Spawn(m_AtachBtn_DataPrivacy, parent);
}

void scr_10_00_MessageWindowGDPRTesselAds::OnStart() {
  scr_10_00_MessageWindowBaseCtrl::OnStart();
  m_bClicked = false;
  m_priv_iEnableNext = -1;
  engine::Node* btnNode = m_BtnDataPrivacy.Get();
  m_DataPrivacyBtn = btnNode ? btnNode->Get<engine::ui::Button>() : nullptr;
  if (engine::ui::Button* b = m_DataPrivacyBtn.Get()) {
    engine::Ref<scr_10_00_MessageWindowGDPRTesselAds> self(this);
    b->Clicked().Connect([self] {
      if (auto* w = self.Get()) w->m_bClicked = true;
    });
  } else {
    // Nothing to press: start-up goes on.
    if (btnNode) engine::Destroy(btnNode);
    m_priv_iEnableNext = 0;
  }
}

void scr_10_00_MessageWindowGDPRTesselAds::OnFrame() {
  if (m_priv_iEnableNext >= 0) ++m_priv_iEnableNext;
}

// Focus gained before a press changes nothing; each gain after one restarts the count at 0.
void scr_10_00_MessageWindowGDPRTesselAds::OnFocusChanged(bool focused) {
  if (focused && m_bClicked) m_priv_iEnableNext = 0;
}
