/*
 * Chooses and spawns the loading overlay, and applies the fade value to its canvas group. Without
 * a native ad request, or with ads disabled, the plain overlay is used; otherwise a shared counter
 * alternates between two ad variants. Those are set up through LoadMoveControl before they are
 * returned.
 */
#include "system/scr_10_00_LoadBaseControl.h"

#include "data/scr_GameDataInfo.h"
#include "data/scr_SysCommonRsrcInfo.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Statics.h"
#include "platform/scene/Spawn.h"
#include "platform/ui/GroupAlpha.h"
#include "platform/ui/Image.h"
#include "system/scr_10_00_LoadMoveControl.h"

namespace {
ENGINE_STATICS_RESET([] { scr_10_00_LoadBaseControl::m_movCheckCnt = 0; });

// Missing game data counts as ads not disabled.
bool AdsOff() {
  scr_GameDataInfo* info = scr_GameDataInfo::refacc.Get();
  return info && info->_order_GetAdsDisable();
}

scr_10_00_LoadBaseControl* SpawnOverlay(engine::TemplateRef scr_SysCommonRsrcInfo::*field) {
  scr_SysCommonRsrcInfo* rsrc = scr_SysCommonRsrcInfo::Instance();
  if (!rsrc) return nullptr;
  engine::Node* n = engine::Spawn(rsrc->*field);
  if (!n) return nullptr;
  auto* ctrl = n->Get<scr_10_00_LoadBaseControl>();
  if (!ctrl) {
    engine::Log::Error("LoadBaseControl: template {} has no overlay", (rsrc->*field).name);
    engine::Destroy(n);
  }
  return ctrl;
}
}  // namespace

scr_10_00_LoadBaseControl* scr_10_00_LoadBaseControl::_Instantiate(eNATIVE_CM_TYPE type, bool isAutoClose) {
  using R = scr_SysCommonRsrcInfo;
  // This path leaves the counter alone and ignores isAutoClose.
  if (type == eNATIVE_CM_TYPE::NONE || AdsOff()) return SpawnOverlay(&R::m_InstancePrf_LoadBaseCtrl);
  const int variant = m_movCheckCnt;
  // Goes 0, 1, 0, 1, so the first request gets LoadMoveCtrl and the second LoadMove01Ctrl. The
  // requested type plays no part in the choice.
  m_movCheckCnt = (m_movCheckCnt + 1) % 2;
  auto* ctrl = SpawnOverlay(variant == 0 ? &R::m_InstancePrf_LoadMoveCtrl : &R::m_InstancePrf_LoadMove01Ctrl);
  // The cast also gives null when the spawn failed, so no separate test is needed.
  if (auto* move = dynamic_cast<scr_10_00_LoadMoveControl*>(ctrl)) {
    if (variant == 1) move->ReqMoveCM();
    if (isAutoClose) move->ReqAutoClose();
  }
  return ctrl;
}

void scr_10_00_LoadBaseControl::_SetBGSprite(std::shared_ptr<engine::render::Sprite> spr) {
  if (engine::ui::Image* bg = m_AtachImage_BG.Get()) bg->SetSprite(std::move(spr));
}

void scr_10_00_LoadBaseControl::_SetFadeColor(engine::Color color) {
  if (engine::ui::Image* bg = m_AtachImage_BG.Get()) bg->SetColor(color);
}

void scr_10_00_LoadBaseControl::OnFrame() {
  zorvFadeControl::OnFrame();
  // Copied after the base step, so a change to m_FadeValu there shows in the same frame.
  if (engine::ui::GroupAlpha* g = m_AtachCanvasGroup.Get()) g->SetAlpha(m_FadeValu);
}
