#pragma once
// Password-based key derivation (PBKDF2 with HMAC-SHA1, RFC 8018).
#include <string_view>

#include "platform/crypto/Bytes.h"

namespace engine::crypto {

// keyLen bytes derived from the UTF-8 password and salt. Empty when iterations < 1,
// keyLen is 0 or the library fails.
Bytes Pbkdf2HmacSha1(std::string_view passUtf8, ByteView salt, int iterations, size_t keyLen);

}  // namespace engine::crypto
