// A stage sprite's loader: asks the field sprite cache for its asset and shows its sprite.
#include "field/core/FieldTrace.h"
#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/interaction/scr_03_00_FieldSpriteManager.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteView.h"

using L = scr_03_00_FieldSpriteLoader;
using EntryState = scr_03_00_FieldSpriteArrayI::eLOAD_STATE;

scr_03_00_FieldSpriteManager* L::CacheOf(scr_03_91_FieldManagerCtrl* pFieldMngCtrl) {
  return pFieldMngCtrl ? pFieldMngCtrl->m_pSpriteMngCtrl.Get() : nullptr;
}

void L::ReqLoadSprite(scr_03_91_FieldManagerCtrl* pFieldMngCtrl) { ReqLoadSprite(CacheOf(pFieldMngCtrl)); }

void L::ReqLoadSprite(scr_03_00_FieldSpriteManager* pSpriteMng) {
  if (!m_pSprRender) m_pSprRender = Get<engine::render::SpriteView>();
  // Only a READY loader starts, so repeated requests take one reference on the entry and count one
  // load; nothing here puts a COMPLETE or ERR_END loader back to READY.
  if (m_eLoadState != eLOAD_STATE::READY) return;
  m_eLoadState = eLOAD_STATE::LOADING;
  ++s_uLoadsStarted;
  if (!pSpriteMng) {
    // No cache to ask: nothing can come.
    OnCallLoadErrEnd(pSpriteMng);
    return;
  }
  // A shared entry may already be COMPLETE, yet its sprite is shown only by the next CallUpdate.
  m_pSpriteAryI = pSpriteMng->ReqLoadSprite(m_pSprInfo);
}

void L::CallUpdate(scr_03_91_FieldManagerCtrl* pFieldMngCtrl) { CallUpdate(CacheOf(pFieldMngCtrl)); }

void L::CallUpdate(scr_03_00_FieldSpriteManager* pSpriteMng) {
  if (m_eLoadState != eLOAD_STATE::LOADING || !m_pSpriteAryI) return;
  const EntryState s = m_pSpriteAryI->m_eLoadState;
  if (s == EntryState::COMPLETE) {
    // A loaded asset without a sprite of this name also ends as an error, which gives back the
    // reference the request took.
    if (auto sprite = m_pSpriteAryI->GetSprite(m_pSprInfo.m_strSprName)) {
      if (engine::render::SpriteView* view = m_pSprRender.Get()) view->SetSprite(sprite);
      m_eLoadState = eLOAD_STATE::COMPLETE;
      return;
    }
    OnCallLoadErrEnd(pSpriteMng);
  } else if (s == EntryState::ERR_END) {
    OnCallLoadErrEnd(pSpriteMng);
  }
}

void L::OnCallLoadErrEnd(scr_03_91_FieldManagerCtrl* pFieldMngCtrl) { OnCallLoadErrEnd(CacheOf(pFieldMngCtrl)); }

void L::OnCallLoadErrEnd(scr_03_00_FieldSpriteManager* pSpriteMng) {
  // The view lets go of its sprite before the entry is given up, because dropping the last
  // reference clears the sprites and releases unused assets.
  if (engine::render::SpriteView* view = m_pSprRender.Get()) view->SetSprite(nullptr);
  if (pSpriteMng && m_pSpriteAryI) pSpriteMng->ReqUnloadSprite(m_pSpriteAryI);
  // With the pointer cleared, a second call cannot lower the entry's count again.
  m_pSpriteAryI = nullptr;
  m_eLoadState = eLOAD_STATE::ERR_END;
  fieldcore::Trace("sprite " + m_pSprInfo.m_strSprName + " ERR_END");
}

bool L::IsLoading(const std::vector<engine::Ref<scr_03_00_FieldSpriteLoader>>& aryLoaders) {
  for (const auto& r : aryLoaders) {
    const L* l = r.Get();
    // ERR_END counts as finished and empty references are skipped, so neither holds up a wait.
    if (l && (l->m_eLoadState == eLOAD_STATE::READY || l->m_eLoadState == eLOAD_STATE::LOADING)) return true;
  }
  return false;
}
