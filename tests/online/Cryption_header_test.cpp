// The header, the reader's validation and the take-over file's sum byte.
#include <gtest/gtest.h>

#include <string>

#include "data/ConstantDefines.h"
#include "online/zorvHeader.h"

namespace {

using Bytes = zorvUtilCryption::Bytes;
using R = zorvHeader::eCHECK_RESULT;
constexpr std::string_view kPass = "support-id-00042";

TEST(CryptionHeader, CompactTextInFieldOrder) {
  EXPECT_EQ(zorvHeader::Create("abc").ToJson(),
            "{\"CompanyName\":\"TAVRIX,INC.\",\"ApplicationName\":\"Lunafrey2\",\"code\":96354}");
  // This text hashes to the most negative code.
  EXPECT_EQ(zorvHeader::Create("polygenelubricants").ToJson(),
            "{\"CompanyName\":\"TAVRIX,INC.\",\"ApplicationName\":\"Lunafrey2\",\"code\":-2147483648}");
}

TEST(CryptionHeader, CheckCodeCountsUtf16Units) {
  EXPECT_EQ(zorvHeader::CheckCode(""), 0);
  // Both values come from multiplying the sum so far by 31 and adding the next unit. Here that is
  // 0x65E5 * 31 + 0x672C = 26085 * 31 + 26412 = 835047, and the pair below gives 0xD83D * 31 +
  // 0xDE00 = 1772899. Summing the UTF-8 bytes would give other numbers.
  EXPECT_EQ(zorvHeader::CheckCode("\xE6\x97\xA5\xE6\x9C\xAC"), 835047);  // two units
  EXPECT_EQ(zorvHeader::CheckCode("\xF0\x9F\x98\x80"), 1772899);          // a surrogate pair
}

TEST(CryptionHeader, ValidationTable) {
  const std::string text = "{\"record\":1}";
  const std::string code = std::to_string(zorvHeader::CheckCode(text));
  // The arguments are raw JSON fragments, so a string has to bring its own quotes. That lets a row
  // put a number where a string belongs, or the reverse.
  auto header = [&](std::string company, std::string app, std::string c) {
    return "{\"CompanyName\":" + company + ",\"ApplicationName\":" + app + ",\"code\":" + c + "}";
  };
  // Key order and outer spaces do not matter, but each field must be there with the right JSON
  // type. 4294967296 is 2^32, one past what 32 bits can hold; it has to be refused as a malformed
  // header and not cut down to 0. Names are compared with case.
  const struct {
    std::optional<std::string> header;
    R result;
  } cases[] = {
      {header("\"TAVRIX,INC.\"", "\"Lunafrey2\"", code), R::OK},
      {" {\"code\":" + code + ",\"ApplicationName\":\"Lunafrey2\",\"CompanyName\":\"TAVRIX,INC.\"} ", R::OK},
      {std::nullopt, R::NO_HEADER},
      {"", R::NO_HEADER},
      {"not json", R::NOT_HEADER},
      {"[1,2]", R::NOT_HEADER},
      {"{\"CompanyName\":\"TAVRIX,INC.\",\"ApplicationName\":\"Lunafrey2\"}", R::NOT_HEADER},
      {header("\"TAVRIX,INC.\"", "\"Lunafrey2\"", "\"" + code + "\""), R::NOT_HEADER},
      {header("\"TAVRIX,INC.\"", "\"Lunafrey2\"", "1.5"), R::NOT_HEADER},
      {header("\"TAVRIX,INC.\"", "\"Lunafrey2\"", "4294967296"), R::NOT_HEADER},
      {header("1", "\"Lunafrey2\"", code), R::NOT_HEADER},
      {header("\"OTHER,INC.\"", "\"Lunafrey2\"", code), R::COMPANY},
      {header("\"tavrix,inc.\"", "\"Lunafrey2\"", code), R::COMPANY},
      {header("\"TAVRIX,INC.\"", "\"Lunafrey\"", code), R::APPLICATION},
      {header("\"TAVRIX,INC.\"", "\"Lunafrey2\"", "0"), R::CODE},
  };
  for (const auto& c : cases) EXPECT_EQ(zorvHeader::Check(c.header, text), c.result) << c.header.value_or("(none)");
}

TEST(CryptionHeader, OpenRecordOutcomes) {
  const std::string text = "{\"username\":\"u\",\"password\":\"p\"}";
  auto sealed = zorvHeader::SealRecord(text, kPass);
  ASSERT_TRUE(sealed);
  auto ok = zorvHeader::OpenRecord(*sealed, kPass);
  EXPECT_TRUE(ok.IsOk());
  EXPECT_EQ(ok.m_Text, text);

  // The header can be read without the pass phrase, so a wrong one passes the company and
  // application checks and shows up as a code that does not fit the text. The garbled text is not
  // handed out.
  auto wrongPass = zorvHeader::OpenRecord(*sealed, "support-id-00043");
  EXPECT_EQ(wrongPass.m_eResult, R::CODE);
  EXPECT_TRUE(wrongPass.m_Text.empty());

  // The code 0 is wrong here as well, yet the answer is COMPANY: identity is judged before the
  // code.
  auto other = zorvUtilCryption::CreateEncryptBinary(
      text, kPass, "{\"CompanyName\":\"X\",\"ApplicationName\":\"Lunafrey2\",\"code\":0}");
  EXPECT_EQ(zorvHeader::OpenRecord(*other, kPass).m_eResult, R::COMPANY);
  EXPECT_EQ(zorvHeader::OpenRecord(*zorvUtilCryption::CreateEncryptBinary(text, kPass, std::nullopt), kPass).m_eResult,
            R::NO_HEADER);

  // The code was taken over the NULs that opening strips.
  auto nul = zorvHeader::SealRecord(std::string("ab\0", 3), kPass);
  // "ab" gives 97 * 31 + 98 = 3105, while the three sealed units give 3105 * 31 + 0 = 96255.
  EXPECT_EQ(zorvHeader::OpenRecord(*nul, kPass).m_eResult, R::CODE);

  // Three bytes cannot hold the four-byte length a container starts with. UNREADABLE means that
  // the container itself failed, and m_eOpenError then carries the cause.
  auto broken = zorvHeader::OpenRecord(Bytes{1, 0, 0}, kPass);
  EXPECT_EQ(broken.m_eResult, R::UNREADABLE);
  EXPECT_EQ(broken.m_eOpenError, zorvUtilCryption::eERROR_LIST::SHORT_LENGTH);
  EXPECT_EQ(broken.Message(), "the data end inside a length field");
}

// The identity lines are settings: a build with another company refuses this one's records.
TEST(CryptionHeader, IdentityComesFromTheSettings) {
  auto sealed = zorvHeader::SealRecord("{}", kPass);
  ASSERT_TRUE(ConstantDefines::Settings::Set(ConstantDefines::Settings::kCompanyName, "Other Company"));
  EXPECT_EQ(zorvHeader::OpenRecord(*sealed, kPass).m_eResult, R::COMPANY);
  EXPECT_EQ(zorvHeader::Create("{}").CompanyName, "Other Company");
  // The settings are shared by the whole process, so the override is dropped here. The same sealed
  // bytes open again, which shows that the refusal came from the setting and not from the record.
  ConstantDefines::Settings::Reload();
  EXPECT_TRUE(zorvHeader::OpenRecord(*sealed, kPass).IsOk());
}

TEST(CryptionHeader, EverySingleByteChangeIsRefused) {
  const std::string text = "{\"pig\":[1,2,3,4,5,6,7,8,9]}";
  auto sealed = zorvHeader::SealRecord(text, kPass);
  ASSERT_TRUE(sealed);
  // The sealed length is left out: one past the end reads the same complete record.
  const size_t sealedLengthAt = 4 + zorvHeader::Create(text).ToJson().size();
  for (size_t i = 0; i < sealed->size(); ++i) {
    // The sealed part is a 16-byte salt plus 16-byte blocks, so its length is even and flipping
    // the lowest bit adds one.
    if (i >= sealedLengthAt && i < sealedLengthAt + 4) continue;
    Bytes b = *sealed;
    b[i] ^= 0x01;
    EXPECT_FALSE(zorvHeader::OpenRecord(b, kPass).IsOk()) << "byte " << i;
  }
}

TEST(CryptionHeader, SumByte) {
  // 0xFF + 0x02 + 0x10 = 0x111, of which the low byte 0x11 is kept.
  EXPECT_EQ(zorvUtilCryption::SumByte(Bytes{0xFF, 0x02, 0x10}), 0x11);
  auto file = zorvHeader::SealRecord("{\"a\":1}", kPass, /*withSumByte=*/true);
  ASSERT_TRUE(file);
  const Bytes body(file->begin(), file->end() - 1);
  EXPECT_EQ(file->back(), zorvUtilCryption::SumByte(body));
  EXPECT_TRUE(zorvHeader::OpenRecord(*file, kPass, true).IsOk());
  // Without the check the trailing byte is simply not read.
  EXPECT_TRUE(zorvHeader::OpenRecord(*file, kPass).IsOk());

  // With no bytes there is no sum to compare, and this counts as a wrong sum, not as an unreadable
  // container.
  EXPECT_EQ(zorvHeader::OpenRecord(Bytes{}, kPass, true).m_eResult, R::SUM_BYTE);
  // The positions cover the header's length field, the header text, the middle and the sum byte
  // itself. The first would also break the container, so SUM_BYTE there shows that the sum is
  // checked before anything is parsed.
  for (size_t i : {size_t(0), size_t(10), file->size() / 2, file->size() - 1}) {
    Bytes b = *file;
    // Adding one shifts the sum by one modulo 256, even when 0xFF wraps to 0, so the sum cannot
    // match by chance.
    b[i] = static_cast<uint8_t>(b[i] + 1);
    EXPECT_EQ(zorvHeader::OpenRecord(b, kPass, true).m_eResult, R::SUM_BYTE) << i;
  }
}

}  // namespace
