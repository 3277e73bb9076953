/*
 * Runs AES-128-CBC through OpenSSL's EVP interface, with one path for both directions that differs
 * in a flag. Sizes are checked first, then the cipher is initialised, fed and finalised; a failing
 * step skips those after it and gives nullopt.
 */
#include "platform/crypto/Aes.h"

#include <openssl/evp.h>

#include <climits>
#include <memory>

#include "platform/core/Log.h"

namespace engine::crypto {
namespace {
// Lets unique_ptr free the context on every return path.
struct CtxFree {
  void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};

std::optional<Bytes> Run(bool encrypt, ByteView key, ByteView iv, ByteView data) {
  const char* what = encrypt ? "AesCbc128Encrypt" : "AesCbc128Decrypt";
  if (key.size() != 16 || iv.size() != 16) {
    Log::Warning("{}: key and IV must be 16 bytes (got {} and {})", what, key.size(), iv.size());
    return std::nullopt;
  }
  if (data.size() % 16 != 0 || data.size() > INT_MAX - 16) {
    Log::Warning("{}: data length {} is not a multiple of 16", what, data.size());
    return std::nullopt;
  }
  // Comes after the checks, so a key of the wrong size is refused even for empty data.
  if (data.empty()) return Bytes{};
  std::unique_ptr<EVP_CIPHER_CTX, CtxFree> ctx(EVP_CIPHER_CTX_new());
  Bytes out(data.size() + 16);
  int n1 = 0, n2 = 0;
  bool ok = ctx && EVP_CipherInit_ex(ctx.get(), EVP_aes_128_cbc(), nullptr, key.data(), iv.data(),
                                     encrypt ? 1 : 0) == 1;
  // OpenSSL pads by default, which would add a block when encrypting and expect padding to strip
  // when decrypting.
  ok = ok && EVP_CIPHER_CTX_set_padding(ctx.get(), 0) == 1;
  ok = ok && EVP_CipherUpdate(ctx.get(), out.data(), &n1, data.data(), static_cast<int>(data.size())) == 1;
  ok = ok && EVP_CipherFinal_ex(ctx.get(), out.data() + n1, &n2) == 1;
  if (!ok) {
    Log::Error("{}: cipher failed", what);
    return std::nullopt;
  }
  // Drops the spare block, leaving just the bytes the cipher reported.
  out.resize(static_cast<size_t>(n1 + n2));
  return out;
}
}  // namespace

std::optional<Bytes> AesCbc128Encrypt(ByteView key16, ByteView iv16, ByteView data) {
  return Run(true, key16, iv16, data);
}
std::optional<Bytes> AesCbc128Decrypt(ByteView key16, ByteView iv16, ByteView data) {
  return Run(false, key16, iv16, data);
}

}  // namespace engine::crypto
