#pragma once
// The result screen: the hand-over statics every end of play fills, the commit of a
// result to the save record (SaveResultData), and the screen that counts the gains up,
// may show an interstitial, offers the doubling for a rewarded video and leaves.
//
// Life: NONE (until the handed fade has faded in) -> START -> COUTUP (-> RARE_COUTUP for
// a mini game) -> AD_START (-> AD_SHOW -> AD_WAIT -> AD_END) -> END -> 9: the doubling
// offer, its answer and the exit, each taken once.
#include <functional>
#include <memory>
#include <vector>

#include "data/scr_PigmetInfo.h"
#include "framework/zorvFadeControl.h"
#include "platform/core/Component.h"
#include "platform/core/Enum.h"
#include "platform/core/Object.h"
#include "screens/scr_CharaModelInfo.h"
#include "system/scr_10_00_MessageWindowBaseCtrl.h"

namespace engine::anim {
class Animator;
}
namespace engine::audio {
class Source;
}
namespace engine::render {
class Sprite;
}
class scr_10_00_CmnNumBaseControl;
class scr_10_12_PigmentData;
class scr_10_12_ResultCommon;

class scr_10_12_ResultStageClearControl : public engine::Component {
 public:
  ENGINE_NESTED_ENUM(eSTATUS_LIST, NONE = 0, START = 1, COUTUP = 2, RARE_COUTUP = 3, AD_START = 4, AD_SHOW = 5,
                     AD_WAIT = 6, AD_END = 7, END = 8)
  using ePigmentID = scr_PigmetInfo::ePigmentID;
  using eCharaModelID = scr_CharaModelInfo::eCharaModelID;
  using Win = scr_10_00_MessageWindowBaseCtrl;
  using SpritePtr = std::shared_ptr<engine::render::Sprite>;

  static constexpr int kPigmentCount = 9;
  static constexpr int kRare = 8;
  static constexpr float kScoreStep = 16.666666f;  // per frame, not per second
  static constexpr float kTapGuard = 0.4f;
  static constexpr float kAdWait = 3.0f;
  static constexpr float kEndWait = 0.5f;

  // --- hand-over, outliving the scenes ---
  inline static std::vector<int> m_GetPigNumList;
  inline static ePigmentID m_TargetePigment = ePigmentID::_nMAX;
  inline static eCharaModelID m_ModelId = eCharaModelID::_nMAX;
  inline static float m_ItemNum = 0.0f;
  inline static bool m_priv_IsFirstClear = false;
  inline static engine::Ref<zorvFadeControl> m_ref_AtachFadeCtrl;
  // MgCommon.m_MiniGameNo of the mini game that ended; the mini-game flow installs it.
  inline static std::function<int()> s_MiniGameNo;

  static void _SetStageGetPig(int _ColPigId, int _ColPigGetNum, int _RarPigGetNum, int _ModelId);
  static void _SetStageGetPig(int colPigId, const std::vector<int>& getPigNumList);
  static void _SetMinigameGetPig(int colPigId, int score, int rareNum);
  // Commits the handed-over result; the handler hears the player-data access (FAIL 0, SUCC 1).
  static void SaveResultData(std::function<void(int)> handler);
  // The system base's entries and home's review flag.
  static void InstallLinks();

  // --- scene-set ---
  engine::Ref<engine::Node> m_Canvas;
  engine::Ref<scr_10_12_PigmentData> m_St9RareObj;
  std::vector<engine::Ref<engine::Node>> m_DelObj;
  engine::Ref<engine::Node> m_MiniGameItem;
  std::vector<SpritePtr> m_MiniGameSpriteList;
  engine::Ref<scr_10_00_CmnNumBaseControl> m_MiniGameNumCtrl;
  engine::Ref<engine::Node> m_MiniGameEffect;
  // Timeline templates: nodes of the result scene; the count and count-end ones are
  // copied per display, the mini game's rare ones are used themselves, once.
  engine::Ref<engine::Node> m_CountSeqTemplate;
  engine::Ref<engine::Node> m_CountEndSeqTemplate;
  engine::Ref<engine::Node> m_RareCountSeqTemplate;
  engine::Ref<engine::Node> m_RareCountEndSeqTemplate;
  engine::Ref<engine::audio::Source> m_AtachAC_CountUpSE;

  // --- run time ---
  engine::Ref<scr_10_12_ResultCommon> m_ResultCommon;
  std::vector<engine::Ref<scr_10_12_PigmentData>> m_PigmentObjList;
  engine::Ref<scr_10_12_PigmentData> m_RareObj;
  engine::Ref<scr_10_12_PigmentData> m_ModelObj;
  engine::Ref<engine::anim::Animator> m_ItemAnim;
  float m_SubItemNum = 0.0f;
  float m_PrevItemNum = 0.0f;
  bool m_IsPlaySeReqest = false;
  float m_CheckTimeCount = 0.0f;
  float m_WaitTime = 0.0f;
  int m_CtrlStatus = 0;

  // The display builders.
  scr_10_12_PigmentData* CreatePigmentData(int pigment);
  void InitPigmentData(scr_10_12_PigmentData& display, int pigment);
  scr_10_12_PigmentData* CreateModelData(eCharaModelID modelId);
  void InitModelData(scr_10_12_PigmentData& display);
  void PlaySeReqest() { m_IsPlaySeReqest = true; }
  void EventCut();

 protected:
  void OnStart() override;
  void OnFrame() override;

 private:
  static int KindNo();
  static int GainAt(int pigment);
  void BuildDisplays();
  void StepStart();
  void StepCountUp();
  void StepRareCountUp();
  void ToAdsOrEnd();
  bool CutRequested() const;
  void PlayRequestedSe();
  // The doubling offer, its answers and the exit.
  void OfferDoubling();
  void OnOfferAnswer(Win::eMsgWinRESID result);
  void OnRewardEnd(int result);
  void ShowDoubled();
  void ReportAd(int proc) const;
  void _ExitNext(bool doubled);
  static void _ExitFin();
  std::pair<int, int> Gains() const;  // colour sum, rare

  // Set by the fade's handler when the screen has faded in; read by the frame.
  std::shared_ptr<bool> m_FadedIn = std::make_shared<bool>(false);
};
