#pragma once
// The hint pop-up (window id HINT 3): one tab per quest of the field stage being played;
// for the selected quest a placeholder, then the hint of its current step, then the
// answer, each revealed after a rewarded video (at once with ads off). Cleared quests show
// a cleared picture; tabs whose quests cannot be worked on yet stay locked. The view counts
// live in the field hub for the visit.
//
// Life: created (window id) -> start (group "OkButton", "HintTab_n", "AnswerImage"; tabs
// unlocked; the last tab of the stage selected) -> reveals -> closed by the pop-up base; the
// menu bar's closed action lifts the field's pause.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "data/FieldStageSaveData.h"
#include "platform/core/Enum.h"
#include "platform/core/Object.h"
#include "system/scr_10_00_PopUpWindowController.h"

namespace engine::render {
class Sprite;
}
namespace engine::timeline {
class Director;
}
namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui
class scr_03_91_FieldManagerCtrl;
class zorvTouchPushActObject;

class scr_10_03_HintController : public scr_10_00_PopUpWindowController {
 public:
  ENGINE_NESTED_ENUM(eCallPOINT, HomeMenu = 0, FieldMenu = 1)
  ENGINE_NESTED_ENUM(eHintTargetID, None = 0, Stage01 = 1, Stage02 = 2, Stage03 = 3, Stage04 = 4, Stage05 = 5,
                     Stage06 = 6, Stage07 = 7, Stage08 = 8, Stage09 = 9, Tutorial00 = 10, Test00 = 11, _nMAX = 12)
  ENGINE_NESTED_ENUM(eNazoCategoryID, _1 = 0, _2 = 1, _3 = 2, _4 = 3, _5 = 4, _nMAX = 5)
  ENGINE_NESTED_ENUM(eANS_IMG_STATE, OUT = 0, IN_PLAING = 1, IN = 2, OUT_PLAYING = 3)
  using eSUB_STAGE = scr_03_96_StageManagerCtrl_eSUB_STAGE;
  using SpritePtr = std::shared_ptr<engine::render::Sprite>;
  static constexpr int kTabs = 5;
  static constexpr int kStages = 9;

  // One unlock condition of a tab: the needed quest's main step and sub-step flag (0 none)
  // and the highest sub-stage reached. m_eNeedCategory _nMAX: no quest needed.
  struct HintConditionData {
    eHintTargetID m_eTargetID;
    eNazoCategoryID m_eCategory;
    eNazoCategoryID m_eNeedCategory;
    int m_MainStep;
    int m_SubStep;
    eSUB_STAGE m_eSubStage;
  };
  static const std::array<HintConditionData, 46> m_HintConditionDataTable;

  struct HintPARAM_I {
    std::string m_Text;
    SpritePtr m_Image;
  };
  // The selected and unselected sprites of the five tabs of one field stage.
  struct stgBtnImage {
    std::array<SpritePtr, kTabs> m_ImgEnable{};
    std::array<SpritePtr, kTabs> m_ImgDisable{};
  };

  // Set by the opener before the pop-up is requested.
  inline static eCallPOINT m_CallPoint = eCallPOINT::HomeMenu;
  // The question the pop-up shows; a stage load starts it again from the first.
  inline static int NowQuestion_Number = 0;
  static void NowQuestion_Number_Init() { NowQuestion_Number = 0; }

  engine::Ref<scr_03_91_FieldManagerCtrl> m_pFieldMngCtrl;
  eHintTargetID m_HintTargetID = eHintTargetID::Test00;
  std::array<engine::Ref<engine::ui::Button>, kTabs> m_ArryCateButtons{};
  std::array<engine::Ref<zorvTouchPushActObject>, kTabs> m_ArryHintTabActObjButtons{};
  std::array<engine::Ref<engine::ui::Image>, kTabs> m_AtachImg_tabImg{};
  std::array<stgBtnImage, kStages> m_AtachSpr_TabImgEnable{};
  std::array<engine::Ref<engine::Node>, kTabs> m_LockList{};
  engine::Ref<engine::ui::Button> m_AtachOkButton;
  engine::Ref<zorvTouchPushActObject> m_OkActObjButton;
  engine::Ref<engine::ui::Text> m_AtachOkButtonText;  // the watch button's label
  engine::Ref<engine::Node> m_AtachImage_ClearPaint;
  engine::Ref<engine::Node> m_AtachImage_ClearCat;
  engine::Ref<engine::ui::Text> m_AtachTxt_hintTxt;
  engine::Ref<engine::ui::Text> m_AtachTxt_hintImgTxt;
  engine::Ref<engine::ui::Image> m_AtachImg_hintImg;
  engine::Ref<engine::Node> m_AtachGrp_hintImg;  // the text-and-picture group
  std::vector<SpritePtr> m_AtachSpr_hintImages;
  engine::Ref<engine::ui::Button> m_AtachBtn_AnsImg;
  engine::Ref<zorvTouchPushActObject> m_AnsImgActObjButton;
  engine::Ref<engine::timeline::Director> m_AtachPpd_AnsImgIN;
  engine::Ref<engine::timeline::Director> m_AtachPpd_AnsImgOUT;
  eANS_IMG_STATE m_eAnsImgState = eANS_IMG_STATE::OUT;
  int m_priv_NowSelectedHintIdx = 0;
  int m_EnableTanCnt = 4;
  int m_priv_NowViewTypeHintOrAns = 0;  // 0: the next reveal is the hint, 1: the answer

  // Which tabs the quest progress unlocks (bit q set: tab q open) for stage id s (0..8)
  // and the highest sub-stage h; an id outside the field stages opens none.
  static int UnlockedTabs(int stageId, int highestSubStage);
  // Whether the stage's hint table has a fifth quest.
  static bool HasFifthTab(int stageId);

  void _GetHintStepNow(eHintTargetID _HintTargetId, eNazoCategoryID _NazoCategoryId, int& ret_iNowMainStep,
                       int& ret_iNowSubStep) const;
  HintPARAM_I _GetHintParam(eHintTargetID _HintTargetId, eNazoCategoryID _NazoCategoryId, int _HintMainStep,
                            int _HintSubStep, int _iHintAns) const;
  void _ReqSelectedCategoryInfoViewRefresh(int _CateId);
  void _HintTab1_OnClick() { _HintTabx_OnClick(0); }
  void _HintTab2_OnClick() { _HintTabx_OnClick(1); }
  void _HintTab3_OnClick() { _HintTabx_OnClick(2); }
  void _HintTab4_OnClick() { _HintTabx_OnClick(3); }
  void _HintTab5_OnClick() { _HintTabx_OnClick(4); }
  void _HintTabx_OnClick(int _tabIdx);
  void _OkButtonOnClick();
  void OnClick_AnsImg();
  // The reveal: the view count of the selected quest's position one higher (at most 2).
  void _HintViewStepCountUpdate();

 protected:
  void OnCreate() override;
  void OnStart() override;
  void _InputUpdateEventFunc_PupUp(zorvTouchPushActGroup* group) override;

 private:
  bool IsFieldTarget() const;
  // The stage id the tab sprites are indexed by; -1 outside the field stages.
  int SpriteStage() const;
  void SetTabSprites(int selected);
  void OnWatchAnswer(int result);
  void OnRewardEnd(int result);
  void StepTab(int delta);
  void AnsImgEnded();
};
