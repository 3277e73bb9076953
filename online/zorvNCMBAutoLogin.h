#pragma once
// The device's backend account, made and used without asking the player: the first
// login signs up with generated credentials and creates the player's records; later
// logins use the stored credentials. Every login logs out first and ends with the
// take-over status check. One instance, kept across scene changes.
//
// A login's life: ExecAutoLogin -> first logout -> sign-up or log-in -> player-id check
// -> (record creation) -> status check -> the end callback, called at most once.
#include <functional>
#include <memory>
#include <string>

#include "framework/SingletonComponent.h"
#include "platform/core/Delegate.h"
#include "platform/core/Task.h"

namespace zorvNCMB {

class ServerPlayerData;
struct InheritanceSaveData;

class AutoLogin : public SingletonComponent<AutoLogin> {
 public:
  enum class eERROR_LIST : int { NONE = 0, LOGIN = 1, REGIST_MEMBER = 2, INHERITANCE = 3, LOGOUT = 4 };
  using LoginErrorEvent = engine::Delegate<void(eERROR_LIST)>;
  using LoginEndCallBack = std::function<void(bool isCreateUser, std::shared_ptr<InheritanceSaveData> saveData,
                                              std::shared_ptr<ServerPlayerData> playerData, eERROR_LIST eError)>;
  using LogOutCallBack = std::function<void(eERROR_LIST)>;

  static constexpr int LOGOUT_RETRY_NUM = 5;
  // Bounds the behaviour leaves open: duplicate names tried at one sign-up, and restarts
  // of an interrupted record creation, before the login gives up.
  static constexpr int SIGNUP_NAME_TRY_NUM = 5;
  static constexpr int CREATE_RESTART_NUM = 3;

  // Set on the scene object: log in by itself at start, with no end callback.
  bool m_IsAutoLogin = false;
  // NONE when a login reached a usable account, LOGIN, REGIST_MEMBER or LOGOUT when
  // that step failed; a failed status check raises nothing.
  LoginErrorEvent m_LoginEvent;
  LoginEndCallBack m_LoginEndcallBack;
  std::string m_UserName;
  std::string m_Password;
  bool m_IsCreateUser = false;
  LogOutCallBack m_LogOutCallBack;
  int m_RetryNum = 0;

  // Switch off: calls back before it returns with (true, none, empty record, NONE).
  void ExecAutoLogin(LoginEndCallBack callBack);
  // Logs in with these credentials and goes on as a login does, without the status check.
  void Login(const std::string& userName, const std::string& password);
  // Up to LOGOUT_RETRY_NUM attempts, a frame apart; NONE or LOGOUT.
  void Logout(LogOutCallBack callBack);

  // The stored values, "" when none.
  std::string GetUserName() const;
  std::string GetPassword() const;
  std::string GetSupportID() const;
  // Stores all three and saves the save record; the password goes to protected storage.
  void SaveUserData(const std::string& userName, const std::string& password, const std::string& supportID);
  // Stores "" for all three; no save.
  void ClearUserData();
  // Forgets the credentials in memory only.
  void DebugFunc_ClearLoginInfo();

  // strLength characters drawn uniformly from the system's cryptographic source, over
  // A-Z a-z 0-9 and over the 32 characters without I, O, 0 and 1 (take-over codes).
  static std::string getRandomString(int strLength);
  static std::string getRandomStringEx(int strLength);

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  void OnFirstLogout(eERROR_LIST error);
  void LoginProper();
  void StartLogin(const std::string& userName, const std::string& password);
  void CheckPlayerId();
  // A failed step of the record creation: log in again, within the bound.
  void RestartCreation();
  void StartStatusCheck();
  void AttemptLogout();
  void OnLogoutAnswer(bool failed);
  // Raises the event and ends the login with (false, none, none, error).
  void Fail(eERROR_LIST error);
  engine::Task SignUpTask();
  engine::Task CreateUserDataTask();

  int m_CreateRestartNum = 0;
  // Only a login of ExecAutoLogin ends with the status check: a login through Login
  // (the take-over's) must not hand on or empty the pending take-over record.
  bool m_IsExecLogin = false;
};

}  // namespace zorvNCMB
