/*
 * Runs the logo screen as a small state machine in m_iCtrlStatus. OnFrame counts the viewing times
 * and starts the fade, while the fade's events swap the pictures and open the last wait. After
 * that the system base is told once that the screen is done.
 */
#include "system/scr_00_50_CompanyLogoCtrl.h"

#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/core/Statics.h"
#include "platform/ui/Button.h"
#include "system/scr_00_00_SystemBaseControl.h"

namespace {
void Show(const engine::Ref<engine::Node>& n, bool on) {
  if (engine::Node* node = n.Get()) node->Activate(on);
}
zorvFadeControl::CheckPtr& Check() {
  static zorvFadeControl::CheckPtr check = std::make_shared<zorvFadeControl::InWaitCHECK_I>("scr_00_50_Con,anyLogoCtrl");
  return check;
}
ENGINE_STATICS_RESET([] { Check() = std::make_shared<zorvFadeControl::InWaitCHECK_I>("scr_00_50_Con,anyLogoCtrl"); });
}  // namespace

const zorvFadeControl::CheckPtr& scr_00_50_CompanyLogoCtrl::ref_FadeInWaitCheckI() { return Check(); }

// Everything starts hidden; the first frame shows the logo.
void scr_00_50_CompanyLogoCtrl::OnStart() {
  Show(m_AtachObject_Logo, false);
  Show(m_AtachObject_BGMIntro, false);
  Show(m_AtachObject_BGMIntroSkipBTN, false);
  if (engine::Node* btn = m_AtachObject_BGMIntroSkipBTN.Get()) {
    if (auto* b = btn->Get<engine::ui::Button>()) {
      engine::Ref<scr_00_50_CompanyLogoCtrl> me(this);
      b->Clicked().Connect([me] {
        if (auto* c = me.Get()) c->OnClick_BGMIntro();
      });
    }
  }
  m_iCtrlStatus = 0;
}

void scr_00_50_CompanyLogoCtrl::OnFrame() {
  const float dt = engine::Engine::Current().Time().delta;
  switch (m_iCtrlStatus) {
    case 0:
      Show(m_AtachObject_Logo, true);
      ref_FadeInWaitCheckI()->_CheckOK();
      m_fViewSec = m_Atach_LogoViewSec;
      m_iCtrlStatus = 1;
      break;
    case 1:
      // Counted in frame time: 3.0 seconds last about 90 frames at 30 per second.
      m_fViewSec -= dt;
      if (m_fViewSec <= 0.0f) {
        if (zorvFadeControl* fade = zorvFadeControl::_Instantiate()) {
          engine::Ref<scr_00_50_CompanyLogoCtrl> me(this);
          // Attached before the kick, so that no event of the fade is missed.
          fade->m_FadeControlEventHandler += [me](zorvFadeControl* f, zorvFadeControl::eFadeEvent e) {
            if (auto* c = me.Get()) c->_FadeEventFunc(f, e);
          };
          fade->_Kick(0.025f, 0.025f);
        }
        // Leaving status 1 at once keeps the next frame from starting a second fade.
        m_iCtrlStatus = 2;
      }
      break;
    case 4:
      m_fViewSec -= dt;
      // A click made during the fade-in is kept in the flag and ends the notice on the first frame
      // of status 4.
      if (m_fViewSec <= 0.0f || m_bNeedSkipBGMIntro) {
        Show(m_AtachObject_BGMIntroSkipBTN, false);
        scr_00_00_SystemBaseControl::_RequestEndCompanyLogo();
        m_iCtrlStatus = 5;
      }
      break;
    default:  // 2, 3: the fade's events move on; 5: done
      break;
  }
}

// The pictures change at the end of the fade-out, and only then is the fade-in allowed. The
// notice's time is set here but runs only from status 4, so the fade-in does not shorten it.
void scr_00_50_CompanyLogoCtrl::_FadeEventFunc(zorvFadeControl* fade, zorvFadeControl::eFadeEvent e) {
  if (e == zorvFadeControl::eFadeEvent::FadeOutEND) {
    Show(m_AtachObject_Logo, false);
    Show(m_AtachObject_BGMIntro, true);
    Show(m_AtachObject_BGMIntroSkipBTN, true);
    m_fViewSec = m_Atach_BGMIntroViewSec;
    fade->m_FadeIN_Enable = true;
  } else if (e == zorvFadeControl::eFadeEvent::FadeInEND) {
    m_iCtrlStatus = 4;
  }
}
