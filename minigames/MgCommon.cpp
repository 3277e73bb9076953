// The flow's creation, its frame and the loading steps up to the pigment choice.
#include "minigames/MgCommon.h"

#include <fmt/format.h>

#include "data/SaveDataManager.h"
#include "framework/zorvPadManager.h"
#include "framework/zorvSceneManager.h"
#include "framework/zorvUtilSoundManager.h"
#include "framework/zorvUtils.h"
#include "minigames/MgSelectPigment.h"
#include "minigames/MgTimmer.h"
#include "minigames/MgTrace.h"
#include "minigames/MiniGameBase.h"
#include "online/AdsManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/BindWeak.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Find.h"
#include "platform/core/Statics.h"
#include "platform/input/InputSystem.h"
#include "platform/scene/Spawn.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/scr_02_WorldMapController.h"
#include "screens/scr_10_01_MenuIconController.h"
#include "system/scr_10_00_CmnNumBaseControl.h"
#include "system/scr_10_00_CmnNumImageControl.h"

namespace {
using Step = MgCommon::eSTEP_LIST;
using Sound = zorvUtil::SoundManager;

// Puts the static hand-over back to the values it has in the header; a static added there needs
// its line here too.
ENGINE_STATICS_RESET([] {
  MgCommon::m_MiniGameNo = MgCommon::eBonusSTAGE::_01;
  MgCommon::m_eGetPigment = MgCommon::ePigmentID::_00_Blu;
  MgCommon::m_eLastSelPigment.fill(MgCommon::ePigmentID::_00_Blu);
});

// Bonus stages 2 and 6 (cannon shot on the field's common data) load these with the scene.
constexpr const char* kCommonPackages[] = {"field_data_03_00_common", "field_spr_03_00_common"};

// A new pointer press or the pad's decide button. Both the first-visit panel and the one opened
// from the pause menu close on it.
bool Tapped() { return engine::input::Touches::PointerDown() || zorvPadManager::IsClickDecideButton(); }

// One saved integer holds a bit for each stage: stage value 3 tests 1 << 3 = 8. The mask with 31
// keeps the shift count between 0 and 31 whatever the stage number is.
bool HowToSeen() {
  const int n = static_cast<int>(MgCommon::m_MiniGameNo);
  return (SaveDataManager::GetInt(MgCommon::kHowToPlayKey, 0) & (1 << (n & 31))) != 0;
}
}  // namespace

MgCommon::MgCommon() : m_MgTimmer(std::make_shared<MgTimmer>()) {}

int MgCommon::StageIndex() {
  const int n = static_cast<int>(m_MiniGameNo);
  return n >= 0 && n < kStages ? n : -1;
}

// A stage outside the table gets the first entry, so the index stays valid. Loading and unloading
// both ask here and agree on the scene as long as m_MiniGameNo is unchanged.
std::string MgCommon::GetMiniGameSceneName(eBonusSTAGE stage) const {
  const int n = static_cast<int>(stage);
  return s_SceneTable[static_cast<std::size_t>(n >= 0 && n < kStages ? n : 0)];
}

bool MgCommon::IsTimmerEnd() const { return m_MgTimmer->IsEnd(); }

// A missing or inactive animator counts as ended, so a step that waits for it moves on instead of
// standing still.
bool MgCommon::IsAnimEnd(const engine::anim::Animator* animator, int layer) {
  if (!animator || !animator->node() || !animator->node()->IsActiveInTree()) return true;
  return animator->Current(layer).normalizedTime >= 1.0f;
}

float MgCommon::GetAnimLength(const engine::anim::Animator* animator, int layer) {
  if (!animator || !animator->node() || !animator->node()->IsActiveInTree()) return 0.0f;
  return animator->Current(layer).length;
}

void MgCommon::SetScore(int score) {
  if (scr_10_00_CmnNumBaseControl* n = m_ScoreNum.Get()) n->SetNumber(score);
}

void MgCommon::SetRarePigment(int rare) {
  if (scr_10_00_CmnNumBaseControl* n = m_RareNum.Get()) n->SetNumber(rare);
}

// The game's score is also the pigment amount handed to the result screen; without a game it is 0.
int MgCommon::GetResultPigmentValue() const {
  const MiniGameBase* g = m_MiniGameMain.Get();
  return g ? g->m_NumScore : 0;
}

void MgCommon::OnCreate() { InstallLinks(); }

void MgCommon::OnDestroyed() { DropLinks(); }

