// The start-up's screen steps: company logo, its end, the title and the terms re-check.
#include "framework/zorvUtilSoundManager.h"
#include "platform/core/Find.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "system/scr_00_00_SystemBaseControl.h"
#include "system/scr_00_00_SystemBaseControl_Util.h"
#include "system/scr_00_50_CompanyLogoCtrl.h"

namespace {
using Ctl = scr_00_00_SystemBaseControl;
using eFadeEvent = zorvFadeControl::eFadeEvent;

void StopMusic() {
  if (zorvUtil::SoundManager* s = zorvUtil::SoundManager::Instance()) s->StopAllBGM(0.1f);
}

// Every live fade but `keep`, loading overlays included.
void KillOtherFades(zorvFadeControl* keep) {
  for (zorvFadeControl* f : engine::FindAll<zorvFadeControl>(true)) {
    if (f == keep) continue;
    engine::Log::Info("_RequestToCompanyLogo Fade Kill!!!!!!!!!!!!!!!!!!!!!!!!!!");
    engine::Destroy(f->node());
  }
}
}  // namespace

// The unloads and the logo's load wait for the end of the fade-out, so the swap happens while the
// screen is covered. The call itself only prepares the fade and starts it.
void Ctl::_RequestToCompanyLogo() {
  zorvFadeControl* fade = zorvFadeControl::_Instantiate();
  if (!fade) return;
  fade->m_FadeControlEventHandler += [](zorvFadeControl* f, eFadeEvent e) {
    if (e == eFadeEvent::FadeOutEND) {
      // Done before the unloads, so that no fade left over from an earlier screen change goes on
      // beside this one.
      KillOtherFades(f);
      sysbase::SetMenuNone();
      sysbase::Unload({"scn_40_00_Title", "scn_01_00_HomeBaseControl", "scn_01_02_RoomEdit", "scn_02_WorldMap",
                       "scn_10_05_Record", "scn_10_07_00_Gallery_Entrance", "scn_10_08_Closet", "scn_10_09_Gift"});
      sysbase::UnloadResultPackageScene();
      sysbase::Unload({"scn_10_12_Result_Boot", "scn_10_14_SketchBook", "scn_10_07_00_Event_00"});
      sysbase::ShutdownField(true);
      sysbase::LoadActive("scn_00_50_CompanyLogo");
    } else if (e == eFadeEvent::FadeInST) {
      sysbase::HideBanner();
    }
  };
  // Holds the fade-in until the logo screen reports ready. It is cleared first, so a report from
  // an earlier showing does not count.
  fade->_AddInWaitCheckI(scr_00_50_CompanyLogoCtrl::ref_FadeInWaitCheckI(), true);
  StopMusic();
  fade->_Kick(0.1f, 0.025f);
}

// Gives control back to the start-up steps: status 1 has been waiting for the 128 written here.
void Ctl::_RequestEndCompanyLogo() {
  zorvFadeControl* fade = zorvFadeControl::_Instantiate();
  if (!fade) return;
  fade->m_FadeControlEventHandler += [](zorvFadeControl* f, eFadeEvent e) {
    if (e != eFadeEvent::FadeOutEND) return;
    sysbase::Unload("scn_00_50_CompanyLogo");
    if (Ctl* c = refacc.Get()) {
      c->m_priv_CtrlStatus = 128;
      // Kept for status 129, which hands this still covering fade to the title.
      c->m_FadeCtrl = f;
    }
  };
  fade->_Kick(0.1f, 0.1f);
}

void Ctl::_RequestToTitle(engine::Ref<zorvFadeControl> _fadeCtrl) {
  // A copy: the entry may clear itself while it runs.
  if (auto dev = scr_00_00_SystemBaseLinks::DevelopmentStart; dev && dev(_fadeCtrl)) return;
  sysbase::LoadActive("scn_40_00_Title");
  // Lets the title find the overlay it has to open from.
  scr_00_00_SystemBaseLinks::m_TitleAtachFadeCtrl = _fadeCtrl;
}

// Goes back to status 16 instead of loading a screen. The saved keys then decide what is asked:
// with both still set, start-up runs on to the logo without a window.
void Ctl::_RequestToCheckTerms() {
  zorvFadeControl* fade = zorvFadeControl::_Instantiate();
  if (!fade) return;
  fade->_SetFadeColor(engine::Color::Black);
  fade->m_FadeControlEventHandler += [](zorvFadeControl* f, eFadeEvent e) {
    if (e == eFadeEvent::FadeOutEND) {
      sysbase::SetMenuNone();
      sysbase::Unload({"scn_40_00_Title", "scn_01_00_HomeBaseControl", "scn_02_WorldMap",
                       "scn_10_07_00_Gallery_Entrance", "scn_10_08_Closet", "scn_10_09_Gift"});
      sysbase::UnloadResultPackageScene();
      sysbase::Unload({"scn_10_12_Result_Boot", "scn_10_14_SketchBook", "scn_10_07_00_Event_00"});
      sysbase::ShutdownField(true);
      if (Ctl* c = refacc.Get()) c->m_priv_CtrlStatus = 16;
      // No scene is loaded here that could release the fade, so the handler allows the fade-in
      // itself.
      f->m_FadeIN_Enable = true;
    } else if (e == eFadeEvent::FadeInST) {
      sysbase::HideBanner();
    } else if (e == eFadeEvent::FadeInEND) {
      // Ends the touch blocking that was switched on before the kick; left on, the finished fade
      // could still catch touches.
      f->SetRaycastTarget(false);
    }
  };
  fade->SetRaycastTarget(true);
  StopMusic();
  fade->_Kick(0.1f, 0.1f);
}
