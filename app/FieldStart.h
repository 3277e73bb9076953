#pragma once
// The headless field entry (--field): where the start-up flow would open the title, the
// fade handed over is released and a field stage starts the way the world map starts
// one, behind a loading screen whose fade-out boots the field.
#include "app/Options.h"

namespace app {

// Installs the development start for o.fieldStage; nothing without one.
void InstallFieldStart(const Options& o);

}  // namespace app
