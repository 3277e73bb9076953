// Known-answer vectors for the digests, the KDF and the cipher.
#include <gtest/gtest.h>

#include <string>

#include "platform/crypto/Aes.h"
#include "platform/crypto/Hash.h"
#include "platform/crypto/Kdf.h"
#include "platform/crypto/StringHash.h"

namespace engine::crypto {
namespace {

Bytes Hex(std::string_view h) {
  Bytes b;
  // EXPECT rather than ASSERT, because a fatal assertion expands to a bare return and won't
  // compile in a function that returns a value.
  EXPECT_TRUE(FromHex(h, b)) << h;
  return b;
}

TEST(CryptoVectors, Sha256) {
  EXPECT_EQ(ToHex(Sha256(AsBytes("abc"))),
            "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_EQ(ToHex(Sha256({})), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  // Streaming in chunks gives the one-shot digest.
  Sha256Stream s;
  s.Update(AsBytes("a"));
  s.Update(AsBytes("bc"));
  EXPECT_EQ(s.Finish(), Sha256(AsBytes("abc")));
}

TEST(CryptoVectors, HmacSha256Rfc4231) {
  EXPECT_EQ(ToHex(HmacSha256(AsBytes("Jefe"), AsBytes("what do ya want for nothing?"))),
            "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
  Bytes key(20, 0x0b);
  EXPECT_EQ(ToHex(HmacSha256(key, AsBytes("Hi There"))),
            "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7");
}

TEST(CryptoVectors, Crc32) {
  EXPECT_EQ(Crc32(AsBytes("123456789")), 0xCBF43926u);
  EXPECT_EQ(Crc32({}), 0u);
  // The second argument is the CRC of the preceding bytes, so checksumming "1234" and then "56789"
  // must equal one pass over all nine digits.
  EXPECT_EQ(Crc32(AsBytes("56789"), Crc32(AsBytes("1234"))), 0xCBF43926u);
}

TEST(CryptoVectors, Pbkdf2HmacSha1Rfc6070) {
  struct Case {
    // Held as std::string so that rows can give an explicit length. With a plain literal
    // "pass\0word" would stop at its embedded zero and test a four-byte password.
    std::string pass, salt;
    int iterations;
    size_t len;
    const char* hex;
  };
  // SHA-1 yields 20 bytes per block, so the 25-byte row needs a second block cut to 5 bytes, and
  // the 16-byte row cuts the first one.
  const Case cases[] = {
      {"password", "salt", 1, 20, "0c0420aeb2698345cf5eac70bf2d83c965ad8ee6"},
      {"password", "salt", 2, 20, "ea600e44311f192490414fa62d3027f05da0c066"},
      {"password", "salt", 4096, 20, "4b26e5f19ecd8cad1b1bff6b7839d8b12183b633"},
      {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096, 25,
       "3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038"},
      {std::string("pass\0word", 9), std::string("sa\0lt", 5), 4096, 16,
       "56fa6aa75548099dcc37d7f03425e0c3"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ToHex(Pbkdf2HmacSha1(c.pass, AsBytes(c.salt), c.iterations, c.len)), c.hex)
        << c.iterations << " " << c.len;
  }
  // Zero iterations or zero length give an empty result rather than an underived key.
  EXPECT_TRUE(Pbkdf2HmacSha1("p", AsBytes("s"), 0, 16).empty());
  EXPECT_TRUE(Pbkdf2HmacSha1("p", AsBytes("s"), 1, 0).empty());
}

TEST(CryptoVectors, AesCbc128Nist80038A) {
  const Bytes key = Hex("2b7e151628aed2a6abf7158809cf4f3c");
  const Bytes iv = Hex("000102030405060708090a0b0c0d0e0f");
  const Bytes plain = Hex(
      "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
      "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");
  const std::string cipher =
      "7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"
      "73bed6b8e3c1743b7116e69e222295163ff1caa1681fac09120eca307586e1a7";
  auto enc = AesCbc128Encrypt(key, iv, plain);
  ASSERT_TRUE(enc);
  EXPECT_EQ(ToHex(*enc), cipher);  // no padding block appended
  // Decryption starts again from the same iv, so the encrypt call must not have changed the
  // caller's copy.
  auto dec = AesCbc128Decrypt(key, iv, *enc);
  ASSERT_TRUE(dec);
  EXPECT_EQ(*dec, plain);
}

TEST(CryptoVectors, AesRefusesWrongSizesAndPassesEmpty) {
  // The parentheses matter: Bytes(16, 1) is sixteen bytes of value 1, while braces would make a
  // two-byte buffer.
  const Bytes k16(16, 1), k15(15, 1), k32(32, 1), d16(16, 2), d15(15, 2), d0;
  struct Case {
    // The rows refer to the buffers above instead of copying them, so those must outlive the
    // table.
    const Bytes& key;
    const Bytes& iv;
    const Bytes& data;
    bool ok;
  };
  const Case cases[] = {
      {k16, k16, d16, true}, {k16, k16, d0, true},  {k15, k16, d16, false},
      {k32, k16, d16, false}, {k16, k15, d16, false}, {k16, k16, d15, false},
      {d0, d0, d0, false},
  };
  for (const auto& c : cases) {
    auto e = AesCbc128Encrypt(c.key, c.iv, c.data);
    // The same arbitrary bytes serve as ciphertext. With no padding to verify, a whole number of
    // blocks decrypts whatever it holds, so both directions share one expected outcome.
    auto d = AesCbc128Decrypt(c.key, c.iv, c.data);
    EXPECT_EQ(e.has_value(), c.ok);
    EXPECT_EQ(d.has_value(), c.ok);
    if (c.ok) {
      EXPECT_EQ(e->size(), c.data.size());
    }
  }
}

// Each UTF-16 unit updates the hash as h * 31 + unit in wrapping 32-bit arithmetic. "Aa" is 65 *
// 31 + 97 and "BB" is 66 * 31 + 66, both 2112, so equal hashes don't prove equal strings.
TEST(CryptoVectors, StringHash32) {
  struct Case {
    std::u16string text;
    int32_t hash;
  };
  const Case cases[] = {
      {u"", 0},
      {u"a", 97},
      {u"hello", 99162322},
      {u"Aa", 2112},
      {u"BB", 2112},
      {u"polygenelubricants", INT32_MIN},      // wraps to exactly the minimum
      {u"\u3042", 0x3042},                      // one BMP code unit
      {u"\U0001F600", 31 * 0xD83D + 0xDE00},    // a surrogate pair is two units
  };
  for (const auto& c : cases) EXPECT_EQ(StringHash32(c.text), c.hash);
}

}  // namespace
}  // namespace engine::crypto
