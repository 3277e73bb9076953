// The ads service as the framework hands it out.
#include "framework/zorvUtils.h"
#include "online/AdsManager.h"

AdsManager* zorvUtils::_GetAdsManager() const {
  if (!m_IsAdsManager) return nullptr;
  return dynamic_cast<AdsManager*>(m_RefAdsManager.Get());
}
