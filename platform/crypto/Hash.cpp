/*
 * Computes SHA-256, HMAC-SHA256 and CRC-32 through OpenSSL and zlib. The one-shot digest runs
 * through the same stream class as chunked input, so both share its failure handling: an error is
 * logged and the result is 32 zero bytes.
 */
#include "platform/crypto/Hash.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <zlib.h>

#include <algorithm>
#include <climits>

#include "platform/core/Log.h"

namespace engine::crypto {

Digest256 Sha256(ByteView data) {
  Sha256Stream s;
  s.Update(data);
  return s.Finish();
}

Digest256 HmacSha256(ByteView key, ByteView data) {
  Digest256 out{};
  unsigned int len = 0;
  // An empty view may carry a null pointer, so a real address with length zero is passed instead.
  static const unsigned char kEmpty = 0;
  if (key.size() > INT_MAX ||
      !HMAC(EVP_sha256(), key.empty() ? &kEmpty : key.data(), static_cast<int>(key.size()),
            data.empty() ? &kEmpty : data.data(), data.size(), out.data(), &len)) {
    Log::Error("HmacSha256: failed");
    out.fill(0);
  }
  return out;
}

Sha256Stream::Sha256Stream() : m_ctx(EVP_MD_CTX_new()) {
  if (m_ctx) EVP_DigestInit_ex(static_cast<EVP_MD_CTX*>(m_ctx), EVP_sha256(), nullptr);
}
Sha256Stream::~Sha256Stream() { EVP_MD_CTX_free(static_cast<EVP_MD_CTX*>(m_ctx)); }

void Sha256Stream::Update(ByteView data) {
  if (m_ctx && !data.empty()) EVP_DigestUpdate(static_cast<EVP_MD_CTX*>(m_ctx), data.data(), data.size());
}

Digest256 Sha256Stream::Finish() {
  Digest256 out{};
  unsigned int len = 0;
  if (!m_ctx || EVP_DigestFinal_ex(static_cast<EVP_MD_CTX*>(m_ctx), out.data(), &len) != 1) {
    Log::Error("Sha256: failed");
    out.fill(0);
  }
  // Starting the context again lets the same object hash a new message after Finish.
  if (m_ctx) EVP_DigestInit_ex(static_cast<EVP_MD_CTX*>(m_ctx), EVP_sha256(), nullptr);
  return out;
}

// Empty input skips the loop and returns previous unchanged; zlib itself would answer a null
// pointer with its initial value.
uint32_t Crc32(ByteView data, uint32_t previous) {
  uLong crc = previous;
  const uint8_t* p = data.data();
  size_t left = data.size();
  // zlib takes 32-bit lengths.
  while (left > 0) {
    uInt chunk = static_cast<uInt>(std::min<size_t>(left, 1u << 30));
    crc = crc32(crc, p, chunk);
    p += chunk;
    left -= chunk;
  }
  return static_cast<uint32_t>(crc);
}

}  // namespace engine::crypto
