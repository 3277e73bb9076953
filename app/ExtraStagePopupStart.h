#pragma once
// The development entry of the extra-stage pop-up (--extra-stages): until the world map
// places the pop-up, it opens over the screen where the start-up flow would open the
// title. A play click traces the chosen extra stage and closes the pop-up.
#include "app/Options.h"

namespace app {

// Installs the development start for o.extraStagePopup; nothing without one.
void InstallExtraStagePopupStart(const Options& o);

}  // namespace app
