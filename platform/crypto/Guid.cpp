/*
 * Makes GUID text out of 16 random bytes and checks the shape of such text.
 */
#include "platform/crypto/Guid.h"

#include <cctype>

#include "platform/crypto/Random.h"

namespace engine::crypto {

std::string NewGuid() {
  Bytes b = RandomBytes(16);
  if (b.size() != 16) return {};
  // The masks keep the random low bits: 0xAB in b[6] becomes 0x4B, which puts the 4 at hex index
  // 12.
  b[6] = static_cast<uint8_t>((b[6] & 0x0F) | 0x40);  // version 4
  b[8] = static_cast<uint8_t>((b[8] & 0x3F) | 0x80);  // RFC 4122 variant
  const std::string hex = ToHex(b);
  return hex.substr(0, 8) + '-' + hex.substr(8, 4) + '-' + hex.substr(12, 4) + '-' + hex.substr(16, 4) + '-' +
         hex.substr(20);
}

bool IsGuidText(std::string_view text) {
  if (text.size() != 36) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
    // The cast matters because isxdigit is undefined for negative char values.
    if (dash ? text[i] != '-' : !std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
  }
  return true;
}

}  // namespace engine::crypto
