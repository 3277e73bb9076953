#pragma once
// Whole-file reads and crash-safe replacement of small files.
#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/crypto/Bytes.h"

namespace engine::files {

namespace fs = std::filesystem;
using crypto::Bytes;
using crypto::ByteView;

// nullopt when the file cannot be opened or read, or is larger than maxBytes; errno
// then says why (EISDIR or EINVAL for what is not a file, EFBIG for the size).
std::optional<Bytes> ReadAll(const fs::path& path, size_t maxBytes = size_t(1) << 31);

// Writes a temporary file "<path>.tmp-<pid>" beside `path` with `mode`, fsyncs it,
// renames it over `path` and fsyncs the folder: a crash leaves the old content or the
// new one. A failed write removes its temporary file.
bool WriteAtomic(const fs::path& path, ByteView data, unsigned mode = 0600);
// Removes the temporary files of WriteAtomic(path) left by writers that were killed
// (any whose process is gone, and this process's own).
void RemoveStaleTemporaries(const fs::path& path);

// Renames `path` to "<path>.<suffix>-<n>" with the first free n; returns the new name.
std::optional<fs::path> MoveAside(const fs::path& path, std::string_view suffix);

}  // namespace engine::files
