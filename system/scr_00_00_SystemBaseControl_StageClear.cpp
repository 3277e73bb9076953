// The hand-over from a cleared stage or extra stage to the result screen.
#include "system/scr_00_00_SystemBaseControl.h"
#include "system/scr_00_00_SystemBaseLinks.h"

namespace {
using Ctl = scr_00_00_SystemBaseControl;
using Links = scr_00_00_SystemBaseLinks;
constexpr int kRarePigment = 8;
constexpr int kAllPigments = 9;
constexpr int kResultSucc = 1;

// An index outside the list counts as 0, so a list of eight entries (0 to 7) gives 0 for the rare
// pigment at index 8.
int CountAt(const std::vector<int>& counts, int index) {
  return index >= 0 && index < static_cast<int>(counts.size()) ? counts[index] : 0;
}
}  // namespace

// Stage 09 hands over the whole count list, other stages one pigment plus the rare one. The result
// event is requested only from the save's callback.
void Ctl::_RequestCallBackStageClear(scr_GameDataInfo::eFieldSTAGE _StageID, int _ColPigId,
                                     const std::vector<int>& _PigGetNums) {
  // Static, as the callback below captures nothing and reads the stage only when the save reports.
  m_RegNowClearStageID = _StageID;
  if (_StageID == scr_GameDataInfo::eFieldSTAGE::_09) {
    if (Links::SetResultKind) Links::SetResultKind(Links::STAGE_CLEAR9);
    if (Links::_SetStageGetPigList) Links::_SetStageGetPigList(kAllPigments, _PigGetNums);
  } else {
    if (Links::SetResultKind) Links::SetResultKind(Links::STAGE_CLEAR);
    if (Links::_SetStageGetPig) {
      Links::_SetStageGetPig(_ColPigId, CountAt(_PigGetNums, _ColPigId), CountAt(_PigGetNums, kRarePigment),
                             Links::kNoCostume);
    }
  }
  // Without a save entry no result event is requested either.
  if (!Links::SaveResultData) return;
  Links::SaveResultData([](int result) {
    if (result != kResultSucc) return;
    if (Links::_RequestCallResultEvent) Links::_RequestCallResultEvent(static_cast<int>(m_RegNowClearStageID));
  });
}

// Turns the stage's gift records into one pigment, a rare count and a costume; no save is started
// here.
void Ctl::_RequestCallBackExStageClear(scr_GameDataInfo::eFieldSTAGE _StageID,
                                       scr_GameDataInfo::eExtraSTAGE _ExStageID) {
  m_RegNowClearStageID = _StageID;
  m_RegNowClearExtraStageID = _ExStageID;
  int pigment = kAllPigments, count = 0, rare = 0, costume = Links::kNoCostume;
  if (Links::GetExStageGift) {
    // A later record of the same kind replaces the earlier one. Records {0, 3, 5} and {0, 8, 1}
    // give pigment 3, count 5, rare 1; types 1 and 3 are passed over.
    for (const auto& g : Links::GetExStageGift(static_cast<int>(_StageID), static_cast<int>(_ExStageID))) {
      if (g.m_ItemTYPE == 2) {
        costume = Links::ArrayGiftModelList ? Links::ArrayGiftModelList(g.m_ItemID) : Links::kNoCostume;
      } else if (g.m_ItemTYPE == 0 && g.m_ItemID == kRarePigment) {
        rare = g.m_ItemNUM;
      } else if (g.m_ItemTYPE == 0) {
        pigment = g.m_ItemID;
        count = g.m_ItemNUM;
      }
    }
  }
  if (Links::SetResultKind) Links::SetResultKind(Links::OMAKE_CLEAR);
  if (Links::_SetStageGetPig) Links::_SetStageGetPig(pigment, count, rare, costume);
}
