// Language pictures: sprites of the language package put onto sprite views and images.
#include "data/LangugeResourceManager.h"

#include "platform/render/Sprite.h"
#include "platform/render/SpriteView.h"
#include "platform/render/Sprites.h"
#include "platform/storage/Package.h"
#include "platform/ui/Image.h"

namespace {
using SpritePtr = std::shared_ptr<engine::render::Sprite>;
}  // namespace

SpritePtr LangugeResourceManager::LoadSpriteLanguageAsset(std::string_view name) const {
  if (!m_LanguageAssetBundle) return nullptr;
  // The asset kinds are registered before Get asks the package for a typed asset; the sheet lookup
  // below keeps the same order.
  engine::render::RegisterAssetKinds();
  return m_LanguageAssetBundle->Get<engine::render::Sprite>(name);
}

SpritePtr LangugeResourceManager::LoadSpriteLanguageAsset(std::string_view baseName, std::string_view name) const {
  if (!m_LanguageAssetBundle) return nullptr;
  engine::render::RegisterAssetKinds();
  // baseName picks the sheet in the package and name the sprite within it. A missing sheet and a
  // sprite missing from its sheet both give null.
  auto sheet = m_LanguageAssetBundle->Get<engine::render::SpriteSheet>(baseName);
  return sheet ? sheet->Find(name) : nullptr;
}

void LangugeResourceManager::ChangeSpriteRendererSprite(engine::render::SpriteView* spriteRenderere) const {
  // The sprite now shown supplies the name, so a view without one has nothing to look up.
  if (!spriteRenderere || !spriteRenderere->GetSprite()) return;
  ChangeSpriteRendererSprite(spriteRenderere, spriteRenderere->GetSprite()->Name());
}

void LangugeResourceManager::ChangeSpriteRendererSprite(engine::render::SpriteView* spriteRenderere,
                                                        std::string_view name) const {
  if (!spriteRenderere || !m_LanguageAssetBundle) return;
  // The lookup finishes before SetSprite runs, so name may belong to the sprite being replaced, as
  // in the call above. A name the package lacks passes null to SetSprite.
  spriteRenderere->SetSprite(LoadSpriteLanguageAsset(name));
}

void LangugeResourceManager::ChangeSpriteRendererMultipleSprite(engine::render::SpriteView* spriteRenderere,
                                                                std::string_view baseName,
                                                                std::string_view name) const {
  if (!spriteRenderere || !m_LanguageAssetBundle) return;
  spriteRenderere->SetSprite(LoadSpriteLanguageAsset(baseName, name));
}

void LangugeResourceManager::ChangeImageSprite(engine::ui::Image* image) const {
  // Unlike a sprite view, an image is matched by the name of its texture, not of its sprite, so
  // the texture must exist too.
  if (!image || !image->GetSprite() || !image->GetSprite()->GetTexture()) return;
  ChangeImageSprite(image, image->GetSprite()->GetTexture()->Name());
}

void LangugeResourceManager::ChangeImageSprite(engine::ui::Image* image, std::string_view name) const {
  // The package is tested here although the lookup tests it as well: without this check the
  // lookup's null would reach SetSprite.
  if (!image || !m_LanguageAssetBundle) return;
  image->SetSprite(LoadSpriteLanguageAsset(name));
}

void LangugeResourceManager::ChangeImageMultipleSprite(engine::ui::Image* image, std::string_view baseName,
                                                       std::string_view name) const {
  if (!image || !m_LanguageAssetBundle) return;
  image->SetSprite(LoadSpriteLanguageAsset(baseName, name));
}
