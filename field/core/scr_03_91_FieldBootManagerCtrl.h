#pragma once
// The field's static entry (world map, title, and everything that leaves the field):
// BootFieldMain loads "03_91_FieldBootMain", whose boot manager loads the hub's scene,
// then the character, field UI and treasure-box scenes as one pack, and hands over to
// the hub; ShutdownFieldMain unloads them again.
#include <string>
#include <vector>

#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "framework/zorvFadeControl.h"
#include "platform/core/Component.h"
#include "platform/core/Task.h"

class scr_03_91_FieldLoadScnMngCtrl;

class scr_03_91_FieldBootManagerCtrl : public engine::Component {
 public:
  using eFieldStageID = scr_03_91_FieldManagerCtrl::eFieldStageID;
  using eFieldExStageID = scr_03_91_FieldManagerCtrl::eFieldExStageID;
  using eFadeEvent = zorvFadeControl::eFadeEvent;

  inline static zorvFadeControl::CheckPtr ref_FadeInWaitCheckI;
  inline static engine::Ref<scr_03_91_FieldBootManagerCtrl> m_pRefAcc;
  inline static eFieldStageID m_eStageID = eFieldStageID::_nMAX;
  inline static eFieldExStageID m_eExStageID = eFieldExStageID::_NONE;
  static constexpr const char* STR_SCN_FIELD_MAIN = "03_91_FieldMain";
  inline static const std::vector<std::string> ArryNeedScnList = {"03_92_FieldChar", "scn_10_01_UI_Icn_Field_ex",
                                                                  "scn_03_00_TreBox"};
  inline static std::vector<std::string> ArrayNeedDataAssetBundleNameList;
  // Not consulted by any step.
  inline static const std::vector<std::string> ArrayNeedScnAssetBundleNameList = {
      "field_scn_03_91_fieldmain", "field_scn_03_00_trebox", "field_scn_03_92_fieldchar",
      "field_scn_10_01_ui_icn_field_ex"};

  static void BootFieldMain(eFieldStageID stageid);
  static void BootFieldMain(eFieldStageID stageID, eFieldExStageID exStageID);
  // The tutorial's boot behind a plain loading screen that waits on the given check too.
  static void BootTutorialFieldMain(const zorvFadeControl::CheckPtr& _FadeInWaitCheckI);
  static void _BootTutorial_FadeCtrlEventCallBackFunc(zorvFadeControl* _FadeCtrl, eFadeEvent _fadeEvent);
  // Releases the tutorial boot's wait check; false when there is none.
  static bool FadeIn();
  static void ShutdownFieldMain(bool bHideBanner);

  engine::Ref<scr_03_91_FieldLoadScnMngCtrl> m_pLoadScnMngCtrl;

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  engine::Task BootTask();
};
