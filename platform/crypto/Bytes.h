#pragma once
// Byte buffers shared by the crypto and storage modules.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine::crypto {

using Bytes = std::vector<uint8_t>;
using ByteView = std::span<const uint8_t>;

inline ByteView AsBytes(std::string_view s) {
  return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}
inline std::string ToString(ByteView b) { return {reinterpret_cast<const char*>(b.data()), b.size()}; }

// Lower-case hex; FromHex accepts either case and fails on odd length or a non-hex digit.
std::string ToHex(ByteView b);
bool FromHex(std::string_view hex, Bytes& out);

}  // namespace engine::crypto
