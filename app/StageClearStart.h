#pragma once
// The development entry of the result screen (--stage-clear): where the start-up flow would
// open the title, the stage counts as cleared with a fixed gain, so the access, the clear
// event, the result and its exit run as after a played stage.
#include "app/Options.h"

namespace app {

// Stage 0..7: 12 of the stage's colour and 2 rare; stage 8: 3 of every colour and 2 rare.
std::vector<int> StageClearGains(int stage);
// Installs the development start for o.stageClear; nothing without one.
void InstallStageClearStart(const Options& o);

}  // namespace app