void MgCommon::OnStart() {
  m_PlayTime = 0.0f;
  m_IsPlaying = false;
  SetStep(Step::LOAD_GAME);
  // Spawned only when no sound manager exists yet, so a second one is not made beside it.
  if (!engine::Exists<Sound>() && m_SoundManagerTemplate) engine::Spawn(m_SoundManagerTemplate);
  if (zorvUtils* u = zorvUtils::refacc.Get()) {
    if (AdsManager* ads = u->_GetAdsManager()) m_AdMobBanner = ads->m_AdmobBanner;
  }
  // The timer already exists since the constructor; its displays are handed over here, before the
  // first frame ticks it.
  m_MgTimmer->m_TimeNum = m_TimeNum;
  m_MgTimmer->m_ImageList = m_TimmerImageList;
  m_MgTimmer->m_EffectTimeAnim = m_TimmerEffectTimeAnim;
  m_MgTimmer->m_EffectAnim = m_TimmerEffectAnim;
  if (engine::Node* button = engine::FindActiveByName("Button_Timmer")) {
    m_TimmerButtonText = button->FindInSubtree<engine::ui::Text>();
  }
}

// Setting the current step again is ignored, so the trace shows real changes only.
void MgCommon::SetStep(eSTEP_LIST step) {
  if (step == m_eStep) return;
  m_eStep = step;
  mg::Trace(fmt::format("step {}", engine::EnumName(step)));
}

void MgCommon::OnFrame() {
  // Scaled time: a pause (time scale 0) is not counted.
  if (m_IsPlaying) m_PlayTime += engine::Clock::Delta();
  // Ticked before the step runs, so the step sees the timer as already advanced for this frame.
  m_MgTimmer->Tick();
  switch (m_eStep) {
    case Step::LOAD_GAME:
      StepLoadGame();
      break;
    case Step::LOAD_WAIT:
      // Play time starts to count only when the fade-in is over, so the first loading is left out
      // of it.
      if (scr_02_WorldMapController::ref_FadeInWaitCheckI()->m_IsFadeInEnd) {
        m_IsPlaying = true;
        SetStep(Step::DESCRIPTION);
      }
      break;
    case Step::DESCRIPTION:
      StepDescription();
      break;
    case Step::SEL_PIGMENT:
      StepSelPigment();
      break;
    case Step::START_WAIT:
      StepStartWait();
      break;
    case Step::MAIN:
      StepMain();
      break;
    case Step::END_WAIT:
      StepEndWait();
      break;
    case Step::RESULT:
      StepResult();
      break;
    case Step::ABORT:
      StepAbort();
      break;
    case Step::HOWTOPLAY:
      StepHowToPlay();
      break;
    // FADE_WAIT lands here on purpose: the fade's callback leaves that step, not the frame. NONE
    // simply idles.
    default:
      break;
  }
}

void MgCommon::StepLoadGame() {
  // Each run counts its own play time; a retry starts again from 0.
  m_PlayTime = 0.0f;
  // On a retry the game is still loaded, so the scene request and the wait for the fade are
  // skipped.
  if (m_MiniGameMain) {
    SetStep(Step::DESCRIPTION);
    return;
  }
  zorvSceneManager* sm = zorvSceneManager::refacc.Get();
  // The step stays LOAD_GAME here, so the next frame tries again.
  if (!sm) return;
  const int n = static_cast<int>(m_MiniGameNo);
  std::optional<std::vector<std::string>> packages;
  if (n == 2 || n == 6) packages = std::vector<std::string>(std::begin(kCommonPackages), std::end(kCommonPackages));
  sm->_Request_LoadScene(GetMiniGameSceneName(m_MiniGameNo), packages, engine::BindWeak(this, &MgCommon::LoadSceneEnd).fn,
                         true, false, true);
  SetStep(Step::LOAD_WAIT);
}

// Runs when the game scene has loaded. A scene without a game is only logged; the environment
// sound, the wait check and the how-to panel still follow.
void MgCommon::LoadSceneEnd(engine::AsyncOperation& /*operation*/) {
  m_MiniGameMain = engine::FindFirst<MiniGameBase>();
  MiniGameBase* game = m_MiniGameMain.Get();
  if (!game) engine::Log::Warning("mini game scene {} holds no game", GetMiniGameSceneName(m_MiniGameNo));
  if (Sound* s = Sound::Instance()) {
    if (game && game->m_Bgm) s->PlayBGM(game->m_Bgm, Sound::eBGM_LIST::BGM01, 0.0f, true);
    // The environment sound is optional: an index of -1, a list too short or an empty entry leaves
    // it out.
    const int i = StageIndex();
    if (i >= 0 && i < static_cast<int>(m_EnviromentList.size()) && m_EnviromentList[static_cast<std::size_t>(i)]) {
      s->PlayBGM(m_EnviromentList[static_cast<std::size_t>(i)], Sound::eBGM_LIST::ENVIRONMENT, 0.0f, true);
    }
  }
  // This is the object whose m_IsFadeInEnd the LOAD_WAIT step polls, so it is told only after the
  // game has been found and the music requested.
  scr_02_WorldMapController::ref_FadeInWaitCheckI()->_CheckOK();
  // The panel is put up before the fade-in has ended, but the tap that closes it is read only in
  // StepDescription.
  if (!HowToSeen()) {
    SetBlackBoard(true);
    ShowHowToPlay();
  }
}

