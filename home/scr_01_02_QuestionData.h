#pragma once
// The question rooms' puzzles: one row per seal that must stand at a given cell, on a given
// layer where that matters, facing a given way; and which seal sheets each solved room
// gives away. Both tables are built at first use and never change.
//
//   for (const scr_01_02_QuestionData* row : scr_01_02_QuestionData::GetQustionData(room))
//     if (!row->IsCheckAnswer(x, y, flipped, layer)) ...
#include <glm/vec2.hpp>

#include <array>
#include <string>
#include <vector>

#include "data/HomeEnums.h"
#include "data/scr_GameDataInfo.h"
#include "data/scr_SealInteriorInfo.h"
#include "platform/core/Enum.h"

class scr_01_02_QuestionData {
 public:
  using eROOMID = scr_01_00_HomeBaseControl_eROOMID;
  using eSetBaseLayer = scr_GameDataInfo::InteriorSealSettingI::eSetBaseLayer;
  using eSealSheetGrpID = scr_SealInteriorInfo::eSealSheetGrpID;

  ENGINE_NESTED_ENUM(eFLIP_LIST, NORMAL = 0, FLIP = 1, BOTH = 2)

  static constexpr std::size_t kRowCount = 54;
  static constexpr std::size_t kSheetCount = 39;

  scr_01_02_QuestionData(eROOMID room, std::string name, eSetBaseLayer ansLayer, int32_t startX, int32_t startY,
                         int32_t ansX, int32_t ansY, eFLIP_LIST flipInit, eFLIP_LIST flipAns);

  eROOMID m_eRoomId;
  std::string m_Name;          // the seal's object name
  eSetBaseLayer m_AnsLayer;    // Unknow accepts any layer
  glm::ivec2 m_StartPos;       // (-1, -1): the player makes and places it
  glm::ivec2 m_AnsPos;         // the interior's bottom-left room cell
  eFLIP_LIST m_eFlipInit;
  eFLIP_LIST m_eFlipAns;

  // Whether a seal at room cell (x, y), mirrored or not, on that layer satisfies the row.
  bool IsCheckAnswer(int32_t x, int32_t y, bool flipped, eSetBaseLayer layer) const;

  static const std::vector<scr_01_02_QuestionData>& QuestionDataTable();
  // The room that gives each seal sheet away (index: sheet id 0..38); NONE for none.
  static const std::array<eROOMID, kSheetCount>& GiftSealSeatDataTable();

  // The room's rows in table order; empty for No102.
  static std::vector<const scr_01_02_QuestionData*> GetQustionData(eROOMID room);
  // The sheets the room gives away when solved, ascending.
  static std::vector<eSealSheetGrpID> GetGiftSealSheet(eROOMID room);
};
