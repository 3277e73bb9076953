#include "data/scr_SealInteriorInfo.h"

int scr_SealInteriorInfo::_GetSealUniqueIndex(std::string_view _SealObjectName) {
  for (std::size_t i = 0; i < m_SearDataInfoTable.size(); ++i) {
    if (m_SearDataInfoTable[i].m_SealObjectName == _SealObjectName) return static_cast<int>(i);
  }
  return -1;
}

const scr_SealInteriorInfo::SealDataInfo* scr_SealInteriorInfo::_GetSearchSealDataInfo(
    std::string_view _SealObjectName) {
  int idx = -1;
  return _GetSearchSealDataInfo(_SealObjectName, idx);
}

const scr_SealInteriorInfo::SealDataInfo* scr_SealInteriorInfo::_GetSearchSealDataInfo(
    std::string_view _SealObjectName, int& _refidx) {
  const int idx = _GetSealUniqueIndex(_SealObjectName);
  if (idx < 0) return nullptr;
  _refidx = idx;
  return &m_SearDataInfoTable[static_cast<std::size_t>(idx)];
}
