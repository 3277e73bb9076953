// A stage object's clip loader: one cache entry per item, then the clips handed to the
// component its type names.
#include "field/core/scr_03_92_FieldCharFootStepEffCtrl.h"
#include "field/interaction/scr_03_00_FieldAudioClipManager.h"
#include "field/interaction/scr_03_96_StageManagerCtrl.h"
#include "platform/audio/Clip.h"
#include "platform/audio/Source.h"

using L = scr_03_00_FieldAudioClipLoader;
using EntryState = scr_03_00_FieldAssetI::eLOAD_STATE;

// Asks the cache for one entry per item; CallUpdate finishes the job on later frames. An empty
// list is complete at once, even without a manager, and Deliver is not called for it.
void L::ReqLoadAudioClip(scr_03_00_FieldAudioClipManager* pAudioClipMng) {
  if (m_lstAudioClipInfoI.empty()) {
    m_eLoadState = eLOAD_STATE::COMPLETE;
    return;
  }
  m_eLoadState = eLOAD_STATE::LOADING;
  m_aryAudioClipI.clear();
  if (!pAudioClipMng) {
    m_eLoadState = eLOAD_STATE::ERR_END;
    return;
  }
  // Entry i must stay the one of item i, since the lookup uses one index for both lists. Two items
  // of the same package receive the same entry, whose count rises by two.
  for (const auto& item : m_lstAudioClipInfoI) m_aryAudioClipI.push_back(pAudioClipMng->ReqLoadAudioClip(item.m_pAudioClipInfoI));
}

bool L::LoadAudioClip_IsLoadingClips() const {
  for (const auto& e : m_aryAudioClipI) {
    // A null entry does not count as loading; CallUpdate later turns it into ERR_END.
    if (e && (e->m_eLoadState == EntryState::READY || e->m_eLoadState == EntryState::LOADING)) return true;
  }
  return false;
}

std::shared_ptr<engine::audio::Clip> L::LoadAudioClip_GetAudioClip(size_t idx) const {
  if (idx >= m_aryAudioClipI.size() || idx >= m_lstAudioClipInfoI.size() || !m_aryAudioClipI[idx]) return nullptr;
  const std::string& name = m_lstAudioClipInfoI[idx].m_pAudioClipInfoI.m_strAudioClipName;
  for (const auto& c : m_aryAudioClipI[idx]->m_aryAudioClips) {
    if (c && c->Name() == name) return c;
  }
  return nullptr;
}

void L::CallUpdate() {
  if (m_eLoadState != eLOAD_STATE::LOADING || LoadAudioClip_IsLoadingClips()) return;
  for (const auto& e : m_aryAudioClipI) {
    // No entry is still loading here, so a single failed one fails the whole loader and no clip is
    // handed over.
    if (!e || e->m_eLoadState == EntryState::ERR_END) {
      m_eLoadState = eLOAD_STATE::ERR_END;
      return;
    }
  }
  // The clips go out before the state changes, so whoever sees COMPLETE finds them handed over. A
  // missing target component or a name without a clip does not prevent completion.
  Deliver();
  m_eLoadState = eLOAD_STATE::COMPLETE;
}

void L::Deliver() {
  const size_t n = m_lstAudioClipInfoI.size();
  switch (m_eType) {
    case eTYPE::STAGE_MNG:
      if (auto* stage = Get<scr_03_96_StageManagerCtrl>()) {
        for (size_t i = 0; i < n; ++i) {
          const eAUDIO_TYPE kind = m_lstAudioClipInfoI[i].m_eAudioType;
          if (kind == eAUDIO_TYPE::BGM) stage->SetBgmClip(LoadAudioClip_GetAudioClip(i));
          if (kind == eAUDIO_TYPE::BGM_ENV) stage->SetBgmEnvClip(LoadAudioClip_GetAudioClip(i));
        }
      }
      break;
    case eTYPE::FOOT_STEP_SE:
      if (auto* foot = Get<scr_03_92_FieldCharFootStepEffCtrl>()) {
        std::vector<std::shared_ptr<engine::audio::Clip>> clips;
        // Null clips are kept in the list, so position i still belongs to item i.
        for (size_t i = 0; i < n; ++i) clips.push_back(LoadAudioClip_GetAudioClip(i));
        foot->SetFootStepSEList(clips);
      }
      break;
    case eTYPE::AUDIO_CLIP_DATA:
      if (auto* data = Get<scr_03_00_FieldAudioClipData>()) {
        for (size_t i = 0; i < n; ++i) {
          const eAUDIO_TYPE kind = m_lstAudioClipInfoI[i].m_eAudioType;
          // Both kinds share one field and the last item wins: with items BGM, BGM_ENV, SE, the
          // clip of item 0 is set first and that of item 2 remains.
          if (kind == eAUDIO_TYPE::BGM || kind == eAUDIO_TYPE::SE) data->AudioClipData = LoadAudioClip_GetAudioClip(i);
        }
      }
      break;
    case eTYPE::AUDIO_SOURCE:
      if (auto* source = Get<engine::audio::Source>()) {
        for (size_t i = 0; i < n; ++i) {
          if (m_lstAudioClipInfoI[i].m_eAudioType == eAUDIO_TYPE::SE) source->SetClip(LoadAudioClip_GetAudioClip(i));
        }
      }
      break;
    default:
      break;
  }
}

bool L::IsLoading(const std::vector<engine::Ref<scr_03_00_FieldAudioClipLoader>>& aryLoaders) {
  for (const auto& r : aryLoaders) {
    const L* l = r.Get();
    // A loader not yet asked to load counts as loading, while one in ERR_END does not hold the
    // caller up.
    if (l && (l->m_eLoadState == eLOAD_STATE::READY || l->m_eLoadState == eLOAD_STATE::LOADING)) return true;
  }
  return false;
}
