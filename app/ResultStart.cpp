/*
 * Builds the gain list for a cleared stage and stores a one-shot callable in DevelopmentStart that
 * leads to the result screen. A mini-game score goes through save, fade and scene load, each step
 * started from the callback of the one before; a stage clear goes to the system base control with
 * its gains. Either callable empties the slot at its end.
 */
#include "app/ResultStart.h"

#include "framework/zorvSceneManager.h"
#include "screens/scr_10_12_ResultBoot.h"
#include "screens/scr_10_12_ResultStageClearControl.h"

#include "system/scr_00_00_SystemBaseControl.h"
#include "system/scr_00_00_SystemBaseLinks.h"

namespace app {
namespace {
using Links = scr_00_00_SystemBaseLinks;
constexpr int kColourGain = 12, kEachColourGain = 3, kRareGain = 2;
constexpr int kLastStage = 8, kRare = 8;
constexpr int kMiniGameColour = 0, kMiniGameRare = 1;
constexpr const char* kResultBoot = "scn_10_12_Result_Boot";

// As the mini game's end: commit, then a fade whose fade-out end hands itself over and
// loads the result boot scene.
void HandOverMiniGame(int score) {
  using Result = scr_10_12_ResultStageClearControl;
  scr_10_12_ResultBoot::m_eKind = scr_10_12_ResultBoot::eKIND_KIST::MINIGAME;
  Result::_SetMinigameGetPig(kMiniGameColour, score, kMiniGameRare);
  // The rest hangs on the save's callback: a result other than 1 ends the chain with no fade and
  // no scene load.
  Result::SaveResultData([](int result) {
    if (result != 1) return;
    zorvFadeControl* fade = zorvFadeControl::_Instantiate();
    if (!fade) return;
    // Attached before the kick, so the fade-out end cannot come while nothing listens.
    fade->m_FadeControlEventHandler += [](zorvFadeControl* f, zorvFadeControl::eFadeEvent e) {
      if (e != zorvFadeControl::eFadeEvent::FadeOutEND) return;
      Result::m_ref_AtachFadeCtrl = f;
      if (zorvSceneManager* m = zorvSceneManager::refacc.Get()) {
        m->_Request_LoadScene(kResultBoot, std::vector<std::string>{kResultBoot}, nullptr, true, false, true);
      }
    };
    fade->_Kick(0.1f, 0.1f);
  });
}
}  // namespace

std::vector<int> StageClearGains(int stage) {
  // Slots 0 to 7 are colours and slot 8 is the rare gain: stage 2 gives {0, 0, 12, 0, 0, 0, 0, 0,
  // 2}.
  std::vector<int> gains(9, 0);
  if (stage == kLastStage) {
    for (int c = 0; c < kRare; ++c) gains[static_cast<std::size_t>(c)] = kEachColourGain;
  } else if (stage >= 0 && stage < kLastStage) {
    gains[static_cast<std::size_t>(stage)] = kColourGain;
  }
  gains[kRare] = kRareGain;
  return gains;
}

void InstallResultStart(const Options& o) {
  // A mini-game score takes precedence: with both options set, the stage clear is not installed.
  if (o.miniGameResult) {
    const int score = *o.miniGameResult;
    Links::DevelopmentStart = [score](engine::Ref<zorvFadeControl> fade) {
      if (zorvFadeControl* f = fade.Get()) f->m_FadeIN_Enable = true;
      HandOverMiniGame(score);
      Links::DevelopmentStart = nullptr;
      return true;
    };
    return;
  }
  if (!o.stageClear) return;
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
