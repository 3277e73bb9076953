/*
 * Runs a login as a chain of callbacks: log out, then sign up, keep the current user or log in,
 * make sure the user points at a player record, and finish with the take-over status check. The
 * running login's state lives in the members, so one end callback is held at a time. Failed steps
 * before the status check end in Fail, which raises the event and then uses up the callback.
 * Callbacks that come later hold an engine::Ref and test it before touching the component.
 */
#include "online/zorvNCMBAutoLogin.h"

#include "data/ConstantDefines.h"
#include "data/SaveDataManager.h"
#include "online/BackendManager.h"
#include "online/zorvNCMBInheritanceManager.h"
#include "online/zorvNCMBServerPlayerData.h"
#include "platform/backend/Backend.h"
#include "platform/crypto/Random.h"

namespace zorvNCMB {
namespace {

using Prefs = ConstantDefines::PlayerPrefsKey;
using engine::backend::Backend;

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz1234567890";
constexpr std::string_view kAlphabetEx = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";

// The length is tested before the cast, since -1 as size_t would ask for an enormous string. Zero
// or less gives "".
std::string Draw(std::string_view alphabet, int n) {
  return n > 0 ? engine::crypto::RandomString(alphabet, size_t(n)) : std::string();
}

}  // namespace

void AutoLogin::OnCreate() { ServiceCheck(instance); }

void AutoLogin::OnStart() {
  // Only the registered instance reads the credentials and logs in; a duplicate component stops
  // here.
  if (instance.Get() != this) return;
  m_UserName = GetUserName();
  m_Password = GetPassword();
  if (m_IsAutoLogin) ExecAutoLogin(nullptr);
}

void AutoLogin::ExecAutoLogin(LoginEndCallBack callBack) {
  if (!BackendManager::UseServer()) {
    if (callBack) callBack(true, nullptr, std::make_shared<ServerPlayerData>(), eERROR_LIST::NONE);
    return;
  }
  // All three are set before Logout because the steps after it read them: the callback at the end,
  // the count in RestartCreation, the flag in StartStatusCheck.
  m_LoginEndcallBack = std::move(callBack);
  m_CreateRestartNum = 0;
  m_IsExecLogin = true;
  Logout([self = engine::Ref<AutoLogin>(this)](eERROR_LIST e) {
    if (self) self->OnFirstLogout(e);
  });
}

void AutoLogin::OnFirstLogout(eERROR_LIST error) {
  if (error == eERROR_LIST::NONE) {
    LoginProper();
    return;
  }
  Fail(eERROR_LIST::LOGOUT);
}

void AutoLogin::LoginProper() {
  // No name means no account on this device yet, so one is made. A user that is still present
  // needs no log-in request.
  if (m_UserName.empty()) {
    StartTask(SignUpTask());
  } else if (Backend::Instance().CurrentUser()) {
    CheckPlayerId();
  } else {
    StartLogin(m_UserName, m_Password);
  }
}

void AutoLogin::Login(const std::string& userName, const std::string& password) {
  m_CreateRestartNum = 0;
  m_IsExecLogin = false;
  StartLogin(userName, password);
}

void AutoLogin::StartLogin(const std::string& userName, const std::string& password) {
  // Kept so that CheckPlayerId and RestartCreation can repeat the same log-in. They pass these
  // very members, which makes this a harmless self-assignment.
  m_UserName = userName;
  m_Password = password;
  Backend::Instance().LogIn(m_UserName, m_Password,
                            [self = engine::Ref<AutoLogin>(this)](const engine::backend::Error& e) {
                              if (!self) return;
                              if (!e) {
                                self->CheckPlayerId();
                                return;
                              }
                              engine::Log::Info("AutoLogin: log-in failed: {}", e.ToString());
                              self->Fail(eERROR_LIST::LOGIN);
                            });
}

void AutoLogin::CheckPlayerId() {
  auto user = Backend::Instance().CurrentUser();
  if (!user) {
    StartLogin(m_UserName, m_Password);
    return;
  }
  // CreateUserDataTask sets this reference last, so a user without one has an unfinished creation.
  // It is run now, also when an earlier start of the game broke it off.
  if (!PlayerDataReference(*user)) {
    StartTask(CreateUserDataTask());
    return;
  }
  m_LoginEvent(eERROR_LIST::NONE);
  m_IsCreateUser = false;
  StartStatusCheck();
}

void AutoLogin::RestartCreation() {
  // With a bound of 3, the first three failures raise the count to 1, 2 and 3 and log in again;
  // the fourth finds 3 >= 3 and ends the login with LOGIN.
  if (m_CreateRestartNum >= CREATE_RESTART_NUM) {
    engine::Log::Info("AutoLogin: the player's records could not be made; giving up");
    Fail(eERROR_LIST::LOGIN);
    return;
  }
  ++m_CreateRestartNum;
  StartLogin(m_UserName, m_Password);
}

void AutoLogin::StartStatusCheck() {
  if (!m_IsExecLogin) return;
  engine::Ref<AutoLogin> self(this);
  auto status = [self](bool isPlay, std::shared_ptr<InheritanceSaveData> saveData,
                       std::shared_ptr<ServerPlayerData> playerData, InheritanceManager::eERROR_LIST) {
    if (!self || !self->m_LoginEndcallBack) return;
    // The callback is taken out and the member cleared before the call, so the callback may start
    // another login without its new callback being wiped. A moved-from std::function has no
    // specified content, hence the explicit nullptr.
    LoginEndCallBack cb = std::move(self->m_LoginEndcallBack);
    self->m_LoginEndcallBack = nullptr;
    const bool created = self->m_IsCreateUser;
    self->m_IsCreateUser = false;
    if (isPlay) {
      cb(created, std::move(saveData), std::move(playerData), eERROR_LIST::NONE);
    } else {
      cb(false, nullptr, nullptr, eERROR_LIST::INHERITANCE);
    }
  };
  InheritanceManager* inheritance = InheritanceManager::Instance();
  if (!inheritance) {
    // Without the manager the same lambda ends the login. It ignores the SERVER value, and the
    // caller gets INHERITANCE.
    status(false, nullptr, nullptr, InheritanceManager::eERROR_LIST::SERVER);
    return;
  }
  inheritance->StartTask(inheritance->CheckStatus(status));
}

void AutoLogin::Fail(eERROR_LIST error) {
  // Listeners hear of the failure before the end callback runs. With no callback held, as after an
  // automatic start, the event is the only report.
  m_LoginEvent(error);
  LoginEndCallBack cb = std::move(m_LoginEndcallBack);
  m_LoginEndcallBack = nullptr;
  if (cb) cb(false, nullptr, nullptr, error);
}

void AutoLogin::Logout(LogOutCallBack callBack) {
  m_LogOutCallBack = std::move(callBack);
  AttemptLogout();
}

void AutoLogin::AttemptLogout() {
  Backend::Instance().LogOut([self = engine::Ref<AutoLogin>(this)](const engine::backend::Error& e) {
    if (e) engine::Log::Info("AutoLogin: log-out failed: {}", e.ToString());
    if (self) self->OnLogoutAnswer(e.Failed());
  });
}

void AutoLogin::OnLogoutAnswer(bool failed) {
  // The count rises only on a failure. With a limit of 5, failures one to four post another
  // attempt; the fifth makes the count 5 and falls through to report LOGOUT.
  if (failed && ++m_RetryNum < LOGOUT_RETRY_NUM) {
    // A frame's wait instead of blocking the main thread.
    engine::Engine::Current().Post([self = engine::Ref<AutoLogin>(this)] {
      if (self) self->AttemptLogout();
    });
    return;
  }
  LogOutCallBack cb = std::move(m_LogOutCallBack);
  m_LogOutCallBack = nullptr;
  // Reset before the callback, so that a log-out started from it has all its attempts.
  m_RetryNum = 0;
  if (cb) cb(failed ? eERROR_LIST::LOGOUT : eERROR_LIST::NONE);
}

std::string AutoLogin::GetUserName() const { return SaveDataManager::GetString(Prefs::NCMB_USERNAME); }
std::string AutoLogin::GetPassword() const { return SaveDataManager::GetString(Prefs::NCMB_PASSWORD); }
std::string AutoLogin::GetSupportID() const { return SaveDataManager::GetString(Prefs::NCMB_SUPPORT_ID); }

void AutoLogin::SaveUserData(const std::string& userName, const std::string& password,
                             const std::string& supportID) {
  SaveDataManager::SetString(Prefs::NCMB_USERNAME, userName);
  SaveDataManager::SetString(Prefs::NCMB_PASSWORD, password);
  SaveDataManager::SetString(Prefs::NCMB_SUPPORT_ID, supportID);
  SaveDataManager::Save();
}

void AutoLogin::ClearUserData() {
  SaveDataManager::SetString(Prefs::NCMB_USERNAME, "");
  SaveDataManager::SetString(Prefs::NCMB_PASSWORD, "");
  SaveDataManager::SetString(Prefs::NCMB_SUPPORT_ID, "");
}

void AutoLogin::DebugFunc_ClearLoginInfo() {
  // With the name empty, the next LoginProper signs up a new account, although the stored
  // credentials are still there.
  m_UserName.clear();
  m_Password.clear();
}

std::string AutoLogin::getRandomString(int strLength) { return Draw(kAlphabet, strLength); }
std::string AutoLogin::getRandomStringEx(int strLength) { return Draw(kAlphabetEx, strLength); }

}  // namespace zorvNCMB
