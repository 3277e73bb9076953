// The field package queue: requests, reference counts, the one-at-a-time load task and
// the stage package list.
#include "field/core/scr_03_91_FieldAssetBundleManagerCtrl.h"

#include <algorithm>

#include "field/core/FieldTrace.h"
#include "field/core/FieldJsonLines.h"

using M = scr_03_91_FieldAssetBundleManagerCtrl;

// Looks for a live instance first, so repeated calls share one queue and one set of reference
// counts. Only a newly made node has to be marked persistent.
M* M::_Create() {
  if (M* live = engine::FindFirst<M>(true)) return live;
  engine::Node* n = engine::Node::Create("FieldAssetBundleManager");
  M* m = n->Add<M>().Get();
  engine::Engine::Current().MarkPersistent(n);
  return m;
}

void M::OnCreate() {
  if (!CheckInstance()) return;
  m_aryAssetBundles.clear();
  m_aryReqLoadAssetBundleNames.clear();
  m_eLoadState = eLOAD_STATE::READY;
}

M::EntryPtr M::GetAssetBundleI(const std::string& strName) const {
  // Both lists are searched because a package being loaded stays in the request list until
  // EndHead. A request for it during the load therefore shares its entry instead of queueing a
  // second one.
  for (const auto& list : {&m_aryAssetBundles, &m_aryReqLoadAssetBundleNames}) {
    for (const auto& e : *list) {
      if (e->m_strAssetBundleName == strName) return e;
    }
  }
  return nullptr;
}

M::EntryPtr M::ReqLoadAssetBundle(const std::string& strName) {
  EntryPtr e = GetAssetBundleI(strName);
  if (!e) {
    // An entry that ended in ERR_END is in neither list, so asking for its name again makes a
    // fresh entry and a new attempt, while earlier holders keep the failed one.
    e = std::make_shared<scr_03_91_AssetBundleI>(strName);
    m_aryReqLoadAssetBundleNames.push_back(e);
  }
  // Counts for found and new entries alike, so each request needs its own ReqUnloadAssetBundle.
  ++e->m_iRefCnt;
  return e;
}

void M::ReqUnloadAssetBundle(const EntryPtr& assetBundleI) {
  if (assetBundleI) --assetBundleI->m_iRefCnt;
}

void M::ReqUnloadAssetBundles() {
  // Runs from the back so that an erase shifts only entries already visited.
  for (size_t i = m_aryAssetBundles.size(); i-- > 0;) {
    const EntryPtr e = m_aryAssetBundles[i];
    if (e->m_iRefCnt > 0) continue;
    if (e->m_pAssetBundle) {
      if (AssetBundleManager* abm = AssetBundleManager::Instance()) abm->Unload(e->m_pAssetBundle, false);
    }
    m_aryAssetBundles.erase(m_aryAssetBundles.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

void M::OnFrame() {
  // Only LOADING holds the queue back; LOADED lets the next head start just as READY does.
  if (m_eLoadState == eLOAD_STATE::LOADING || m_aryReqLoadAssetBundleNames.empty()) return;
  m_eLoadState = eLOAD_STATE::LOADING;
  // The head is passed on but not removed; EndHead takes it out once the load has ended.
  StartTask(LoadTask(m_aryReqLoadAssetBundleNames.front()));
}

// Takes the shared pointer by value, so the entry survives the suspension even if the lists or
// requesters drop it.
engine::Task M::LoadTask(EntryPtr entry) {
  using S = scr_03_91_AssetBundleI::eLOAD_STATE;
  entry->m_eLoadState = S::LOADING;
  const std::string name = entry->m_strAssetBundleName;
  if (!name.empty()) {
    if (AssetBundleManager* loader = AssetBundleManager::Instance()) {
      engine::Task load = loader->LoadAsyncTask(name, nullptr);
      co_await load;
    }
    // Looked up again: the cache may have gone while the load ran.
    AssetBundleManager* abm = AssetBundleManager::Instance();
    if (AssetBundleManager::Bundle bundle = abm ? abm->GetAssetBundle(name) : nullptr) {
      entry->m_pAssetBundle = std::move(bundle);
      entry->m_eLoadState = S::COMPLETE;
      m_aryAssetBundles.push_back(entry);
    }
  }
  // Catches every way to fail: an empty name, no package cache, or a load that left no bundle
  // under the name.
  if (entry->m_eLoadState != S::COMPLETE) entry->m_eLoadState = S::ERR_END;
  EndHead(entry);
}

void M::EndHead(const EntryPtr& entry) {
  auto it = std::find(m_aryReqLoadAssetBundleNames.begin(), m_aryReqLoadAssetBundleNames.end(), entry);
  if (it != m_aryReqLoadAssetBundleNames.end()) m_aryReqLoadAssetBundleNames.erase(it);
  // Set after a failure too, so one bad package does not block those behind it. IsLoadEnd
  // therefore says nothing about success; that is in the entry's own state.
  m_eLoadState = eLOAD_STATE::LOADED;
  const bool ok = entry->m_eLoadState == scr_03_91_AssetBundleI::eLOAD_STATE::COMPLETE;
  fieldcore::Trace("package " + entry->m_strAssetBundleName + (ok ? " COMPLETE" : " ERR_END"));
}

M::StageAstBdlList M::LoadStageAssetBundleInfoList(const std::shared_ptr<engine::TextAsset>& txtAst) {
  if (!txtAst) return {};
  return fieldcore::ReadJsonLines<scr_03_00_FieldAssetBundle_StageAstBdlI>(*txtAst, "stage package list",
                                                                           fieldcore::BadLine::Skip);
}
