#pragma once
// The catalogue's columns beyond names and sheets, filled while the table is built.
#include <array>
#include <string>
#include <string_view>

#include "data/scr_SealInteriorInfo.h"

namespace sealinfo {

using Table = std::array<scr_SealInteriorInfo::SealDataInfo, scr_SealInteriorInfo::kRecordCount>;

// Set types, set points and judge values of the interiors, by item.
void ApplyPlacement(Table& t);
// The costs: the rows the catalogue fixes, then the cost file's rows. A cost file with a
// bad line adds none of its rows and returns why, naming the line; "" when it was read.
std::string ApplyCosts(Table& t);
// The cost lines of text into t, all or none: "" when every line was good and every row
// not fixed by the catalogue has one, else why not, naming the line.
std::string ParseCostText(std::string_view text, Table& t);
// The cost file's text as checked in.
std::string_view CheckedInCostText();

}  // namespace sealinfo
