#include "screens/scr_10_13_OpeningEventControl.h"

#include "data/scr_GameDataInfo.h"
#include "field/core/scr_03_91_FieldBootManagerCtrl.h"
#include "framework/zorvPlayableDirector.h"
#include "platform/anim/timeline/Director.h"
#include "system/scr_00_00_SystemBaseControl.h"

namespace {
using Ctl = scr_10_13_OpeningEventControl;
using Sys = scr_00_00_SystemBaseControl;
}  // namespace

void Ctl::OnStart() {
  // Coming back from the background must not put an interstitial over the event.
  Sys::m_IsNotIntestartialStart = true;
  m_bIsComp = false;
  if (zorvFadeControl* fade = Sys::m_ref_FadeCtrl.Get()) fade->m_FadeIN_Enable = true;

  if (engine::timeline::Director* pd = m_AtachPD_Event.Get()) {
    engine::Ref<Ctl> self = this;
    m_Ppd = zorvPlayableDirector::_Create(pd, true);
    m_Ppd->m_PlayEndEventHandler += [self](zorvPlayableDirector*) {
      if (Ctl* c = self.Get()) {
        c->m_Ppd = nullptr;
        c->_Complete();
      }
    };
  }
  scr_03_91_FieldBootManagerCtrl::ShutdownFieldMain(true);
  if (scr_GameDataInfo* info = scr_GameDataInfo::refacc.Get()) {
    for (int id = 0; id < scr_GameDataInfo::kPigmentCount; ++id) info->_order_SetPigmentNum(id, 0);
  }
  // A wrapper without a timeline never reports an end; without one there is nothing to wait for.
  if (!m_AtachPD_Event) _Complete();
}

void Ctl::_Complete() {
  if (m_bIsComp) return;
  m_bIsComp = true;
  if (zorvPlayableDirector* p = m_Ppd.Get()) p->_Release();
  m_Ppd = nullptr;
  Sys::_RequestToTutorialResult();
}
