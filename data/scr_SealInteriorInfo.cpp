/*
 * Finds seals in the catalogue by object or image name and ties sprites to their rows. Lookups
 * scan the table from row 0 and give an index or a pointer into it. Binding by sprite goes through
 * the image name lookup and then the binding by row. The bound sprites are shared state, dropped
 * by _RefSprRsrcReset.
 */
#include "data/scr_SealInteriorInfo.h"

#include "platform/core/Log.h"
#include "platform/core/Statics.h"
#include "platform/render/Sprite.h"

// The bound pictures belong to a run; a new one starts without them.
ENGINE_STATICS_RESET([] { scr_SealInteriorInfo::_RefSprRsrcReset(); });

int scr_SealInteriorInfo::_GetSealUniqueIndex(std::string_view _SealObjectName) {
  for (std::size_t i = 0; i < m_SearDataInfoTable.size(); ++i) {
    if (m_SearDataInfoTable[i].m_SealObjectName == _SealObjectName) return static_cast<int>(i);
  }
  return -1;
}

const scr_SealInteriorInfo::SealDataInfo* scr_SealInteriorInfo::_GetSearchSealDataInfo(
    std::string_view _SealObjectName) {
  // Takes the row that this caller does not want.
  int idx = -1;
  return _GetSearchSealDataInfo(_SealObjectName, idx);
}

const scr_SealInteriorInfo::SealDataInfo* scr_SealInteriorInfo::_GetSearchSealDataInfo(
    std::string_view _SealObjectName, int& _refidx) {
  const int idx = _GetSealUniqueIndex(_SealObjectName);
  // Leaves before _refidx is touched, so a caller's default survives a miss.
  if (idx < 0) return nullptr;
  _refidx = idx;
  return &m_SearDataInfoTable[static_cast<std::size_t>(idx)];
}

int scr_SealInteriorInfo::_GetSealUniqueIndex_ForImageName(std::string_view _SealImageName) {
  for (std::size_t i = 0; i < m_SearDataInfoTable.size(); ++i) {
    if (m_SearDataInfoTable[i].m_SealImageName() == _SealImageName) return static_cast<int>(i);
  }
  return -1;
}

void scr_SealInteriorInfo::_RefSprRsrcReset() {
  for (SealDataInfo& r : m_SearDataInfoTable) {
    // Releases only the table's share; a sprite held elsewhere lives on.
    r.m_RefSprRsrcBase = nullptr;
    r.m_RefSprRsrcFrame = nullptr;
  }
}

void scr_SealInteriorInfo::_SetRpfSprRsrc(int _refIdx, std::shared_ptr<engine::render::Sprite> _spr, bool _IsFrame) {
  // The sign is tested before the cast, which would turn -1 into a huge index.
  if (_refIdx < 0 || static_cast<std::size_t>(_refIdx) >= m_SearDataInfoTable.size()) return;
  SealDataInfo& r = m_SearDataInfoTable[static_cast<std::size_t>(_refIdx)];
  (_IsFrame ? r.m_RefSprRsrcFrame : r.m_RefSprRsrcBase) = std::move(_spr);
}

void scr_SealInteriorInfo::_SetRpfSprRsrc(std::string_view /*_SealImageName*/,
                                          std::shared_ptr<engine::render::Sprite> _spr, bool _IsFrame) {
  // A null sprite has no name to look up, so the old binding stays; the overload by row would
  // clear it.
  if (!_spr) return;
  const int idx = _GetSealUniqueIndex_ForImageName(_spr->Name());
  if (idx < 0) {
    const auto& tex = _spr->GetTexture();
    engine::Log::Info("No Found Seal Item. ==> {}", tex ? tex->Name() : std::string());
    return;
  }
  // Moved only now, since the name lookup and the log line above still need the sprite.
  _SetRpfSprRsrc(idx, std::move(_spr), _IsFrame);
}
