// The sprite-info table of the field's sprite cache.
#include "field/interaction/scr_03_00_FieldSpriteManager.h"

#include "field/core/FieldJsonLines.h"

void scr_03_00_FieldSpriteManager::LoadSpriteInfos(const std::shared_ptr<engine::TextAsset>& txtAst) {
  if (!txtAst) return;
  m_arySpriteInfos =
      fieldcore::ReadJsonLines<scr_03_00_FiledSpriteInfoI>(*txtAst, "sprite list", fieldcore::BadLine::Keep);
}

std::shared_ptr<scr_03_00_FiledSpriteInfoI> scr_03_00_FieldSpriteManager::GetSpriteInfo(
    const std::string& strSpriteName) const {
  for (const auto& info : m_arySpriteInfos) {
    if (info && info->m_strSprName == strSpriteName) return info;
  }
  return nullptr;
}
