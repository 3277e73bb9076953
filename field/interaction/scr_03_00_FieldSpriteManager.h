#pragma once
// The field's sprite cache ("mng_Sprte" beside the hub) and the sprite loaders of stage
// scenes. One entry per asset path, shared by every loader naming a sprite of it and kept
// for the whole field visit; only a failed loader gives its share back.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "field/interaction/scr_03_00_FieldAssetInfo.h"
#include "platform/core/Component.h"
#include "platform/core/Lock.h"
#include "platform/core/Task.h"

namespace engine {
class TextAsset;
namespace render {
class Sprite;
class SpriteView;
}  // namespace render
}  // namespace engine
class scr_03_91_FieldManagerCtrl;

// The empty base of the two field caches.
class scr_03_00_FieldAssetManager : public engine::Component {};

// Every sprite of one asset.
class scr_03_00_FieldSpriteArrayI {
 public:
  enum class eLOAD_STATE : int { READY = 0, LOADING = 1, COMPLETE = 2, ERR_END = 3 };

  // The first sprite of that name; null when none or nothing is loaded.
  std::shared_ptr<engine::render::Sprite> GetSprite(const std::string& strSprName) const;

  std::vector<std::shared_ptr<engine::render::Sprite>> m_arySprites;
  std::string m_strLoadFromPath;
  eLOAD_STATE m_eLoadState = eLOAD_STATE::READY;
  int m_iRefCnt = 0;
};

class scr_03_00_FieldSpriteManager : public scr_03_00_FieldAssetManager {
 public:
  enum class eLOAD_STATE : int { READY = 0, LOADING = 1 };
  using EntryPtr = std::shared_ptr<scr_03_00_FieldSpriteArrayI>;

  // One JSON object a line into the table, in line order; nothing without a text asset.
  // A line that is not a JSON object keeps its place as an empty (null) entry.
  void LoadSpriteInfos(const std::shared_ptr<engine::TextAsset>& txtAst);
  // The first entry of that sprite name; null when none.
  std::shared_ptr<scr_03_00_FiledSpriteInfoI> GetSpriteInfo(const std::string& strSpriteName) const;
  // The entry of the info's asset path with one more reference: a loaded or loading one
  // is shared, else a new one starts loading. An empty path never shares.
  EntryPtr ReqLoadSprite(const scr_03_00_FiledSpriteInfoI& sprInfo);
  // One reference less; the last one drops the sprites and the entry.
  void ReqUnloadSprite(const EntryPtr& spriteAryI);
  // The first sprite of that name over the loaded entries, in load order.
  std::shared_ptr<engine::render::Sprite> GetSprite(const std::string& strSpriteName) const;
  bool IsLoading() const { return m_eLoadState == eLOAD_STATE::LOADING; }

  // "Assets/Resources/Dir/name.png" -> "Dir/name"; empty without "Resources/".
  static std::string ResourcePathOf(const std::string& strAssetPath);

  std::vector<std::shared_ptr<scr_03_00_FiledSpriteInfoI>> m_arySpriteInfos;
  std::vector<EntryPtr> m_aryLoadedSpriteAryList;
  std::vector<EntryPtr> m_aryReqLoadSpriteAryList;
  eLOAD_STATE m_eLoadState = eLOAD_STATE::READY;
  engine::Lock m_oLock;

 private:
  engine::Task LoadTask(EntryPtr entry);
};

// A sprite object's loader; stepped by its stage manager each frame.
class scr_03_00_FieldSpriteLoader : public engine::Component {
 public:
  enum class eLOAD_STATE : int { READY = 0, LOADING = 1, COMPLETE = 2, ERR_END = 3 };

  // Through the hub's sprite cache.
  void ReqLoadSprite(scr_03_91_FieldManagerCtrl* pFieldMngCtrl);
  void ReqLoadSprite(scr_03_00_FieldSpriteManager* pSpriteMng);
  virtual void CallUpdate(scr_03_91_FieldManagerCtrl* pFieldMngCtrl);
  void CallUpdate(scr_03_00_FieldSpriteManager* pSpriteMng);
  void OnCallLoadErrEnd(scr_03_91_FieldManagerCtrl* pFieldMngCtrl);
  void OnCallLoadErrEnd(scr_03_00_FieldSpriteManager* pSpriteMng);
  // Any loader still READY or LOADING.
  static bool IsLoading(const std::vector<engine::Ref<scr_03_00_FieldSpriteLoader>>& aryLoaders);

  static scr_03_00_FieldSpriteManager* CacheOf(scr_03_91_FieldManagerCtrl* pFieldMngCtrl);
  // Loads started by any loader so far: a stage that found its loaders with nothing to
  // step knows from this that none has started one since.
  static uint64_t LoadsStarted() { return s_uLoadsStarted; }

  scr_03_00_FiledSpriteInfoI m_pSprInfo;
  float m_fBoundsWidth = 0.0f;
  float m_fBoundsHeight = 0.0f;
  std::shared_ptr<scr_03_00_FieldSpriteArrayI> m_pSpriteAryI;
  engine::Ref<engine::render::SpriteView> m_pSprRender;
  eLOAD_STATE m_eLoadState = eLOAD_STATE::READY;

 private:
  static inline uint64_t s_uLoadsStarted = 0;
};
