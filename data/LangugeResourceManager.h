#pragma once
// The language service: chooses the language from the device at start, loads that
// language's package through the package cache and hands out its common messages.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/AssetBundleManager.h"
#include "data/LanguageCommonData.h"
#include "framework/SingletonComponent.h"
#include "platform/device/Language.h"

namespace engine {
class Package;
namespace render {
class Sprite;
class SpriteView;
}  // namespace render
namespace ui {
class Image;
}
}  // namespace engine

class LangugeResourceManager : public SingletonComponent<LangugeResourceManager> {
 public:
  enum class eLANG_LIST : int { JAPANESE = 0, ENGLISH = 1, SPAIN = 2, CHINA_KAN = 3, CHINA_HAN = 4, HANGUL = 5 };

  static const char* PackageName(eLANG_LIST eLang);
  static eLANG_LIST LanguageFor(engine::device::Language device);

  // Empty text (with a log line) without a live instance or for an id outside the table.
  static std::string GetCommonMessage(LanguageCommonData::eMSG_LIST eMsg);

  bool IsReady() const { return m_LanguageAssetBundle != nullptr; }
  // No message table could be had, in the device language or in English: the game
  // cannot say anything and start-up ends. Names what is missing or broken.
  bool HasFailed() const { return !m_Unusable.empty(); }
  const std::string& UnusableFile() const { return m_Unusable; }
  void LoadAssetBundleAsync(eLANG_LIST eLang);
  void LoadEndCallBack(AssetBundleManager::eERROR_LIST eError, std::shared_ptr<engine::Package> assetBundle);
  void LoadAssetBundle(eLANG_LIST eLang);
  void LoadCommonData();

  // Pictures that carry words, from the language package; none when absent. Without a
  // package the Change functions leave the element as it is.
  std::shared_ptr<engine::render::Sprite> LoadSpriteLanguageAsset(std::string_view name) const;
  std::shared_ptr<engine::render::Sprite> LoadSpriteLanguageAsset(std::string_view baseName,
                                                                  std::string_view name) const;
  void ChangeSpriteRendererSprite(engine::render::SpriteView* spriteRenderere) const;
  void ChangeSpriteRendererSprite(engine::render::SpriteView* spriteRenderere, std::string_view name) const;
  void ChangeSpriteRendererMultipleSprite(engine::render::SpriteView* spriteRenderere, std::string_view baseName,
                                          std::string_view name) const;
  void ChangeImageSprite(engine::ui::Image* image) const;
  void ChangeImageSprite(engine::ui::Image* image, std::string_view name) const;
  void ChangeImageMultipleSprite(engine::ui::Image* image, std::string_view baseName, std::string_view name) const;

  void OnCreate() override;
  void OnStart() override;

  // A message table from its XML text; nullopt (with the reason in `why`) when broken
  // or empty.
  static std::optional<std::vector<LanguageCommonData>> ParseTable(std::string_view xml, std::string& why);

  eLANG_LIST m_eLang = eLANG_LIST::ENGLISH;
  std::shared_ptr<engine::Package> m_LanguageAssetBundle;
  std::vector<LanguageCommonData> m_CommonList;

 private:
  // The language whose package is being loaded; English is tried once when another fails.
  eLANG_LIST m_LoadingLang = eLANG_LIST::ENGLISH;
  std::string m_Unusable;

  // The table of a package; nullopt (with the reason in `why`) when missing or broken.
  static std::optional<std::vector<LanguageCommonData>> ReadTable(engine::Package& package, std::string& why);
  // Entries the table lacks, by position and id, come from the English package.
  void FillFromEnglish(std::optional<std::vector<LanguageCommonData>> own, const std::string& why);
};
