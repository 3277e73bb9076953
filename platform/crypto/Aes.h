#pragma once
// AES-128-CBC without padding: the caller fills the data to a multiple of 16 bytes.
#include <optional>

#include "platform/crypto/Bytes.h"

namespace engine::crypto {

// nullopt (with a Warning) when the key or IV is not 16 bytes or the data length is
// not a multiple of 16. Empty data gives empty output.
std::optional<Bytes> AesCbc128Encrypt(ByteView key16, ByteView iv16, ByteView data);
std::optional<Bytes> AesCbc128Decrypt(ByteView key16, ByteView iv16, ByteView data);

}  // namespace engine::crypto
