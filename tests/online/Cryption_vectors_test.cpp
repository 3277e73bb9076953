// Known answers for the cipher and the key derivation as the sealed record uses them.
#include <gtest/gtest.h>

#include <string>

#include "online/zorvUtilCryption.h"
#include "platform/crypto/Kdf.h"

namespace {

using Bytes = zorvUtilCryption::Bytes;
using engine::crypto::AsBytes;
using engine::crypto::ToHex;

Bytes Hex(std::string_view h) {
  Bytes b;
  EXPECT_TRUE(engine::crypto::FromHex(h, b)) << h;
  return b;
}

Bytes Counting16() {
  Bytes salt(16);
  for (int i = 0; i < 16; ++i) salt[i] = static_cast<uint8_t>(i);
  return salt;
}

// NIST SP 800-38A F.2.1 and F.2.2 through the record's cipher set-up.
TEST(CryptionVectors, AesCbc128Nist) {
  const auto alg = zorvUtilCryption::GetAlgInstance(Hex("2b7e151628aed2a6abf7158809cf4f3c"),
                                                    Hex("000102030405060708090a0b0c0d0e0f"));
  const Bytes plain = Hex(
      "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
      "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");
  const std::string cipher =
      "7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"
      "73bed6b8e3c1743b7116e69e222295163ff1caa1681fac09120eca307586e1a7";
  auto enc = alg.Encrypt(plain);
  ASSERT_TRUE(enc);
  EXPECT_EQ(ToHex(*enc), cipher);  // whole blocks: no fill block added
  auto dec = alg.Decrypt(*enc);
  ASSERT_TRUE(dec);
  EXPECT_EQ(*dec, plain);
}

// RFC 6070: the record keys are the first 16 bytes of these outputs, and PBKDF2's
// first block does not depend on the requested length.
TEST(CryptionVectors, Pbkdf2HmacSha1Rfc6070Prefix) {
  const struct {
    int iterations;
    const char* hex;
  } cases[] = {
      {1, "0c60c80f961f0e71f3a9b524af6012062fe037a6"},
      {2, "ea6c014dc72d6f8ccd1ed92ace1d41f0d8de8957"},
      {4096, "4b007901b765489abead49d926f721d065a429c1"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ToHex(engine::crypto::Pbkdf2HmacSha1("password", AsBytes("salt"), c.iterations, 16)),
              std::string(c.hex).substr(0, 32))
        << c.iterations;
  }
}

// Computed independently (Python hashlib and the openssl command) for 1000 iterations,
// the salt 00..0f and the pass phrase "password".
TEST(CryptionVectors, SealedPartKnownAnswers) {
  EXPECT_EQ(ToHex(zorvUtilCryption::DeriveKey("password", Counting16())), "0309e2fe4e0bdfe7d0fe4828d41c2344");
  const struct {
    std::string text;
    const char* sealed;
  } cases[] = {
      {"", "000102030405060708090a0b0c0d0e0f"},
      {"{\"a\":1}", "000102030405060708090a0b0c0d0e0f8e51b347787f70b9efd97e31e79027ce"},
      {"0123456789abcdef", "000102030405060708090a0b0c0d0e0f0effb511315f8976d80f284dde1c06e2"},
      {"Wispfell sealed17",
       "000102030405060708090a0b0c0d0e0f8739c3b92d5b48152b635fee1e47fe123602f90040e8a35affc50b80bfba25fe"},
      {"Wispfell: \xC3\xBC\x6E\xC3\xAF", "000102030405060708090a0b0c0d0e0fd51163465b43b8685e0c77e94d02f0eb"},
  };
  for (const auto& c : cases) {
    const Bytes plain(c.text.begin(), c.text.end());
    auto sealed = zorvUtilCryption::EncryptAesBinary(&plain, "password", Counting16());
    ASSERT_TRUE(sealed) << c.text;
    EXPECT_EQ(ToHex(*sealed), c.sealed) << c.text;
    const Bytes fromHex = Hex(c.sealed);
    auto opened = zorvUtilCryption::DecryptAesBinary(&fromHex, "password");
    ASSERT_TRUE(opened) << c.text;
    ASSERT_EQ(opened->size(), fromHex.size());  // as long as the whole sealed part
    EXPECT_EQ(std::string(opened->begin(), opened->begin() + c.text.size()), c.text);
    for (size_t i = c.text.size(); i < opened->size(); ++i) EXPECT_EQ((*opened)[i], 0) << c.text;
  }
}

TEST(CryptionVectors, NullSourceGivesNull) {
  EXPECT_FALSE(zorvUtilCryption::EncryptAesBinary(nullptr, "password"));
  EXPECT_FALSE(zorvUtilCryption::DecryptAesBinary(nullptr, "password"));
  const Bytes plain = {1, 2, 3};
  EXPECT_FALSE(zorvUtilCryption::EncryptAesBinary(&plain, "password", Bytes(15)));
}

}  // namespace

// A key derived aside is taken only by the pass phrase and salt it was made for; any
// other open derives its own, and each open reads what it would without the aside key.
TEST(CryptionVectors, AKeyDerivedAsideServesOnlyItsOwnPassAndSalt) {
  const auto first = zorvUtilCryption::CreateEncryptBinary("first record", "pass phrase one", "h");
  const auto second = zorvUtilCryption::CreateEncryptBinary("second record", "pass phrase one", "h");
  ASSERT_TRUE(first && second);
  const auto plain = [](const Bytes& c, std::string_view pass) {
    return zorvUtilCryption::CreateDecryptString(c, pass).value_or("(none)");
  };
  const std::string wrongPass = plain(*first, "pass phrase two");
  const struct {
    const Bytes* aside;
    const char* asidePass;
    const Bytes* opened;
    const char* openPass;
    std::string want;
  } cases[] = {
      {&*first, "pass phrase one", &*first, "pass phrase one", "first record"},
      {&*first, "pass phrase one", &*second, "pass phrase one", "second record"},
      {&*first, "pass phrase one", &*first, "pass phrase two", wrongPass},
      {&*first, "pass phrase two", &*first, "pass phrase one", "first record"},
  };
  for (const auto& c : cases) {
    zorvUtilCryption::DeriveKeyAside(*c.aside, c.asidePass);
    EXPECT_EQ(plain(*c.opened, c.openPass), c.want) << c.asidePass << " / " << c.openPass;
    EXPECT_EQ(plain(*c.opened, c.openPass), c.want) << "again";
  }
  // The known answer, through a container whose salt is 00..0f.
  Bytes container = {0, 0, 0, 0, 32, 0, 0, 0};
  const Bytes salt = Counting16();
  container.insert(container.end(), salt.begin(), salt.end());
  container.resize(container.size() + 16, 0);
  zorvUtilCryption::DeriveKeyAside(container, "password");
  EXPECT_EQ(ToHex(zorvUtilCryption::DeriveKey("password", Counting16())), "0309e2fe4e0bdfe7d0fe4828d41c2344");
}
