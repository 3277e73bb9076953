#pragma once
// The player's server record in memory (pigment counts) and the way a user points at
// that record.
#include <optional>
#include <vector>

#include "platform/backend/Objects.h"

namespace zorvNCMB {

class ServerPlayerData {
 public:
  // Counts of pigment colours 0 to 7, in colour order; may hold fewer than eight.
  std::vector<int> pig;
  int rare = 0;

  ServerPlayerData() = default;
  // From a PlayerData record; values of the wrong kind count as absent (Warning).
  explicit ServerPlayerData(const engine::backend::Record& record);
  // Writes "pig" and "rare" into the record; saving it is the caller's.
  void SetPlayerData(engine::backend::Record& record) const;
};

// The service's 64-bit integers keep their low 32 bits.
int NarrowToInt(int64_t v);

// The PlayerData record the user's "playerID" refers to; none when the key is absent or
// holds something else (Warning naming the key).
std::optional<engine::backend::Reference> PlayerDataReference(const engine::backend::User& user);

}  // namespace zorvNCMB
