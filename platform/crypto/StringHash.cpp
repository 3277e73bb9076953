#include "platform/crypto/StringHash.h"

namespace engine::crypto {

int32_t StringHash32(std::u16string_view utf16) {
  // Unsigned arithmetic wraps by definition; the final conversion is modular (C++20).
  uint32_t h = 0;
  for (char16_t u : utf16) h = 31u * h + static_cast<uint32_t>(u);
  return static_cast<int32_t>(h);
}

}  // namespace engine::crypto
