// The flow's end: the finish, the fade to the result screen with the hand-over, the
// result step, and the abort to the world map.
#include <fmt/format.h>

#include "data/SaveDataManager.h"
#include "data/scr_GameDataInfo.h"
#include "framework/zorvPadManager.h"
#include "framework/zorvSceneManager.h"
#include "framework/zorvUtilSoundManager.h"
#include "minigames/MgCommon.h"
#include "minigames/MgFinish.h"
#include "minigames/MgTrace.h"
#include "minigames/MiniGameBase.h"
#include "online/AdMobBanner.h"
#include "online/AnalyticsController.h"
#include "platform/core/BindWeak.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/input/InputSystem.h"
#include "platform/scene/Spawn.h"
#include "platform/ui/Canvas.h"
#include "screens/scr_10_12_ResultBoot.h"
#include "screens/scr_10_12_ResultStageClearControl.h"
#include "system/scr_00_00_SystemBaseControl.h"

namespace {
using Step = MgCommon::eSTEP_LIST;
using Sound = zorvUtil::SoundManager;
using Result = scr_10_12_ResultStageClearControl;
using Fade = zorvFadeControl::eFadeEvent;
constexpr const char* kResultBoot = "scn_10_12_Result_Boot";
constexpr float kMusicFade = 0.5f;

// Fades out music and sound effects over half a second, for both the normal end and the abort.
void StopSound() {
  if (Sound* s = Sound::Instance()) {
    s->StopAllBGM(kMusicFade);
    s->StopSE(kMusicFade);
  }
}

int RareOf(const MiniGameBase* game) { return game ? game->m_NumRare : 0; }
}  // namespace

void MgCommon::StepMain() {
  MiniGameBase* game = m_MiniGameMain.Get();
  // Left in the first frame the game reports an end, so the finish is made once.
  if (!game || game->GetResult() == eRESULT_LIST::NONE) return;
  // Cleared before the spawn, so a finish that cannot be made leaves null, and StepEndWait then
  // goes by the tap alone instead of asking the finish of an earlier run.
  m_MgFinish = nullptr;
  engine::Node* finish = m_EndTemplate ? engine::Spawn(m_EndTemplate, game->node()) : nullptr;
  if (Sound* s = Sound::Instance()) s->StopAllBGM(kMusicFade);
  if (finish) m_MgFinish = finish->FindInSubtree<MgFinish>();
  if (MgFinish* f = m_MgFinish.Get()) {
    const int i = StageIndex();
    // A stage beyond the list takes the first sprite: with 4 sprites, stage 6 fails 6 < 4 and gets
    // entry 0. An empty list leaves the finish display's sprite untouched.
    if (!m_FinishSpriteList.empty()) {
      f->SetSprite(i >= 0 && i < static_cast<int>(m_FinishSpriteList.size()) ? m_FinishSpriteList[static_cast<std::size_t>(i)]
                                                                             : m_FinishSpriteList[0]);
    }
    f->CheckTrophyScore(game->m_NumScore, m_MiniGameNo);
  } else {
    engine::Log::Warning("mini game finish template '{}' holds no finish", m_EndTemplate.name);
  }
  SetStep(Step::END_WAIT);
}

void MgCommon::StepEndWait() {
  // Without a finish display the tap alone ends the wait.
  const MgFinish* f = m_MgFinish.Get();
  // Taps made while the finish sequence runs are not looked at, so they cannot skip it.
  if (f && !f->IsFinishSeqEnd()) return;
  if (!engine::input::Touches::PointerDown() && !zorvPadManager::IsClickDecideButton()) return;
  HideBanner();
  if (zorvFadeControl* fade = zorvFadeControl::_Instantiate()) {
    fade->_SetFadeColor(engine::Color::Black);
    // Attached before the fade is kicked off, because the way out of FADE_WAIT leads through this
    // callback.
    fade->m_FadeControlEventHandler += engine::BindWeak(this, &MgCommon::FadeEventCallBack);
    fade->_Kick(0.1f, 0.1f);
  }
  StopSound();
  // Stops the play time, so the fade and the result screen do not enter the value sent to the
  // analytics.
  m_IsPlaying = false;
  SetStep(Step::FADE_WAIT);
}

