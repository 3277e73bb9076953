#pragma once
// Save records the records tests share.
#include "data/scr_GameDataInfo.h"

namespace recordtest {

// Every level of the records StageClear to ExtraStage reached: 32 levels elsewhere, so
// AchieveRecord counts up to 36 with its own.
inline void ReachEveryLevelBeforeAchieveRecord(scr_GameDataInfo::UserGameDataI& r) {
  r.m_data_FirstPlayFlag = 1;
  r.m_data_StageClearCounts = {0, 0, 0, 0, 1, 0, 0, 1, 1};
  for (auto& s : r.m_data_SealHaveUsedInfos) s.m_HaveNum = 1;
  r.m_data_ShareCount = 20;
  r.m_data_BonusStagePlayCounts = {10, 10, 10};
  r.m_data_ChangeModelStageClearCounts = {1, 1, 1, 1, 1, 1, 1, 1, 1};
  r.m_data_RecvGiftCount = 25;
  r.m_data_Pigx2Num = 100;
  for (auto& s : r.m_data_ExtraStageClearCounts) s.m_CountsAry = {1, 1, 1, 1};
}

}  // namespace recordtest
