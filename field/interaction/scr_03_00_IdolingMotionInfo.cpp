// Idle-motion lines and their per-stage weights.
#include "field/interaction/scr_03_00_IdolingMotionInfo.h"

#include "field/core/scr_03_91_FieldStageTables.h"
#include "platform/formats/Lines.h"
#include "platform/formats/Numbers.h"
#include "platform/storage/Asset.h"

scr_03_00_IdolingMotionInfo::scr_03_00_IdolingMotionInfo(std::string_view line) {
  const std::vector<std::string> f = engine::SplitCsv(line);
  m_strName = f.empty() ? std::string() : f[0];
  // An empty or unreadable number keeps -1 (no loop time) or weight 0.
  if (f.size() > 1) m_fLoopSecMin = engine::ParseFloat(f[1]).value_or(-1.0f);
  if (f.size() > 2) m_fLoopSecMax = engine::ParseFloat(f[2]).value_or(-1.0f);
  if (f.size() < 4) return;
  for (size_t i = 3; i < f.size(); ++i) m_aryRatio.push_back(engine::ParseInt(f[i]).value_or(0));
}

int scr_03_00_IdolingMotionInfo::GetArrayRatio(int stageNo, int subStageNo) const {
  const auto& stages = fieldtables::StageScnInfoList();
  if (stageNo < 0 || static_cast<size_t>(stageNo) >= stages.size()) return 0;
  size_t first = 0;
  for (int s = 0; s < stageNo; ++s) first += stages[static_cast<size_t>(s)].size();
  const int count = static_cast<int>(stages[static_cast<size_t>(stageNo)].size());
  if (subStageNo >= count) subStageNo -= count;
  // Still outside the stage: no weight, rather than one of the next stage.
  if (subStageNo < 0 || subStageNo >= count) return 0;
  const size_t at = first + static_cast<size_t>(subStageNo);
  return at < m_aryRatio.size() ? m_aryRatio[at] : 0;
}

std::vector<std::shared_ptr<scr_03_00_IdolingMotionInfo>> scr_03_00_IdolingMotionInfoMng::LoadIdolMotList(
    const std::shared_ptr<engine::TextAsset>& txtAsset) {
  std::vector<std::shared_ptr<scr_03_00_IdolingMotionInfo>> out;
  if (!txtAsset) return out;
  for (const std::string& line : engine::ReadLines(txtAsset->text())) {
    out.push_back(std::make_shared<scr_03_00_IdolingMotionInfo>(line));
  }
  return out;
}
