#pragma once
// The development start of a bonus stage (--minigame): where the start-up flow would open
// the title, the fade handed over is released and the mini game starts the way the world
// map's bonus icon starts it, behind a loading screen that carries the world map's wait
// check and at whose fade-out end the mini-game starter runs.
#include "app/Options.h"

namespace app {

// Installs the development start for o.miniGame; nothing without one.
void InstallMiniGameStart(const Options& o);

}  // namespace app
