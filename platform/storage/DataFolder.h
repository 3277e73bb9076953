#pragma once
// Where the game keeps its preferences and download cache unless --data-dir says.
#include <filesystem>

namespace engine {

// $XDG_DATA_HOME/wispfell, else $HOME/.local/share/wispfell, else ./wispfell-data.
std::filesystem::path DefaultDataFolder();

}  // namespace engine
