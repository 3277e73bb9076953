#pragma once
// The seal sheets by their declared names ("GrpS0001" ...), the one table the sheet
// browsers parse sheet objects with; the id enumeration has gaps (the 4096 and 8192
// blocks), so it has no name table of its own.
#include <optional>
#include <string_view>

#include "data/scr_SealInteriorInfo.h"

namespace sealsheet {
using eSealSheetGrpID = scr_SealInteriorInfo::eSealSheetGrpID;

// The sheet of that name; none for a name that is no sheet (Uknow and MAX are none).
std::optional<eSealSheetGrpID> FromName(std::string_view name);
// The declared name; empty for a value that is no sheet.
std::string_view NameOf(eSealSheetGrpID id);
}  // namespace sealsheet
