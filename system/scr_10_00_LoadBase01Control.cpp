/*
 * Drives the progress display and the cloud timelines of the loading overlay. The stored progress
 * is redrawn each frame as a number and a bar scale. CloudStart plays the IN timeline, whose end
 * starts the LP one; m_Ppd holds whichever wrapper is current, so CloudEnd can release it.
 */
#include "system/scr_10_00_LoadBase01Control.h"

#include "data/scr_SysCommonRsrcInfo.h"
#include "framework/TransformExtension.h"
#include "framework/zorvPlayableDirector.h"
#include "platform/anim/timeline/Director.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/scene/Spawn.h"
#include "platform/ui/RectLayout.h"
#include "system/scr_10_00_CmnNumBaseControl.h"

scr_10_00_LoadBase01Control* scr_10_00_LoadBase01Control::_Instantiate() {
  scr_SysCommonRsrcInfo* rsrc = scr_SysCommonRsrcInfo::Instance();
  engine::Node* n = rsrc ? engine::Spawn(rsrc->m_InstancePrf_LoadBase01Ctrl) : nullptr;
  if (!n) return nullptr;
  auto* ctrl = n->Get<scr_10_00_LoadBase01Control>();
  if (!ctrl) {
    engine::Log::Error("LoadBase01Control: template {} has no progress overlay", rsrc->m_InstancePrf_LoadBase01Ctrl.name);
    // The null control is still returned below, so callers see null for either kind of failure.
    engine::Destroy(n);
  }
  return ctrl;
}

void scr_10_00_LoadBase01Control::OnStart() {
  // A progress value set before this point is lost.
  m_fProgress = 0.0f;
  m_bCloudLP = false;
  m_Ppd = nullptr;
  ShowProgress();
}

void scr_10_00_LoadBase01Control::OnFrame() {
  scr_10_00_LoadBaseControl::OnFrame();
  ShowProgress();
}

void scr_10_00_LoadBase01Control::ShowProgress() {
  // The cast cuts the fraction: 99.9 shows 99 while the bar scales to 0.999.
  if (scr_10_00_CmnNumBaseControl* num = m_AtachNumCtrl_Progress.Get()) num->SetNumber(static_cast<int>(m_fProgress));
  if (engine::ui::RectLayout* bar = m_AtachRectT_BarProgress.Get()) {
    TransformExtension::SetLocalScaleX(bar->node(), m_fProgress / 100.0f);
  }
}

void scr_10_00_LoadBase01Control::CloudStart() {
  m_bCloudLP = false;
  // Releases a running timeline first, so a restart does not leave two playing.
  CloudEnd();
  zorvPlayableDirector* in = zorvPlayableDirector::_Create(m_AtachPD_IN.Get(), true);
  in->m_PlayEndEventHandler += engine::Bind(this, &scr_10_00_LoadBase01Control::_CloundIn_EventEndEventFunc);
  m_Ppd = in;
}

void scr_10_00_LoadBase01Control::_CloundIn_EventEndEventFunc(zorvPlayableDirector*) {
  // CloudEnd leaves this flag set; it goes back to false in CloudStart or OnStart.
  m_bCloudLP = true;
  m_Ppd = zorvPlayableDirector::_Create(m_AtachPD_LP.Get(), true);
}

void scr_10_00_LoadBase01Control::CloudEnd() {
  if (zorvPlayableDirector* p = m_Ppd.Get()) p->_Release();
  m_Ppd = nullptr;
}
