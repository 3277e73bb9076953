#pragma once
// Randomness from the operating system's generator, for credentials and codes.
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/crypto/Bytes.h"

namespace engine::crypto {

// n bytes from getrandom(2). Empty (with an Error) only if the system refuses.
Bytes RandomBytes(size_t n);

// n characters drawn uniformly from the bytes of `alphabet` (1..256 distinct bytes);
// rejection sampling keeps every character equally likely. Empty on a bad alphabet.
std::string RandomString(std::string_view alphabet, size_t n);

}  // namespace engine::crypto
