/*
 * Identifies assets for the code that loads them. The base type says where an asset lies, and the
 * two derived types add what to pick out once it is there. The audio-clip cache shares its entries
 * by package name alone, and the clip loader then searches such an entry by clip name. The record
 * line after each class lists the inherited fields along with the class's own.
 */
#pragma once
// The field's asset descriptions, read with the engine's JSON utility: where an asset
// lies (project path, content package) and, for a sprite, its name inside the asset and
// its size (carried, not used by the caches).
#include <string>

#include "platform/formats/RecordFields.h"

class scr_03_00_FiledAssetInfoI {
 public:
  scr_03_00_FiledAssetInfoI() = default;
  scr_03_00_FiledAssetInfoI(std::string strAssetPath, std::string strAssetBundleName)
      : m_strAssetPath(std::move(strAssetPath)), m_strAssetBundleName(std::move(strAssetBundleName)) {}

  std::string m_strAssetPath;
  // Decides the source of an audio entry: when empty, the entry has none and its load ends in
  // ERR_END.
  std::string m_strAssetBundleName;
};
ENGINE_RECORD(scr_03_00_FiledAssetInfoI, m_strAssetPath, m_strAssetBundleName)

class scr_03_00_FiledSpriteInfoI : public scr_03_00_FiledAssetInfoI {
 public:
  scr_03_00_FiledSpriteInfoI() = default;
  scr_03_00_FiledSpriteInfoI(std::string strAssetPath, std::string strAssetBundleName, std::string strSprName,
                             float fWidth, float fHeight)
      : scr_03_00_FiledAssetInfoI(std::move(strAssetPath), std::move(strAssetBundleName)),
        m_strSprName(std::move(strSprName)),
        m_fWidth(fWidth),
        m_fHeight(fHeight) {}
  // Declaring the copy operations suppresses the implicit move ones, so moving such an object
  // copies its strings.
  scr_03_00_FiledSpriteInfoI(const scr_03_00_FiledSpriteInfoI& other) = default;
  scr_03_00_FiledSpriteInfoI& operator=(const scr_03_00_FiledSpriteInfoI& other) = default;

  std::string m_strSprName;
  float m_fWidth = 0.0f;
  float m_fHeight = 0.0f;
};
ENGINE_RECORD(scr_03_00_FiledSpriteInfoI, m_strAssetPath, m_strAssetBundleName, m_strSprName, m_fWidth, m_fHeight)

class scr_03_00_FieldAudioClipInfoI : public scr_03_00_FiledAssetInfoI {
 public:
  scr_03_00_FieldAudioClipInfoI() = default;
  scr_03_00_FieldAudioClipInfoI(std::string strAssetPath, std::string strAssetBundleName, std::string strAudioClipName)
      : scr_03_00_FiledAssetInfoI(std::move(strAssetPath), std::move(strAssetBundleName)),
        m_strAudioClipName(std::move(strAudioClipName)) {}
  scr_03_00_FieldAudioClipInfoI(const scr_03_00_FieldAudioClipInfoI& other) = default;
  scr_03_00_FieldAudioClipInfoI& operator=(const scr_03_00_FieldAudioClipInfoI& other) = default;

  // Must equal the clip's own name exactly; without a match the loader hands over null and still
  // completes.
  std::string m_strAudioClipName;
};
ENGINE_RECORD(scr_03_00_FieldAudioClipInfoI, m_strAssetPath, m_strAssetBundleName, m_strAudioClipName)
