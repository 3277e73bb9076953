#pragma once
// The fixed string hash of check codes: stable across runs and processes.
#include <cstdint>
#include <string_view>

namespace engine::crypto {

// h = 31 * h + u over the UTF-16 code units from h = 0, wrapping at 32 bits, read as signed.
int32_t StringHash32(std::u16string_view utf16);

}  // namespace engine::crypto
