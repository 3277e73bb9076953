// Idle-motion lines and their per-stage weights.
#include "field/interaction/scr_03_00_IdolingMotionInfo.h"

#include <fmt/format.h>

#include "field/core/scr_03_91_FieldStageTables.h"
#include "platform/core/Log.h"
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
  if (subStageNo < 0 || subStageNo >= count) {
    engine::Log::Warning("idle motion {}: sub-stage {} is outside stage {}'s {} sub-stages, weight 0", m_strName,
                         subStageNo, stageNo, count);
    return 0;
  }
  const size_t at = first + static_cast<size_t>(subStageNo);
  return at < m_aryRatio.size() ? m_aryRatio[at] : 0;
}

namespace {
// One weight per sub-stage of every stage of the hub's table.
size_t WeightCount() {
  size_t n = 0;
  for (const auto& stage : fieldtables::StageScnInfoList()) n += stage.size();
  return n;
}

// Empty when the line keeps the list's rules, else why not.
std::string BrokenRule(const std::string& line, size_t weights) {
  if (line.empty()) return {};
  const std::vector<std::string> f = engine::SplitCsv(line);
  if (f.size() < 3) return "fewer than 3 fields";
  if (f.size() == 3) return {};
  if (f.size() != 3 + weights) return fmt::format("{} fields, not 3 or {}", f.size(), 3 + weights);
  for (size_t i = 3; i < f.size(); ++i) {
    if (!engine::ParseInt(f[i])) return fmt::format("weight {} \"{}\" is not an integer", i - 2, f[i]);
  }
  return {};
}
}  // namespace

std::vector<std::shared_ptr<scr_03_00_IdolingMotionInfo>> scr_03_00_IdolingMotionInfoMng::LoadIdolMotList(
    const std::shared_ptr<engine::TextAsset>& txtAsset) {
  std::vector<std::shared_ptr<scr_03_00_IdolingMotionInfo>> out;
  if (!txtAsset) return out;
  const std::vector<std::string> lines = engine::ReadLines(txtAsset->text());
  const size_t weights = WeightCount();
  // A list that breaks the rules is dropped whole: a half-read table would weight the
  // wrong motions.
  for (size_t i = 0; i < lines.size(); ++i) {
    if (std::string why = BrokenRule(lines[i], weights); !why.empty()) {
      engine::Log::Error("idle-motion list {} line {}: {}; the list is not used", txtAsset->Name(), i + 1, why);
      return out;
    }
  }
  for (const std::string& line : lines) out.push_back(std::make_shared<scr_03_00_IdolingMotionInfo>(line));
  return out;
}
