#pragma once
// Reading the rows of the preference table, from a sound file or a damaged one.
#include <filesystem>

#include "platform/storage/PrefsDb.h"

namespace engine::prefrows {

// Steps a (key, kind, value) statement into `out` until its end or an error; rows of an
// unknown kind or a value that does not fit it are skipped with a Warning. Returns the
// last step's result (SQLITE_DONE when every row was read).
int Read(sql::Stmt& rows, PrefMap& out);

// Every row that can still be read from a damaged file: the key order is scanned from
// each end, each scan going as far as the damage lets it.
PrefMap Salvage(const std::filesystem::path& file);

// The rows of a copy kept for recovery; empty when it is missing or unreadable.
PrefMap ReadCopy(const std::filesystem::path& file);

}  // namespace engine::prefrows
