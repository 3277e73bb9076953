#pragma once
// The development entries of the result screen, where the start-up flow would open the
// title: --stage-clear counts a stage as cleared with a fixed gain, so the access, the
// clear event, the result and its exit run as after a played stage; --minigame-result
// hands a mini-game score over as the mini game's end does (the stage of the most recent
// clear is stage 1, so run it on a save where stage 1 is cleared).
#include "app/Options.h"

namespace app {

// Stage 0..7: 12 of the stage's colour and 2 rare; stage 8: 3 of every colour and 2 rare.
std::vector<int> StageClearGains(int stage);
// Installs the development start for o.stageClear or o.miniGameResult; nothing without one.
void InstallResultStart(const Options& o);

}  // namespace app
