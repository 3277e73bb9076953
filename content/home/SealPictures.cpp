/*
 * Turns a CSV of picture sizes into declared placeholder sheets, then ties the loaded sprites to
 * their catalogue records. The CSV is matched row by row with the catalogue table, which also
 * supplies the sheet number, so the two must stay in the same order. Declaring comes first, since
 * binding and lookup load by the same sheet paths. A sheet's frame twin differs only by the suffix
 * on its path.
 */
#include "content/home/SealPictures.h"

#include <fmt/format.h>

#include <charconv>
#include <map>
#include <string_view>
#include <utility>

#include "data/scr_SealInteriorInfo.h"
#include "platform/core/Log.h"
#include "platform/formats/Lines.h"
#include "platform/render/Sprites.h"
#include "platform/storage/Assets.h"

namespace content {
namespace {
using Info = scr_SealInteriorInfo;
using Sizes = std::vector<std::pair<std::string, engine::Vec2>>;
constexpr int kFirstSheet = 1, kLastSheet = 38;
constexpr std::string_view kFrameSuffix = "_F";

// The parse must use up the whole field: "120" gives 120, while "120px", " 120", an empty field,
// "0" and "4097" give nothing.
std::optional<int> Pixels(std::string_view s) {
  int v = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || end != s.data() + s.size() || v < 1 || v > 4096) return std::nullopt;
  return v;
}

// Sprites per sheet, or why not.
std::string ParseSizes(std::string_view text, std::map<int, Sizes>& sheets) {
  // Counts seals only, while lineNo counts every line, so comments and blank lines shift the
  // reported line but not the catalogue row.
  std::size_t row = 0;
  const std::vector<std::string> lines = engine::ReadLines(text);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int lineNo = static_cast<int>(i) + 1;
    const std::string& line = lines[i];
    if (line.empty() || line.front() == '#' || (lineNo == 1 && line == "name,width,height")) continue;
    const std::vector<std::string> f = engine::SplitCsv(line);
    if (f.size() != 3) return fmt::format("line {}: needs name,width,height", lineNo);
    const std::string& name = f[0];
    const auto w = Pixels(f[1]), h = Pixels(f[2]);
    if (!w || !h) return fmt::format("line {}: width and height must be 1 to 4096 pixels", lineNo);
    // The bound is tested first because row indexes the table next. One seal too many fails here,
    // one too few after the loop.
    if (row >= Info::kRecordCount || Info::m_SearDataInfoTable[row].m_SealImageName() != name) {
      return fmt::format("line {}: {} is not the seal of catalogue row {}", lineNo, name, row);
    }
    const int sheet = static_cast<int>(Info::m_SearDataInfoTable[row].m_GrpID);
    sheets[sheet].emplace_back(name, engine::Vec2(float(*w), float(*h)));
    ++row;
  }
  if (row != Info::kRecordCount) return fmt::format("{} seals listed, {} in the catalogue", row, Info::kRecordCount);
  return {};
}

std::string SheetPath(int sheet) { return fmt::format("Home/Seals/GrpS{:04}", sheet); }
}  // namespace

std::vector<std::string> SealSheetPaths() {
  std::vector<std::string> out;
  for (int s = kFirstSheet; s <= kLastSheet; ++s) {
    out.push_back(SheetPath(s));
    out.push_back(SheetPath(s) + std::string(kFrameSuffix));
  }
  return out;
}

bool DeclareSealPictures() {
  const auto text = engine::Assets::LoadText(kSealPictureSizes);
  if (!text) {
    engine::Log::Warning("{}: missing; the seals have no pictures", kSealPictureSizes);
    return false;
  }
  std::map<int, Sizes> sheets;
  // The text is parsed to its end before the first sheet is declared, so a bad last line leaves no
  // half-declared set.
  if (std::string why = ParseSizes(text->text(), sheets); !why.empty()) {
    engine::Log::Warning("{} {}; the seals have no pictures", kSealPictureSizes, why);
    return false;
  }
  for (auto& [sheet, sprites] : sheets) {
    // The frame sheet goes first because the next call moves the sprite list away.
    engine::render::Placeholders::DeclareSheet(SheetPath(sheet) + std::string(kFrameSuffix), sprites);
    engine::render::Placeholders::DeclareSheet(SheetPath(sheet), std::move(sprites));
  }
  engine::render::Placeholders::Declare(kRangePicture, engine::Vec2(float(kRangePictureSide)));
  return true;
}

void BindSealPictures() {
  for (const std::string& path : SealSheetPaths()) {
    for (const auto& spr : engine::render::Sprites::LoadAll(path)) {
      std::string texture = spr->GetTexture() ? spr->GetTexture()->Name() : std::string();
      // A texture named "X_F" is bound as the frame of "X"; the size test keeps the subtraction
      // from wrapping on a shorter or empty name.
      const bool frame = texture.size() >= kFrameSuffix.size() &&
                         std::string_view(texture).substr(texture.size() - kFrameSuffix.size()) == kFrameSuffix;
      if (frame) texture.resize(texture.size() - kFrameSuffix.size());
      Info::_SetRpfSprRsrc(texture, spr, frame);
    }
  }
}

std::shared_ptr<engine::render::Sprite> SealPicture(const std::string& sealObjName) {
  const Info::SealDataInfo* info = Info::_GetSearchSealDataInfo(sealObjName);
  if (!info) return nullptr;
  return engine::render::Sprites::FromSheet(SheetPath(static_cast<int>(info->m_GrpID)), sealObjName);
}

}  // namespace content
