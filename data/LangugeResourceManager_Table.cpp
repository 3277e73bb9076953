// The common message table of a language package, with English for what it lacks.
#include <unordered_map>

#include "data/LangugeResourceManager.h"
#include "platform/core/Log.h"
#include "platform/formats/Xml.h"
#include "platform/storage/Package.h"

namespace {
// A table far above the largest language's size; the package may come from a download.
constexpr std::size_t kTableLimit = std::size_t{8} << 20;
// Serves twice: as the name of the text in the package and as the element name of each message in
// its XML.
constexpr const char* kTable = "LanguageCommonData";

std::string Where(const engine::Package& p) { return (p.Path() / kTable).string(); }
}  // namespace

std::optional<std::vector<LanguageCommonData>> LangugeResourceManager::ReadTable(engine::Package& package,
                                                                                 std::string& why) {
  auto asset = package.GetText(kTable);
  if (!asset) {
    why = "it is missing";
    return std::nullopt;
  }
  return ParseTable(asset->text(), why);
}

std::optional<std::vector<LanguageCommonData>> LangugeResourceManager::ParseTable(std::string_view xml,
                                                                                  std::string& why) {
  auto doc = engine::xml::Document::Parse(xml, kTableLimit);
  if (!doc.Ok()) {
    why = "it is not readable XML: " + doc.Error();
    return std::nullopt;
  }
  std::vector<LanguageCommonData> out;
  for (const auto& e : doc.ElementsByTagName(kTable)) out.push_back(LanguageCommonData{e.ChildText("m_Id"), e.ChildText("m_Text")});
  // A well-formed table without messages counts as broken, so a returned table has at least one
  // entry.
  if (out.empty()) {
    why = "it holds no message";
    return std::nullopt;
  }
  return out;
}

void LangugeResourceManager::LoadCommonData() {
  // Cleared first, so a reload never mixes two languages and no package means no messages.
  m_CommonList.clear();
  if (!m_LanguageAssetBundle) return;
  std::string why;
  auto own = ReadTable(*m_LanguageAssetBundle, why);
  // Other languages take the filling step even when their own table failed, since English can
  // still stand in; why goes along for the log.
  if (m_LanguageAssetBundle->Name() != PackageName(eLANG_LIST::ENGLISH)) {
    FillFromEnglish(std::move(own), why);
    return;
  }
  if (!own) {
    m_Unusable = Where(*m_LanguageAssetBundle);
    engine::Log::Error("LangugeResourceManager: {}: {}; the game has no texts to show", m_Unusable, why);
    return;
  }
  m_CommonList = std::move(*own);
}

void LangugeResourceManager::FillFromEnglish(std::optional<std::vector<LanguageCommonData>> own,
                                             const std::string& why) {
  const std::string where = Where(*m_LanguageAssetBundle);
  AssetBundleManager* cache = AssetBundleManager::Instance();
  auto english = cache ? cache->Load(PackageName(eLANG_LIST::ENGLISH)) : nullptr;
  // Holds when the package itself cannot be had; ReadTable replaces it when the table inside
  // fails.
  std::string englishWhy = "the English package is missing";
  auto base = english ? ReadTable(*english, englishWhy) : std::nullopt;
  // With no English table to compare against, the language's own is used as it is. Only when both
  // fail is the package marked unusable.
  if (!base) {
    if (own) {
      m_CommonList = std::move(*own);
      return;
    }
    m_Unusable = where;
    engine::Log::Error("LangugeResourceManager: {}: {}, and {}; the game has no texts to show", where, why, englishWhy);
    return;
  }
  if (!own) {
    engine::Log::Error("LangugeResourceManager: {}: {}; the English texts are shown", where, why);
    m_CommonList = std::move(*base);
    return;
  }
  // Ids name the entries: a table with one left out in the middle still finds the rest.
  std::unordered_map<std::string, std::size_t> byId;
  // emplace keeps the first position when an id occurs twice.
  for (std::size_t i = 0; i < own->size(); ++i) byId.emplace((*own)[i].m_Id, i);
  std::size_t filled = 0;
  const std::size_t n = std::max(own->size(), base->size());
  for (std::size_t i = 0; i < n; ++i) {
    // The result follows the English order, as GetCommonMessage looks up by position. With English
    // A, B, C and own A, C: 0 matches; at 1 own has C and no B anywhere, so English B goes in; 2
    // is past the own end, but byId finds C at 1. Past the English end i is still below
    // own->size(), since n is the larger size.
    if (i >= base->size() || (i < own->size() && (*own)[i].m_Id == (*base)[i].m_Id)) {
      m_CommonList.push_back((*own)[i]);
    } else if (auto it = byId.find((*base)[i].m_Id); it != byId.end()) {
      m_CommonList.push_back((*own)[it->second]);
    } else {
      m_CommonList.push_back((*base)[i]);
      ++filled;
    }
  }
  if (filled) engine::Log::Warning("LangugeResourceManager: {} lacks {} entries; the English texts are shown", where, filled);
}
