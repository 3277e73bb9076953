// Question rows: the row match and the lookups over the two tables.
#include "home/scr_01_02_QuestionData.h"

using Q = scr_01_02_QuestionData;

Q::scr_01_02_QuestionData(eROOMID room, std::string name, eSetBaseLayer ansLayer, int32_t startX, int32_t startY,
                          int32_t ansX, int32_t ansY, eFLIP_LIST flipInit, eFLIP_LIST flipAns)
    : m_eRoomId(room),
      m_Name(std::move(name)),
      m_AnsLayer(ansLayer),
      m_StartPos(startX, startY),
      m_AnsPos(ansX, ansY),
      m_eFlipInit(flipInit),
      m_eFlipAns(flipAns) {}

bool Q::IsCheckAnswer(int32_t x, int32_t y, bool flipped, eSetBaseLayer layer) const {
  // A layer mismatch counts only when both layers are known; Unknow on either side lets the seal
  // through to the cell test.
  if (layer != m_AnsLayer && layer != eSetBaseLayer::Unknow && m_AnsLayer != eSetBaseLayer::Unknow) return false;
  if (x != m_AnsPos.x || y != m_AnsPos.y) return false;
  switch (m_eFlipAns) {
    case eFLIP_LIST::NORMAL: return !flipped;
    case eFLIP_LIST::FLIP: return flipped;
    // BOTH accepts either facing.
    default: return true;
  }
}

// Returns pointers into the shared table rather than copies, so the caller must not free them. A
// room without rows gives an empty list.
std::vector<const Q*> Q::GetQustionData(eROOMID room) {
  std::vector<const Q*> out;
  for (const Q& row : QuestionDataTable()) {
    if (row.m_eRoomId == room) out.push_back(&row);
  }
  return out;
}

std::vector<Q::eSealSheetGrpID> Q::GetGiftSealSheet(eROOMID room) {
  std::vector<eSealSheetGrpID> out;
  const auto& gifts = GiftSealSeatDataTable();
  for (std::size_t i = 0; i < gifts.size(); ++i) {
    // The array index is itself the sheet id: if entry 5 names this room, sheet 5 is given away.
    if (gifts[i] == room) out.push_back(static_cast<eSealSheetGrpID>(i));
  }
  return out;
}
