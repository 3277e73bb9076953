#include "platform/crypto/Prepare.h"

#include <array>
#include <cstdint>

#include "platform/crypto/Aes.h"
#include "platform/crypto/Hash.h"

namespace engine::crypto {

void Prepare() {
  const std::array<uint8_t, 16> zero{};
  (void)AesCbc128Decrypt(zero, zero, zero);
  (void)HmacSha256(zero, zero);
}

}  // namespace engine::crypto
