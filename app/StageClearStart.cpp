/*
 * Works out a cleared stage's gains and stores a one-shot callable in DevelopmentStart that
 * reports the clear, with those gains, to the system base control.
 */
#include "app/StageClearStart.h"

#include "system/scr_00_00_SystemBaseControl.h"
#include "system/scr_00_00_SystemBaseLinks.h"

namespace app {
namespace {
using Links = scr_00_00_SystemBaseLinks;
constexpr int kColourGain = 12, kEachColourGain = 3, kRareGain = 2;
constexpr int kLastStage = 8, kRare = 8;
}  // namespace

std::vector<int> StageClearGains(int stage) {
  std::vector<int> gains(9, 0);
  // Stage 8 needs its own branch because index 8 is the rare slot: it gives eight 3s and a 2. A
  // stage outside 0 to 8 gets only the rare gain.
  if (stage == kLastStage) {
    for (int c = 0; c < kRare; ++c) gains[static_cast<std::size_t>(c)] = kEachColourGain;
  } else if (stage >= 0 && stage < kLastStage) {
    gains[static_cast<std::size_t>(stage)] = kColourGain;
  }
  gains[kRare] = kRareGain;
  return gains;
}

void InstallStageClearStart(const Options& o) {
  if (!o.stageClear) return;
  // Copied out so that the stored lambda does not depend on the options' lifetime.
  const int stage = *o.stageClear;
  Links::DevelopmentStart = [stage](engine::Ref<zorvFadeControl> fade) {
    if (zorvFadeControl* f = fade.Get()) f->m_FadeIN_Enable = true;
    // Field stage n yields colour n-1; the ninth stage all of them.
    scr_00_00_SystemBaseControl::_RequestCallBackStageClear(static_cast<scr_GameDataInfo::eFieldSTAGE>(stage),
                                                            stage == kLastStage ? 9 : stage, StageClearGains(stage));
    Links::DevelopmentStart = nullptr;
    return true;
  };
}

}  // namespace app
