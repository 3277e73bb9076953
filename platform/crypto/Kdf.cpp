/*
 * Derives a key by handing checked arguments to OpenSSL's PBKDF2, with an empty result for each
 * failure.
 */
#include "platform/crypto/Kdf.h"

#include <openssl/evp.h>

#include <climits>

#include "platform/core/Log.h"

namespace engine::crypto {

Bytes Pbkdf2HmacSha1(std::string_view passUtf8, ByteView salt, int iterations, size_t keyLen) {
  // OpenSSL takes these lengths as int, so larger ones are refused before the casts below could
  // change their value.
  if (iterations < 1 || keyLen == 0 || keyLen > INT_MAX || passUtf8.size() > INT_MAX ||
      salt.size() > INT_MAX) {
    Log::Warning("Pbkdf2HmacSha1: bad arguments (iterations {}, key length {})", iterations, keyLen);
    return {};
  }
  // Sized in advance because the library writes keyLen bytes straight into it.
  Bytes key(keyLen);
  // OpenSSL wants a non-null pointer even for an empty salt.
  static const unsigned char kEmpty = 0;
  const unsigned char* saltPtr = salt.empty() ? &kEmpty : salt.data();
  if (PKCS5_PBKDF2_HMAC_SHA1(passUtf8.data(), static_cast<int>(passUtf8.size()), saltPtr,
                             static_cast<int>(salt.size()), iterations, static_cast<int>(keyLen),
                             key.data()) != 1) {
    Log::Error("Pbkdf2HmacSha1: derivation failed");
    return {};
  }
  return key;
}

}  // namespace engine::crypto
