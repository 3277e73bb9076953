#pragma once
// The download manager's entry for one listed package and its state.
#include <string>

#include "online/scr_00_40_AssetBundle_FileInfoI.h"
#include "platform/core/Enum.h"

class scr_00_40_AssetBundleDLCtrl {
 public:
  ENGINE_NESTED_ENUM(eState, NONE = 0, READY = 1, DOWNLOADING = 2, COMPLETE = 3, ERR_END = 4)

  explicit scr_00_40_AssetBundleDLCtrl(const scr_00_40_AssetBundle_FileInfoI& info)
      : m_pDLFileI(info), m_strNameForDevice(GetNameForDevice(info.m_strName)) {}

  // The name the server and the cache hold the package under.
  static std::string GetNameForDevice(const std::string& strName) { return strName + "_android"; }

  scr_00_40_AssetBundle_FileInfoI m_pDLFileI;
  std::string m_strNameForDevice;
  eState m_eState = eState::READY;
};
