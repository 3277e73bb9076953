#pragma once
// The seal catalogue: every interior, floor and wallpaper the player can make, in
// the fixed row order the save record's have/used pairs follow. The placement and cost
// columns join the rows with the room editor.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/Component.h"

class scr_SealInteriorInfo : public engine::Component {
 public:
  enum class eSealType : int { Itr = 0, Wal = 1, Flo = 2 };

  enum class eSetType : int {
    Unknow = 0,
    Ceiling = 16,
    Floor_tsNG = 32,
    Floor_tsOK = 33,
    Wall_tsNG = 48,
    Wall_tsOK = 49,
  };

  enum class eSealSheetGrpID : int {
    Uknow = -1,
    GrpS0000, GrpS0001, GrpS0002, GrpS0003, GrpS0004, GrpS0005, GrpS0006, GrpS0007,
    GrpS0008, GrpS0009, GrpS0010, GrpS0011, GrpS0012, GrpS0013, GrpS0014, GrpS0015,
    GrpS0016, GrpS0017, GrpS0018, GrpS0019, GrpS0020, GrpS0021, GrpS0022, GrpS0023,
    GrpS0024, GrpS0025, GrpS0026, GrpS0027, GrpS0028, GrpS0029, GrpS0030, GrpS0031,
    GrpS0032, GrpS0033, GrpS0034, GrpS0035, GrpS0036, GrpS0037, GrpS0038,
    MAX,
    GrpS1000 = 4096, GrpS1001, GrpS1002, GrpS1003, GrpS1004, GrpS1005, GrpS1006,
    GrpS1007, GrpS1008, GrpS1009, GrpS1010, GrpS1011, GrpS1012, GrpS1013, GrpS1014,
    GrpS1015, GrpS1016,
    GrpS2000 = 8192, GrpS2001, GrpS2002, GrpS2003, GrpS2004, GrpS2005, GrpS2006,
    GrpS2007, GrpS2008,
    GrpS009, GrpS010, GrpS011, GrpS012, GrpS013, GrpS014, GrpS015, GrpS016,
  };

  class SealDataInfo {
   public:
    explicit SealDataInfo(eSealType type = eSealType::Itr) : m_SealType(type) {}

    int32_t m_LocalID = 0;
    eSealSheetGrpID m_GrpID = eSealSheetGrpID::GrpS0000;
    std::string m_SealObjectName;
    eSealType m_SealType;
  };

  static constexpr std::size_t kRecordCount = 469;
  static constexpr int kInteriorCount = 373;

  static std::array<SealDataInfo, kRecordCount> m_SearDataInfoTable;

  // Row of the first record with that object name; -1 when none.
  static int _GetSealUniqueIndex(std::string_view _SealObjectName);
  static const SealDataInfo* _GetSearchSealDataInfo(std::string_view _SealObjectName);
  // When found, _refidx receives the row; otherwise it keeps the caller's value.
  static const SealDataInfo* _GetSearchSealDataInfo(std::string_view _SealObjectName, int& _refidx);
};
