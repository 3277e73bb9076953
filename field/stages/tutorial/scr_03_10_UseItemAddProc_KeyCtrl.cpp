/*
 * Hooks two callbacks into the use-item flow: the first turns the field UI off, the second runs
 * the whole ending in one pass. The scene manager, field hub, utils and sound manager are each
 * tested separately, so a missing one skips only its own step, while the calls that set the bit,
 * save and report the clear are made regardless. The played bit is read before it is set, because
 * the report needs its old value.
 */
#include "field/stages/tutorial/scr_03_10_UseItemAddProc_KeyCtrl.h"

#include <string>
#include <vector>

#include "data/SaveDataManager.h"
#include "data/scr_GameDataInfo.h"
#include "field/core/FieldTrace.h"
#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "framework/zorvSceneManager.h"
#include "framework/zorvUtilSoundManager.h"
#include "framework/zorvUtils.h"
#include "online/AnalyticsController.h"
#include "platform/core/Delegate.h"
#include "system/scr_10_00_TutorialLinks.h"

using Key = scr_03_10_UseItemAddProc_KeyCtrl;

namespace {
// A bit index, not a mask: an index of 3 would be tested as 1 << 3, which is 8.
constexpr int kTutorialPlayedBit = static_cast<int>(scr_GameDataInfo::eFirstPlayFLAG::TUTORIAL_PLYAED);
constexpr float kMusicFadeOut = 0.5f;

// Without game data this answers false, so the clear is then reported as a first one.
bool TutorialPlayed() {
  const scr_GameDataInfo* g = scr_GameDataInfo::refacc.Get();
  return g && (g->_order_GetFirstPlayFlag() & (1 << kTutorialPlayedBit)) != 0;
}
}  // namespace

void Key::OnCreate() {
  scr_03_95_UseItemAddProcBaseCtrl::OnCreate();
  // Both lambdas capture this, so they must not be called after the component is gone.
  m_fpOnUseItem = [this] { OnUseItem(); };
  m_fpOnComplete = [this] { OnComplete(); };
}

void Key::OnUseItem() {
  if (scr_03_91_FieldManagerCtrl* hub = scr_03_91_FieldManagerCtrl::m_pRefAcc.Get()) hub->SetUIEnableCtrl(false);
}

void Key::OnComplete() {
  fieldcore::Trace("tutorial key used");
  // A replay is no first clear.
  const bool firstClear = !TutorialPlayed();
  if (zorvSceneManager* scenes = zorvSceneManager::refacc.Get()) {
    scenes->_Request_LoadScene(kEventScene,
                               std::vector<std::string>{"10_07_gallery_spr_00_00", "snd_10_13_me",
                                                        "snd_10_13_bgm_00_opening", "10_13_event_template",
                                                        "10_13_event_data", "scn_10_07_00_event_00"},
                               nullptr, true, false, true);
  }
  scr_10_00_TutorialLinks::SetFirstPlayBit(kTutorialPlayedBit);
  // Has to follow SetFirstPlayBit, or the save would miss the new bit.
  SaveDataManager::Save();
  if (scr_03_91_FieldManagerCtrl* hub = scr_03_91_FieldManagerCtrl::m_pRefAcc.Get()) hub->ReqCharMovePause();
  if (zorvUtils* u = zorvUtils::refacc.Get()) u->_AtachCameraSetActive(true);
  using Sound = zorvUtil::SoundManager;
  if (Sound* sound = Sound::Instance()) {
    sound->StopBGM(kMusicFadeOut, Sound::eBGM_LIST::BGM01);
    sound->StopBGM(kMusicFadeOut, Sound::eBGM_LIST::ENVIRONMENT);
  }
  AnalyticsController::StageClear(AnalyticsController::eStageID::TUTORIAL, firstClear, 0.0f);
}
