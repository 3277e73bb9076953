/*
 * Turns the text of the download list into package entries, one JSON object per line. ReadList
 * hands each line to FromLine, which gives an entry only if all its fields pass, so one bad line
 * costs only its own package.
 */
#include "online/scr_00_40_AssetBundle_FileInfoI.h"

#include "platform/core/Log.h"
#include "platform/formats/Json.h"
#include "platform/formats/Lines.h"
#include "platform/storage/Names.h"


std::optional<scr_00_40_AssetBundle_FileInfoI> scr_00_40_AssetBundle_FileInfoI::FromLine(std::string_view line) {
  auto v = engine::json::Parse(line, 4);
  // Exactly four members, together with the four lookups below, rules out extra keys.
  if (!v || !v->is_object() || v->size() != 4) return std::nullopt;
  auto name = v->find("m_strName");
  auto crc = v->find("m_uiCRC");
  auto hash = v->find("m_strVerHash");
  auto size = v->find("m_lFileSize");
  if (name == v->end() || crc == v->end() || hash == v->end() || size == v->end()) return std::nullopt;
  if (!name->is_string() || !hash->is_string()) return std::nullopt;
  scr_00_40_AssetBundle_FileInfoI info;
  uint64_t crcValue = 0;
  // Read as 64 bits so that a value too large is refused, not cut: 4294967296 would otherwise
  // become 0.
  if (!engine::json::ReadUInt64(*crc, crcValue) || crcValue > 0xFFFFFFFFu) return std::nullopt;
  if (!engine::json::ReadInt64(*size, info.m_lFileSize)) return std::nullopt;
  info.m_uiCRC = uint32_t(crcValue);
  info.m_strName = name->get<std::string>();
  // The name and hash become cache paths and a download address.
  auto verHash = engine::names::VersionHash(hash->get<std::string>());
  // The name is tested with the suffix GetNameForDevice adds, because that longer form is the one
  // used for the cache and the address.
  if (!verHash || !engine::names::IsPackageName(info.m_strName + "_android")) return std::nullopt;
  info.m_strVerHash = std::move(*verHash);
  return info;
}

std::vector<scr_00_40_AssetBundle_FileInfoI> scr_00_40_AssetBundle_FileInfoI::ReadList(std::string_view text) {
  std::vector<scr_00_40_AssetBundle_FileInfoI> out;
  int number = 0;
  for (const std::string& line : engine::ReadLines(text)) {
    // Skipped lines count too, so the Warning gives the line's place in the text, starting at 1.
    ++number;
    if (auto info = FromLine(line)) {
      out.push_back(std::move(*info));
    } else {
      engine::Log::Warning("AssetBundleDL: list line {} skipped: not a package entry", number);
    }
  }
  return out;
}
