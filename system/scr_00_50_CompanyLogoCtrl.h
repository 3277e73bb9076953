#pragma once
// The company logo screen: the logo for a while, then the sound notice with its skip
// button, then the hand-back to the system base.
#include "framework/zorvFadeControl.h"
#include "platform/core/Component.h"

class scr_00_50_CompanyLogoCtrl : public engine::Component {
 public:
  engine::Ref<engine::Node> m_AtachObject_Logo;
  engine::Ref<engine::Node> m_AtachObject_BGMIntro;
  engine::Ref<engine::Node> m_AtachObject_BGMIntroSkipBTN;
  float m_Atach_LogoViewSec = 3.0f;
  float m_Atach_BGMIntroViewSec = 3.0f;
  // Holds the fade into the logo screen until the logo shows.
  static const zorvFadeControl::CheckPtr& ref_FadeInWaitCheckI();
  float m_fViewSec = 0.0f;
  int m_iCtrlStatus = 0;
  bool m_bNeedSkipBGMIntro = false;

  // Bound to the skip button; looked at only once the notice has fully appeared.
  void OnClick_BGMIntro() { m_bNeedSkipBGMIntro = true; }

 protected:
  void OnStart() override;
  void OnFrame() override;

 private:
  void _FadeEventFunc(zorvFadeControl* fade, zorvFadeControl::eFadeEvent e);
};
