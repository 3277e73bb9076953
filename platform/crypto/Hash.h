#pragma once
// Digests and checksums: SHA-256, HMAC-SHA256 and zlib's CRC-32.
#include <array>
#include <cstdint>

#include "platform/crypto/Bytes.h"

namespace engine::crypto {

using Digest256 = std::array<uint8_t, 32>;

Digest256 Sha256(ByteView data);
Digest256 HmacSha256(ByteView key, ByteView data);

// Incremental SHA-256 for data that arrives in chunks (files, downloads).
class Sha256Stream {
 public:
  Sha256Stream();
  ~Sha256Stream();
  Sha256Stream(const Sha256Stream&) = delete;
  Sha256Stream& operator=(const Sha256Stream&) = delete;
  void Update(ByteView data);
  Digest256 Finish();

 private:
  void* m_ctx;
};

// CRC-32 (ISO-HDLC, as zlib and PNG); pass the previous result to continue a running sum.
uint32_t Crc32(ByteView data, uint32_t previous = 0);

}  // namespace engine::crypto
