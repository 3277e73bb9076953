#include "platform/crypto/Prepare.h"

#include <openssl/crypto.h>

#include <array>
#include <cstdint>

#include "platform/crypto/Aes.h"
#include "platform/crypto/Hash.h"

namespace engine::crypto {

void Prepare() {
  // Asked first (before the HTTP library starts OpenSSL), so that OpenSSL frees nothing
  // in an exit handler of its own: the process's memory goes with it, and nothing of
  // OpenSSL's is stored.
  OPENSSL_init_crypto(OPENSSL_INIT_NO_ATEXIT, nullptr);
  const std::array<uint8_t, 16> zero{};
  (void)AesCbc128Decrypt(zero, zero, zero);
  (void)HmacSha256(zero, zero);
}

}  // namespace engine::crypto
