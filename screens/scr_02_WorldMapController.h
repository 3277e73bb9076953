#pragma once
// The world map: nine field-stage icons and up to three bonus mini-game icons on a
// horizontally scrolling map, a cat marker on the selected icon and a panel about it.
// The first tap on an icon moves the marker there, a tap on the marked icon starts it.
// On entry the static mode may ask for one presentation instead of normal use: the new
// road after a first clear, the painting after a question room, or stage 9 coming into
// view. Life: created with "scn_02_WorldMap" (icons shown from the save record), started
// (fade, touch group, character, music), stepped once a frame; the leaving fade's
// handler outlives the scene and holds only what it captured.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "data/scr_GameDataInfo.h"
#include "framework/zorvFadeControl.h"
#include "platform/anim/Curve.h"
#include "platform/core/Component.h"
#include "platform/core/Enum.h"
#include "platform/core/Object.h"
#include "platform/core/Operation.h"
#include "system/scr_10_00_MessageWindowBaseCtrl.h"

namespace engine {
class Node;
}
namespace engine::audio {
class Clip;
}
namespace engine::render {
class Sprite;
}
namespace engine::timeline {
class Director;
}
namespace engine::ui {
class Image;
class ScrollView;
class Text;
}  // namespace engine::ui
class scr_02_BonusMiniGameIcon;
class scr_02_StageIconControl;
class scr_02_WorldMapExtraStageConfigCtrl;
class scr_02_WorldMapExtraStagePoupCtrl;
class zorvPlayableDirector;
class zorvTouchPushActGroup;

class scr_02_WorldMapController : public engine::Component {
 public:
  ENGINE_NESTED_ENUM(eMODE_LIST, NORMAL = 0, NEW_ROAD = 1, DIRECT_POPUP = 2, PAINT_BLUE = 3, PAINT_RED = 4,
                     PAINT_YERROW = 5, PAINT_ORANGE = 6, PAINT_GREEN = 7, PAINT_LIGHTBLUE = 8, PAINT_WHITE = 9,
                     PAINT_PURPLE = 10)
  using eFieldSTAGE = scr_GameDataInfo::eFieldSTAGE;
  using eBonusSTAGE = scr_GameDataInfo::eBonusSTAGE;
  using eExtraSTAGE = scr_GameDataInfo::eExtraSTAGE;
  using Win = scr_10_00_MessageWindowBaseCtrl;
  using eMsgWinRESID = Win::eMsgWinRESID;
  using Director = engine::timeline::Director;
  using DirectorRef = engine::Ref<Director>;
  using SpritePtr = std::shared_ptr<engine::render::Sprite>;
  using ClipPtr = std::shared_ptr<engine::audio::Clip>;

  static constexpr int kStageCount = 9;
  static constexpr int kRoadCount = 8;
  static constexpr int kNewRoadCount = 9;  // entries 0..8 of the new-road list; 9..16 paint
  static constexpr int kPaintOffset = 6;   // paint entry = mode + 6
  static constexpr int kStage9ObjCount = 13;
  static constexpr int kBonusBit = 0x100;  // the last played id of a bonus game
  static constexpr int kBonusMask = 0xF00;
  static constexpr int kFirstPlayStage1Tutorial = 0x20;
  static constexpr const char* kSceneName = "scn_02_WorldMap";
  static constexpr const char* kEventSceneName = "scn_10_07_09_Event_00";

  // Per stage: pigment icon shown, cat icon shown.
  static constexpr std::array<std::array<bool, 2>, kStageCount> kStageInfoFlags = {{
      {true, false}, {true, true}, {true, true}, {true, true}, {true, true},
      {true, true},  {true, true}, {true, true}, {true, true},
  }};
  // Per road slot: where its icon goes in the pad focus order; -1 keeps it out.
  static constexpr std::array<int, kRoadCount> kRoadFocusOrder = {-1, 2, -1, -1, 6, -1, -1, 10};

  // Set before the scene loads, read at creation.
  inline static eMODE_LIST m_eNowMode = eMODE_LIST::NORMAL;
  // Registered by every fade that opens or leaves the map ("Worldmap to Field").
  static const zorvFadeControl::CheckPtr& ref_FadeInWaitCheckI();

