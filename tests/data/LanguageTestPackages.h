#pragma once
// Small content packages written into a test's folder, and the XML of message and hint
// tables as the language packages hold them.
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "platform/storage/Manifest.h"

namespace langtest {

using Entries = std::vector<std::pair<std::string, std::string>>;  // asset name, text

// <root>/<name>/manifest.json with one text asset "<asset>.xml" per entry.
inline std::filesystem::path WritePackage(const std::filesystem::path& root, const std::string& name,
                                          const Entries& entries) {
  const auto dir = root / name;
  std::filesystem::create_directories(dir);
  engine::Manifest m;
  for (const auto& [asset, text] : entries) {
    m.assets.push_back({asset, "text", asset + ".xml"});
    std::ofstream(dir / (asset + ".xml"), std::ios::binary) << text;
  }
  std::ofstream(dir / "manifest.json", std::ios::binary) << m.ToJson();
  return dir;
}

// Messages "<prefix>0" .. "<prefix>(n-1)" with ids "ID0" ...
inline std::string MessageTable(int n, const std::string& prefix) {
  std::string s = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<ArrayOfLanguageCommonData>\n";
  for (int i = 0; i < n; ++i) {
    s += fmt::format("<LanguageCommonData><m_Id>ID{0}</m_Id><m_Text>{1}{0}</m_Text></LanguageCommonData>\n", i,
                     prefix);
  }
  return s + "</ArrayOfLanguageCommonData>\n";
}

// One <HintData> element; `inner` is placed inside it as is.
inline std::string Hint(const std::string& inner) { return "<HintData>" + inner + "</HintData>\n"; }
inline std::string Hint(int q, int step, int sub, const std::vector<std::string>& texts) {
  std::string list;
  for (const auto& t : texts) list += "<string>" + t + "</string>";
  return Hint(fmt::format("<m_QuestionNo>{}</m_QuestionNo><m_Step>{}</m_Step><m_SubStep>{}</m_SubStep>"
                          "<m_ImageId>-1</m_ImageId><m_HintList>{}</m_HintList>",
                          q, step, sub, list));
}
inline std::string HintTable(const std::string& hints) {
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<ArrayOfHintData>\n" + hints + "</ArrayOfHintData>\n";
}

}  // namespace langtest
