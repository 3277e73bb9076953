#pragma once
// The mini-game flow, a component of the common scene "Mg_Common", stepped once per frame:
// it loads the bonus stage's game scene, shows how to play on the first visit, lets the
// player choose the pigment, starts and stops the game, shows the finish and hands score,
// rare count and pigment to the result screen; with its pause menu (time scale 0) and the
// abort to the world map. The game is a MiniGameBase found in its scene.
//
// Run: LOAD_GAME -> LOAD_WAIT -> DESCRIPTION -> SEL_PIGMENT -> START_WAIT -> MAIN ->
// END_WAIT -> FADE_WAIT -> RESULT -> NONE; abort START_WAIT or MAIN -> ABORT -> NONE;
// retry from the pause menu -> LOAD_GAME; how to play from the pause menu -> HOWTOPLAY -> back.
//
// The static hand-over lives for the whole run: home and the world map set the bonus stage
// and the pigment through StartMiniGame; the result screen reads the bonus stage.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "data/scr_GameDataInfo.h"
#include "data/scr_PigmetInfo.h"
#include "framework/zorvFadeControl.h"
#include "platform/core/Component.h"
#include "platform/core/Enum.h"
#include "platform/core/Object.h"
#include "platform/scene/TemplateRef.h"

namespace engine {
class AsyncOperation;
class Node;
}  // namespace engine
namespace engine::anim {
class Animator;
}
namespace engine::audio {
class Clip;
}
namespace engine::render {
class Sprite;
}
namespace engine::ui {
class Canvas;
class Image;
class Text;
}  // namespace engine::ui
class AdMobBanner;
class MgFinish;
class MgSelectPigment;
class MgTimmer;
class MiniGameBase;
class scr_10_00_CmnNumBaseControl;
class scr_10_00_CmnNumImageControl;

class MgCommon : public engine::Component {
 public:
  using eBonusSTAGE = scr_GameDataInfo::eBonusSTAGE;
  using ePigmentID = scr_PigmetInfo::ePigmentID;
  using SpritePtr = std::shared_ptr<engine::render::Sprite>;
  using ClipPtr = std::shared_ptr<engine::audio::Clip>;

  ENGINE_NESTED_ENUM(eSTEP_LIST, NONE = 0, LOAD_ASSET = 1, LOAD_ASSET_WAIT = 2, LOAD_GAME = 3, LOAD_WAIT = 4,
                     DESCRIPTION = 5, SEL_PIGMENT = 6, START_WAIT = 7, MAIN = 8, END_WAIT = 9, FADE_WAIT = 10,
                     RESULT = 11, ABORT = 12, ABORT_WAIT = 13, HOWTOPLAY = 14, END = 15)
  ENGINE_NESTED_ENUM(eRESULT_LIST, NONE = 0, END = 1, FAIL = 2)

  static constexpr const char* kBootScene = "Mg_BootMain";
  static constexpr const char* kCommonScene = "Mg_Common";
  static constexpr const char* kHowToPlayKey = "MiniGameHowToPlay";
  static constexpr int kBonusBit = 0x100;  // the last played id of a mini game
  static constexpr int kStages = 8;
  static constexpr const char* TAG_PLAYER = "Mg_Player";
  static constexpr const char* TAG_OBJ = "Mg_Object";
  static constexpr const char* TAG_GROUND = "Mg_Ground";

  // --- hand-over ---
  inline static eBonusSTAGE m_MiniGameNo = eBonusSTAGE::_01;
  inline static ePigmentID m_eGetPigment = ePigmentID::_00_Blu;
  inline static std::array<ePigmentID, kStages> m_eLastSelPigment{};  // all _00_Blu; not saved

  // The starter of a bonus stage, at the end of the caller's loading fade-out (whose fade
  // carries the world map's wait check): the hand-over, the last played id and the pack
  // "Mg_BootMain".
  static void StartMiniGame(eBonusSTAGE stage);

