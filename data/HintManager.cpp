/*
 * Answers hint lookups from a list that holds one stage's table. The calls that take a stage go
 * through LoadHintData, which refills the list by way of ParseTable and ParseHints, and then hand
 * over to the const lookups, which search whatever is loaded. m_eNowStage names the stage last
 * asked for, with _nMAX for none. The lookups without a stage need an earlier load and find
 * nothing in an empty list.
 */
#include "data/HintManager.h"

#include <fmt/format.h>

#include "data/DataServiceCheck.h"
#include "data/LangugeResourceManager.h"
#include "platform/core/Log.h"
#include "platform/formats/Xml.h"
#include "platform/storage/Package.h"

namespace {
constexpr std::size_t kTableLimit = std::size_t{4} << 20;
}  // namespace

std::string HintData::GetHintText(eTYPE_LIST eType) const {
  const int i = static_cast<int>(eType);
  // The type is the position in the list: with one entry, HINT (0) gives it and ANSWER (1) gives
  // empty text.
  if (i < 0 || i >= static_cast<int>(m_HintList.size())) return {};
  return m_HintList[static_cast<std::size_t>(i)];
}

std::string HintManager::TableName(eFieldSTAGE eStage) {
  // Stage value 0 gives "HintStage01" and 9 gives "HintStage10"; from 99 on the number grows to
  // three digits.
  return fmt::format("HintStage{:02d}", static_cast<int>(eStage) + 1);
}

void HintManager::OnCreate() { KeepFirstService(*this, Instance() == this); }

void HintManager::OnStart() { m_eNowStage = eFieldSTAGE::_nMAX; }

void HintManager::Clear() {
  m_eNowStage = eFieldSTAGE::_nMAX;
  m_HintList.clear();
}

void HintManager::LoadHintData(eFieldSTAGE eStage) {
  // An empty list does not count as loaded, so a stage whose table was missing is tried again on
  // each request.
  if (eStage == m_eNowStage && !m_HintList.empty()) return;
  m_eNowStage = eStage;
  m_HintList.clear();
  ParseTable(eStage);
}

void HintManager::ParseTable(eFieldSTAGE eStage) {
  // A missing package or table leaves the list empty: the hint screen then shows no text.
  const std::string name = TableName(eStage);
  LangugeResourceManager* lang = LangugeResourceManager::Instance();
  auto asset = lang && lang->m_LanguageAssetBundle ? lang->m_LanguageAssetBundle->GetText(name) : nullptr;
  if (!asset) {
    engine::Log::Warning("HintManager: no hint table {}", name);
    return;
  }
  std::string why;
  if (!ParseHints(asset->text(), m_HintList, why)) engine::Log::Error("HintManager: {}: {}", name, why);
}

bool HintManager::ParseHints(std::string_view xml, std::vector<HintData>& out, std::string& why) {
  auto doc = engine::xml::Document::Parse(xml, kTableLimit);
  // On a parse error out is left untouched. Otherwise entries are appended to what it already
  // holds, which is why LoadHintData clears the list first.
  if (!doc.Ok()) {
    why = doc.Error();
    return false;
  }
  for (const auto& e : doc.ElementsByTagName("HintData")) {
    HintData& d = out.emplace_back();
    // A missing or unreadable number stays 0.
    d.m_QuestionNo = e.ChildInt("m_QuestionNo");
    d.m_Step = e.ChildInt("m_Step");
    d.m_SubStep = e.ChildInt("m_SubStep");
    d.m_ImageId = e.ChildInt("m_ImageId");
    for (const auto& t : e.Child("m_HintList").Children()) d.m_HintList.push_back(t.InnerText());
  }
  return true;
}

std::optional<HintData> HintManager::GetHintData(int questionNo, int step, int subStep) const {
  for (const HintData& d : m_HintList) {
    if (d.m_QuestionNo == questionNo && d.m_Step == step && d.m_SubStep == subStep) return d;
  }
  return std::nullopt;
}

std::optional<HintData> HintManager::GetHintData(eFieldSTAGE eStage, int questionNo, int step, int subStep) {
  LoadHintData(eStage);
  return GetHintData(questionNo, step, subStep);
}

std::string HintManager::GetHintText(int questionNo, int step, int subStep, HintData::eTYPE_LIST eType) const {
  auto d = GetHintData(questionNo, step, subStep);
  // No matching entry and an entry without that text both come back empty, so a caller cannot tell
  // them apart.
  return d ? d->GetHintText(eType) : std::string();
}

std::string HintManager::GetHintText(eFieldSTAGE eStage, int questionNo, int step, int subStep,
                                     HintData::eTYPE_LIST eType) {
  LoadHintData(eStage);
  return GetHintText(questionNo, step, subStep, eType);
}
