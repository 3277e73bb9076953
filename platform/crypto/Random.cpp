/*
 * Reads random bytes from the kernel and turns them into text over a chosen alphabet.
 */
#include "platform/crypto/Random.h"

#include <sys/random.h>

#include <cerrno>
#include <cstring>

#include "platform/core/Log.h"

namespace engine::crypto {

Bytes RandomBytes(size_t n) {
  Bytes out(n);
  size_t got = 0;
  while (got < n) {
    // One call may deliver fewer bytes than asked, so got tracks the fill and the loop requests
    // the rest.
    ssize_t r = getrandom(out.data() + got, n - got, 0);
    if (r < 0) {
      if (errno == EINTR) continue;
      Log::Error("RandomBytes: getrandom failed: {}", std::strerror(errno));
      return {};
    }
    got += static_cast<size_t>(r);
  }
  return out;
}

std::string RandomString(std::string_view alphabet, size_t n) {
  const size_t k = alphabet.size();
  if (k == 0 || k > 256) {
    Log::Warning("RandomString: alphabet of {} characters refused", k);
    return {};
  }
  // Bytes at or above `limit` would favour the first (256 % k) characters.
  const unsigned limit = 256 - (256 % k);
  std::string out;
  out.reserve(n);
  while (out.size() < n) {
    Bytes pool = RandomBytes(n - out.size() + 16);
    if (pool.empty()) return {};
    for (uint8_t b : pool) {
      // With 62 characters limit is 248: byte 247 gives index 61, while 248 to 255 are dropped and
      // the outer loop draws again if needed.
      if (b >= limit) continue;
      out.push_back(alphabet[b % k]);
      if (out.size() == n) break;
    }
  }
  return out;
}

}  // namespace engine::crypto
