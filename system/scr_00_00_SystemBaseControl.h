/*
 * Start-up runs as a status number that OnFrame steps, while the consent windows and the logo's
 * fade write the next status from their callbacks. Screen changes are static: each makes a fade
 * overlay whose handler swaps the scenes once the screen is covered, and they reach the instance
 * through refacc, which can be null. A pop-up request first marks the state as loading;
 * _ppwctrl_SetNowPopupWindowId must follow to record the opened window and unload the one it
 * replaced. Coming back from the background can add an overlay, but not before start-up has
 * reached status 128.
 */
#pragma once
// The system base: one instance in the system scene for the whole run. It owns the
// start-up flow (consent questions, company logo, title), every top-level screen change,
// the pop-up entry points and the reaction to the application going to the background.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/scr_GameDataInfo.h"
#include "framework/SingletonComponent.h"
#include "framework/zorvFadeControl.h"
#include "online/AdsManager.h"
#include "platform/core/Enum.h"
#include "platform/math/Color.h"
#include "platform/scene/TemplateRef.h"
#include "system/scr_10_00_MessageWindowBaseCtrl.h"

class scr_10_00_LoadBaseControl;

class scr_00_00_SystemBaseControl : public SingletonComponent<scr_00_00_SystemBaseControl> {
 public:
  // ETC_AGE is asked first; ETC is the second question, asked when the chosen country is neither
  // empty nor the USA.
  ENGINE_NESTED_ENUM(eGDPR_CHECK, ETC = 1, ETC_AGE = 2)
  ENGINE_NESTED_ENUM(ePOPUPWINDOWID, PPWLOADING = 0, NONE = 1, OPTION = 2, HINT = 3, SHOP = 4, RECORD = 5,
                     PIGLIST = 6)
  using CheckPtr = zorvFadeControl::CheckPtr;
  using eMsgWinRESID = scr_10_00_MessageWindowBaseCtrl::eMsgWinRESID;
  using eCOUNTRY_LIST = AdsManager::eCOUNTRY_LIST;

  // Stored as 1 once the terms are accepted. A missing key reads as 0 and brings the window up.
  static constexpr const char* kTermsKey = "TermsOfService";
  static constexpr const char* kGdprKey = "GDPR_Etc";

  // Static functions and fade handlers test this before use, since a fade's callback may run when
  // the instance is gone.
  inline static engine::Ref<scr_00_00_SystemBaseControl> refacc;

  // --- start-up ---
  engine::Ref<zorvFadeControl> m_FadeCtrl;
  // 16 to 18 pass a few frames, 19 decides on the consent windows, 20 waits for them, 0 starts the
  // logo, 1 waits for its end, 128 and 129 prepare and open the title, 130 is final. Callbacks
  // write 0, 16 and 128, so a new number must not clash with these.
  int m_priv_CtrlStatus = 16;
  engine::Color colCameraBackGrd = engine::Color::Black;
  engine::TemplateRef m_AtachObjectMWTermsOfServicePrf;
  engine::TemplateRef m_AtachObjectMW_GDPREtcInputAge;
  engine::TemplateRef m_AtachObjectMW_GDPREtc;
  engine::TemplateRef m_AtachObjectMW_GDPRNoUse;
  // Both consent windows report to the same exit handler, which reads this to know which one was
  // answered.
  eGDPR_CHECK m_eCheckGDPRAgree = eGDPR_CHECK::ETC_AGE;
  // Kept from the first consent window, because the answer to the second one is passed on together
  // with it.
  eCOUNTRY_LIST m_eCountryCode = eCOUNTRY_LIST::OVER16;
  int m_Age = 0;
  // Becomes true at status 128, so a return from the background during the consent windows or the
  // logo adds no overlay.
  bool m_bEnableIntestartialOnAppResume = false;

  // --- screen changes ---
  inline static engine::Ref<zorvFadeControl> m_ref_FadeCtrl;
  // The caller's wish from the last home request, stored before the ads setting is considered.
  inline static bool m_IsNeedInterstartialToHome = true;
  static const CheckPtr& m_FadeWaitCheckI_Interstartial();
  bool m_bIsNeedLoadHomeAB = true;
  inline static scr_GameDataInfo::eFieldSTAGE m_RegNowClearStageID = scr_GameDataInfo::eFieldSTAGE::_01;
  inline static scr_GameDataInfo::eExtraSTAGE m_RegNowClearExtraStageID = scr_GameDataInfo::eExtraSTAGE::_01;

