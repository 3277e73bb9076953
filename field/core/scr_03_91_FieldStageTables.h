#pragma once
// The field's compiled-in stage tables: the scene of every sub-stage of every stage, of
// every extra stage, the two story-event slots and the pigment colour each stage pays
// out. Jagged: one row list per stage id, rows indexed by sub-stage. A lookup outside a
// table answers none, so a bad index from a stored record cannot read past it.
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Color.h"

// One sub-stage scene with its two package names (loading reads the scene name only).
struct st_03_91_FieldStageScnInfo {
  st_03_91_FieldStageScnInfo() = default;
  st_03_91_FieldStageScnInfo(std::string strStageScnName, std::string strScnAssetBundleName,
                             std::string strDataAssetBundleName)
      : m_strStageScnName(std::move(strStageScnName)),
        m_strScnAssetBundleName(std::move(strScnAssetBundleName)),
        m_strDataAssetBundleName(std::move(strDataAssetBundleName)) {}

  std::string m_strStageScnName;
  std::string m_strScnAssetBundleName;
  std::string m_strDataAssetBundleName;
};

// A story-event scene that opens a sub-stage, and the colour of the fade that ends it.
class scr_03_91_FieldStageEventInfo {
 public:
  enum class eEVENT_TYPE : int { STG_04_00 = 0, STG_06_00 = 1, nMAX = 2 };

  scr_03_91_FieldStageEventInfo(std::string strStageScnName, std::vector<std::string> aryAssetBundleNames,
                                engine::Color colFadeOut)
      : m_strStageScnName(std::move(strStageScnName)),
        m_aryAssetBundleNames(std::move(aryAssetBundleNames)),
        m_colFadeOut(colFadeOut) {}

  std::string m_strStageScnName;
  std::vector<std::string> m_aryAssetBundleNames;
  engine::Color m_colFadeOut;
};

namespace fieldtables {

using StageRows = std::vector<std::vector<st_03_91_FieldStageScnInfo>>;
using EventSlots = std::vector<std::vector<std::shared_ptr<scr_03_91_FieldStageEventInfo>>>;

const StageRows& StageScnInfoList();
const StageRows& ExStageScnInfoList();
// A new table per hub: every slot empty except stage 4 sub-stage 0 and stage 6 sub-stage 1.
EventSlots MakeStageEventScnInfoList();

// The row, or null when the stage or the sub-stage is outside the table.
const st_03_91_FieldStageScnInfo* Row(const StageRows& table, int stageId, int subStage);

// Pigment colour of a stage id 0 to 8 (scr_PigmetInfo.ePigmentID; 9 all colours), -1 outside.
int StageRewardColor(int stageId);

}  // namespace fieldtables
