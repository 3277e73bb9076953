#pragma once
// Little-endian integers in byte buffers, the one form every binary file here uses.
// Reads are bounds-checked: a short buffer fails instead of reading past its end.
#include <cstdint>
#include <string>
#include <type_traits>

#include "platform/crypto/Bytes.h"

namespace engine::le {

template <typename T>
void Put(crypto::Bytes& out, T v) {
  static_assert(std::is_integral_v<T>);
  using U = std::make_unsigned_t<T>;
  const U u = static_cast<U>(v);
  for (size_t i = 0; i < sizeof(T); ++i) out.push_back(static_cast<uint8_t>(u >> (8 * i)));
}

// A cursor over a buffer; `at` moves only on a successful read.
struct Reader {
  crypto::ByteView d;
  size_t at = 0;

  bool Has(uint64_t n) const { return at <= d.size() && d.size() - at >= n; }
  template <typename T>
  bool Int(T& v) {
    static_assert(std::is_integral_v<T>);
    using U = std::make_unsigned_t<T>;
    if (!Has(sizeof(T))) return false;
    U u = 0;
    for (size_t i = 0; i < sizeof(T); ++i) u = static_cast<U>(u | static_cast<U>(static_cast<U>(d[at + i]) << (8 * i)));
    at += sizeof(T);
    v = static_cast<T>(u);
    return true;
  }
  bool Str(uint64_t n, std::string& s) {
    if (!Has(n)) return false;
    s.assign(reinterpret_cast<const char*>(d.data() + at), static_cast<size_t>(n));
    at += static_cast<size_t>(n);
    return true;
  }
  bool AtEnd() const { return at == d.size(); }
};

}  // namespace engine::le