  // --- pop-ups ---
  ePOPUPWINDOWID m_ppwctrl_NowPopupWindow = ePOPUPWINDOWID::NONE;
  // The pop-up to unload once its successor is open. With OPTION open and SHOP requested, this
  // holds OPTION while the current id is PPWLOADING; the successor's report then unloads OPTION
  // and sets this back to NONE.
  ePOPUPWINDOWID m_ppwctrl_ReqClosePPWID = ePOPUPWINDOWID::NONE;
  // Runs on a close with CallType 0. Unloading a replaced pop-up uses 1 and leaves it alone.
  std::function<void()> m_ppwctrl_ClosedAction;

  // --- background ---
  inline static bool m_IsNotIntestartialStart = true;
  // Real seconds at the moment of leaving, compared with the same clock on return.
  float m_PauseStartTime = 0.0f;
  inline static int ON_RESUME_INTERSTARTIAL_MIN = 1;
  inline static int ON_RESUME_INTERSTARTIAL_MAX = 1;
  // Counts down once per accepted return; the step from 1 to 0 is the one that may show the
  // overlay.
  int m_IntestartialOnAppResumeCheckCnt = 1;

  // Start-up entry points.
  static void _RequestToCompanyLogo();
  static void _RequestEndCompanyLogo();
  static void _RequestToCheckTerms();
  static void _RequestToTitle(engine::Ref<zorvFadeControl> _fadeCtrl);
  void _CheckGDPRAgree(eGDPR_CHECK kind);
  void _CheckTermsOfServiceExitCallBackFunc(scr_10_00_MessageWindowBaseCtrl* win, eMsgWinRESID result);
  void _CheckGDPRAgreeExitCallBackFunc(scr_10_00_MessageWindowBaseCtrl* win, eMsgWinRESID result);
  void _CheckGDPRAgreeNoUseExitCallBackFunc(scr_10_00_MessageWindowBaseCtrl* win, eMsgWinRESID result);
  void _TermsWarningExitCallBackFunc(scr_10_00_MessageWindowBaseCtrl* win, eMsgWinRESID result);

  // Screen changes; each returns the overlay it made (none without an overlay template).
  static scr_10_00_LoadBaseControl* _RequestToHome(bool bIsNeedInterstartial, bool isNativeAd);
  // The caller's check is added without clearing it, so one that is already done does not hold the
  // fade-in.
  static scr_10_00_LoadBaseControl* _RequestToHome(const CheckPtr& _FadeInWaitCheckI, bool bIsNeedInterstartial,
                                                   bool isNativeAd);
  static scr_10_00_LoadBaseControl* _RequestToHome_FromField(const std::vector<int>& _PigGetNums);
  static scr_10_00_LoadBaseControl* _RequestToWorldMap(bool IsNewRoad, bool isNativeAd);
  static scr_10_00_LoadBaseControl* _RequestToWorldMap(const CheckPtr& _FadeInWaitCheckI, bool IsNewRoad,
                                                       bool isNativeAd);
  static void CallWorldMap();
  static scr_10_00_LoadBaseControl* _RequestToGallery();
  static scr_10_00_LoadBaseControl* _RequestToCloset();
  static scr_10_00_LoadBaseControl* _RequestToSketchBook();
  static scr_10_00_LoadBaseControl* _RequestToGift();
  static scr_10_00_LoadBaseControl* _RequestToOP();
  static scr_10_00_LoadBaseControl* _RequestToTutorialResult();
  static void _RequestCallBackStageClear(scr_GameDataInfo::eFieldSTAGE _StageID, int _ColPigId,
                                         const std::vector<int>& _PigGetNums);
  static void _RequestCallBackExStageClear(scr_GameDataInfo::eFieldSTAGE _StageID,
                                           scr_GameDataInfo::eExtraSTAGE _ExStageID);

  // Pop-ups.
  static const char* PopupSceneName(ePOPUPWINDOWID id);
  bool _ppwctrl_ReqOpenWindow(ePOPUPWINDOWID _ppwid, std::function<void()> _ClosedAction);
  void _ppwctrl_SetNowPopupWindowId(ePOPUPWINDOWID _id);
  void _ppwctrl_CallCloseWindow(ePOPUPWINDOWID _ppwid, int CallType);

  // Background: both halves.
  void OnApplicationPause(bool paused);
  void ReqInterstartialOnAppResume();

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnAppBackground(bool paused) override { OnApplicationPause(paused); }

 private:
  void _StepStartUp();
  void _OpenTermsWindow();
  void _OpenNoUseWindow();
};
