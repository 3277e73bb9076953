#pragma once
// The field's sprite cache ("mng_Sprte" beside the hub) and the sprite loaders of stage
// scenes. The sprite-info table is here; loading and sharing sprites come with the
// sprite-cache issue, so nothing is loading yet.
#include <memory>
#include <string>
#include <vector>

#include "field/interaction/scr_03_00_FieldAssetInfo.h"
#include "platform/core/Component.h"

namespace engine {
class TextAsset;
}
class scr_03_91_FieldManagerCtrl;

// The empty base of the two field caches.
class scr_03_00_FieldAssetManager : public engine::Component {};

class scr_03_00_FieldSpriteManager : public scr_03_00_FieldAssetManager {
 public:
  enum class eLOAD_STATE : int { READY = 0, LOADING = 1 };

  // One JSON object a line into the table, in line order; nothing without a text asset.
  // A line that is not a JSON object keeps its place as an empty (null) entry.
  void LoadSpriteInfos(const std::shared_ptr<engine::TextAsset>& txtAst);
  // The first entry of that sprite name; null when none.
  std::shared_ptr<scr_03_00_FiledSpriteInfoI> GetSpriteInfo(const std::string& strSpriteName) const;
  bool IsLoading() const { return m_eLoadState == eLOAD_STATE::LOADING; }

  std::vector<std::shared_ptr<scr_03_00_FiledSpriteInfoI>> m_arySpriteInfos;
  eLOAD_STATE m_eLoadState = eLOAD_STATE::READY;
};

// A sprite object's loader; stepped by its stage manager each frame.
class scr_03_00_FieldSpriteLoader : public engine::Component {
 public:
  virtual void CallUpdate(scr_03_91_FieldManagerCtrl* /*pFieldMngCtrl*/) {}

  scr_03_00_FiledSpriteInfoI m_pSprInfo;
};
