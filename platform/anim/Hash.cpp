/*
 * Hashes a name with CRC-32; results from 0x80000000 up come out negative.
 */
#include "platform/anim/Hash.h"

#include "platform/crypto/Bytes.h"
#include "platform/crypto/Hash.h"

namespace engine::anim {

int32_t NameHash(std::string_view text) { return static_cast<int32_t>(crypto::Crc32(crypto::AsBytes(text))); }

}  // namespace engine::anim
