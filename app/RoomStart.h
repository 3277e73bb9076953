#pragma once
// The development entry of a room: --room opens the stand-in room scene for that room in
// place of the title, with the seals' pictures bound as the home screen binds them and a
// stand-in editor in status SealMove, so its placed interiors take presses.
#include "app/Options.h"

namespace app {

// Installs the development start for o.room; nothing without one.
void InstallRoomStart(const Options& o);

}  // namespace app