// One handler serves both ends of the fade: at the end of the fade-out it hands over the result
// and swaps scenes, at the end of the fade-in it moves on to RESULT.
void MgCommon::FadeEventCallBack(zorvFadeControl* fade, zorvFadeControl::eFadeEvent event) {
  if (event == Fade::FadeInEND && m_eStep == Step::LOAD_WAIT) {
    // The loading fade of a retry without a game.
    SetStep(Step::DESCRIPTION);
    return;
  }
  // Events that arrive in another step are dropped, so the hand-over cannot run outside the
  // finish.
  if (m_eStep != Step::FADE_WAIT) return;
  if (event == Fade::FadeOutEND) {
    const MiniGameBase* game = m_MiniGameMain.Get();
    // Score and rare count live in the game object, so they are read before its scene is asked to
    // unload.
    const int score = GetResultPigmentValue();
    const int rare = RareOf(game);
    scr_10_12_ResultBoot::m_eKind = scr_10_12_ResultBoot::eKIND_KIST::MINIGAME;
    Result::_SetMinigameGetPig(static_cast<int>(m_eGetPigment), score, rare);
    Result::m_ref_AtachFadeCtrl = fade;
    mg::Trace(fmt::format("result stage {} pigment {} score {} rare {}", static_cast<int>(m_MiniGameNo),
                          engine::EnumName(m_eGetPigment), score, rare));
    if (zorvSceneManager* sm = zorvSceneManager::refacc.Get()) sm->_Request_UnloadScene(GetMiniGameSceneName(m_MiniGameNo));
    // Only the drawing is switched off; the flow must live on to receive the save's callback and
    // the end of the fade-in.
    if (engine::ui::Canvas* c = m_Canvas.Get()) c->SetEnabled(false);
    // The result scene is requested from the callback, not here, so it loads only after the save
    // has reported success.
    Result::SaveResultData(engine::BindWeak(this, &MgCommon::_BackEndAccessMiniGameResultCallBackFunc).fn);
  } else if (event == Fade::FadeInEND) {
    HideBanner();
    SetStep(Step::RESULT);
  }
}

void MgCommon::_BackEndAccessMiniGameResultCallBackFunc(int result) {
  // FAIL only follows a give-up in the access's network window, which restarts the game itself.
  if (result != 1) return;
  if (zorvSceneManager* sm = zorvSceneManager::refacc.Get()) {
    sm->_Request_LoadScene(kResultBoot, std::vector<std::string>{kResultBoot}, nullptr, true, false, true);
  }
}

// Runs for one frame, as it ends in NONE, so the analytics event and the play count are made once
// for each finished run.
void MgCommon::StepResult() {
  MiniGameBase* game = m_MiniGameMain.Get();
  AnalyticsController::MiniGameFinish(m_MiniGameNo, GetResultPigmentValue(), m_eGetPigment, RareOf(game), m_PlayTime);
  if (game) game->EndFunc();
  if (zorvSceneManager* sm = zorvSceneManager::refacc.Get()) sm->_Request_UnloadScene(kBootScene);
  // StageIndex gives -1 outside 0 to 7, and such a stage is not counted.
  if (scr_GameDataInfo* info = scr_GameDataInfo::refacc.Get(); info && StageIndex() >= 0) {
    info->_order_AddBonusStagePlayParam(StageIndex());
  }
  SaveDataManager::Save();
  SetStep(Step::NONE);
}

// Hands no result over and unloads no scene itself: MgBootMain::UnloadScene does that through the
// links, at the end of the world map request's fade-out.
void MgCommon::StepAbort() {
  StopSound();
  if (MiniGameBase* game = m_MiniGameMain.Get()) game->EndFunc();
  if (engine::ui::Canvas* c = m_Canvas.Get()) c->SetEnabled(false);
  // The pause menu holds the time scale at 0, so the pause is lifted before leaving; otherwise the
  // world map would be entered with time standing still.
  Pause(false);
  scr_00_00_SystemBaseControl::_RequestToWorldMap(false, false);
  SetStep(Step::NONE);
}

// The flow holds the banner only weakly, having taken it from the ads manager in OnStart; once it
// is gone there is nothing to hide.
void MgCommon::HideBanner() const {
  if (auto banner = m_AdMobBanner.lock()) banner->HideBanner();
}
