#pragma once
// The plain JSON header in front of a sealed record (company, application and the check
// code of the record text), and the reader's validation of an opened record: a record
// is accepted only with this build's company and application (ConstantDefines::GlobalInfo)
// and a matching code.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "online/zorvUtilCryption.h"
#include "platform/formats/RecordFields.h"

class zorvHeader {
 public:
  std::string CompanyName;
  std::string ApplicationName;
  int32_t code = 0;

  // What the validation found; only OK accepts the record.
  enum class eCHECK_RESULT : int {
    OK = 0,
    NO_HEADER,    // absent or empty
    NOT_HEADER,   // not an object with the three keys of the right kinds
    COMPANY,
    APPLICATION,
    CODE,         // the check code does not match the record text
    UNREADABLE,   // the container could not be opened
    SUM_BYTE,     // empty file or trailing sum byte wrong
    _nMAX,
  };
  static const char* ResultText(eCHECK_RESULT r);

  // The fixed string hash over the UTF-16 code units of the text.
  static int32_t CheckCode(std::string_view recordText);
  // This build's header for a record text.
  static zorvHeader Create(std::string_view recordText);
  // Compact, keys in order: {"CompanyName":"..","ApplicationName":"..","code":-12}.
  std::string ToJson() const;
  static std::optional<zorvHeader> Parse(std::string_view text);
  static eCHECK_RESULT Check(const std::optional<std::string>& header, std::string_view recordText);

  // A record sealed with this build's header; the take-over file form adds the sum byte.
  static std::optional<zorvUtilCryption::Bytes> SealRecord(std::string_view recordText, std::string_view pass,
                                                           bool withSumByte = false);
  struct OpenResult {
    eCHECK_RESULT m_eResult = eCHECK_RESULT::UNREADABLE;
    zorvUtilCryption::eERROR_LIST m_eOpenError = zorvUtilCryption::eERROR_LIST::NONE;
    std::string m_Text;  // the record text, only when accepted
    bool IsOk() const { return m_eResult == eCHECK_RESULT::OK; }
    // For logs; never holds the record text or the pass phrase.
    std::string Message() const;
  };
  // Opens and validates; with the sum byte, an empty file or a wrong sum is refused first.
  static OpenResult OpenRecord(zorvUtilCryption::ByteView data, std::string_view pass, bool withSumByte = false);
};
ENGINE_RECORD(zorvHeader, CompanyName, ApplicationName, code)
