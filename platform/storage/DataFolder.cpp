#include "platform/storage/DataFolder.h"

#include <cstdlib>

namespace engine {

std::filesystem::path DefaultDataFolder() {
  // XDG says relative values are to be ignored.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/') {
    return std::filesystem::path(xdg) / "wispfell";
  }
  if (const char* home = std::getenv("HOME"); home && home[0] == '/') {
    return std::filesystem::path(home) / ".local" / "share" / "wispfell";
  }
  return "wispfell-data";
}

}  // namespace engine
