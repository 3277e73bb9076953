/*
 * Picks a language, gets its package and fills the message list that GetCommonMessage reads.
 * OnStart takes the asynchronous path: LoadAssetBundleAsync notes the language asked for, and
 * LoadEndCallBack either keeps the package and calls LoadCommonData or starts over with English. A
 * failure of English itself ends the chain and sets m_Unusable, which HasFailed reports.
 * LoadAssetBundle fills the same package and list within the call.
 */
#include "data/LangugeResourceManager.h"

#include "data/DataServiceCheck.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/device/Device.h"
#include "platform/storage/Assets.h"
#include "platform/storage/Package.h"

const char* LangugeResourceManager::PackageName(eLANG_LIST eLang) {
  switch (eLang) {
    case eLANG_LIST::JAPANESE: return "language_ja";
    case eLANG_LIST::ENGLISH: return "language_en";
    case eLANG_LIST::SPAIN: return "language_es";
    case eLANG_LIST::CHINA_KAN: return "language_ch_kan";
    case eLANG_LIST::CHINA_HAN: return "language_ch_han";
    case eLANG_LIST::HANGUL: return "language_ko";
  }
  // Reached only by a value outside the enumeration, since each named one returns above.
  return "language_en";
}

LangugeResourceManager::eLANG_LIST LangugeResourceManager::LanguageFor(engine::device::Language device) {
  using engine::device::Language;
  switch (device) {
    case Language::Japanese: return eLANG_LIST::JAPANESE;
    case Language::Spanish: return eLANG_LIST::SPAIN;
    // Chinese without a script given shares the simplified package.
    case Language::Chinese:
    case Language::ChineseSimplified: return eLANG_LIST::CHINA_KAN;
    case Language::ChineseTraditional: return eLANG_LIST::CHINA_HAN;
    case Language::Korean: return eLANG_LIST::HANGUL;
    default: return eLANG_LIST::ENGLISH;
  }
}

std::string LangugeResourceManager::GetCommonMessage(LanguageCommonData::eMSG_LIST eMsg) {
  LangugeResourceManager* self = Instance();
  const int id = static_cast<int>(eMsg);
  // The id is a position in m_CommonList, not an entry's m_Id, so the order LoadCommonData builds
  // decides which message comes back. Before the first load the list is empty and every id ends
  // here.
  if (!self || id < 0 || id >= static_cast<int>(self->m_CommonList.size())) {
    engine::Log::Info("LangugeResourceManager not found instance!!");
    return {};
  }
  return self->m_CommonList[static_cast<std::size_t>(id)].m_Text;
}

void LangugeResourceManager::OnCreate() { KeepFirstService(*this, Instance() == this); }

void LangugeResourceManager::OnStart() {
  m_eLang = LanguageFor(engine::device::Device::SystemLanguage());
  LoadAssetBundleAsync(m_eLang);
}

void LangugeResourceManager::LoadAssetBundleAsync(eLANG_LIST eLang) {
  AssetBundleManager* cache = AssetBundleManager::Instance();
  if (!cache) return;
  // Set before the request, because LoadEndCallBack reads it to decide whether English is still
  // left to try.
  m_LoadingLang = eLang;
  engine::Ref<LangugeResourceManager> self = this;
  cache->LoadAsync(PackageName(eLang), [self](AssetBundleManager::eERROR_LIST e, AssetBundleManager::Bundle b) {
    if (self) self->LoadEndCallBack(e, std::move(b));
  });
}

void LangugeResourceManager::LoadEndCallBack(AssetBundleManager::eERROR_LIST eError,
                                             std::shared_ptr<engine::Package> assetBundle) {
  if (eError != AssetBundleManager::eERROR_LIST::NONE || !assetBundle) {
    engine::Log::Error("Error!! Language Asset bundle none!!");
    // Without any table no window can even say what went wrong: fall back to English once.
    if (m_LoadingLang != eLANG_LIST::ENGLISH) {
      // The next failure finds m_LoadingLang at English and takes the other branch, so the retry
      // cannot go round endlessly.
      m_eLang = eLANG_LIST::ENGLISH;
      LoadAssetBundleAsync(eLANG_LIST::ENGLISH);
    } else {
      m_Unusable = (engine::Assets::StreamingFolder() / PackageName(eLANG_LIST::ENGLISH)).string();
      engine::Log::Error("LangugeResourceManager: the English language package {} is missing or unreadable",
                         m_Unusable);
    }
    return;
  }
  m_LanguageAssetBundle = std::move(assetBundle);
  LoadCommonData();
}

void LangugeResourceManager::LoadAssetBundle(eLANG_LIST eLang) {
  AssetBundleManager* cache = AssetBundleManager::Instance();
  // m_eLang stays as it is. Without a cache the package becomes null, and LoadCommonData then only
  // empties the list.
  m_LanguageAssetBundle = cache ? cache->Load(PackageName(eLang)) : nullptr;
  LoadCommonData();
}

