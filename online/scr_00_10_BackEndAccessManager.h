#pragma once
// The one entry through which the game runs an online sequence. A caller names an
// access and hands over one result handler; the sequencer shows the connecting
// indicator, drives the access a step per frame, puts up the network-error retry window
// whenever a step fails and calls the handler exactly once, SUCC or FAIL. One access at
// a time: a request while one runs (also from inside a handler) is ignored and its
// handler never called. One instance, kept across scene changes.
//
// Life: idle -> _RequestAccess -> running (step 0, indicator) -> steps -> _Exit -> idle.
// A failed step parks the access behind the retry window; Ok runs the restart step,
// otherwise the go-to-title window: Ok ends with FAIL and goes to the company logo.
#include <functional>
#include <memory>
#include <optional>

#include "framework/SingletonComponent.h"
#include "online/zorvNCMBAutoLogin.h"
#include "online/zorvNCMBDataStoreManager.h"
#include "online/zorvNCMBLoginBonusManager.h"
#include "platform/core/Node.h"
#include "system/scr_10_00_MessageWindowBaseCtrl.h"

class scr_GameDataInfo;

class scr_00_10_BackEndAccessManager : public SingletonComponent<scr_00_10_BackEndAccessManager> {
 public:
  enum class eAccessCODE : int { NONE = 0, AutoLogin = 1, PlayerDataUplord = 2 };
  enum class eRESULT : int { FAIL = 0, SUCC = 1 };
  // Unreceived daily gifts at which the login-bonus step is skipped.
  static constexpr int LOGIN_BONUS_MAX = 30;
  using AccessExitResultEventHandller = std::function<void(eRESULT)>;
  using Win = scr_10_00_MessageWindowBaseCtrl;

  inline static engine::Ref<scr_00_10_BackEndAccessManager> refacc;
  AccessExitResultEventHandller m_AccessExitResultEventHandller;
  eAccessCODE m_NowAccess = eAccessCODE::NONE;
  int m_NowCtrlStatus = 0;
  engine::Ref<engine::Node> m_priv_ConnectingObject;
  int m_BackEndRetryRestartStatus = 0;
  engine::Ref<Win> m_RetryWindow;  // the retry window while it waits for its answer

  // Ignored (the handler is never called) for NONE, without an instance, or while an
  // access runs. The handler may be empty.
  static void _RequestAccess(eAccessCODE _code, AccessExitResultEventHandller _AccessExitResultEventHandller);
  static bool IsExec();
  // For a caller that answers a failed access with a window of its own: the retry window
  // this sequencer has up closes without its handler and the access ends with FAIL.
  // False (nothing done) when no retry window of it is up, or it has not built itself yet.
  static bool _AbandonRetry();

  // The step callbacks, delivered on the main thread.
  void _AutoLoginEndCallBack(bool isCreateUser, std::shared_ptr<zorvNCMB::InheritanceSaveData> saveData,
                             std::shared_ptr<zorvNCMB::ServerPlayerData> playerData,
                             zorvNCMB::AutoLogin::eERROR_LIST eError);
  void _LoginBonusEndCallBack(std::optional<zorvNCMB::LoginBonusData> bonusData,
                              zorvNCMB::LoginBonusManager::eERROR_LIST eError);
  void _SaveServerPlayerDataEndCallBack(zorvNCMB::DataStoreManager::eERROR_LIST eError);
  void _RetryMessageWinResultCallBackFunc(Win* window, Win::eMsgWinRESID result);
  void _GotoTitleDialogCallBackFunc(Win* window, Win::eMsgWinRESID result);

 protected:
  void OnCreate() override;
  void OnFrame() override;

 private:
  void _Exit(eRESULT result);
  void _Retry(int iRestartStatus);
  void _LocalUpdate_AutoLogin();
  void _LocalUpdate_PlayerDataUplord();
  void ShowConnecting();
  void HideConnecting();
  // Step 3 to 5 of the login's end: the save record for this start.
  void SetUpSaveRecord(scr_GameDataInfo& info, bool isCreateUser, const zorvNCMB::ServerPlayerData* playerData);
};
