/*
 * Plays the world map's event timeline with the music and the environment sound faded out. When
 * the timeline ends, it brings the environment sound back and passes a new black fade to the map
 * for its balloon.
 */
#include "screens/scr_10_13_WorldMapEventControl.h"

#include "framework/zorvFadeControl.h"
#include "framework/zorvPlayableDirector.h"
#include "framework/zorvUtilSoundManager.h"
#include "platform/anim/timeline/Director.h"
#include "platform/core/Find.h"
#include "screens/scr_02_WorldMapController.h"

namespace {
using Ctl = scr_10_13_WorldMapEventControl;
using SM = zorvUtil::SoundManager;

void EnvironmentTo(float volume) {
  SM* sm = SM::Instance();
  if (!sm) return;
  if (auto env = sm->GetBgmSoundPlayer(SM::eBGM_LIST::ENVIRONMENT)) env->SetVolume(volume, Ctl::kMusicFadeSeconds);
}
}  // namespace

void Ctl::OnStart() {
  if (engine::timeline::Director* pd = m_AtachPD_Event.Get()) {
    m_Ppd = zorvPlayableDirector::_Create(pd, false);
    engine::Ref<Ctl> self(this);
    m_Ppd->m_PlayEndEventHandler += [self](zorvPlayableDirector*) {
      if (Ctl* c = self.Get()) c->Complete();
    };
  }
  if (SM* sm = SM::Instance()) sm->StopBGM(kMusicFadeSeconds, SM::eBGM_LIST::BGM01);
  EnvironmentTo(0.0f);
}

void Ctl::Complete() {
  // The wrapper doubles as the once-only guard: it is cleared below, so a second call returns
  // here.
  if (!m_Ppd) return;
  // The environment sound returns to the current music volume, not to a level remembered from
  // before the event.
  if (SM* sm = SM::Instance()) EnvironmentTo(sm->GetBGMVolume());
  m_Ppd->_Release();
  m_Ppd = nullptr;
  zorvFadeControl* fade = zorvFadeControl::_Instantiate();
  if (!fade) return;
  fade->_SetFadeColor(0, 0, 0);
  fade->_Kick(1.0f, 0.1f);
  if (auto* map = engine::FindFirst<scr_02_WorldMapController>()) map->AppearBalloon(fade);
}
