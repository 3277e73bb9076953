// The field's sprite cache: the sprite-info table and the shared, counted entries.
#include "field/interaction/scr_03_00_FieldSpriteManager.h"

#include <algorithm>

#include "field/core/FieldJsonLines.h"
#include "platform/render/Sprites.h"
#include "platform/scene/AssetRelease.h"

using Mgr = scr_03_00_FieldSpriteManager;
using Entry = scr_03_00_FieldSpriteArrayI;

std::shared_ptr<engine::render::Sprite> Entry::GetSprite(const std::string& strSprName) const {
  for (const auto& s : m_arySprites) {
    if (s && s->Name() == strSprName) return s;
  }
  return nullptr;
}

void Mgr::LoadSpriteInfos(const std::shared_ptr<engine::TextAsset>& txtAst) {
  if (!txtAst) return;
  // Replaces the whole table; Keep leaves null entries for bad lines, hence the null test in
  // GetSpriteInfo.
  m_arySpriteInfos =
      fieldcore::ReadJsonLines<scr_03_00_FiledSpriteInfoI>(*txtAst, "sprite list", fieldcore::BadLine::Keep);
}

std::shared_ptr<scr_03_00_FiledSpriteInfoI> Mgr::GetSpriteInfo(const std::string& strSpriteName) const {
  for (const auto& info : m_arySpriteInfos) {
    if (info && info->m_strSprName == strSpriteName) return info;
  }
  return nullptr;
}

Mgr::EntryPtr Mgr::ReqLoadSprite(const scr_03_00_FiledSpriteInfoI& sprInfo) {
  const std::string& path = sprInfo.m_strAssetPath;
  if (!path.empty()) {
    for (const auto& e : m_aryLoadedSpriteAryList) {
      if (e->m_strLoadFromPath == path) {
        ++e->m_iRefCnt;
        return e;
      }
    }
    // A path still loading is found here, so two loaders asking in the same frame share one entry
    // with a count of 2 and one LoadTask.
    engine::LockGuard guard(m_oLock);
    for (const auto& e : m_aryReqLoadSpriteAryList) {
      if (e->m_strLoadFromPath == path) {
        ++e->m_iRefCnt;
        return e;
      }
    }
  }
  auto entry = std::make_shared<Entry>();
  entry->m_strLoadFromPath = path;
  entry->m_iRefCnt = 1;
  {
    // The entry is listed before its task starts, so IsLoading is true and later requests for the
    // path find it at once.
    engine::LockGuard guard(m_oLock);
    m_aryReqLoadSpriteAryList.push_back(entry);
    m_eLoadState = eLOAD_STATE::LOADING;
  }
  StartTask(LoadTask(entry));
  return entry;
}

void Mgr::ReqUnloadSprite(const EntryPtr& spriteAryI) {
  if (!spriteAryI) return;
  // With two loaders on one path, the first release takes the count from 2 to 1 and returns; the
  // second reaches 0 and drops the sprites.
  if (--spriteAryI->m_iRefCnt > 0) return;
  const bool hadSprites = !spriteAryI->m_arySprites.empty();
  // The entry's own pointers go first, since sprites it still held would stay in use during the
  // release.
  spriteAryI->m_arySprites.clear();
  if (hadSprites) engine::ReleaseUnusedAssets();
  std::erase(m_aryLoadedSpriteAryList, spriteAryI);
}

std::shared_ptr<engine::render::Sprite> Mgr::GetSprite(const std::string& strSpriteName) const {
  for (const auto& e : m_aryLoadedSpriteAryList) {
    if (auto s = e->GetSprite(strSpriteName)) return s;
  }
  return nullptr;
}

std::string Mgr::ResourcePathOf(const std::string& strAssetPath) {
  static constexpr std::string_view kKey = "Resources/";
  const size_t at = strAssetPath.find(kKey);
  if (at == std::string::npos) return {};
  std::string rest = strAssetPath.substr(at + kKey.size());
  const size_t slash = rest.rfind('/');
  const size_t dot = rest.rfind('.');
  // The dot must come after the last slash: in "a.b/name" the dot is at 1 and the slash at 3, so
  // nothing is cut, while "a.b/name.png" has its last dot at 8 and loses ".png".
  if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) rest.erase(dot);
  return rest;
}

// The entry is taken by value, so the suspended task keeps it alive even if its loaders let go.
engine::Task Mgr::LoadTask(EntryPtr entry) {
  entry->m_eLoadState = Entry::eLOAD_STATE::LOADING;
  co_await engine::EndOfFrame{};
  // A refused path (storage rules) gives nothing, as a missing one does.
  const std::string resPath = ResourcePathOf(entry->m_strLoadFromPath);
  std::vector<std::shared_ptr<engine::render::Sprite>> sprites;
  if (!resPath.empty()) sprites = engine::render::Sprites::LoadAll(resPath);
  if (!sprites.empty()) {
    entry->m_arySprites = std::move(sprites);
    m_aryLoadedSpriteAryList.push_back(entry);
    entry->m_eLoadState = Entry::eLOAD_STATE::COMPLETE;
  } else {
    entry->m_eLoadState = Entry::eLOAD_STATE::ERR_END;
  }
  engine::LockGuard guard(m_oLock);
  std::erase(m_aryReqLoadSpriteAryList, entry);
  // With two paths pending, the first to finish leaves the manager LOADING; a failed load leaves
  // the list too, so it cannot keep IsLoading true.
  if (m_aryReqLoadSpriteAryList.empty()) m_eLoadState = eLOAD_STATE::READY;
}
