/*
 * Hands the node's sprite view to the language manager at start; if either is absent, the sprite
 * stays as built.
 */
#include "data/ChangeLanguageSprite.h"

#include "data/LangugeResourceManager.h"
#include "platform/render/SpriteView.h"

void ChangeLanguageSprite::OnStart() {
  m_SpriteRenderer = Get<engine::render::SpriteView>();
  if (!m_SpriteRenderer) return;
  if (LangugeResourceManager* lang = LangugeResourceManager::Instance()) {
    lang->ChangeSpriteRendererSprite(m_SpriteRenderer.Get());
  }
}
