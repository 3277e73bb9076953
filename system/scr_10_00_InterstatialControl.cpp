#include "system/scr_10_00_InterstatialControl.h"

#include <fmt/format.h>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Statics.h"
#include "platform/scene/Content.h"
#include "platform/scene/Spawn.h"
#include "platform/scene/TemplateRef.h"

namespace {
ENGINE_STATICS_RESET([] {
  scr_10_00_InterstatialControl::m_movCheckCnt = 0;
  scr_10_00_InterstatialControl::m_bCallInterstartial = false;
});
}  // namespace

void scr_10_00_InterstatialControl::_ReqInterstartialViewShow(InterstatialExitEventHandller handler, eTYPE type) {
  engine::Log::Info("scr_10_00_InterstatialControl request.");
  const engine::TemplateRef tmpl{"prf_10_00_InterstatialControl"};
  engine::Node* root = engine::Content::Find<engine::TemplateKind>(tmpl.name) ? engine::Spawn(tmpl) : nullptr;
  if (!root) root = engine::Node::Create(tmpl.name);
  auto* ctrl = root->Get<scr_10_00_InterstatialControl>();
  if (!ctrl) ctrl = root->Add<scr_10_00_InterstatialControl>().Get();
  ctrl->m_InterstatialExitEventHandller = std::move(handler);
  ctrl->m_eType = type;
  m_bCallInterstartial = true;
}

void scr_10_00_InterstatialControl::OnStart() {
  engine::Log::Info("scr_10_00_InterstatialControl Start.");
  if (TopObj_InDrct) TopObj_InDrct->Activate(false);
  engine::Log::Info("scr_10_00_InterstatialControl call.");
  // No ads service is reachable from here yet: the overlay ends as the no-ads case does.
  _End(eRESULT::FAIL);
}

void scr_10_00_InterstatialControl::_End(eRESULT result) {
  engine::Log::Info("scr_10_00_InterstatialControl End = {}.", engine::EnumName(result));
  auto handler = m_InterstatialExitEventHandller;
  if (handler) handler(result);
  m_bCallInterstartial = false;
  if (node()) engine::Destroy(node());
}