  // --- editor ---
  std::array<std::string, kStages> s_SceneTable = {"04_01_FrogJump",  "04_02_SweetsCatch", "04_07_CanonShot",
                                                   "04_07_CanonShot", "04_01_FrogJump",    "04_02_SweetsCatch",
                                                   "04_07_CanonShot", "04_07_CanonShot"};
  engine::Ref<engine::ui::Canvas> m_Canvas;
  engine::Ref<engine::Node> m_Dialog;
  engine::Ref<engine::ui::Image> m_ImageScore;
  engine::Ref<scr_10_00_CmnNumBaseControl> m_ScoreNum;
  engine::Ref<scr_10_00_CmnNumBaseControl> m_RareNum;
  engine::Ref<scr_10_00_CmnNumImageControl> m_TimeNum;
  std::vector<engine::Ref<engine::ui::Image>> m_TimmerImageList;
  std::vector<SpritePtr> m_FinishSpriteList;
  std::vector<SpritePtr> m_HowToSpriteList;
  engine::Ref<engine::Node> m_HowToPlay;
  engine::Ref<engine::ui::Image> m_HowToPlayImage;
  engine::Ref<MgSelectPigment> m_SelPigment;
  engine::TemplateRef m_StartTemplate;
  engine::TemplateRef m_EndTemplate;
  engine::TemplateRef m_SoundManagerTemplate;
  std::shared_ptr<MgTimmer> m_MgTimmer;
  ClipPtr m_SeStart, m_SeCounter, m_SeItemGet, m_SeTime, m_SeRare;
  std::vector<ClipPtr> m_EnviromentList;
  ClipPtr m_HurryUpBgm, m_FeverBgm;
  engine::Ref<engine::anim::Animator> m_TimmerEffectTimeAnim;
  engine::Ref<engine::anim::Animator> m_TimmerEffectAnim;

  // --- run time ---
  float m_PlayTime = 0.0f;
  bool m_IsPlaying = false;
  bool m_IsPause = false;
  eSTEP_LIST m_eStep = eSTEP_LIST::NONE;
  eSTEP_LIST m_ePreStep = eSTEP_LIST::NONE;
  engine::Ref<engine::anim::Animator> m_AnimatorStart;
  engine::Ref<MiniGameBase> m_MiniGameMain;
  std::weak_ptr<AdMobBanner> m_AdMobBanner;
  engine::Ref<MgFinish> m_MgFinish;

  MgCommon();

  // --- operations ---
  std::string GetMiniGameSceneName(eBonusSTAGE stage) const;
  bool IsAbort() const { return m_eStep == eSTEP_LIST::ABORT || m_eStep == eSTEP_LIST::ABORT_WAIT; }
  bool IsTimmerEnd() const;
  static bool IsAnimEnd(const engine::anim::Animator* animator, int layer);
  static float GetAnimLength(const engine::anim::Animator* animator, int layer);
  void SetScore(int score);
  void SetRarePigment(int rare);
  int GetResultPigmentValue() const;

  // --- pause menu ---
  void ClickPause();
  void ClickContinue();
  void ClickRetry();
  void ClickDescription();
  void ClickAbort();
  void ClickTimmer();
  void RequestPause();
  void Pause(bool on);

  // The bonus stage as an index into the per-stage lists; -1 outside 0 to 7.
  static int StageIndex();

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnDestroyed() override;

 private:
  void SetStep(eSTEP_LIST step);
  void StepLoadGame();
  void LoadSceneEnd(engine::AsyncOperation& operation);
  void StepDescription();
  void StepSelPigment();
  void StepStartWait();
  void StepMain();
  void StepEndWait();
  void StepResult();
  void StepAbort();
  void StepHowToPlay();
  void FadeEventCallBack(zorvFadeControl* fade, zorvFadeControl::eFadeEvent event);
  void _BackEndAccessMiniGameResultCallBackFunc(int result);
  void ShowHowToPlay();
  void SetBlackBoard(bool on) const;
  void HideBanner() const;
  engine::Node* GameNode() const;
  void InstallLinks();
  void DropLinks();

  engine::Ref<engine::ui::Text> m_TimmerButtonText;
};