  // --- scene data ---
  std::array<engine::Ref<scr_02_StageIconControl>, kStageCount> m_StageIconList;
  std::array<engine::Ref<scr_02_BonusMiniGameIcon>, kRoadCount> m_RoadIconList;  // empty slots allowed
  std::vector<DirectorRef> m_AtachPD_NewRoadList;
  std::array<DirectorRef, kStageCount> m_AtachPD_CatStayIconList;
  std::array<DirectorRef, kRoadCount> m_AtachPD_CatStayIconRoadList;
  DirectorRef m_AppearBalloonSeq;
  std::vector<engine::Ref<engine::Node>> m_Stage9ObjList;
  engine::Ref<engine::ui::Text> m_priv_AtachStageText;
  engine::Ref<engine::Node> m_priv_AtachObj_StgPigmentIcon;
  engine::Ref<engine::Node> m_priv_AtachObj_StgCatIcon;
  engine::Ref<engine::Node> m_priv_AtachObj_StgTreBox;
  engine::Ref<engine::ui::Image> m_priv_AtachImg_StgPigment;
  std::array<SpritePtr, 9> m_priv_AtachSpr_StgPigment{};
  SpritePtr m_priv_AtachSpr_StgTreBox;
  SpritePtr m_priv_AtachSpr_StgCat;
  engine::Ref<engine::Node> m_priv_AtachNavBtm;
  engine::Ref<engine::ui::ScrollView> m_AtachMapScrollRect;
  engine::anim::Curve m_ScrollAnimCurve = engine::anim::Curve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  engine::Ref<engine::Node> m_Atach_CharModelObj;
  ClipPtr m_AtachAC_StageSelect;
  ClipPtr m_AtachAC_EnterStage;

  // --- state ---
  DirectorRef m_priv_LastPlayIconPD;
  engine::Ref<scr_02_WorldMapExtraStagePoupCtrl> m_ExPopCtrl;
  engine::Ref<zorvTouchPushActGroup> m_AtachTouchPushActGrp_WorldMapBase;
  int m_iCtrlStatus = 0;
  int m_iScrollMode = 32;
  float m_ScrollLerp_Bef = 0.0f;
  float m_ScrollLerp_Aft = 0.0f;
  float m_ScrollLerp_Time = 0.0f;
  float m_ScrollLerp_TimeMax = 0.0f;
  int m_NowFocusCharaPoint = 0;
  eFieldSTAGE m_priv_ActReqSetFieldStageID = eFieldSTAGE::_01;
  eFieldSTAGE m_OnClickFieldStageID = eFieldSTAGE::_01;
  eBonusSTAGE m_OnClickBonusStageID = eBonusSTAGE::_01;
  eExtraSTAGE m_OnClickExStageID = eExtraSTAGE::_01;
  int m_NextMode = 0;  // 0 field stage, 1 bonus mini game, 2 extra stage
  bool m_IsShowDialog = false;
  bool m_IsExPopupClose = false;
  int m_iNewRoadSeqIndex = 0;
  float m_WaitTime = 0.0f;
  bool bFirstUpdate = true;
  int m_priv_AddLRScrollStatus = 0;  // shoulder bits; nothing reads them
  float m_priv_AddLRScrollMovePerSec = 0.0f;

  // What the leaving fade starts (NextI::mode and m_NextMode).
  static constexpr int kNextField = 0, kNextBonus = 1, kNextExStage = 2;
  // What the leaving fade starts, captured when it is made.
  struct NextI {
    int mode = 0;
    eFieldSTAGE stage = eFieldSTAGE::_01;
    eExtraSTAGE exStage = eExtraSTAGE::_01;
    eBonusSTAGE bonus = eBonusSTAGE::_01;
  };

  // The last played id from the store, made safe to index with: a bonus 0..7 (true), a
  // stage 0..8, anything else stage 0.
  static std::pair<bool, int> ClampLastPlayId(int id);

  // --- presentations ---
  // Called by the event scene with the black fade it started; unloads that scene.
  void AppearBalloon(zorvFadeControl* fade);
  void LoadSceneEnd(engine::AsyncOperation& op);
  void _NewLoadSeq_EventEndEventFunc(zorvPlayableDirector* ppd);

  // --- marker and scroll ---
  void _ReqSetCatIcon_Stage(eFieldSTAGE stage);
  void _ReqSetCatIcon_Road(eBonusSTAGE bonus);
  float GetHoriNormalizeScrollTargetVal() const;

  // --- taps and windows ---
  void _OnClickAction_StageIcon(eFieldSTAGE stage);
  void _OnClickAction_BonusMiniGameIcon(eBonusSTAGE bonus);
  void OnClick_PlayExStage(scr_02_WorldMapExtraStageConfigCtrl* config);
  void _GoFieldStage(eFieldSTAGE stage);
  void _GoFieldExStage(eExtraSTAGE exStage);
  void _InputUpdateEventFunc_WorldMapBase(zorvTouchPushActGroup* group);
  // The leaving fade's handler: runs on the captured values alone, also after the map's
  // scene is gone.
  static void _ToNext_FadeCtrlEventCallBackFunc(const NextI& next, zorvFadeControl* fade,
                                                zorvFadeControl::eFadeEvent event);

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

 private:
  void StepScroll();
  void StepExtraStageWindow();
  void StepDirectPopup();
  void PlayThen(Director* pd);
  void PlayStay(const DirectorRef& pd);
  void SetScrollEnabled(bool on);
  void SetScrollPosition(float x);
  void ShowPanelNone();
  void ReplaceCharacter();
  void FillGroup();
  void StageWindowAnswer(eMsgWinRESID result, eFieldSTAGE stage, bool inProgress);
  void ExStageWindowAnswer(eMsgWinRESID result);
  void StartLeaving(const NextI& next);
  void PlayClip(const ClipPtr& clip);
};
