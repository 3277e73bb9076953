/*
 * Derives password hashes with OpenSSL's PBKDF2 and checks a password by deriving again with the
 * stored salt and iteration count.
 */
#include "platform/backend/Password.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include "platform/crypto/Random.h"

namespace engine::backend {

crypto::Bytes Pbkdf2HmacSha256(std::string_view password, crypto::ByteView salt, int iterations, size_t keyLen) {
  if (iterations < 1 || keyLen == 0) return {};
  crypto::Bytes out(keyLen);
  int ok = PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt.data(),
                             static_cast<int>(salt.size()), iterations, EVP_sha256(), static_cast<int>(keyLen),
                             out.data());
  if (ok != 1) return {};
  return out;
}

PasswordHash HashPassword(std::string_view password, int iterations) {
  PasswordHash h;
  h.salt = crypto::RandomBytes(16);
  h.iterations = iterations;
  // With iterations below 1 the hash stays empty, and VerifyPassword then refuses every password
  // for it.
  h.hash = Pbkdf2HmacSha256(password, h.salt, iterations, 32);
  return h;
}

bool VerifyPassword(std::string_view password, const PasswordHash& stored) {
  // A default or failed hash is refused before any derivation, so empty bytes can't match empty
  // bytes.
  if (stored.hash.size() != 32 || stored.salt.empty()) return false;
  crypto::Bytes got = Pbkdf2HmacSha256(password, stored.salt, stored.iterations, 32);
  // The size is checked first because a failed derivation returns no bytes, and the comparison
  // reads 32.
  return got.size() == 32 && CRYPTO_memcmp(got.data(), stored.hash.data(), 32) == 0;
}

}  // namespace engine::backend
