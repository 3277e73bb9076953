#pragma once
// One entry of the field's stage package list: a content package that a sub-stage of a
// stage needs. Read one JSON object a line by the field's package manager and used by
// the stage loads.
#include <string>

#include "data/FieldStageSaveData.h"
#include "online/AnalyticsSharedEnums.h"
#include "platform/formats/RecordFields.h"

class scr_03_00_FieldAssetBundle_StageAstBdlI {
 public:
  scr_03_00_FieldAssetBundle_StageAstBdlI() = default;
  scr_03_00_FieldAssetBundle_StageAstBdlI(scr_03_91_FieldManagerCtrl_eFieldStageID stgId,
                                          scr_03_96_StageManagerCtrl_eSUB_STAGE subStgId, std::string strName)
      : m_eStageID(stgId), m_eSubStageID(subStgId), m_strAstBdlName(std::move(strName)) {}

  scr_03_91_FieldManagerCtrl_eFieldStageID m_eStageID = scr_03_91_FieldManagerCtrl_eFieldStageID::_01;
  scr_03_96_StageManagerCtrl_eSUB_STAGE m_eSubStageID = scr_03_96_StageManagerCtrl_eSUB_STAGE::_00;
  std::string m_strAstBdlName;
};
ENGINE_RECORD(scr_03_00_FieldAssetBundle_StageAstBdlI, m_eStageID, m_eSubStageID, m_strAstBdlName)
