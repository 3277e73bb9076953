#pragma once
// The records pop-up (window id RECORD 5): nine records of four levels each, every level
// with a threshold and a reward collected in turn with the row's get button, trophies per
// collected level and the achievement rate. Every count comes from the save record; the
// collected levels reach storage only when the pop-up closes after a good upload.
//
// Life: created (rows typed, comments refilled, tutorial entries installed) -> start
// (rows shown without new trophies, saved, buttons in the group) -> open end (new
// trophies come in) -> collections (window, video, grant; clicks off meanwhile) -> close
// (upload; on SUCC keys written, saved, out timeline) -> unloaded (entries dropped).
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/HomeEnums.h"
#include "screens/scr_10_05_RecordEnums.h"
#include "screens/scr_10_05_RecordSetCtrl.h"
#include "system/scr_10_00_PopUpWindowController.h"

namespace engine::ui {
class Button;
class ScrollView;
}  // namespace engine::ui
namespace engine::audio {
class Clip;
}
class scr_10_00_CmnNumImageControl;
class scr_10_00_MessageWindowBaseCtrl;

class scr_10_05_RecordController : public scr_10_00_PopUpWindowController {
 public:
  using eRecordTYPE = scr_10_05_RecordController_eRecordTYPE;
  using eRecordLEVEL = scr_10_05_RecordController_eRecordLEVEL;
  using CheckPARAM_I = scr_10_05_RecordSetCtrl::CheckPARAM_I;
  using eROOMID = scr_01_00_HomeBaseControl_eROOMID;
  static constexpr int kTypeCount = static_cast<int>(eRecordTYPE::_nMAX);
  static constexpr int kLevelCount = static_cast<int>(eRecordLEVEL::_nMAX);
  using Table = std::array<std::array<CheckPARAM_I, kLevelCount>, kTypeCount>;

  // [record type][level]; built once, its comments refilled at every creation.
  static Table CheckParamITalbe;
  // The table entry; a type or level outside the table reads as [0][0].
  static const CheckPARAM_I& _CheckParam(int type, int level);

  // One question seal of a room: its object name and start position ((-1, -1) none).
  struct QuestionSeal {
    std::string m_Name;
    int m_StartX = -1, m_StartY = -1;
  };
  // The question-seal table of the home rooms (scr_01_02_QuestionData.GetQustionData by
  // default); none: no room has question seals.
  inline static std::function<std::vector<QuestionSeal>(eROOMID)> s_GetQustionData;

  // What one record stands at (evaluation of the record).
  struct Evaluation {
    int collected = 0;   // levels collected, 0..4
    int level = -1;      // the evaluated level: next if reached, 4 all collected, -1 none
    bool ready = false;  // the next level's reward can be collected
    bool complete = false;
    int count = 0;  // the level check's count (the threshold when reached)
  };
  static Evaluation _Evaluate(eRecordTYPE type);
  // Whether the record reached that level; the count is the threshold when reached.
  static bool _GetLevelClearCheck(eRecordTYPE _RecType, eRecordLEVEL _Level, int& _NowStatusCount);
  // isChkLev false: some reward is ready. true: some record stands above its last-shown level.
  static bool IsNewArrival(bool isChkLev);
  // The achievement rate in percent, 0..100.
  static int _AchievementRate();

  engine::Ref<scr_10_05_RecordSetCtrl> m_AtachCheckRecordSet_0, m_AtachCheckRecordSet_1, m_AtachCheckRecordSet_2,
      m_AtachCheckRecordSet_3, m_AtachCheckRecordSet_ChgClothPlay, m_AtachCheckRecordSet_GetGift,
      m_AtachCheckRecordSet_WatchMovCM, m_AtachCheckRecordSet_ExtraStage, m_AtachCheckRecordSet_AchieveRecord;
  std::vector<engine::Ref<scr_10_05_RecordSetCtrl>> m_ArryAtachCheckRecordSets =
      std::vector<engine::Ref<scr_10_05_RecordSetCtrl>>(kTypeCount);
  engine::Ref<engine::ui::Button> m_AtachButton_Seal, m_AtachButton_Share, m_AtachButton_Stage,
      m_AtachButton_BnsStage, m_AtachButton_Cloth, m_AtachButton_Gift, m_AtachButton_MovCM, m_AtachButton_Extra,
      m_AtachButton_Record;
  std::shared_ptr<engine::audio::Clip> m_AtachAudioClip_TorophyGet;
  engine::Ref<engine::ui::ScrollView> m_ScrollRect;
  engine::Ref<scr_10_00_CmnNumImageControl> m_AtachNum_AchievementRate;
  bool m_IsClickEnable = true;
  engine::Ref<scr_10_05_RecordSetCtrl> m_priv_GetClickRecSetCtrl;

  // The row update: level, button, counts, reward, comment and trophy of one record.
  void _NowStatusSetting_NBase(eRecordTYPE _RecType, bool bLvUp, bool isStart, bool isTrophyAnim,
                               bool isChangeSpriteOnly);
  // The handler of every row's get button.
  void _OnClickItemGetCallBackFunc(scr_10_05_RecordSetCtrl* _RecSetCtrl);
  // Grants the remembered row's reward, doubled or not, and moves the row on.
  void _ItemGetExit(bool IsPigDouble);
  void _Close() override;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnDestroyed() override;
  void _OpenEndEventFunc(zorvPlayableDirector* ppd) override;
  void _CloseEndEventFunc(zorvPlayableDirector* ppd) override;
  void _InputUpdateEventFunc_PupUp(zorvTouchPushActGroup* group) override;

 private:
  scr_10_05_RecordSetCtrl* RowOf(eRecordTYPE type) const;
  void UpdateAllRows(bool isChangeSpriteOnly);
  void RefreshRate();
  void ScrollTo(int row);
  void InstallTutorialLinks();
  void OfferDoubling(scr_10_05_RecordSetCtrl* row);
  void OnDoublingAnswer(int result);
  void OnRewardEnd(int result);
  void OnDoubledWindowClosed();
  void OnUploadEnd(int result);
  static void ShowBadges(bool on);
};
