#pragma once
// Names of states and parameters as numbers: CRC-32 of the UTF-8 text, read as a signed
// 32-bit int, so stored numbers match the hashes the content was authored with.
#include <cstdint>
#include <string_view>

namespace engine::anim {

int32_t NameHash(std::string_view text);

}  // namespace engine::anim
