/*
 * Converts a player's pigment counts between the backend record and memory, and finds the record a
 * user refers to. Reading narrows the service's 64-bit integers; writing widens them again.
 */
#include "online/zorvNCMBServerPlayerData.h"

#include <cstdint>

#include "data/ConstantDefines.h"
#include "platform/core/Log.h"

namespace zorvNCMB {
namespace {
using Key = ConstantDefines::NCMBDataStoreKey;
}  // namespace

// Going through unsigned types cuts the value without overflow: 4294967301 becomes 5, and
// 2147483648 becomes -2147483648.
int NarrowToInt(int64_t v) { return static_cast<int>(static_cast<uint32_t>(static_cast<uint64_t>(v))); }

ServerPlayerData::ServerPlayerData(const engine::backend::Record& record) {
  if (auto counts = record.GetIntArray(Key::PIGMENT)) {
    pig.reserve(counts->size());
    for (int64_t v : *counts) pig.push_back(NarrowToInt(v));
  } else {
    engine::Log::Warning("ServerPlayerData: '{}' is not a list of integers; no counts taken", Key::PIGMENT);
  }
  if (auto r = record.GetInt(Key::RARE_PIG)) {
    rare = NarrowToInt(*r);
  } else {
    engine::Log::Warning("ServerPlayerData: '{}' is not an integer; 0 taken", Key::RARE_PIG);
  }
}

void ServerPlayerData::SetPlayerData(engine::backend::Record& record) const {
  // Replaces the whole list with as many counts as `pig` holds; a short list is not padded to
  // eight.
  record.Set(Key::PIGMENT, engine::backend::IntArray(pig.begin(), pig.end()));
  record.Set(Key::RARE_PIG, int64_t{rare});
}

std::optional<engine::backend::Reference> PlayerDataReference(const engine::backend::User& user) {
  if (!user.Contains(Key::PLAYER_ID)) return std::nullopt;
  auto ref = user.GetReference(Key::PLAYER_ID);
  // The class is checked too, so a reference to a record of another class gives none. Only an
  // absent key returns without a Warning.
  if (!ref || ref->className != ConstantDefines::NCMBDataStoreClass::PLAYER_DATA) {
    engine::Log::Warning("Backend user: its '{}' is not a reference to a player record", Key::PLAYER_ID);
    return std::nullopt;
  }
  return ref;
}

}  // namespace zorvNCMB
