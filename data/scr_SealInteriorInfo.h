#pragma once
// The seal catalogue: every interior, floor and wallpaper the player can make, in
// the fixed row order the save record's have/used pairs follow, with where each may stand,
// what it can carry, how tall it counts and what it costs. Built once on first use; only
// the two picture references of a record change afterwards.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/scr_PigmetInfo.h"
#include "platform/core/Component.h"

namespace engine::render {
class Sprite;
}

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

  class UsePigNumI {
   public:
    UsePigNumI(scr_PigmetInfo::ePigmentID id, int32_t num) : m_id(id), m_num(num) {}
    bool operator==(const UsePigNumI&) const = default;

    scr_PigmetInfo::ePigmentID m_id;
    int32_t m_num;
  };

  class SealDataInfo {
   public:
    explicit SealDataInfo(eSealType type = eSealType::Itr) : m_SealType(type) {}

    int32_t m_LocalID = 0;
    eSealSheetGrpID m_GrpID = eSealSheetGrpID::GrpS0000;
    std::string m_SealObjectName;
    eSetType m_SetType = eSetType::Unknow;
    // Heights (rows above the bottom row) that can carry other interiors; -1 is the top.
    std::optional<std::vector<int32_t>> m_ObjSetPointList;
    // Counted height in rows; 0 counts the picture's own height.
    int32_t m_JudgeGridUp = 0;
    // Rows the seal may reach below the grid's bottom edge.
    int32_t m_JudgeGridBottom = 0;
    // Making cost in ascending pigment order; none is free.
    std::optional<std::vector<UsePigNumI>> m_UsePigList;
    eSealType m_SealType;
    std::optional<std::string> m_priv_imgname;
    std::shared_ptr<engine::render::Sprite> m_RefSprRsrcBase;
    std::shared_ptr<engine::render::Sprite> m_RefSprRsrcFrame;

    // The picture name: m_priv_imgname when set, else the object name.
    const std::string& m_SealImageName() const { return m_priv_imgname ? *m_priv_imgname : m_SealObjectName; }
    void m_SealImageName(std::string name) { m_priv_imgname = std::move(name); }
  };

  static constexpr std::size_t kRecordCount = 469;
  static constexpr int kInteriorCount = 373;

  static std::array<SealDataInfo, kRecordCount> m_SearDataInfoTable;

  // Row of the first record with that object name; -1 when none.
  static int _GetSealUniqueIndex(std::string_view _SealObjectName);
  static const SealDataInfo* _GetSearchSealDataInfo(std::string_view _SealObjectName);
  // When found, _refidx receives the row; otherwise it keeps the caller's value.
  static const SealDataInfo* _GetSearchSealDataInfo(std::string_view _SealObjectName, int& _refidx);
  // Row of the first record whose image name is that; -1 when none.
  static int _GetSealUniqueIndex_ForImageName(std::string_view _SealImageName);

  // Forgets every bound picture (the home scene is going away).
  static void _RefSprRsrcReset();
  // Binds the picture to row _refIdx, into the frame slot when _IsFrame; nothing for a row
  // outside the table.
  static void _SetRpfSprRsrc(int _refIdx, std::shared_ptr<engine::render::Sprite> _spr, bool _IsFrame);
  // Binds the picture to the row named as the picture itself (the name passed in takes no
  // part); without such a row a debug line names the picture's texture.
  static void _SetRpfSprRsrc(std::string_view _SealImageName, std::shared_ptr<engine::render::Sprite> _spr,
                             bool _IsFrame);

  // Why the checked-in cost file was refused (its line named); empty when it was read.
  static const std::string& _CostTableError();
};
