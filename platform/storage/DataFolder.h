#pragma once
// Where the game keeps its preferences and download cache unless --data-dir says, and
// how that folder is kept private: it holds the user name and the support id.
#include <filesystem>

namespace engine {

// $XDG_DATA_HOME/wispfell, else $HOME/.local/share/wispfell, else ./wispfell-data.
std::filesystem::path DefaultDataFolder();

// Creates the folder owner-only (0700). An existing folder open to others is tightened
// with a Warning; files below it lose every group and other permission. False (with an
// Error) when the folder cannot be made.
bool PrepareDataFolder(const std::filesystem::path& dir);

// Creates `file` owner-only (0600) if missing, or tightens it. False when it cannot.
bool MakeOwnerOnlyFile(const std::filesystem::path& file);

}  // namespace engine
