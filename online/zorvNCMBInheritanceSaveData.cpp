// The take-over record's JSON, its date form and the sealed file form.
#include <regex>

#include "data/ConstantDefines.h"
#include "data/SaveDataManager.h"
#include "data/scr_GameDataInfo_Json.h"
#include "online/zorvHeader.h"
#include "online/zorvNCMBInheritanceManager.h"
#include "platform/core/Log.h"

namespace zorvNCMB {
namespace {
using Manager = InheritanceManager;
using engine::json::Value;

// The pointer leads into `root`, so it holds only while the parsed value lives. Null means the key
// is absent, which FromJson tests before it asks for the kind.
const Value* Member(const Value& root, const char* key) {
  auto it = root.find(key);
  return it == root.end() ? nullptr : &*it;
}
}  // namespace

std::string Manager::ToJson(const InheritanceSaveData& data) {
  // With no record attached, a default one is written, so the key still holds an object. FromJson
  // refuses a text where that key is absent.
  const scr_GameDataInfo::UserGameDataI empty;
  const auto& record = data.m_UserGameDataI ? *data.m_UserGameDataI : empty;
  std::string out;
  engine::json::WriteObject(out, "username", data.username, "password", data.password, "createDate",
                            data.createDate, "m_IsClear", data.m_IsClear, "m_UserGameDataI", record);
  return out;
}

std::shared_ptr<InheritanceSaveData> Manager::FromJson(std::string_view json) {
  auto root = engine::json::Parse(json);
  if (!root || !root->is_object()) return nullptr;
  const Value* user = Member(*root, "username");
  const Value* pass = Member(*root, "password");
  const Value* date = Member(*root, "createDate");
  const Value* rec = Member(*root, "m_UserGameDataI");
  // Kinds are settled here because the three get calls below take a string for granted. One
  // missing or wrongly typed member refuses the whole text.
  if (!user || !pass || !date || !rec || !user->is_string() || !pass->is_string() || !date->is_string() ||
      !rec->is_object()) {
    return nullptr;
  }
  auto out = std::make_shared<InheritanceSaveData>();
  out->username = user->get<std::string>();
  out->password = pass->get<std::string>();
  out->createDate = date->get<std::string>();
  out->m_UserGameDataI = std::make_shared<scr_GameDataInfo::UserGameDataI>();
  // Whole: written back, the record must give exactly what was read (every field there,
  // each of its kind).
  if (!engine::json::ReadValue(*rec, *out->m_UserGameDataI)) return nullptr;
  // Comparing parsed values instead of text keeps spacing in the input from counting as a
  // difference.
  auto again = engine::json::Parse(engine::json::ToJson(*out->m_UserGameDataI));
  if (!again || *again != *rec) return nullptr;
  return out;
}

std::string Manager::FormatCreateDate(const engine::DateTime& utc) {
  // The Z in the pattern is a quoted literal and converts nothing, so ToUniversal has to come
  // first.
  return utc.ToUniversal().Format("yyyy-MM-dd'T'HH:mm:ss'Z'");
}

std::optional<engine::DateTime> Manager::ParseCreateDate(std::string_view text) {
  auto parsed = engine::DateTime::Parse(text);
  if (!parsed) return std::nullopt;
  // Matches a zone only at the very end: Z, +09:00 or +0900. In "2024-01-02 03:04:05" the -02 is
  // followed by a space, so the dashes of the date are not taken for an offset.
  static const std::regex kZone(R"((Z|[+-]\d\d:?\d\d)$)");
  const std::string s(text);
  if (std::regex_search(s, kZone)) return parsed->ToUniversal();
  // The older form has no zone mark and holds UTC.
  return engine::DateTime::FromTicks(parsed->Ticks(), engine::DateTimeKind::Utc);
}

// Empty bytes mean that sealing failed; a caller must test for them before using the result.
engine::crypto::Bytes Manager::SealFile(const std::string& recordJson, const std::string& supportID) {
  auto sealed = zorvHeader::SealRecord(recordJson, supportID, true);
  return sealed ? *sealed : engine::crypto::Bytes{};
}

// A failed opening and a thrown exception both end as none, so OpenFile has a single failure to
// handle.
std::optional<std::string> Manager::ConvertDataToString(engine::crypto::ByteView src, const std::string& pass) {
  try {
    auto opened = zorvHeader::OpenRecord(src, pass, false);
    if (opened.IsOk()) return opened.m_Text;
    engine::Log::Info("failed ConvertDataToString");
  } catch (const std::exception& e) {
    engine::Log::Info("exception ConvertDataToString:{}", e.what());
  }
  return std::nullopt;
}

std::shared_ptr<InheritanceSaveData> Manager::OpenFile(engine::crypto::ByteView file, const std::string& supportID,
                                                       std::string* json) {
  auto body = zorvUtilCryption::CheckSumByte(file);
  if (!body || supportID.empty()) return nullptr;
  auto text = ConvertDataToString(*body, supportID);
  if (!text) return nullptr;
  auto data = FromJson(*text);
  // The date is tried here so that a record handed out can later be judged by CheckAge. `json` is
  // written only after this last check and keeps its old content on failure.
  if (!data || !ParseCreateDate(data->createDate)) return nullptr;
  if (json) *json = *text;
  return data;
}

Manager::eERROR_LIST Manager::CheckAge(const InheritanceSaveData& data) {
  auto created = ParseCreateDate(data.createDate);
  if (!created) return eERROR_LIST::ANALYZED;
  const int64_t days = engine::DateTime::WholeDaysBetween(*created, engine::DateTime::UtcNow());
  // Only a count of zero passes: 23 hours after issue gives NONE, 25 hours gives EXPIRED. A date
  // that cannot be read is ANALYZED, not EXPIRED.
  return days == 0 ? eERROR_LIST::NONE : eERROR_LIST::EXPIRED;
}

std::string Manager::GetPendingRecord() {
  return SaveDataManager::GetString(ConstantDefines::PlayerPrefsKey::NCMB_INHERITANCE_SAVE);
}

void Manager::SetPendingRecord(const std::string& json) {
  SaveDataManager::SetString(ConstantDefines::PlayerPrefsKey::NCMB_INHERITANCE_SAVE, json);
  // SetString alone waits for the next Save, so the commit is made here at once.
  SaveDataManager::Save();
}

}  // namespace zorvNCMB
