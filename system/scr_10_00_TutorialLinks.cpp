/*
 * Answers the tutorials' questions about the rest of the game and passes on their requests, using
 * whichever singletons and scene objects exist at the moment of the call. When the needed object
 * is absent, a query gives false, null or -1 and a request does nothing, so callers need no checks
 * of their own.
 */
#include "system/scr_10_00_TutorialLinks.h"

#include "data/LangugeResourceManager.h"
#include "data/scr_GameDataInfo.h"
#include "framework/zorvFadeControl.h"
#include "framework/zorvSceneManager.h"
#include "platform/core/Find.h"
#include "system/scr_00_00_SystemBaseControl.h"
#include "system/scr_10_00_MessageWindowBaseCtrl.h"
#include "system/scr_10_00_MessageWindowMultiCommentCtrl.h"

// The entries are static and outlive the screens that set them, so a new entry must be added here
// too or it would survive the reset.
void scr_10_00_TutorialLinks::Clear() {
  IsOpenMenu = {};
  SetMenuClickEnable = {};
  IsRecordPresent = {};
  SetRecordClickEnable = {};
  LockRecordScroll = {};
  IsClosetPresent = {};
  NotScroll_Tuatrial = {};
  SetClosetClickEnable = {};
  GetClosetCharaModelID = {};
  IsWorldMapPresent = {};
  IsRoomSelectPresent = {};
  IsRoomSelectClickEnable = {};
  SetRoomTouchRaycast = {};
}

scr_10_00_MessageWindowBaseCtrl* scr_10_00_TutorialLinks::FindMessageWindow() {
  return engine::FindFirst<scr_10_00_MessageWindowBaseCtrl>();
}

bool scr_10_00_TutorialLinks::IsItemNoticePresent() {
  return engine::Exists<scr_10_00_MessageWindowMultiCommentCtrl>();
}

bool scr_10_00_TutorialLinks::IsFadePresent() { return engine::Exists<zorvFadeControl>(); }

// Reads the system base's own fade reference, whereas IsFadePresent searches for any fade object.
bool scr_10_00_TutorialLinks::IsScreenChangeFading() { return bool(scr_00_00_SystemBaseControl::m_ref_FadeCtrl); }

void scr_10_00_TutorialLinks::SuppressInterstitial() {
  if (scr_00_00_SystemBaseControl::refacc) scr_00_00_SystemBaseControl::m_IsNotIntestartialStart = true;
}

void scr_10_00_TutorialLinks::SetFirstPlayBit(int bitIndex) {
  scr_GameDataInfo* g = scr_GameDataInfo::refacc.Get();
  if (g && g->m_AtachUGDI) {
    // The OR keeps the bits already set: a flag of 1 with bitIndex 1 becomes 1 | 2 = 3.
    g->_order_SetFirstPlayFlag(g->_order_GetFirstPlayFlag() | (1 << bitIndex));
  }
}

void scr_10_00_TutorialLinks::UnloadScene(const std::string& name) {
  if (zorvSceneManager* m = zorvSceneManager::refacc.Get()) m->_Request_UnloadScene(name);
}

bool scr_10_00_TutorialLinks::IsJapanese() {
  LangugeResourceManager* l = LangugeResourceManager::Instance();
  return l && l->m_eLang == LangugeResourceManager::eLANG_LIST::JAPANESE;
}

int scr_10_00_TutorialLinks::SavedCharaModelID() {
  scr_GameDataInfo* g = scr_GameDataInfo::refacc.Get();
  return g && g->m_AtachUGDI ? static_cast<int>(g->_order_GetNowCharaModelID()) : -1;
}
