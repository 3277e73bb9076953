#pragma once
// Password hashes as the service keeps them: PBKDF2-HMAC-SHA256 with a random
// 16-byte salt. Passwords are never stored or logged.
#include <string_view>

#include "platform/crypto/Bytes.h"

namespace engine::backend {

struct PasswordHash {
  crypto::Bytes salt;
  crypto::Bytes hash;  // 32 bytes
  int iterations = 0;
};

// Empty bytes when iterations < 1 or the library fails.
crypto::Bytes Pbkdf2HmacSha256(std::string_view password, crypto::ByteView salt, int iterations, size_t keyLen);

PasswordHash HashPassword(std::string_view password, int iterations);
// Constant-time comparison of the derived bytes.
bool VerifyPassword(std::string_view password, const PasswordHash& stored);

}  // namespace engine::backend
