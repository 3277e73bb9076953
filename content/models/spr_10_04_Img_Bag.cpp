// The costume, motion and option icon sheets under "Sprites/Img/", declared as
// placeholder sheets holding the sprites the catalogue names.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "content/models/CharaModels.h"
#include "platform/render/Sprites.h"
#include "screens/scr_CharaModelInfo.h"

namespace content {
namespace {
constexpr engine::Vec2 kIconSize{160, 160};
using Sheets = std::map<std::string, std::vector<std::pair<std::string, engine::Vec2>>>;

template <typename Table>
void Collect(const Table& table, Sheets& sheets) {
  for (const auto& row : table) sheets[row.m_IconAssetName].push_back({row.m_IconDataName, kIconSize});
}
}  // namespace

void RegisterCharaIconSheets() {
  Sheets sheets;
  Collect(scr_CharaModelInfo::m_CharaModelDataInfoTable, sheets);
  Collect(scr_CharaModelInfo::m_CharaMotionDataInfoTable, sheets);
  sheets["spr_10_04_Img_Bag_02_Opt_A"].push_back({"spr_10_04_Img_Bag_02_Opt_00", kIconSize});
  for (auto& [sheet, sprites] : sheets) engine::render::Placeholders::DeclareSheet("Sprites/Img/" + sheet, std::move(sprites));
}

}  // namespace content