// On a first visit this repeats each frame until a tap; a stage already seen passes through in a
// single frame.
void MgCommon::StepDescription() {
  if (!HowToSeen()) {
    if (!Tapped()) return;
    SetBlackBoard(false);
    const int n = static_cast<int>(m_MiniGameNo);
    // Adds this stage's bit and keeps the others: with stages 0 and 1 seen the value is 3, and
    // stage 3 makes it 3 | 8 = 11. It is saved at once, so leaving the game early does not bring
    // the panel back.
    SaveDataManager::SetInt(kHowToPlayKey, SaveDataManager::GetInt(kHowToPlayKey, 0) | (1 << (n & 31)));
    SaveDataManager::Save();
    mg::Trace(fmt::format("howto {} done", n));
  }
  if (MgSelectPigment* sel = m_SelPigment.Get()) sel->node()->Activate(true);
  SetStep(Step::SEL_PIGMENT);
  // A maximum time of 0 or less means a game without a timer: it is not set here and not started
  // in StepStartWait.
  if (const MiniGameBase* game = m_MiniGameMain.Get(); game && game->m_MaxTime > 0.0f) {
    m_MgTimmer->SetTime(game->m_MaxTime);
  }
  if (engine::Node* panel = m_HowToPlay.Get()) panel->Activate(false);
}

// Polls the choice panel until it holds a pigment, then stores it in the static hand-over, from
// which FadeEventCallBack later passes it to the result screen.
void MgCommon::StepSelPigment() {
  MgSelectPigment* sel = m_SelPigment.Get();
  if (!sel || sel->m_eResult == MgSelectPigment::kNoResult) return;
  m_eGetPigment = sel->m_eResult;
  if (const int i = StageIndex(); i >= 0) m_eLastSelPigment[static_cast<std::size_t>(i)] = m_eGetPigment;
  mg::Trace(fmt::format("pigment {}", engine::EnumName(m_eGetPigment)));
  // Cleared first, so that when no start display can be spawned StepStartWait does not look at the
  // animator of an earlier run.
  m_AnimatorStart = nullptr;
  if (engine::Node* parent = GameNode(); parent && m_StartTemplate) {
    if (engine::Node* start = engine::Spawn(m_StartTemplate, parent)) {
      m_AnimatorStart = start->FindInSubtree<engine::anim::Animator>();
    }
  }
  if (Sound* s = m_SeStart ? Sound::Instance() : nullptr) s->PlaySE(m_SeStart, false);
  sel->node()->Activate(false);
  // The game is prepared before the start animation plays; GameStart follows only after its end.
  if (MiniGameBase* game = m_MiniGameMain.Get()) game->PreGameStart();
  SetStep(Step::START_WAIT);
}

// Without a start animator the game begins at once. The timer starts in the same frame as the
// game, so the animation costs the player no time.
void MgCommon::StepStartWait() {
  if (m_AnimatorStart && !IsAnimEnd(m_AnimatorStart.Get(), 0)) return;
  MiniGameBase* game = m_MiniGameMain.Get();
  if (game) game->GameStart();
  if (game && game->m_MaxTime > 0.0f) m_MgTimmer->TimmerStart(true);
  SetStep(Step::MAIN);
}

// Turns canvas and dialog back on before returning to m_ePreStep, which must therefore be set
// before HOWTOPLAY is entered.
void MgCommon::StepHowToPlay() {
  if (!Tapped()) return;
  if (engine::Node* canvas = m_Canvas ? m_Canvas.Get()->node() : nullptr) canvas->Activate(true);
  if (engine::Node* dialog = m_Dialog.Get()) dialog->Activate(true);
  if (engine::Node* panel = m_HowToPlay.Get()) panel->Activate(false);
  SetStep(m_ePreStep);
}

// A stage without its own sprite still opens the panel, with the image it already had.
void MgCommon::ShowHowToPlay() {
  engine::Node* panel = m_HowToPlay.Get();
  if (!panel) return;
  panel->Activate(true);
  const int i = StageIndex();
  if (engine::ui::Image* image = m_HowToPlayImage.Get(); image && i >= 0 && i < static_cast<int>(m_HowToSpriteList.size())) {
    image->SetSprite(m_HowToSpriteList[static_cast<std::size_t>(i)]);
  }
}

// The board belongs to the menu icon bar, not to this flow; without the bar the call does nothing.
void MgCommon::SetBlackBoard(bool on) const {
  scr_10_01_MenuIconController* bar = scr_10_01_MenuIconController::refacc.Get();
  if (engine::Node* board = bar ? bar->m_BlackBoard.Get() : nullptr) board->Activate(on);
}

engine::Node* MgCommon::GameNode() const {
  const MiniGameBase* game = m_MiniGameMain.Get();
  return game ? game->node() : nullptr;
}
