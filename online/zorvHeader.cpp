/*
 * Ties a record's text to this build through a small JSON header with the company, the application
 * and a hash of the text. Sealing hashes the text, writes the header, seals both into a container
 * and can add a sum byte. Opening goes the other way: sum byte, container, header, then the
 * comparison with this build's values. The first step that fails decides the result, and the text
 * is handed out only when all have passed.
 */
#include "online/zorvHeader.h"

#include <limits>

#include "data/ConstantDefines.h"
#include "platform/core/Text.h"
#include "platform/crypto/StringHash.h"
#include "platform/formats/Json.h"
#include "platform/formats/JsonRecord.h"

using eCHECK_RESULT = zorvHeader::eCHECK_RESULT;

const char* zorvHeader::ResultText(eCHECK_RESULT r) {
  switch (r) {
    case eCHECK_RESULT::OK: return "accepted";
    case eCHECK_RESULT::NO_HEADER: return "no header";
    case eCHECK_RESULT::NOT_HEADER: return "the header cannot be read";
    case eCHECK_RESULT::COMPANY: return "the header names another company";
    case eCHECK_RESULT::APPLICATION: return "the header names another application";
    case eCHECK_RESULT::CODE: return "the check code does not match";
    case eCHECK_RESULT::UNREADABLE: return "the container cannot be opened";
    case eCHECK_RESULT::SUM_BYTE: return "the sum byte does not match";
    case eCHECK_RESULT::_nMAX: break;
  }
  return "unknown";
}

// The hash runs over UTF-16 units, not the UTF-8 bytes given: "é" is two bytes but counts as one
// unit. Hashing the bytes instead would change the code of such texts and refuse records already
// sealed.
int32_t zorvHeader::CheckCode(std::string_view recordText) {
  return engine::crypto::StringHash32(engine::text::Utf8ToUtf16(recordText));
}

zorvHeader zorvHeader::Create(std::string_view recordText) {
  return {ConstantDefines::GlobalInfo::COMPANYNAME(), ConstantDefines::GlobalInfo::APPLICATIONNAME(), CheckCode(recordText)};
}

std::string zorvHeader::ToJson() const { return engine::json::ToJson(*this); }

std::optional<zorvHeader> zorvHeader::Parse(std::string_view text) {
  auto v = engine::json::Parse(text);
  // Valid JSON that is no object, such as [1], is refused before a key is looked up.
  if (!v || !v->is_object()) return std::nullopt;
  auto company = v->find("CompanyName");
  auto application = v->find("ApplicationName");
  auto c = v->find("code");
  if (company == v->end() || !company->is_string()) return std::nullopt;
  if (application == v->end() || !application->is_string()) return std::nullopt;
  int64_t value = 0;
  if (c == v->end() || !c->is_number_integer() || !engine::json::ReadInt64(*c, value)) return std::nullopt;
  // The range is tested before the narrowing cast: 4294967295 would otherwise become -1 and could
  // match a real code of -1.
  if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) return std::nullopt;
  return zorvHeader{company->get<std::string>(), application->get<std::string>(), static_cast<int32_t>(value)};
}

eCHECK_RESULT zorvHeader::Check(const std::optional<std::string>& header, std::string_view recordText) {
  if (!header || header->empty()) return eCHECK_RESULT::NO_HEADER;
  auto h = Parse(*header);
  if (!h) return eCHECK_RESULT::NOT_HEADER;
  // The order picks the reported cause: a header with both a foreign company and a wrong code
  // gives COMPANY.
  if (h->CompanyName != ConstantDefines::GlobalInfo::COMPANYNAME()) return eCHECK_RESULT::COMPANY;
  if (h->ApplicationName != ConstantDefines::GlobalInfo::APPLICATIONNAME()) return eCHECK_RESULT::APPLICATION;
  if (h->code != CheckCode(recordText)) return eCHECK_RESULT::CODE;
  return eCHECK_RESULT::OK;
}

std::optional<zorvUtilCryption::Bytes> zorvHeader::SealRecord(std::string_view recordText, std::string_view pass,
                                                              bool withSumByte) {
  const std::string header = Create(recordText).ToJson();
  auto data = zorvUtilCryption::CreateEncryptBinary(recordText, pass, header);
  // The sum byte is added last, over the finished container, because OpenRecord checks it first.
  // Both calls need the same withSumByte.
  if (data && withSumByte) zorvUtilCryption::AddSumByte(*data);
  return data;
}

std::string zorvHeader::OpenResult::Message() const {
  if (m_eResult == eCHECK_RESULT::UNREADABLE) return zorvUtilCryption::ErrorText(m_eOpenError);
  return ResultText(m_eResult);
}

zorvHeader::OpenResult zorvHeader::OpenRecord(zorvUtilCryption::ByteView data, std::string_view pass,
                                              bool withSumByte) {
  OpenResult r;
  if (withSumByte) {
    auto body = zorvUtilCryption::CheckSumByte(data);
    if (!body) {
      r.m_eResult = eCHECK_RESULT::SUM_BYTE;
      return r;
    }
    data = *body;
  }
  std::optional<std::string> header;
  auto text = zorvUtilCryption::CreateDecryptString(data, header, pass, &r.m_eOpenError);
  // The result still has its default, UNREADABLE, and m_eOpenError was passed to the call for the
  // reason.
  if (!text) return r;
  r.m_eResult = Check(header, *text);
  // The text is moved only after Check has read it; on a refusal m_Text stays empty.
  if (r.IsOk()) r.m_Text = std::move(*text);
  return r;
}
