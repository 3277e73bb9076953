// The container: sizes, round trips and every malformed layout opening without a crash.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "online/zorvUtilCryption.h"

namespace {

using Bytes = zorvUtilCryption::Bytes;
using E = zorvUtilCryption::eERROR_LIST;
// Seals short texts, reads and damages the resulting bytes, and checks what opening them gives.
// The layout is a four-byte header length, the header, a four-byte sealed length and the sealed
// part, which is a 16-byte salt followed by 16-byte blocks. The integer helpers reach into the two
// length fields, so a test can compare them or overwrite one and leave the rest intact.
constexpr std::string_view kPass = "test-pass-phrase";

// Copies instead of casting, because the second length can sit at an unaligned offset such as 15.
// The caller must make sure that four bytes exist at that position.
int32_t ReadInt(const Bytes& b, size_t at) {
  int32_t v;
  std::memcpy(&v, b.data() + at, 4);  // little-endian host
  return v;
}
void WriteInt(Bytes& b, size_t at, int32_t v) { std::memcpy(b.data() + at, &v, 4); }

// Passing nullopt seals without a header. On failure the expectation is recorded and empty bytes
// are returned, since a gtest ASSERT cannot be used in a function that returns a value.
Bytes Seal(std::string_view text, std::optional<std::string_view> header = "hdr") {
  auto b = zorvUtilCryption::CreateEncryptBinary(text, kPass, header);
  EXPECT_TRUE(b);
  return b.value_or(Bytes{});
}

TEST(CryptionFormat, RoundTripsAndSealedLengths) {
  const struct {
    std::string text;
    // Salt plus text rounded up to whole blocks: 17 bytes take 16 + 32 = 48, while exactly 16 take
    // 16 + 16 = 32 with no extra padding block.
    int32_t sealedLength;
  } cases[] = {
      {"", 16},
      {std::string(15, 'a'), 32},
      {std::string(16, 'b'), 32},
      {std::string(17, 'c'), 48},
      {std::string(32, 'd'), 48},
      {"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", 32},  // 8 characters, 16 bytes
  };
  for (const auto& c : cases) {
    const Bytes data = Seal(c.text, "{\"k\":\"\xE6\x97\xA5\"}");
    ASSERT_GE(data.size(), 8u);
    const int32_t h = ReadInt(data, 0);
    // The header has 9 characters, but one of them takes three bytes in UTF-8.
    EXPECT_EQ(h, 11) << "header length counts bytes";
    EXPECT_EQ(ReadInt(data, 4 + h), c.sealedLength) << c.text.size();
    EXPECT_EQ(data.size(), size_t(8 + h + c.sealedLength));
    std::optional<std::string> header;
    // Preset to another value, so NONE has to come from the call.
    E error = E::_nMAX;
    auto text = zorvUtilCryption::CreateDecryptString(data, header, kPass, &error);
    ASSERT_TRUE(text) << c.text.size();
    EXPECT_EQ(error, E::NONE);
    EXPECT_EQ(*text, c.text);
    EXPECT_EQ(header, "{\"k\":\"\xE6\x97\xA5\"}");
  }
}

TEST(CryptionFormat, FreshSaltEachTime) {
  const Bytes a = Seal("same text"), b = Seal("same text");
  // The salt differs each time and travels in the container, so equal texts seal differently and
  // both open with the pass phrase alone.
  EXPECT_NE(a, b);
  EXPECT_EQ(zorvUtilCryption::CreateDecryptString(a, kPass), "same text");
  EXPECT_EQ(zorvUtilCryption::CreateDecryptString(b, kPass), "same text");
}

TEST(CryptionFormat, HeaderBelowOneMeansNoHeader) {
  Bytes data = Seal("body", std::nullopt);
  EXPECT_EQ(ReadInt(data, 0), 0);
  // Filled beforehand to prove that opening clears it when there is no header.
  std::optional<std::string> header = "stale";
  EXPECT_EQ(zorvUtilCryption::CreateDecryptString(data, header, kPass), "body");
  EXPECT_FALSE(header);
  WriteInt(data, 0, -5);  // read as no header: the sealed length follows at once
  EXPECT_EQ(zorvUtilCryption::CreateDecryptString(data, header, kPass), "body");
  EXPECT_FALSE(header);
}

TEST(CryptionFormat, TrailingNulsAndTrailingBytes) {
  // Zero bytes at the end of a text do not survive: four bytes go in and two come back.
  EXPECT_EQ(zorvUtilCryption::CreateDecryptString(Seal(std::string("ab\0\0", 4)), kPass), "ab");
  Bytes data = Seal("kept");
  data.push_back(0x5A);  // a sum byte after the sealed part is not read
  EXPECT_EQ(zorvUtilCryption::CreateDecryptString(data, kPass), "kept");
}

// A wrong pass phrase is not reported as an error; a text still comes back, so callers cannot take
// success as proof of a match.
TEST(CryptionFormat, WrongPassPhraseOpensToOtherText) {
  auto text = zorvUtilCryption::CreateDecryptString(Seal("secret record"), "another-pass");
  ASSERT_TRUE(text);
  EXPECT_NE(*text, "secret record");
}

TEST(CryptionFormat, MalformedContainersAreRefused) {
  const Bytes good = Seal(std::string(17, 'x'));  // H = 3, S = 48
  // Offset of the sealed length: four bytes of header length plus three of header.
  const size_t sAt = 4 + 3;
  auto cut = [&](size_t n) { return Bytes(good.begin(), good.begin() + n); };
  auto withS = [&](int32_t s) {
    Bytes b = good;
    WriteInt(b, sAt, s);
    return b;
  };
  auto withH = [&](int32_t h) {
    Bytes b = good;
    WriteInt(b, 0, h);
    return b;
  };
  // The good container has 4 + 3 + 4 + 48 = 59 bytes. Cutting five leaves 43 sealed bytes, which
  // is not a multiple of 16. The largest header length also checks that the bounds test does not
  // overflow.
  const struct {
    const char* what;
    Bytes data;
    E error;
  } cases[] = {
      {"empty", {}, E::SHORT_LENGTH},
      {"inside the header length", cut(3), E::SHORT_LENGTH},
      {"header cut short", cut(5), E::SHORT_LENGTH},
      {"inside the sealed length", cut(sAt + 2), E::SHORT_LENGTH},
      {"header length past the end", withH(0x7FFFFFFF), E::SHORT_LENGTH},
      {"negative sealed length", withS(-1), E::NEGATIVE_LENGTH},
      {"most negative sealed length", withS(INT32_MIN), E::NEGATIVE_LENGTH},
      {"no sealed part", withS(0), E::SHORT_SALT},
      {"shorter than the salt", withS(15), E::SHORT_SALT},
      {"part of a block", withS(20), E::BROKEN_BLOCKS},
      {"sealed part cut short", cut(good.size() - 5), E::BROKEN_BLOCKS},
  };
  for (const auto& c : cases) {
    std::optional<std::string> header;
    E error = E::NONE;
    EXPECT_FALSE(zorvUtilCryption::CreateDecryptString(c.data, header, kPass, &error)) << c.what;
    EXPECT_EQ(error, c.error) << c.what;
  }
  // Cut at a block boundary it still opens, to a shorter text that the check code refuses.
  EXPECT_EQ(zorvUtilCryption::CreateDecryptString(cut(good.size() - 16), kPass), std::string(16, 'x'));
  // A sealed length beyond the data reads what there is.
  EXPECT_EQ(zorvUtilCryption::CreateDecryptString(withS(4096), kPass), std::string(17, 'x'));
}

TEST(CryptionFormat, InvalidUtf8OpensAsReplacementCharacters) {
  // The literal is split because b would otherwise be read as another hex digit of the escape. The
  // lone FF byte comes back as the three bytes of U+FFFD.
  auto text = zorvUtilCryption::CreateDecryptString(Seal("a\xFF" "b"), kPass);
  EXPECT_EQ(text, "a\xEF\xBF\xBD" "b");
}

}  // namespace
